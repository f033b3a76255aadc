// The furnished rooms as the player sees them, saved for a look: the toilet, the repair room at work, the
// lounge with its table in play and a dirty aquarium, the kitchen, and a coin bag by the street doors.

#include <gtest/gtest.h>

#include "Content/Models/Furniture.h"
#include "Engine/Render/MeshRenderer.h"
#include "Globals/DataManager.h"
#include "Globals/DataTypes/MetricsTypes.h"
#include "Globals/Global.h"
#include "Scripts/Gameplay/Amenities/AdsPointsController.h"
#include "Scripts/Gameplay/Amenities/AquariumController.h"
#include "Scripts/Gameplay/Amenities/RepairRoomController.h"
#include "Scripts/Gameplay/Amenities/TableFootballController.h"
#include "Scripts/Gameplay/OfficeFixture.h"
#include "harness/HarnessScreen.h"

namespace {

class AmenitiesLook : public Office {
protected:
    AmenitiesLook() : Office(1080, 1920) {
        for (const int room : {1, 2, 3, 5}) {
            auto row = std::make_shared<MetricsTypes::rooms>();
            row->id = room;
            row->building_dict_id = room;
            G::O->Metrics->AddRowData(row);
        }
        Restart();
        screen = std::make_unique<HarnessScreen>(*game, 1080, 1920, HarnessScreen::OnRequest);
        game->Play(0.5f);
    }
    // Stands the player at a spot and saves what the camera then shows.
    void Look(Vec3 at, const std::string& name) {
        Hands().Owner().SetPosition(at);
        game->Play(1.5f);
        game->draw();
        game->SaveFrame("/tmp/amenities-" + name + ".png");
    }
    // The share of the picture that is not the sky's or the floor's one colour: something is drawn there.
    static float Busy(const Picture& picture) {
        int busy = 0;
        const size_t pixels = static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height);
        for (size_t at = 1; at < pixels; ++at) {
            int difference = 0;
            for (int channel = 0; channel < 3; ++channel)
                difference += std::abs(picture.rgba[at * 4 + channel] - picture.rgba[(at - 1) * 4 + channel]);
            busy += difference > 30;
        }
        return static_cast<float>(busy) / static_cast<float>(pixels);
    }

    // Made for the run after the restart, which it must not outlive.
    std::unique_ptr<HarnessScreen> screen;
};

TEST_F(AmenitiesLook, EveryFurnishedRoom) {
    Look({-9.4f, 0, 8.2f}, "toilet");
    EXPECT_GT(Busy(game->read()), 0.01f);
    // A burning computer on the bench under its sparks.
    Object& pc = Object::Create("PC");
    pc.Add<MeshRenderer>().mesh = models::DeskScreen();
    pc.SetPosition(Hands().Owner().Position());
    Hands().AddPCToPlayer(pc, &pc.AddChild("Flame"));
    Look({-11.2f, 0, 4.6f}, "repair");
    EXPECT_TRUE(FindFirst<RepairRoomController>()->isRepairing);
    EXPECT_GT(Busy(game->read()), 0.01f);
    FindFirst<TableFootballController>()->SetEnabledDisabled(true);
    auto& aquarium = *FindFirst<AquariumController>();
    aquarium.dirtTimer = aquarium.dirtTimerInterval;
    Look({-3.0f, 0, 13.6f}, "lounge");
    EXPECT_GT(Busy(game->read()), 0.01f);
    Look({3.4f, 0, 15.6f}, "kitchen");
    EXPECT_GT(Busy(game->read()), 0.01f);
    auto& spots = *FindFirst<AdsPointsController>();
    spots.adsPoints = {spots.adsPoints[0]};
    spots.GenerateBag();
    Look({1.5f, 0, -1.2f}, "street");
    EXPECT_GT(Busy(game->read()), 0.01f);
}

}  // namespace
