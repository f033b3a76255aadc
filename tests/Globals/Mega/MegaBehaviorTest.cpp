/*
 * Tests lookups by name over a small tree of objects, the MegaObject components that are added on
 * demand, and helpers for size, printing, delay and vibration. The tests share the tree that the
 * ComponentBase constructor builds, in which one name occurs twice on purpose. Member lookups go
 * through the map behind children(), while the static ones take a root object and search the tree,
 * so the two can give different answers. Changes to the tree go through world.Build, and Play runs
 * frames where a result needs time.
 */
#include <stdexcept>

#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Globals/GlobalsFixture.h"
#include "Globals/Mega/MegaBehavior.h"
#include "Globals/Mega/MegaObject.h"
#include "Globals/Variables.h"

namespace {

class Panel : public MegaBehavior {};

// Panel
//   Row          first "Label"
//     Label
//   Label        second "Label", later in depth-first order
//   CanvasGroup  carries a CanvasGroup
class ComponentBase : public GlobalsFixture {
protected:
    ComponentBase() {
        world.Build([this] {
            Object& root = Object::Create("Panel");
            panel = &root.Add<Panel>();
            firstLabel = &root.AddChild("Row").AddChild("Label");
            secondLabel = &root.AddChild("Label");
            root.AddChild("CanvasGroup").Add<CanvasGroup>();
        });
    }

    Panel* panel = nullptr;
    Object* firstLabel = nullptr;
    Object* secondLabel = nullptr;
};

TEST_F(ComponentBase, TheMapKeepsTheLastOfEqualNamesAndTheSearchFindsTheFirst) {
    // The map is filled in depth-first order and a later entry replaces an earlier one of the same
    // name, so the Label directly under Panel wins over the one under Row.
    EXPECT_EQ(&panel->GetChild("Label"), secondLabel);
    EXPECT_EQ(MegaBehavior::GetChild("Label", panel->Owner()), firstLabel);
    EXPECT_EQ(MegaBehavior::GetChild("Nobody", panel->Owner()), nullptr);
    // Only the member form throws for an unknown name; the static form above returns null.
    EXPECT_THROW(panel->GetChild("Nobody"), std::out_of_range);
    // Four objects lie under the panel, but the two Labels share one entry: Row, Label and
    // CanvasGroup.
    EXPECT_EQ(panel->children().Count(), 3);
}

TEST_F(ComponentBase, TypedLookupsThrowForAMissingNameAndGiveNullForAMissingComponent) {
    // Without a name, the typed lookup uses the name of the component type as the name of the
    // child.
    EXPECT_EQ(panel->GetChild<CanvasGroup>(), panel->GetChild("CanvasGroup").Get<CanvasGroup>());
    EXPECT_NE(panel->GetChild<CanvasGroup>(), nullptr);
    // The child exists and only the component is missing, which gives null instead of an
    // exception.
    EXPECT_EQ(panel->GetChild<CanvasGroup>("Label"), nullptr);
    for (const auto& lookup : std::vector<std::function<void()>>{
             [this] { panel->GetChild<MeshRenderer>(); },
             [this] { MegaBehavior::GetChild<CanvasGroup>("MeshRenderer", panel->Owner()); },
         }) {
        // std::out_of_range is a logic_error, so the exception of the untyped GetChild would pass
        // this handler and fail the test. ADD_FAILURE does not leave the loop, so the second
        // lookup is tried even if the first one did not throw.
        try {
            lookup();
            ADD_FAILURE() << "A missing child was not noticed";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "No child with name 'MeshRenderer'");
        }
    }
}

TEST_F(ComponentBase, TheMapStaysAsBuiltUntilUpdated) {
    // Makes sure that the map exists before the tree changes; otherwise it could be built later
    // with "Late" already in it.
    panel->children();
    Object* late = nullptr;
    world.Build([&] { late = &panel->Owner().AddChild("Late"); });
    panel->GetChild("CanvasGroup").DestroyNow();
    EXPECT_EQ(panel->children().Find("Late"), nullptr);
    // Update adds new names and drops none: Row, Label, the departed CanvasGroup and Late make
    // four.
    panel->children().Update();
    EXPECT_EQ(panel->children().Find("Late"), late);
    // The name of the object that left stays.
    EXPECT_EQ(panel->children().Count(), 4);
}

