// Lookup by type, tag and name: active objects only, in creation order.

#include "Engine/Scene/Lookup.h"
#include "Engine/Scene/SceneFixture.h"

namespace {

// Empty components that serve purely as types to search for. No test adds a Stool, so a search for
// one has to come back empty.
class Desk : public Component {};
class Stool : public Component {};

// Gives paths, not bare names, so a child reads as "Hidden/Below". The order is kept, so comparing
// the result checks order as well as content.
std::vector<std::string> Names(const std::vector<Object*>& objects) {
    std::vector<std::string> names;
    for (const Object* object : objects) names.push_back(object->Path());
    return names;
}

template <class T>
std::vector<std::string> NamesOf(const std::vector<T*>& components) {
    std::vector<std::string> names;
    for (const T* component : components) names.push_back(component->Owner().Path());
    return names;
}

}  // namespace

using Lookups = SceneFixture;

TEST_F(Lookups, SeeActiveObjectsOnlyInCreationOrder) {
    Object& first = Object::Create("First");
    Object& hiddenRoot = Object::Create("Hidden");
    Object& second = Object::Create("Second");
    Object& below = hiddenRoot.AddChild("Below");
    // The order here differs from the order of creation, so the second object owns the oldest Desk
    // while the first object is the oldest tagged one. Below, that tells component order from
    // object order.
    for (Object* object : {&second, &first, &hiddenRoot, &below}) {
        object->SetTag("Desk");
        object->Add<Desk>();
    }
    hiddenRoot.SetActive(false);
    // Renaming and retagging do not move an object to the end.
    second.SetName("Target");
    first.SetName("Target");
    first.SetTag("Other");
    first.SetTag("Desk");

    // Both objects are called "Target" by now, so this checks how many are found but cannot show
    // their order. The pointer comparison that follows settles which comes first.
    EXPECT_EQ(Names(FindAllByTag("Desk")), (std::vector<std::string>{"Target", "Target"}));
    EXPECT_EQ(FindByTag("Desk"), &first);
    EXPECT_EQ(FindByName("Target"), &first);
    // This object was never switched off itself; its inactive parent is enough to hide it from the
    // search.
    EXPECT_EQ(FindByName("Below"), nullptr);
    EXPECT_EQ(FindByName("Hidden"), nullptr);
    // Components count from when they were added, which here is not the order of their objects.
    EXPECT_EQ(FindFirst<Desk>(), second.Get<Desk>());
    EXPECT_EQ(NamesOf(FindAll<Desk>()), (std::vector<std::string>{"Target", "Target"}));
    EXPECT_EQ(FindFirst<Stool>(), nullptr);
    EXPECT_EQ(FindByTag("Nothing"), nullptr);

    hiddenRoot.SetActive(true);
    // Components come in the order of the loop above: second, first, hidden root, child. The tag
    // search below gives the order of creation instead: first, hidden root, second, child.
    EXPECT_EQ(NamesOf(FindAll<Desk>()),
              (std::vector<std::string>{"Target", "Target", "Hidden", "Hidden/Below"}));
    EXPECT_EQ(Names(FindAllByTag("Desk")),
              (std::vector<std::string>{"Target", "Hidden", "Target", "Hidden/Below"}));
    first.SetActive(false);
    EXPECT_EQ(FindByName("Target"), &second);
    // The hidden root was created before the second object, so it is next in line for the tag,
    // though the name search above moves on to the second.
    EXPECT_EQ(FindByTag("Desk"), &hiddenRoot);
}

TEST_F(Lookups, ForgetWhatIsDestroyedAndFindWhatIsAddedLater) {
    // Asking before any desk exists makes the index, which must then hear of new ones.
    EXPECT_EQ(FindFirst<Desk>(), nullptr);
    Object& desk = Object::Create("Desk");
    desk.Add<Desk>();
    desk.SetTag("Desk");
    EXPECT_EQ(FindFirst<Desk>(), desk.Get<Desk>());
    desk.Destroy();
    Play(1);
    EXPECT_EQ(FindFirst<Desk>(), nullptr);
    EXPECT_EQ(FindByTag("Desk"), nullptr);
    EXPECT_EQ(FindByName("Desk"), nullptr);
}

TEST_F(Lookups, ChildSearchWorksOnInactiveObjects) {
    Object& room = Object::Create("Room");
    room.AddChild("Shelf").AddChild("Box").AddChild("Lid");
    room.SetActive(false);
    EXPECT_EQ(room.Child("Shelf/Box/Lid").Path(), "Room/Shelf/Box/Lid");
    // FindBelow takes a bare name at any depth, while Child and FindChild take a path from the
    // object down. "Shelf/Lid" leaves out the box between them, so FindChild gives null and Child
    // throws.
    EXPECT_EQ(room.FindBelow("Lid"), &room.Child("Shelf/Box/Lid"));
    EXPECT_EQ(room.FindChild("Shelf/Lid"), nullptr);
    EXPECT_THROW(room.Child("Shelf/Lid"), std::out_of_range);
}
