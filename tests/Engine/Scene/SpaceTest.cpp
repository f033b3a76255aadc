// Space: left-handed, Euler angles about Z, X and Y in that order, read back in 0..360.

#include "Engine/Render/Screen.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneFixture.h"

namespace {

void ExpectNear(Vec3 actual, Vec3 expected, const std::string& what) {
    for (int axis = 0; axis < 3; ++axis)
        EXPECT_NEAR(actual[axis], expected[axis], 1e-3f) << what << " axis " << axis;
}

}  // namespace

using Space = SceneFixture;

TEST_F(Space, EulerAnglesTurnAboutZThenXThenY) {
    struct Case {
        Vec3 euler;
        Vec3 point;
        Vec3 expected;
    };
    const Case cases[] = {
        {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},   // turning right brings forward to the right
        {{90, 0, 0}, {0, 0, 1}, {0, -1, 0}},  // pitching down by a positive X
        {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},   // rolling left by a positive Z
        {{0, 90, 90}, {1, 0, 0}, {0, 1, 0}},  // Z before Y: the roll lifts it, and the heading leaves it
        {{90, 90, 0}, {0, 1, 0}, {1, 0, 0}},  // X before Y
        {{90, 0, 90}, {1, 0, 0}, {0, 0, 1}},  // Z before X
    };
    for (const Case& test : cases) {
        Object& object = Object::Create("Turned");
        object.SetLocalEuler(test.euler);
        ExpectNear(object.Rotation() * test.point, test.expected,
                   "turned by " + std::to_string(test.euler.x) + "," + std::to_string(test.euler.y) + "," +
                       std::to_string(test.euler.z));
        object.DestroyNow();
    }
}

TEST_F(Space, EulerAnglesReadBackInZeroTo360) {
    const std::pair<Vec3, Vec3> cases[] = {
        {{0, -90, 0}, {0, 270, 0}},     {{-30, 0, 0}, {330, 0, 0}},     {{0, 0, -45}, {0, 0, 315}},
        {{10, 370, -5}, {10, 10, 355}}, {{20, 200, 30}, {20, 200, 30}}, {{0, 360, 0}, {0, 0, 0}},
    };
    Object& object = Object::Create("Turned");
    for (const auto& [set, read] : cases) {
        object.SetLocalEuler(set);
        ExpectNear(object.LocalEuler(), read, "set " + std::to_string(set.y));
        const Vec3 angles = object.Euler();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(angles[axis], 0);
            EXPECT_LT(angles[axis], 360);
        }
    }
}

TEST_F(Space, TransformsComposeAndWorkOnInactiveObjects) {
    Object& parent = Object::Create("Cart");
    parent.SetLocalPosition({1, 2, 3});
    parent.SetLocalEuler({0, 90, 0});
    parent.SetLocalScale(2);
    Object& child = parent.AddChild("Box", {1, 0, 0});
    parent.SetActive(false);

    ExpectNear(child.Position(), {1, 2, 1}, "position");
    ExpectNear(child.Forward(), {1, 0, 0}, "forward");
    ExpectNear(child.Right(), {0, 0, -1}, "right");
    ExpectNear(child.Scale(), Vec3(2), "scale");
    ExpectNear(parent.ToLocal(child.Position()), {1, 0, 0}, "back to local");
    ExpectNear(parent.ToWorld({0, 1, 0}), {1, 4, 3}, "up in the world");

    // Moving the parent moves the child, which was worked out before.
    parent.SetPosition({0, 0, 0});
    ExpectNear(child.Position(), {0, 0, -2}, "after the move");

    // A new parent keeps the world pose unless told otherwise.
    Object& shelf = Object::Create("Shelf");
    shelf.SetLocalPosition({5, 0, 0});
    child.SetParent(&shelf);
    ExpectNear(child.Position(), {0, 0, -2}, "kept");
    ExpectNear(child.LocalPosition(), {-5, 0, -2}, "kept, locally");
    ExpectNear(child.Euler(), {0, 90, 0}, "kept turn");
    child.SetParent(&parent, false);
    ExpectNear(child.LocalPosition(), {-5, 0, -2}, "not kept");
    EXPECT_THROW(parent.SetParent(&child), std::logic_error);

    child.SetPosition({0, 0, 0});
    child.LookAt({0, 0, -5});
    ExpectNear(child.Forward(), {0, 0, -1}, "look at");
}

TEST_F(Space, InterfaceElementsAreAnchoredInLayoutUnitsWithYUp) {
    // A canvas as large as the screen, and a button in its lower right corner.
    Object& canvas = Object::Create("Canvas");
    canvas.Add<RectTransform>(
        Placement{.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0, 0}, .size = Screen::designSize});
    Object& button = canvas.AddChild("Button");
    auto& rect = button.Add<RectTransform>(Placement{.anchorMin = {1, 0},
                                                     .anchorMax = {1, 0},
                                                     .pivot = {1, 0},
                                                     .position = {-40, 60},
                                                     .size = {200, 100}});
    EXPECT_EQ(rect.WorldRect().min, Vec2(840, 60));
    EXPECT_EQ(rect.WorldRect().max, Vec2(1040, 160));

    // A stretched child follows its parent's size, and its local position is that of its pivot.
    Object& label = button.AddChild("Label");
    auto& stretched =
        label.Add<RectTransform>(Placement{.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {-20, -20}});
    EXPECT_EQ(stretched.Size(), Vec2(180, 80));
    ExpectNear(label.Position(), {940, 110, 0}, "label's pivot");
    rect.SetSizeDelta({400, 100});
    EXPECT_EQ(stretched.Size(), Vec2(380, 80));
    // From the centre of the anchors at (-200, 50) in the button's space.
    label.SetLocalPosition({10, 0, 0});
    EXPECT_EQ(stretched.AnchoredPosition(), Vec2(210, -50));
    EXPECT_EQ(stretched.WorldRect().min, Vec2(860, 20));
}
