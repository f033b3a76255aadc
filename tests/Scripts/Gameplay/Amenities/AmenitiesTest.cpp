// The toilet, the repair room, the aquarium, the trash can, the coin bag and the kitchen in the real office,
// started as a player starts the game over a save in which their rooms are bought.

#include <gtest/gtest.h>

#include "Content/Scenes/OfficeLayout.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Ui/Text.h"
#include "Globals/DataManager.h"
#include "Globals/DataTypes/MetricsTypes.h"
#include "Globals/Global.h"
#include "Globals/Loading/SceneLoader.h"
#include "Globals/SimpleAudioManager.h"
#include "Scripts/Gameplay/Amenities/AdsPointsController.h"
#include "Scripts/Gameplay/Amenities/AquariumController.h"
#include "Scripts/Gameplay/Amenities/CoinsBagController.h"
#include "Scripts/Gameplay/Amenities/DoorController.h"
#include "Scripts/Gameplay/Amenities/RepairRoomController.h"
#include "Scripts/Gameplay/Amenities/ToiletController.h"
#include "Scripts/Gameplay/Amenities/TrashCanController.h"
#include "Scripts/Gameplay/Desks/PointOfInterest.h"
#include "Scripts/Gameplay/GameInDevelopment.h"
#include "Scripts/Gameplay/OfficeFixture.h"
#include "Scripts/Gameplay/Player/CharacterLocomotion.h"
#include "Scripts/Gameplay/Purchase/PurchasePoint.h"
#include "Scripts/Gameplay/Supply/TooltipController.h"
#include "Scripts/Gameplay/Workers/WorkerController.h"
#include "Scripts/PlayerData.h"

namespace {

// A stand-in for the hired helper: hands that hear what the places tell them.
class HelperHands : public ItemCarrier {
public:
    // Counts the calls and drops nothing, so after being sent to the trash the helper still holds
    // its items for the trash can to take.
    int sentToTrash = 0;
    int setIdle = 0;

