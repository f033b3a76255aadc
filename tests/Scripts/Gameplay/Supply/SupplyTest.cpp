// The supply corner played as a player plays it: beans and milk from their stands into the coffee machine,
// and the coffee out of it.

#include <map>

#include <gtest/gtest.h>

#include "Content/Scenes/Supply.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Ui/Text.h"
#include "Globals/DataManager.h"
#include "Globals/DataTypes/MetricsTypes.h"
#include "Globals/Global.h"
#include "Scripts/Gameplay/OfficeFixture.h"
#include "Scripts/Gameplay/Supply/TooltipController.h"

namespace {

// Plays the supply corner by walking the player onto pads and letting game time run, then checks
// that the live controllers, the slot labels and the stored rows agree on the same counts. Items
// go from a stand to the hands, into a machine's input slots, and come back as a product from its
// output slot. Some tests put items straight into a slot or a courier to reach a state without
// waiting for it. The stored counts are looked up anew on each call, and they are what a restart
// brings back.
int StoredStandCount(int food) { return G::O->Metrics->GetRowData<MetricsTypes::dispenser_items>(food)->cnt; }

// A slot's row is found by machine and slot number together. For machine 1 the tests read slot 1
// for beans, 2 for milk and 4 for coffee. The row must exist, because the result is dereferenced
// at once.
int StoredSlotCount(int machine, int slot) {
    return G::O->Metrics
        ->Find<MetricsTypes::technics_slots_qnt>(
            [machine, slot](const MetricsTypes::technics_slots_qnt& row) {
                return row.item_id == machine && row.slot == slot;
            })
        ->qnt;
}

// The label reads as held/capacity, such as "3/4" for three items in a slot for four.
std::string Label(const ZoneSlotController& slot) { return slot.tooltipController->value->text; }

// A courier's items appear in its hands at once.
class TestCourier : public ItemCarrier {
public:
    bool CanPlayerTakeOneMoreItem() const override { return true; }
    // The item is listed, placed in the hand and reported as arrived within one call, so a courier
    // has no stretch in which an item is listed but still flying, as the player has.
    void AddItemToPlayer(ItemController& item) override {
        items.push_back(item);
        item.carrier = this;
        item.Owner().SetParent(itemHandlePoint.Get(), false);
        item.Owner().SetLocalPosition(Vec3(0));
        ItemArrived(item);
    }
    // Only counts the calls and moves nothing, so a test can tell one dismissal from several.
    void SendCourierBack() override { ++sentBack; }
    int sentBack = 0;
};

class Supply : public Office {
protected:
    // Stands on the pad until `count` items are in the player's stack, noting when each was appended.
    std::vector<float> PickUp(size_t count, float seconds) {
        std::vector<float> times;
        float now = 0;
        // Starts from what is already held, so only new items are timed. `count` is the total in
        // the hands, not the number to add.
        size_t seen = Hands().items.size();
        // Running out of time is not reported here; callers that care check the size of the
        // result. Items are listed before they land, so `actualItemsInHands` may still lag behind
        // when this returns.
        for (; now < seconds && Hands().items.size() < count; now += 1.0f / 60) {
            // Steps of a sixtieth of a second keep the noted times well within the 0.05 tolerance
            // that the half-second check allows.
            game->Step(1.0f / 60);
            if (Hands().items.size() > seen) times.push_back(now);
            seen = Hands().items.size();
        }
        return times;
    }
};

TEST_F(Supply, ThePlayerFillsTheCoffeeMachineAndTakesTheCoffeeItMakes) {
    DispenserController& beans = Stand("BeansStand");
    EXPECT_EQ(beans.dispenserItemID, 3);
    EXPECT_EQ(beans.itemsLeft, 8);
    WalkOnto("BeansStand", {hub});
    const std::vector<float> pickups = PickUp(3, 4);
    ASSERT_EQ(pickups.size(), 3u) << "the stand gives until the hands are full";
    for (size_t index = 1; index < pickups.size(); ++index) {
        EXPECT_NEAR(pickups[index] - pickups[index - 1], 0.5f, 0.05f) << "one item every half second";
    }
    // Three more handout intervals: time enough for a fourth item if the capacity did not hold,
    // and for the last one to land.
    game->Play(1.5f);
    EXPECT_EQ(Hands().items.size(), 3u) << "no more than the capacity";
    EXPECT_EQ(Hands().actualItemsInHands, 3);
    EXPECT_EQ(beans.itemsLeft, 5);
    EXPECT_EQ(StoredStandCount(3), 5);
    EXPECT_EQ(game->devices.sounds.TimesPlayed("LiftUp"), 3);
    EXPECT_TRUE(Hands().tray->IsActive());

    ZoneSlotController& beansIn = Slot("CoffeeMachine/Beans");
    EXPECT_EQ(Label(beansIn), "0/4");
    WalkOnto("CoffeeMachine/Beans");
    game->Play(2.5f);
    EXPECT_EQ(beansIn.itemsCount, 3);
    EXPECT_EQ(Label(beansIn), "3/4");
    EXPECT_EQ(StoredSlotCount(1, 1), 3);
    EXPECT_TRUE(Hands().items.empty());
    EXPECT_FALSE(Hands().tray->IsActive());
    for (int place = 0; place < 3; ++place) {
        ASSERT_NE(beansIn.ItemAt(place), nullptr);
        // Being counted is not enough: the item's object must also hang below its own place in the
        // slot.
        EXPECT_TRUE(beansIn.ItemAt(place)->Owner().IsWithin(*beansIn.itemPositions[place]));
    }
    auto& machine = game->Find("CoffeeMachine")->Require<TechnicsController>();
    EXPECT_FALSE(machine.isManufacturing) << "the milk is missing";

    WalkOnto("MilkStand", {hub});
    PickUp(3, 4);
    game->Play(1);
    ZoneSlotController& milkIn = Slot("CoffeeMachine/Milk");
    ZoneSlotController& coffeeOut = Slot("CoffeeMachine/Coffee");
    WalkOnto("CoffeeMachine/Milk");
    ASSERT_TRUE(PlayUntil([&] { return machine.isManufacturing; }, 2)) << "beans and milk start a cup";
    EXPECT_TRUE(machine.fx->IsActive());
    EXPECT_EQ(machine.animator->State(), "Manufacturing");
    EXPECT_NE(game->devices.sounds.Playing("cofee"), nullptr);
    // Ingredients are used when a cycle starts, not when it ends: the three beans are two while
    // the cup is still being made.
    EXPECT_EQ(beansIn.itemsCount, 2) << "one of each is used";
    // The machine can start before all the milk is in, so the milk is counted only after the rest
    // has had time to arrive: 3 - 1 = 2.
    game->Play(2);
    EXPECT_EQ(milkIn.itemsCount, 2) << "three in, one used";
    EXPECT_EQ(StoredSlotCount(1, 2), 2);
    EXPECT_EQ(coffeeOut.itemsCount, 0);

    // The first cup takes the design's five seconds and the first level's one more.
    EXPECT_FLOAT_EQ(machine.speed, 6);
    // About two of the cycle's six seconds have been played, so five more are enough for the cup.
    ASSERT_TRUE(PlayUntil([&] { return coffeeOut.itemsCount == 1; }, 5));
    EXPECT_EQ(game->devices.sounds.TimesPlayed("ProdCompleteAll"), 1);
    EXPECT_EQ(Label(coffeeOut), "1/4");
    // The next cycle needs one more frame to begin; it takes a second bean, 2 - 1 = 1.
    game->Step(1.0f / 60);
    EXPECT_TRUE(machine.isManufacturing) << "what is left starts the next cup at once";
    EXPECT_EQ(beansIn.itemsCount, 1);

    WalkOnto("CoffeeMachine/Coffee");
    ASSERT_TRUE(PlayUntil([&] { return Hands().actualItemsInHands == 1; }, 2));
    ItemController& coffee = *Hands().items.front();
    EXPECT_EQ(coffee.itemID, 1);
    EXPECT_TRUE(coffee.isActive) << "a made product counts for the desks";
    EXPECT_TRUE(coffee.Owner().HasTag("Food"));
    EXPECT_EQ(coffeeOut.itemsCount, 0);
    EXPECT_EQ(StoredSlotCount(1, 4), 0);

    // Neither the cup in the hands nor the cycle under way outlives the run; the counts do, and what is
    // left starts a new cup.
    Restart();
    EXPECT_TRUE(Hands().items.empty());
    EXPECT_EQ(Stand("BeansStand").itemsLeft, 5);
    EXPECT_EQ(Stand("MilkStand").itemsLeft, 5);
    EXPECT_TRUE(game->Find("CoffeeMachine")->Require<TechnicsController>().isManufacturing);
    // One bean and one milk were left in the save, and the cup started after the restart has
    // already used them.
    EXPECT_EQ(Slot("CoffeeMachine/Beans").itemsCount, 0);
    EXPECT_EQ(Label(Slot("CoffeeMachine/Beans")), "0/4");
    // Seven seconds cover one cycle of six. A count of one shows that the interrupted cup was not
    // delivered as well.
    game->Play(7);
    EXPECT_EQ(Slot("CoffeeMachine/Coffee").itemsCount, 1) << "the cup cut short is lost";
    EXPECT_EQ(StoredSlotCount(1, 4), 1);
}

// One stand for each item, and one input slot in the whole office for each of beans, milk and tomatoes.
TEST_F(Supply, EachSupplyHasOneStandAndEachIngredientOneInput) {
    std::map<int, int> stands;
    // Only ids that occur get an entry, so comparing whole maps also catches a second stand for an
    // item or a stand for an unexpected one.
    for (DispenserController* stand : FindAll<DispenserController>()) ++stands[stand->dispenserItemID];
    EXPECT_EQ(stands, (std::map<int, int>{{3, 1}, {4, 1}, {6, 1}}));
    std::map<int, int> inputs;
    for (ZoneSlotController* slot : FindAll<ZoneSlotController>()) {
        if (slot->isReceiving) ++inputs[slot->zoneItemID];
    }
    EXPECT_EQ(inputs, (std::map<int, int>{{3, 1}, {4, 1}, {6, 1}}));
    EXPECT_EQ(Slot("Blender/TomatoJuice").zoneItemID, 2);
    EXPECT_FALSE(Slot("Blender/TomatoJuice").isReceiving);
}

// The test rests on a failed walk throwing. Walking back to the hub tries the way out too, and
// starts each place from the same point.
TEST_F(Supply, ThePlayerReachesEveryPlaceToStandOn) {
    for (const char* place :
         {"BeansStand", "MilkStand", "TomatoStand", "CoffeeMachine/Beans", "CoffeeMachine/Milk",
          "CoffeeMachine/Coffee", "Blender/Tomato", "Blender/TomatoJuice"}) {
        SCOPED_TRACE(place);
        EXPECT_NO_THROW(WalkOnto(place, {hub}));
        EXPECT_NO_THROW(game->WalkAlong({hub}));
    }
}

TEST_F(Supply, AMachineWaitsForRoomInItsOutput) {
    auto& machine = game->Find("CoffeeMachine")->Require<TechnicsController>();
    ZoneSlotController& coffeeOut = Slot("CoffeeMachine/Coffee");
    // Four cups fill the output at its first-level capacity. With a bean and a milk in place as
    // well, the full output is the only thing left to hold the machine back.
    for (int cup = 0; cup < 4; ++cup) coffeeOut.ManufactureItem(false);
    Slot("CoffeeMachine/Beans").ManufactureItem(false);
    Slot("CoffeeMachine/Milk").ManufactureItem(false);
    game->Play(1);
    EXPECT_FALSE(machine.isManufacturing) << "the output is full";
    WalkOnto("CoffeeMachine/Coffee", {hub});
    ASSERT_TRUE(PlayUntil([&] { return machine.isManufacturing; }, 2));
    // Read as soon as the machine starts: one cup taken, 4 - 1 = 3, was room enough.
    EXPECT_EQ(coffeeOut.itemsCount, 3);
    EXPECT_EQ(Slot("CoffeeMachine/Beans").itemsCount, 0);
}

// An upgrade re-reads the levels: the capacity, the time and the labels change, and no item appears.
TEST_F(Supply, AnUpgradeChangesCapacityAndTimeButMakesNothing) {
    ZoneSlotController& coffeeOut = Slot("CoffeeMachine/Coffee");
    coffeeOut.ManufactureItem(false);
    auto levels = G::O->Metrics->GetRowData<MetricsTypes::technics>(1);
    levels->capacity_upgrade = 2;
    levels->manufacturing_time_upgrade = 3;
    // The changed row is written back before the machines are told to re-read it; `UpdateTechnics`
    // takes the machine's id.
    G::O->Metrics->UpdateRowData(levels);
    TechnicsController::UpdateTechnics(1);
    auto& machine = game->Find("CoffeeMachine")->Require<TechnicsController>();
    EXPECT_EQ(machine.capacity, 6);
    // `speed` is the seconds one product takes, so the upgrade lowers it, here from 6 to 4.
    EXPECT_FLOAT_EQ(machine.speed, 4);
    EXPECT_EQ(coffeeOut.capacity, 6);
    EXPECT_EQ(Label(coffeeOut), "1/6");
    EXPECT_EQ(Label(Slot("CoffeeMachine/Milk")), "0/6");
    EXPECT_EQ(coffeeOut.itemsCount, 1);
    // Counts the objects below the slot, because an extra cup could lie there without showing in
    // `itemsCount`.
    EXPECT_EQ(game->Find("CoffeeMachine/Coffee")->GetAllInChildren<ItemController>().size(), 1u);
}

// What a delivery zone may take is what has arrived in the hands, never a cup that still lies in a slot or
// flies toward them.
TEST_F(Supply, OnlyWhatHasArrivedInTheHandsIsFoundThere) {
    ZoneSlotController& coffeeOut = Slot("CoffeeMachine/Coffee");
    coffeeOut.ManufactureItem(false);
    WalkOnto("CoffeeMachine/Coffee", {hub});
    EXPECT_EQ(Hands().FindItemInHands(1), nullptr);
    // The cup joins `items` when it sets off, so this stops while it is still in flight.
    ASSERT_TRUE(PlayUntil([&] { return !Hands().items.empty(); }, 2));
    EXPECT_EQ(Hands().FindItemInHands(1), nullptr) << "on its way";
    game->Play(0.6f);
    ASSERT_NE(Hands().FindItemInHands(1), nullptr);
    EXPECT_EQ(Hands().FindItemInHands(1), Hands().items.front().Get());
}

// A cup on its way to the hands has left the slot: a new one made meanwhile is the next one handed out.
TEST_F(Supply, AProductOnItsWayIsNeverHandedOutTwice) {
    ZoneSlotController& coffeeOut = Slot("CoffeeMachine/Coffee");
    coffeeOut.ManufactureItem(false);
    WalkOnto("CoffeeMachine/Coffee", {hub});
    ASSERT_TRUE(PlayUntil([&] { return Hands().items.size() == 1; }, 2));
    ItemController& first = *Hands().items.front();
    EXPECT_FALSE(first.inHands);
    // The count and the place are both freed when the cup sets off, not when it lands.
    EXPECT_EQ(coffeeOut.itemsCount, 0);
    EXPECT_EQ(coffeeOut.ItemAt(0), nullptr);
    coffeeOut.ManufactureItem(false);  // the machine finishes another cup meanwhile
    ASSERT_TRUE(PlayUntil([&] { return Hands().items.size() == 2; }, 2));
    game->Play(1.5f);
    ASSERT_EQ(Hands().items.size(), 2u);
    // Two entries could be the same cup listed twice, so the objects themselves are compared.
    EXPECT_NE(Hands().items[0].Get(), Hands().items[1].Get());
    EXPECT_EQ(Hands().actualItemsInHands, 2);
    EXPECT_EQ(coffeeOut.itemsCount, 0);
    EXPECT_EQ(StoredSlotCount(1, 4), 0);
}

// With no milk in the machine no bean is used up. The first trip brings 3 of 4; the second carries
// 3, of which 1 fits and 2 stay in the hands.
TEST_F(Supply, AnInputTakesWhatFitsAndLeavesTheRestInTheHands) {
    ZoneSlotController& beansIn = Slot("CoffeeMachine/Beans");
    WalkOnto("BeansStand", {hub});
    PickUp(3, 4);
    WalkOnto("CoffeeMachine/Beans");
    game->Play(2.5f);
    WalkOnto("BeansStand");
    PickUp(3, 4);
    WalkOnto("CoffeeMachine/Beans");
    game->Play(2.5f);
    EXPECT_EQ(beansIn.itemsCount, 4) << "the slot is full";
    EXPECT_EQ(Hands().items.size(), 2u);
    EXPECT_EQ(Hands().actualItemsInHands, 2);
    EXPECT_EQ(Label(beansIn), "4/4");
}

// A courier at a regenerating stand fills the places that regrow and stops their regrowth; the stand never
// holds more than its places, then or thirty seconds later.
TEST_F(Supply, ACourierFillsARegrowingStandAndEndsItsTimers) {
    Object& corner = Instantiate(
        Template{
            "Corner",
            [](Object& root) {
                AddStand(
                    root,
                    {.name = "GardenStand", .food = "Beans", .regenerating = true, .columns = 3, .rows = 1});
            }},
        Vec3(-3.5f, 0, 1.6f));
    DispenserController& garden = corner.Child("GardenStand").Require<DispenserController>();
    EXPECT_EQ(garden.maxItems, 3);
    WalkOnto("GardenStand");
    PickUp(3, 4);
    game->Play(1);
    EXPECT_EQ(garden.itemsLeft, 0);
    // Each emptied place has its own regrowth flag.
    EXPECT_EQ(std::ranges::count(garden.isRegenerating, true), 3);

    Object& walker = Instantiate(Template{"Courier",
                                          [](Object& root) {
                                              Object& hand = root.AddChild("Hand", {0, 0.9f, 0.35f});
                                              root.Add<TestCourier>().itemHandlePoint = hand;
                                          }},
                                 Vec3(-2.5f, 0, 3.2f));
    auto& courier = walker.Require<TestCourier>();
    for (int count = 0; count < 5; ++count) courier.AddItemToPlayer(NewItem("Beans", walker.Position()));
    // The courier must hold its items before it is announced. The player still stands on the pad,
    // but with full hands, so nothing is taken while the courier unloads: 5 carried, 3 placed, 2
    // left.
    garden.SetCourierArrived(courier);
    game->Play(3);
    EXPECT_EQ(garden.itemsLeft, 3);
    EXPECT_EQ(courier.items.size(), 2u) << "the rest goes back";
    EXPECT_EQ(courier.sentBack, 1);
    EXPECT_EQ(std::ranges::count(garden.isRegenerating, true), 0);
    // Longer than the thirty seconds of regrowth, so a timer that was still running would add its
    // item by now.
    game->Play(31);
    EXPECT_EQ(garden.itemsLeft, 3);
    int lying = 0;
    for (const Ref<Object>& item : garden.items) lying += item ? 1 : 0;
    EXPECT_EQ(lying, 3);
    // The player's three beans hang elsewhere, so only those on the stand are found below the
    // corner.
    EXPECT_EQ(corner.GetAllInChildren<ItemController>().size(), 3u);
}

TEST_F(Supply, AStandGrowsATakenItemBackOnItsOwnPlaceAfterThirtySeconds) {
    Object& corner = Instantiate(
        Template{
            "Corner",
            [](Object& root) {
                AddStand(
                    root,
                    {.name = "GardenStand", .food = "Tomato", .regenerating = true, .columns = 3, .rows = 1});
            }},
        Vec3(-3.5f, 0, 1.6f));
    DispenserController& garden = corner.Child("GardenStand").Require<DispenserController>();
    const Vec3 first = garden.itemPositions[0];
    WalkOnto("GardenStand");
    PickUp(1, 2);
    // Stepping off the pad keeps the player from taking more, or from taking the regrown item.
    game->WalkAlong({{0, 0, 2.2f}});
    EXPECT_EQ(garden.itemsLeft, 2);
    // Together with the short walk this stays under thirty seconds; the four seconds after it go
    // past them.
    game->Play(27);
    EXPECT_EQ(garden.itemsLeft, 2);
    game->Play(4);
    EXPECT_EQ(garden.itemsLeft, 3);
    ASSERT_TRUE(garden.items[0]);
    EXPECT_LT(glm::length(garden.items[0]->Position() - first), 0.01f);
}

TEST_F(Supply, AStandTrimmedByItsSavedCountKeepsItsPlacesForRefills) {
    WalkOnto("MilkStand", {hub});
    PickUp(3, 4);
    game->Play(1);
    Restart();
    DispenserController& milk = Stand("MilkStand");
    EXPECT_EQ(milk.itemsLeft, 5);
    EXPECT_EQ(milk.maxItems, 8);
    // The saved count fills places 0 to 4, while 5 to 7 stay in the list as empty entries that a
    // refill can use.
    for (int place = 0; place < 8; ++place) EXPECT_EQ(static_cast<bool>(milk.items[place]), place < 5);
}

TEST_F(Supply, NoPlaceServesAPlayerWhoCarriesABurningComputer) {
    Object& pc = Instantiate(Template{"Computer", [](Object&) {}}, Vec3(0, 0.8f, 3));
    Hands().AddPCToPlayer(pc, nullptr);
    EXPECT_TRUE(pc.IsWithin(Hands().Owner()));
    EXPECT_TRUE(Hands().isPCBroken);
    EXPECT_EQ(G::O->Metrics->GetVariable("first_time_pc_repair").number, 1);
    WalkOnto("BeansStand", {hub});
    // Long enough for several handouts, had the computer not blocked them.
    game->Play(2);
    EXPECT_TRUE(Hands().items.empty());
    EXPECT_EQ(Stand("BeansStand").itemsLeft, 8);
    Hands().RemovePCFromPlayer();
    EXPECT_FALSE(Hands().isCarryingAnimation);
    // The player has not left the pad: service resumes without stepping off and on again.
    game->Play(1);
    EXPECT_FALSE(Hands().items.empty());
}

}  // namespace
