// The staff as a player sees them, drawn and saved for a look: the bus at the stop with its doors open, a
// new worker walking in, and the seated worker typing, asleep under its wish and panicking.

#include "Engine/Render/CameraRig.h"
#include "StaffFixture.h"

namespace {

class StaffLook : public StaffFixture {
protected:
    void StandAt(Vec3 point) {
        // Through the doors, from the row before the desks or the pavement.
        const Vec3 at = FindByTag("Player")->Position();
        const float from = at.z > 0 ? 2.2f : -1.5f;
        const float to = point.z > 0 ? 2.2f : -1.5f;
        game.WalkAlong({{at.x, 0, from}, {0, 0, from}, {0, 0, to}, point}, 0.3f);
    }
    // The camera close over a shoulder of the seated worker, as a player who zoomed in would see it.
    static void CloseUpOn(Object& target) {
        auto& rig = FindByTag("MainCamera")->Require<CameraRig>();
        rig.target = target;
        rig.offset = {0, 5, -5.2f};
        rig.Snap();
    }
};

TEST_F(StaffLook, TheBusTheWalkerAndTheSeatedWorker) {
    StartAGame();
    BuyFirstDesk();
    StandAt({-5.5f, 0, -1.2f});
    BusController& bus = Bus();
    ASSERT_TRUE(PlayUntil([&] { return bus.currentState == BusController::BusState::Waiting; }, 10));
    game.Play(3.8f);
    Draw();
    SavePicture("bus-at-the-stop");
    game.drawing = false;

    ASSERT_TRUE(PlayUntil([&] { return !Walkers().empty(); }, 6));
    game.Play(2.5f);
    Draw();
    SavePicture("worker-walking");
    game.drawing = false;

    StandAt({-2.2f, 0, 5.6f});
    ASSERT_TRUE(PlayUntil([&] { return Walkers().empty(); }, 25));
    game.Play(2.5f);
    ASSERT_EQ(Desk(1).currentState, State::Working);
    EXPECT_FALSE(game.Visible("Desk1/Worker/WishCloud"));
    Draw();
    SavePicture("office-at-work");
    CloseUpOn(*Desk(1).worker);
    SavePicture("worker-typing");

    Desk(1).ChangeStatus(State::Sleeping, 1);
    game.Play(1.2f);
    EXPECT_TRUE(game.Visible("Desk1/Worker/WishCloud/Coffee")) << "the wished food";
    EXPECT_FALSE(game.Visible("Desk1/Worker/WishCloud/TomatoJuice"));
    EXPECT_TRUE(game.Visible("Desk1/Worker/Model/Zz"));
    SavePicture("worker-sleeping");

    Desk(1).ChangeStatus(State::UseRepairRoom, 0);
    game.Play(0.6f);
    EXPECT_TRUE(game.Visible("Desk1/Worker/WishCloud/Fire"));
    EXPECT_FALSE(game.Visible("Desk1/Worker/WishCloud/Coffee"));
    EXPECT_FALSE(game.Visible("Desk1/Worker/Model/Zz")) << "only a sleeper snores";
    SavePicture("worker-panicking");
}

}  // namespace
