// The staff as a player sees them, drawn and saved for a look: the bus at the stop with its doors open, a
// new worker walking in, and the seated worker typing, asleep under its wish and panicking.

#include <set>

#include "Content/Scenes/Staff.h"
#include "Engine/Render/CameraRig.h"
#include "Engine/Scene/Template.h"
#include "Globals/DataTypes/DictTypes.h"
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
    static void CloseUpOn(Object& target, Vec3 offset = {0, 5, -5.2f}) {
        auto& rig = FindByTag("MainCamera")->Require<CameraRig>();
        rig.target = target;
        rig.offset = offset;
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
    // Seen from the office's side, where its doors are.
    CloseUpOn(*bus.doorLeft->Parent(), {2, 5, 10});
    SavePicture("bus-doors-open");
    CloseUpOn(*FindByTag("Player"), {0, 16, -16.5f});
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

TEST_F(StaffLook, EveryKindOfWorkerHasALookOfItsOwn) {
    std::set<std::tuple<float, float, float>> shirts;
    for (const auto& row : G::O->Dictionary->GetTableData<DictTypes::Workers>()) {
        EXPECT_TRUE(HasTemplate(row->avatar)) << row->avatar;
        const PersonLook look = ::StaffLook(row->avatar);
        EXPECT_EQ(look.shirt, looks::Worker(row->workers_type).shirt)
            << row->avatar << " dresses as its kind";
        shirts.insert({look.shirt.r, look.shirt.g, look.shirt.b});
    }
    EXPECT_EQ(shirts.size(), 8u) << "one look for each of the eight kinds";
    EXPECT_TRUE(HasTemplate(BusController::defaultWorker));

    // Side by side on the pavement, walking, with the courier and a visitor at the end of the row.
    std::vector<std::string> cast;
    for (int desk = 1; desk <= 8; ++desk) cast.push_back("Characters/Worker" + std::to_string(desk));
    cast.insert(cast.end(), {"Characters/Worker9", "Characters/Courier", BusController::defaultWorker});
    for (size_t place = 0; place < cast.size(); ++place) {
        Object& person =
            Instantiate(LoadTemplate(cast[place]), {-4.6f + 0.85f * static_cast<float>(place), 0, -1.5f});
        person.SetEuler({0, 180, 0});
        person.GetInChildren<Animator>()->SetFloat("Forward", place % 2 == 0 ? 0.0f : 1.0f);
    }
    game.Play(0.5f);
    CloseUpOn(*FindByName("Worker5"), {0, 9, -13});
    Draw();
    SavePicture("cast");
}

}  // namespace
