// What the office draws on its floor to stand on, and what the tutorial points at, is where the game acts on
// a player who stands there: a player who stops on a sign's plate, on its rim or under its label, on a pad or
// in a marker's ring, is inside the volume that it marks. So is one who stops short of a mark with the figure
// over it: the camera looks down from the street, and a figure is drawn up from its feet.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Content/Game.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CharacterMover.h"
#include "Engine/Render/CameraRig.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/Lookup.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/World.h"
#include "Scripts/Gameplay/Amenities/DoorController.h"
#include "Scripts/Gameplay/Purchase/PriceSign.h"
#include "Scripts/Gameplay/Tutorial/Tutorial.h"
#include "devices/TemporaryFolder.h"
#include "harness/Harness.h"
#include "harness/Scenarios.h"

namespace {

constexpr float slack = 0.01f;  // units: a rim drawn on the volume's face counts as inside

bool Inside(const BoxCollider& volume, Vec3 point) {
    const Bounds box = volume.WorldBounds();
    return point.x >= box.min.x - slack && point.x <= box.max.x + slack && point.z >= box.min.z - slack &&
           point.z <= box.max.z + slack;
}

// Where the feet of a player stand whose figure covers a mark from the hips up, the hips over the middle of
// the mark's rim nearest the camera; and whether the player's capsule there reaches into the volume.
constexpr float hips = 0.5f;  // units above the floor

Vec3 FeetUnderFigureOver(const Object& mark) {
    const Bounds drawn = mark.Require<MeshRenderer>().mesh->bounds.Transformed(mark.WorldMatrix());
    const Vec3 toCamera = FindFirst<CameraRig>()->offset;
    const Vec3 nearRim{(drawn.min.x + drawn.max.x) / 2, 0, toCamera.z < 0 ? drawn.min.z : drawn.max.z};
    return nearRim + Flat(toCamera) * (hips / toCamera.y);
}

bool Reaches(const BoxCollider& volume, Vec3 feet) {
    const float radius = FindByTag("Player")->Require<CharacterMover>().radius;
    const Bounds box = volume.WorldBounds();
    const float dx = std::max({box.min.x - feet.x, 0.0f, feet.x - box.max.x});
    const float dz = std::max({box.min.z - feet.z, 0.0f, feet.z - box.max.z});
    return std::hypot(dx, dz) <= radius;
}

// The middle of a mark drawn on the floor, its corners and the middles of its edges.
std::vector<Vec3> Rim(const Object& mark) {
    const Bounds drawn = mark.Require<MeshRenderer>().mesh->bounds.Transformed(mark.WorldMatrix());
    std::vector<Vec3> points;
    for (const float x : {0.0f, 0.5f, 1.0f})
        for (const float z : {0.0f, 0.5f, 1.0f})
            points.push_back(Flat(glm::mix(drawn.min, drawn.max, Vec3(x, 0, z))));
    return points;
}

bool OnFloor(Vec3 point) {
    auto& mesh = World::Current().Get<NavMesh>();
    if (!mesh.IsBaked()) mesh.Bake();
    const auto nearest = mesh.NearestPoint(point);
    return nearest && glm::length(Flat(*nearest - point)) < 0.15f;
}

std::string Describe(Vec3 point) {
    return "(" + std::to_string(point.x) + ", " + std::to_string(point.z) + ")";
}

class PlacesToStand : public testing::Test {
protected:
    static void SetUpTestSuite() { RegisterGame(); }
    // The office of a player past the tutorial with every room bought and no desk yet, so that the signs and
    // the rooms' stands and amenities are all there.
    void SetUp() override {
        Scenarios::WriteSave(save.Path(), [] {
            Scenarios::TutorialDone();
            Scenarios::RoomsBought();
        });
        game = std::make_unique<Harness>(HarnessOptions{.saveFolder = save.Path()});
        Scenarios::OpenOffice(*game);
        game->Play(0.5f);
        // The truck waits far down the road until it is called; its marker is read at its bay.
        Object& truck = *FindByName("BankTruck");
        truck.SetPosition({truckBay, truck.Position().y, truck.Position().z});
    }
    static constexpr float truckBay = 6;

    TemporaryFolder save;
    std::unique_ptr<Harness> game;
};

TEST_F(PlacesToStand, EverySignsPlateAndTheFloorUnderItsLabelLieInItsVolume) {
    int signs = 0;
    for (PriceSign* sign : FindAll<PriceSign>()) {
        const auto* volume = sign->Owner().Get<BoxCollider>();
        ASSERT_NE(volume, nullptr) << sign->Owner().Path();
        const Object& label = *sign->priceValue->Parent();
        std::vector<Vec3> spots = Rim(label.Parent()->Child("Plate"));
        spots.push_back(Flat(label.Position()));
        for (const Vec3 spot : spots)
            EXPECT_TRUE(Inside(*volume, spot)) << label.Path() << " at " << Describe(spot);
        const Vec3 feet = FeetUnderFigureOver(label.Parent()->Child("Plate"));
        EXPECT_TRUE(Reaches(*volume, feet)) << label.Path() << ", the figure over it from " << Describe(feet);
        ++signs;
    }
    EXPECT_EQ(signs, 5 + 13 + 1) << "rooms, desks and the lounge's worker sign";
}

TEST_F(PlacesToStand, EveryPadLiesOnTheFloorInsideTheVolumeThatItMarks) {
    int pads = 0;
    for (BoxCollider* volume : FindAll<BoxCollider>()) {
        if (!volume->isTrigger) continue;
        for (const char* name : {"Pad", "Marker"}) {
            const Object* pad = volume->Owner().FindChild(name);
            if (!pad || !pad->Get<MeshRenderer>()) continue;
            EXPECT_TRUE(OnFloor(pad->Position())) << pad->Path() << " stands in furniture";
            for (const Vec3 spot : Rim(*pad))
                EXPECT_TRUE(Inside(*volume, spot)) << pad->Path() << " at " << Describe(spot);
            const Vec3 feet = FeetUnderFigureOver(*pad);
            EXPECT_TRUE(Reaches(*volume, feet))
                << pad->Path() << ", the figure over it from " << Describe(feet);
            ++pads;
        }
    }
    // Three stands and five slots in the main room, the printer and the truck; the toilet, its roll stand,
    // the repair bench and the aquarium; the kitchen's three stands and five slots.
    EXPECT_EQ(pads, 8 + 2 + 4 + 8);
}

TEST_F(PlacesToStand, EachTutorialMarkersRingAndArrowStandOverOneVolumeOnTheFloor) {
    const auto markers = FindFirst<Tutorial>()->tutorialStepObjects;
    ASSERT_EQ(markers.size(), 11u);
    for (const Ref<Object>& marker : markers) {
        const Vec3 ring = Flat(marker->Position());
        const Vec3 arrow = Flat(marker->Child("Pointer").Position());
        EXPECT_TRUE(OnFloor(ring)) << marker->Name() << " rings furniture";
        bool marked = false;
        for (BoxCollider* volume : FindAll<BoxCollider>()) {
            if (volume->isTrigger && !volume->Owner().Get<DoorController>() && Inside(*volume, ring) &&
                Inside(*volume, arrow))
                marked = true;
        }
        EXPECT_TRUE(marked) << marker->Name() << " at " << Describe(ring) << ", its arrow over "
                            << Describe(arrow);
    }
}

}  // namespace