    // Room for four items, tested before one is added: with three in the hands a fourth may come,
    // with four no more.
    bool CanPlayerTakeOneMoreItem() const override { return items.size() < 4; }
    void ThrowEverythingToTrashCan() override { ++sentToTrash; }
    void SetIdle() override { ++setIdle; }
};

// Adds to the office fixture the purchase of rooms, walks to the places that do the work, and
// things to carry there. BuyRooms restarts the game, so anything in the scene must be looked up
// after it and never before. The walking helpers follow fixed routes, so each expects the player
// to stand where its first leg can be walked in a straight line.
class Amenities : public Office {
protected:
    // Buys the rooms and starts the game again, as it comes up for a player who bought them.
    void BuyRooms(std::initializer_list<int> rooms) {
        for (const int room : rooms) {
            auto row = std::make_shared<MetricsTypes::rooms>();
            row->id = room;
            row->building_dict_id = room;
            G::O->Metrics->AddRowData(row);
        }
        // The rooms are only rows until now; the restart makes the office come up with them built.
        // Objects found before this call belong to the run that has ended.
        Restart();
        game->Play(0.5f);
    }
    // The helper standing at `at` with these items in its hands.
    HelperHands& Helper(Vec3 at, const std::vector<std::string>& foods) {
        Object& root = Object::Create("Helper");
        root.SetPosition(at);
        auto& helper = root.Add<HelperHands>();
        helper.itemHandlePoint = root.AddChild("Hands", {0, 1, 0.4f});
        game->Step(1.0f / 60);
        // Items go in one after another, so the last name in the list ends on top of the stack.
        for (const std::string& food : foods) helper.AddItemToPlayer(NewItem(food, at));
        game->Play(1);
        return helper;
    }
    // Found again on each call, so it stays right across a restart. It needs room 1 to be bought,
    // since the result is dereferenced without a check.
    static ToiletController& Toilet() { return *FindFirst<ToiletController>(); }
    static std::string Label(int cabin) { return Toilet().tooltipControllers[cabin]->value->text; }
    static Object& Player() { return Hands().Owner(); }
    // A place that holds the player switches the locomotion component off, so a disabled one is
    // the sign of being held.
    static bool Held() { return !Player().Require<CharacterLocomotion>().IsEnabled(); }
    // A roll, already in the player's hands.
    void GiveRolls(int count) {
        for (int roll = 0; roll < count; ++roll)
            Hands().AddItemToPlayer(NewItem("ToiletRoll", Player().Position()));
        // A second for the rolls to settle in the hands before the player walks off with them.
        game->Play(1);
    }
    // Into a room on the west side by its doorway at `doorZ`, from the main room or from inside it.
    void WalkWest(float doorZ, Vec3 to) {
        // Coming from the main room, the player first takes the lane at z 2.2 and then goes along
        // x -5.5 to the height of the door. From inside a west room that detour would run into the
        // wall, so it is left out and the walk starts at the doorway.
        if (Player().Position().x > layout::roomWest) game->WalkAlong({{-5.5f, 0, 2.2f}, {-5.5f, 0, doorZ}});
        game->WalkAlong({{-8.2f, 0, doorZ}, to});
    }
    void WalkIntoToilet() { WalkWest(layout::toiletDoorZ, {-10.7f, 0, 9.9f}); }
    void WalkIntoRepairRoom() { WalkWest(layout::repairDoorZ, {-11.2f, 0, 4.6f}); }
    // Walks up to a place that holds the player while it works, and takes the last step in at once, so
    // that the walk does not wait out the hold.
    void StepInto(Vec3 before, Vec3 place) {
        game->WalkAlong({before});
        // Setting the position skips the arrival that a walk would wait for. The spot before must
        // lie outside the place, so that this counts as coming in.
        Player().SetPosition(place);
        // One frame lets the place notice the player, and so little time passes that the tests can
        // still measure the work from its start.
        game->Step(1.0f / 60);
    }
    void StepToBench() {
        WalkWest(layout::repairDoorZ, {-8.4f, 0, 3.6f});
        StepInto({-8.4f, 0, 3.6f}, {-11.2f, 0, 4.6f});
    }
    void StepToAquarium() {
        // The route starts in the lane by the west wall and goes round through the lounge door, so
        // the player must be able to reach its first point directly.
        game->WalkAlong({{-5.5f, 0, 2.2f}, {-5.5f, 0, 9.8f}, {-2.55f, 0, 9.8f}, {-2.55f, 0, 13.8f}});
        StepInto({-2.1f, 0, 16.6f}, {-3.4f, 0, 17.45f});
    }
    // A burning computer, put into the player's hands as a desk does.
    Object& BurningComputer() {
        Object& pc = Object::Create("PC");
        pc.SetPosition(Player().Position());
        Object& flame = pc.AddChild("Flame");
        // The flame is handed over along with the computer, because the repair puts it out. The
        // tests look it up by the same child name.
        Hands().AddPCToPlayer(pc, &flame);
        return pc;
    }
};

TEST_F(Amenities, TheToiletStartsWithTwoRollsACabinAndKeepsItsSavedStock) {
    BuyRooms({1});
    EXPECT_EQ(Label(0), "2/12");
    EXPECT_EQ(Label(1), "2/12");
    EXPECT_TRUE(Stand("RollStand").items.front()->IsActive());
    G::O->Metrics->SetVariable("toilet1Paper", 7);
    Restart();
    // The first cabin reads its stock from toilet1Paper. The second still has its two, which shows
    // that each cabin is saved on its own.
    EXPECT_EQ(Label(0), "7/12");
    EXPECT_EQ(Toilet().itemsCount[1], 2);
}

// Rolls go one by one to the emptiest cabin with room, and a full toilet takes none.
TEST_F(Amenities, RollsFromThePlayerFillTheEmptiestCabin) {
    BuyRooms({1, 3});
    struct Case {
        int cabin0, cabin1;
        int expected0, expected1;
    };
    // With equal stocks the first cabin gets the roll, so 3 and 3 become 4 and 3. With 5 and 2 the
    // second gets it, and at 12 and 12 neither does.
    for (const Case& c : {Case{3, 3, 4, 3}, Case{5, 2, 5, 3}, Case{12, 12, 12, 12}}) {
        SCOPED_TRACE(c.cabin0 * 100 + c.cabin1);
        Toilet().itemsCount = {c.cabin0, c.cabin1};
        // The counts were set directly, so the toilet has to bring what depends on them into line
        // before the roll arrives.
        Toilet().UpdateToiledData();
        GiveRolls(1);
        // From the second case on the player is already in the toilet, and the walk goes back to
        // the doorway and in again.
        WalkIntoToilet();
        game->Play(1.2f);
        EXPECT_EQ(Toilet().itemsCount[0], c.expected0);
        EXPECT_EQ(Toilet().itemsCount[1], c.expected1);
        EXPECT_EQ(Hands().items.empty(), c.cabin0 < 12) << "a full toilet leaves the roll in the hands";
        EXPECT_EQ(G::O->Metrics->GetVariable("toilet1Paper").number, c.expected0);
        // A roll the toilet refused would otherwise count in a later case. Each is taken out of
        // the hands before it is destroyed, so the hands never list something that is gone, and
        // the last item is asked for anew each time round.
        for (ItemController* left = Hands().GetLastItem(); left; left = Hands().GetLastItem()) {
            Hands().RemoveItemFromPlayer(*left);
            left->Owner().Destroy();
        }
    }
}

// A visit takes ten seconds and one roll; with no roll no cabin is given, and the workers' calls for rolls go
// once one comes.
TEST_F(Amenities, AVisitUsesOneRollAndAnEmptyToiletWaitsForTheNext) {
    BuyRooms({1});
    // Any character with a WorkerController can take a cabin, so a courier serves here and no desk
    // has to be bought.
    Object& walker = Instantiate(LoadTemplate("Characters/Courier"), Vec3(-10.5f, 0, 9.0f));
    game->Play(0.1f);
    Toilet().itemsCount = {0, 1};
    ASSERT_EQ(Toilet().FindFreeRandomCabin(), 1) << "an empty cabin is never chosen";
    Toilet().TakeACabin(walker.Require<WorkerController>(), 1);
    // One cabin has no roll and the other is taken, so there is none to give, which is told by -1.
    EXPECT_EQ(Toilet().FindFreeRandomCabin(), -1);
    // Nine and a half seconds fall short of the ten a visit takes, and the second after that goes
    // past them, so the end is caught between the two checks.
    game->Play(9.5f);
    EXPECT_FALSE(Toilet().cabinIsEmpty[1]);
    game->Play(1);
    EXPECT_TRUE(Toilet().cabinIsEmpty[1]);
    EXPECT_EQ(Label(1), "0/12");
    EXPECT_EQ(game->devices.sounds.TimesPlayed("ToiletFlushing"), 1);
    EXPECT_FALSE(Toilet().PaperAvailable());

    // Puts a call for rolls into the table as a waiting worker would; the reason has to be the
    // item's name for the toilet to know the call as its own.
    auto call = std::make_shared<MetricsTypes::worker_requests>();
    call->id = 1;
    call->reason = "ToiletRoll";
    G::O->Metrics->AddRowData(call);
    GiveRolls(1);
    WalkIntoToilet();
    game->Play(1.2f);
    EXPECT_EQ(Label(0), "1/12");
    // Starts as true, so the check passes only if the lookup itself reports that the row is
    // missing.
    bool stillCalled = true;
    G::O->Metrics->GetRowData<MetricsTypes::worker_requests>(1, stillCalled);
    EXPECT_FALSE(stillCalled);
}

// The helper unloads rolls at the toilet on the same pace, and whatever it carries at the trash can.
TEST_F(Amenities, TheHelperUnloadsRollsAndIsSentOnWhenTheToiletIsFull) {
    BuyRooms({1});
    // The milk lies between the two rolls, so the toilet must pick by kind: taking simply the top
    // item would stop at the milk or swallow it.
    HelperHands& helper = Helper({-10.7f, 0, 9.9f}, {"ToiletRoll", "Milk", "ToiletRoll"});
    Toilet().SetHelperArrived(helper);
    // Just over one half-second beat, so exactly one roll has gone: the two cabins start with 2
    // each, and 4 becomes 5.
    game->Play(0.55f);
    EXPECT_EQ(Toilet().itemsCount[0] + Toilet().itemsCount[1], 5) << "one roll per half second";
    game->Play(0.55f);
    EXPECT_EQ(Toilet().itemsCount[0] + Toilet().itemsCount[1], 6);
    EXPECT_EQ(helper.setIdle, 1) << "no roll left, the milk stays";
    EXPECT_EQ(helper.items.size(), 1u);

    Toilet().itemsCount = {12, 12};
    helper.AddItemToPlayer(NewItem("ToiletRoll", helper.Owner().Position()));
    game->Play(0.5f);
    // The arrival is announced anew because the toilet let the helper go when it ran out of rolls.
    Toilet().SetHelperArrived(helper);
    game->Play(0.6f);
    EXPECT_EQ(helper.sentToTrash, 1);
    // The toilet must forget the helper it has sent away, or it would go on serving hands that are
    // now somewhere else.
    EXPECT_FALSE(Toilet().helperArrived);

    helper.Owner().SetPosition({-5.8f, 0, 1.2f});
    auto& can = *FindFirst<TrashCanController>();
    can.SetHelperArrived(helper);
    // Two items are left, the milk and the refused roll, and both must go in this time: the can
    // takes whatever it is given.
    game->Play(1.2f);
    EXPECT_TRUE(helper.items.empty());
    EXPECT_EQ(helper.setIdle, 2);
    EXPECT_FALSE(can.helperArrived);
}

TEST_F(Amenities, ABurningComputerIsRepairedAtTheBenchWhileThePlayerWaits) {
    BuyRooms({2, 3});
    WalkIntoRepairRoom();
    game->Play(1);
    EXPECT_FALSE(FindFirst<RepairRoomController>()->isRepairing) << "nothing to repair";
    // Leaves the repair room's reach first, so that stepping to the bench with the computer is a
    // fresh arrival.
    game->WalkAlong({{-8.2f, 0, 4.9f}});
    Object& pc = BurningComputer();
    StepToBench();
    game->Play(0.2f);
    ASSERT_TRUE(Held());
    EXPECT_FALSE(pc.Child("Flame").IsActive());
    EXPECT_TRUE(pc.IsWithin(*game->Find("RepairRoom/Bench")));
    EXPECT_NE(game->devices.sounds.Playing("Repair"), nullptr);
    // Together with the 0.2 s already played this stops about 0.3 s short of the end, and the
    // second that follows goes beyond it. Reading the time from the hands keeps the test right if
    // it changes.
    game->Play(Hands().pcRepairTime - 0.5f);
    EXPECT_TRUE(Held());
    game->Play(1);
    EXPECT_FALSE(Held());
    EXPECT_FALSE(Hands().isPCBroken);
    EXPECT_TRUE(pc.IsWithin(Player())) << "back in the hands for its desk";
    EXPECT_EQ(game->devices.sounds.Playing("Repair"), nullptr);
    // A walk that arrives shows that the player can really move again, beyond the component being
    // switched on.
    game->WalkAlong({{-8.2f, 0, 4.9f}});
}

// The fault this guards against: a reset during a repair left its sound looping in the new office for good.
TEST_F(Amenities, AResetDuringARepairSilencesItsSound) {
    BuyRooms({2, 3});
    BurningComputer();
    StepToBench();
    game->Play(1);
    ASSERT_TRUE(FindFirst<RepairRoomController>()->isRepairing);
    ASSERT_NE(game->devices.sounds.Playing("Repair"), nullptr);
    G::O->SceneLoader->Load("Rebirth");
    // One frame lets the load take hold, so that the wait below asks about the new office and is
    // not answered by the old one.
    game->Step(1.0f / 60);
    ASSERT_TRUE(PlayUntil([] { return Ready(); }, 30)) << "the new office did not open";
    game->Play(60);
    // Asked of the device and of the audio manager, since a loop still on the manager's books
    // could be heard again even after the device fell silent.
    EXPECT_EQ(game->devices.sounds.Playing("Repair"), nullptr);
    EXPECT_FALSE(G::O->SimpleAudioManager->IsLoopPlaying("Repair"));
}

// The whole round: the desk's burning computer goes to the bench in empty hands and comes back mended.
TEST_F(Amenities, ADesksBurningComputerGoesToTheBenchAndBackToWork) {
    BuyRooms({2, 3});
    Object& desk = *FindByName("Desk1");
    auto& point = desk.Require<PurchasePoint>();
    const Vec3 sign = desk.FindBelow("Sign")->Position();
    const std::vector<Vec3> toDesk = {{sign.x, 0, 2.2f}, sign};
    game->WalkAlong({{0, 0, 2.2f}, toDesk[0], toDesk[1]});
    // Waits until the bought desk has its worker; a desk that never gets one fails at the check
    // for Working further down.
    PlayUntil([&] { return point.currentState != PurchasePoint::TableState::NotWorking; }, 40);
    StartGameInDevelopment(10);
    // With no game to make the worker may have gone off to rest, so a game is started first and
    // the desk then calls the worker back.
    point.CallBack();
    game->Play(0.2f);
    ASSERT_EQ(point.currentState, PurchasePoint::TableState::Working);

    // Forces the breakdown instead of waiting for one. The player still stands at the desk with
    // empty hands, so the computer can pass over at once.
    point.ChangeStatus(PurchasePoint::TableState::UseRepairRoom, 0);
    game->Play(0.2f);
    ASSERT_TRUE(Hands().isPCBroken);
    // Kept from here on, so that the bench, the hands and the desk are all shown to hold the same
    // computer and not a replacement.
    Object& pc = *point.pc;
    game->WalkAlong({toDesk[0]});
    StepToBench();
    game->Play(0.1f);
    EXPECT_TRUE(pc.IsWithin(*game->Find("RepairRoom/Bench")));
    game->Play(Hands().pcRepairTime + 0.5f);
    EXPECT_TRUE(pc.IsWithin(Player()));
    game->WalkAlong({{-8.2f, 0, 4.9f}, {-5.5f, 0, 4.9f}, {-5.5f, 0, 2.2f}, toDesk[0], toDesk[1]});
    game->Play(0.5f);
    EXPECT_EQ(point.currentState, PurchasePoint::TableState::Working);
    EXPECT_TRUE(pc.IsWithin(desk));
    EXPECT_FALSE(Hands().pcInHands);
}

// The fault this guards against: a player pushed out of the volume as the work starts stayed held for good.
TEST_F(Amenities, WorkThatHasStartedEndsEvenIfThePlayerSlipsOut) {
    BuyRooms({2, 3});
    BurningComputer();
    StepToBench();
    game->Play(0.1f);
    ASSERT_TRUE(Held());
    // Moved by hand to the doorway, well away from the bench, while the work is running.
    Player().SetPosition({-8.2f, 0, 4.9f});
    game->Play(Hands().pcRepairTime + 0.5f);
    EXPECT_FALSE(Held());
    EXPECT_FALSE(Hands().isPCBroken);

    auto& aquarium = *FindFirst<AquariumController>();
    // A full timer makes the aquarium dirty at the next update, without playing out the five
    // minutes.
    aquarium.dirtTimer = aquarium.dirtTimerInterval;
    game->WalkAlong({{-8.2f, 0, 4.9f}, {-5.5f, 0, 4.9f}});
    StepToAquarium();
    game->Play(0.1f);
    ASSERT_TRUE(Held());
    Player().SetPosition({-2.1f, 0, 15.0f});
    game->Play(aquarium.timeToRepair + 0.5f);
    EXPECT_FALSE(Held());
    EXPECT_FALSE(aquarium.isDirty);
}

TEST_F(Amenities, TheAquariumGetsDirtyAndIsCleanedOnlyWithEmptyHands) {
    BuyRooms({3});
    auto& aquarium = *FindFirst<AquariumController>();
    EXPECT_EQ(aquarium.dirtTimerInterval, 300);
    EXPECT_FALSE(game->Visible("Aquarium/Tank/Dirty"));
    aquarium.dirtTimer = 299.5f;
    game->Play(1);
    EXPECT_TRUE(game->Visible("Aquarium/Tank/Dirty"));
    GiveRolls(1);
    StepToAquarium();
    game->Play(1);
    EXPECT_FALSE(aquarium.isRepairing) << "something in the hands";
    // The roll is taken away while the player still stands there, so cleaning has to start without
    // the player leaving and coming back.
    ItemController* roll = Hands().GetLastItem();
    Hands().RemoveItemFromPlayer(*roll);
    roll->Owner().Destroy();
    game->Play(0.2f);
    EXPECT_TRUE(Held());
    // With the 0.2 s before it this makes 9.7, still short of the ten that cleaning takes; the
    // next 0.6 carries it to 10.3.
    game->Play(9.5f);
    EXPECT_TRUE(aquarium.isDirty);
    game->Play(0.6f);
    EXPECT_FALSE(Held());
    EXPECT_FALSE(game->Visible("Aquarium/Tank/Dirty"));
    EXPECT_LT(aquarium.dirtTimer, 1) << "the dirt timer starts again";
}

TEST_F(Amenities, TheTrashCanSwallowsTheTopOfTheStackFirst) {
    WalkOnto("MilkStand", {hub});
    // Waits up to four seconds for the stand to hand over three cartons, on top of which the disc
    // then goes.
    for (float waited = 0; waited < 4 && Hands().actualItemsInHands < 3; waited += 0.1f) game->Play(0.1f);
    ItemController& disc =
        Instantiate(LoadTemplate("Items/GameCD"), Player().Position()).Require<ItemController>();
    Hands().AddItemToPlayer(disc);
    Hands().maxItemsInHands = 4;
    game->Play(1);
    ASSERT_EQ(Hands().actualItemsInHands, 4);
    // A Ref turns false once its object is destroyed, so it can be asked at the end whether the
    // disc is gone, where a plain pointer would dangle.
    const Ref<ItemController> top = Hands().GetLastItem();
    game->WalkAlong({hub, {-5.2f, 0, 2.2f}, {-5.6f, 0, 1.5f}});
    for (int left = 3; left >= 0; --left) {
        // Each item has 0.6 s to go. Waiting for the exact number left shows that they leave one
        // at a time and not all at once.
        PlayUntil([&] { return static_cast<int>(Hands().items.size()) == left; }, 0.6f);
        EXPECT_EQ(static_cast<int>(Hands().items.size()), left);
        if (left == 3) {
            EXPECT_FALSE(Hands().Holds(*top)) << "the top went first";
        }
    }
    game->Play(1);
    EXPECT_FALSE(top) << "the disc is gone";
    EXPECT_EQ(game->devices.sounds.TimesPlayed("RecyclebBin"), 4);
}

TEST_F(Amenities, ACoinBagPaysOnceForAWatchedVideoAndGoesWhateverComesOfIt) {
    auto& spots = *FindFirst<AdsPointsController>();
    const int before = G::O->PlayerData->money;
    // Cut down to a single spot, so that the bag can appear in no other place and the player knows
    // where to walk.
    spots.adsPoints = {spots.adsPoints[0]};
    const Vec3 spot = spots.adsPoints[0]->Position();
    spots.GenerateBag();
    game->Play(0.1f);
    EXPECT_EQ(FindFirst<CoinsBagController>()->coins->text, "100");
    game->WalkAlong({hub, spot}, 0.2f);
    game->Play(0.2f);
    // The bag goes as soon as it is touched, with the video still running; the coins come when the
    // video is finished.
    EXPECT_EQ(FindFirst<CoinsBagController>(), nullptr);
    game->devices.adverts.FinishVideo();
    game->Play(0.5f);
    EXPECT_EQ(G::O->PlayerData->money, before + 100);
    // A second finish with no bag behind it must find nothing left to pay.
    game->devices.adverts.FinishVideo();
    game->Play(0.5f);
    EXPECT_EQ(G::O->PlayerData->money, before + 100) << "paid once";

    game->devices.adverts.available = false;
    // Steps away before the next bag is made, so that it is met by walking onto it and not by
    // already standing there.
    game->WalkAlong({hub}, 0.3f);
    spots.GenerateBag();
    game->Play(0.1f);
    game->WalkAlong({spot}, 0.2f);
    game->Play(0.5f);
    EXPECT_EQ(FindFirst<CoinsBagController>(), nullptr) << "gone with no video";
    EXPECT_EQ(G::O->PlayerData->money, before + 100);
}

TEST_F(Amenities, TheStreetDoorsOpenForTheFirstAndCloseBehindTheLast) {
    auto& doors = *FindFirst<DoorController>();
    game->WalkAlong({{0, 0, -1.5f}});
    game->Play(0.6f);
    EXPECT_EQ(doors.workersInside, 1);
    // Kept while the doors are open, to be compared with the shut position below. The left leaf
    // opens towards smaller x, so the open value must be lower by more than half a unit.
    const float open = game->Find("MainRoom/Doors/Left")->LocalPosition().x;
    game->WalkAlong({{0, 0, -3.0f}});
    game->Play(0.6f);
    EXPECT_EQ(doors.workersInside, 0);
    EXPECT_LT(open, game->Find("MainRoom/Doors/Left")->LocalPosition().x - 0.5f) << "slid aside, then shut";
}

TEST_F(Amenities, TheBoxingBagThudsWhenWalkedInto) {
    BuyRooms({3});
    game->WalkAlong(
        {{-5.5f, 0, 2.2f}, {-5.5f, 0, 9.8f}, {-2.55f, 0, 9.8f}, {-2.55f, 0, 13.8f}, {-1.6f, 0, 16.8f}});
    // WalkAlong throws when the player cannot get to its point, and here that is the wanted
    // outcome: the point lies beyond the bag.
    EXPECT_THROW(game->WalkAlong({{-1.6f, 0, 18.6f}}, 0.3f, 1.5f), std::exception)
        << "the bag stands in the way";
    int thuds = 0;
    // A thud may be any one of three sounds, so their plays are added up.
    for (const int number : {1, 2, 3})
        thuds += game->devices.sounds.TimesPlayed("Boxing_" + std::to_string(number));
    EXPECT_GE(thuds, 1);
}

// A worker with nothing to do, sent to the bag as the only free spot, jabs at it: each punch that lands
// swings it and thuds, while the guard between punches stays clear of it.
TEST_F(Amenities, AWorkerRestingAtTheBagPunchesItAgainAndAgain) {
    BuyRooms({3});
    PointOfInterest* bagSpot = nullptr;
    for (PointOfInterest* spot : FindAll<PointOfInterest>()) {
        if (spot->Owner().Name() == "BoxingSpot") bagSpot = spot;
        // All other spots are marked as taken, which leaves the bag as the one place the worker
        // can be sent to.
        spot->reserved = spot->Owner().Name() != "BoxingSpot";
    }
    ASSERT_NE(bagSpot, nullptr);
    ASSERT_EQ(bagSpot->pointOfInterestType, PointOfInterest::PointOfInterestType::Boxing);
    ASSERT_TRUE(BuyDesk(1));
    const Vec3 sign = FindByName("Desk1")->FindBelow("Sign")->Position();
    game->WalkAlong({{sign.x, 0, 2.2f}});
    const auto boxing = [] {
        for (WorkerController* person : FindAll<WorkerController>()) {
            if (person->workerStatus == WorkerController::WorkerStatus::UsingPointOfInterest) return person;
        }
        // The cast gives this return the same type as the one in the loop, which a lambda with a
        // deduced return type requires.
        return static_cast<WorkerController*>(nullptr);
    };
    ASSERT_TRUE(PlayUntil([&] { return boxing() != nullptr; }, 60)) << "the worker went to rest";
    EXPECT_EQ(boxing()->lastPointOfInterest.Get(), bagSpot);
    EXPECT_EQ(boxing()->Owner().GetInChildren<Animator>()->State(), "Boxing1");
    const auto thuds = [&] {
        int count = 0;
        for (const int number : {1, 2, 3})
            count += game->devices.sounds.TimesPlayed("Boxing_" + std::to_string(number));
        return count;
    };
    game->Play(1);
    // Jabs have landed already, so the count is kept and only the thuds of the next four seconds
    // are judged.
    const int before = thuds();
    Animator& bag = game->Find("BoxingBag/Hang")->Require<Animator>();
    int swings = 0;
    for (float t = 0; t < 4; t += 1.0f / 60) {
        const bool swinging = bag.State() == "Hit";
        game->Step(1.0f / 60);
        // Counts the frames on which the bag goes into its swing, not those it spends there: it
        // must have been out of Hit before the step and in it after.
        swings += !swinging && bag.State() == "Hit";
    }
    // Two jabs in each 0.8 s of the clip.
    EXPECT_GE(thuds() - before, 8);
    // Four seconds hold five clips of 0.8 s, so ten jabs at most; the lower bound of eight leaves
    // room for jabs that fall just outside the window.
    EXPECT_LE(thuds() - before, 10);
    // A swing runs its 1.4 s, and the next jab starts another.
    EXPECT_GE(swings, 2);
}

TEST_F(Amenities, BuyingTheKitchenMakesFriesAndBurgersObtainable) {
    // Shows that the fryer comes with the purchase and was not standing in the office before.
    EXPECT_EQ(FindByName("Fryer"), nullptr);
    BuyRooms({3, 5});
    Object& fryer = *game->Find("Fryer");
    EXPECT_EQ(fryer.Require<TechnicsController>().slots, (std::array<int, 4>{7, 0, 0, 8}));
    EXPECT_EQ(game->Find("Grill")->Require<TechnicsController>().slots, (std::array<int, 4>{9, 10, 0, 11}));
    // The way to the kitchen leads through the lounge, which is why room 3 is bought along with
    // it.
    const std::vector<Vec3> kitchen = {
        {-5.5f, 0, 2.2f}, {-5.5f, 0, 9.8f}, {-2.55f, 0, 9.8f}, {-2.55f, 0, 15.5f}, {1.6f, 0, 15.5f}};
    WalkOnto("PotatoStand", kitchen);
    for (float waited = 0; waited < 4 && Hands().actualItemsInHands < 1; waited += 0.1f) game->Play(0.1f);
    WalkOnto("Fryer/Potato", {{1.6f, 0, 15.5f}});
    // Frying takes a while, so up to 20 s are allowed for the first portion to reach the slot.
    EXPECT_TRUE(PlayUntil([&] { return Slot("Fryer/Fries").itemsCount > 0; }, 20)) << "fries are made";
}

}  // namespace