TEST_F(ComponentBase, MegaChildrenAreAddedOnceAndTheMegaObjectIsNeverAdded) {
    EXPECT_EQ(panel->MegaObject(), nullptr);
    EXPECT_EQ(panel->GetMegaChild("Nobody"), nullptr);
    MegaObject* row = panel->GetMegaChild("Row");
    ASSERT_NE(row, nullptr);
    // The second call must return the component that the first one added, not add another.
    EXPECT_EQ(panel->GetMegaChild("Row"), row);
    MegaObject* label = MegaBehavior::GetMegaChild("Label", panel->Owner());
    EXPECT_EQ(label, firstLabel->Get<MegaObject>());
    EXPECT_EQ(MegaBehavior::GetMegaChild("Label", *row), label);
    // Inside the class MegaObject that plain name means the class itself, so the base must be
    // named to reach the method.
    EXPECT_EQ(row->MegaBehavior::MegaObject(), row);

    // The map of a MegaObject equips the whole tree.
    MegaObject* root = nullptr;
    world.Build([&] { root = &panel->Owner().Add<MegaObject>(); });
    // This call gave null at the start of the test, and that null must not have been remembered.
    EXPECT_EQ(panel->MegaObject(), root);
    MegaObject& mapped = root->children()["Label"];
    EXPECT_EQ(&mapped, secondLabel->Get<MegaObject>());
    // Nobody asked for this child by name; building the map of the root was enough to equip it.
    EXPECT_NE(panel->GetChild("CanvasGroup").Get<MegaObject>(), nullptr);
}

TEST_F(ComponentBase, AMissingComponentIsLookedUpAgainLater) {
    MegaObject* row = panel->GetMegaChild("Row");
    EXPECT_EQ(row->canvasGroup(), nullptr);
    EXPECT_EQ(row->rectTransform(), nullptr);
    CanvasGroup* group = nullptr;
    world.Build([&] { group = &row->Owner().Add<CanvasGroup>(); });
    // The null from before the component was added is not kept, so the accessor finds it now.
    EXPECT_EQ(row->canvasGroup(), group);
    group->Remove();
    // The removal needs a frame to take effect before the accessor is asked again.
    Play(1);
    EXPECT_EQ(row->canvasGroup(), nullptr);
}

TEST_F(ComponentBase, SizesComeFromTheRectangleOrTheMesh) {
    EXPECT_EQ(panel->size(), Vec3(0));
    Object* box = nullptr;
    world.Build([&] {
        panel->Owner().Add<RectTransform>(Placement{.size = {300, 120}});
        box = &Object::Create("Box");
        auto mesh = std::make_shared<Mesh>();
        // The bounds measure 2 x 2 x 1, and the local scale of 2 below doubles them to the
        // expected 4 x 4 x 2.
        mesh->bounds = {Vec3(-1, 0, -0.5f), Vec3(1, 2, 0.5f)};
        box->Add<MeshRenderer>().mesh = mesh;
        box->SetLocalScale(2);
    });
    EXPECT_EQ(panel->GetSize(), Vec3(300, 120, 0));
    EXPECT_EQ(panel->MegaBehavior::GetSize(*box), Vec3(4, 4, 2));
}

TEST_F(ComponentBase, PrintNamesTheObjectInBold) {
    const char* missing = nullptr;
    // Parts are joined with ", ", which is why a comma follows "REQUEST: ". A null text and an
    // empty optional both print as null, and true as True.
    panel->print("REQUEST: ", 3, missing, std::optional<std::string>(), true);
    panel->print();
    EXPECT_TRUE(Logged("<b>Panel</b>: REQUEST: , 3, null, null, True"));
    EXPECT_TRUE(Logged("<b>Panel</b>: "));
}

TEST_F(ComponentBase, ADelayedActionCountsGameTime) {
    int calls = 0;
    Time::SetScale(0.5f);
    panel->PerformWithDelay(1, [&] { ++calls; });
    // A frame lasts 0.1 s, so at half speed 19 frames make 0.95 s of game time, and the two
    // further frames make 1.05 s, just past the delay of 1.
    Play(19);
    EXPECT_EQ(calls, 0);
    Play(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(ComponentBase, VibrationIsOffOnDesktops) {
    for (const auto& [platform, enabled] : {std::pair{RuntimePlatform::Linux, false},
                                            {RuntimePlatform::Windows, false},
                                            {RuntimePlatform::MacOS, false},
                                            {RuntimePlatform::Android, true},
                                            {RuntimePlatform::IOS, true}}) {
        // The platform is set before a new Variables object is made in each pass, as the value is
        // settled by the end of its first frame.
        devices.platform = platform;
        Variables* variables = nullptr;
        world.Build([&] { variables = &Object::Create("Variables").Add<Variables>(); });
        Play(1);
        EXPECT_EQ(variables->vibrationEnabled, enabled);
    }
}

}  // namespace
