// The hands of the player, the helper and the couriers: one stack rule, whatever order items come and go in.

#include <gtest/gtest.h>

#include "Engine/Animation/Animator.h"
#include "Globals/DataManager.h"
#include "Globals/DataTypes/MetricsTypes.h"
#include "Globals/Global.h"
#include "Scripts/Gameplay/OfficeFixture.h"
#include "Scripts/Gameplay/Player/CharacterLocomotion.h"

namespace {

// The helper receives as the player does, with an item that flies into its hands.
class TestHelper : public ItemCarrier {
public:
    // What is still flying counts against the six, because an item joins `items` when it is added
    // and not when it lands.
    bool CanPlayerTakeOneMoreItem() const override { return items.size() < 6; }
    void AddItemToPlayer(ItemController& item) override {
        item.flyToHelper = true;
        ItemCarrier::AddItemToPlayer(item);
    }
};

// A courier's items appear in its hands and count as arrived at once.
class TestCourier : public ItemCarrier {
public:
    bool CanPlayerTakeOneMoreItem() const override { return true; }
    // Does not call the base version, so it has to list the item, link it to its carrier and
    // parent it to the hand by itself. Reporting the arrival comes last, when all of that already
    // holds.
    void AddItemToPlayer(ItemController& item) override {
        items.push_back(item);
        item.carrier = this;
        item.Owner().SetParent(itemHandlePoint.Get(), false);
        // This is the hand point itself, even if other items already lie there. The height in the
        // stack that `ExpectStacked` demands has to be set after this.
        item.Owner().SetLocalPosition(Vec3(0));
        ItemArrived(item);
    }
    void SendCourierBack() override { ++sentBack; }
    int sentBack = 0;
};

// `T` must be a component with an `itemHandlePoint`. Each call puts another walker into the scene.
template <class T>
T& AddWalker(const std::string& name, Vec3 at) {
    Object& walker = Instantiate(Template{name,
                                          [](Object& root) {
                                              Object& hand = root.AddChild("Hand", {0, 0.9f, 0.35f});
                                              root.Add<T>().itemHandlePoint = hand;
                                          }},
                                 at);
    return walker.Require<T>();
}

enum class Kind { Player, Helper, Courier };

// GoogleTest builds a new fixture for each parameter, so each kind of carrier gets its own
// launched game and its own save folder.
class Carrying : public Office, public testing::WithParamInterface<Kind> {
protected:
    // The player is already in the office, but the other two kinds are created anew on each call.
    // A test therefore calls this once and keeps the reference.
    ItemCarrier& Carrier() {
        switch (GetParam()) {
            case Kind::Player: return Hands();
            case Kind::Helper: return AddWalker<TestHelper>("Helper", {-3, 0, 2});
            case Kind::Courier: break;
        }
        return AddWalker<TestCourier>("Courier", {-3, 0, 2});
    }

    // What a sink does: takes the item out of the hands and flies it to itself.
    void TakeAway(ItemCarrier& carrier, ItemController& item) {
        // Removal comes before the new flight, so the carrier's list and counts are settled while
        // the item still has its old target.
        carrier.RemoveItemFromPlayer(item);
        item.flyToPlayer = false;
        item.endPoint = game->Find("MainRoom");
        item.FlyObject(Vec3(-6, 0, 1), 0);
    }

    // Each item is measured against the one below it, not against the hand point. With heights of
    // 0.2 and 0.3, the second item belongs 0.2 above the base and the third 0.5. Call it only when
    // no item is in flight; an empty carrier passes.
    static void ExpectStacked(const ItemCarrier& carrier) {
        const Vec3 base = carrier.itemHandlePoint->Position();
        for (size_t index = 0; index < carrier.items.size(); ++index) {
            const ItemController& item = *carrier.items[index];
            const Vec3 expected = index == 0 ? base
                                             : carrier.items[index - 1]->Owner().Position() +
                                                   worldUp * carrier.items[index - 1]->Height();
            EXPECT_LT(glm::length(item.Owner().Position() - expected), 0.01f) << "item " << index;
        }
    }
};

TEST_P(Carrying, ItemsTakenInFlightOrFromBelowLeaveTheStackAndItsCountsRight) {
    ItemCarrier& carrier = Carrier();
    const bool atOnce = GetParam() == Kind::Courier;
    const Vec3 source = carrier.Owner().Position() + Vec3(1.2f, 0.7f, 0.8f);
    ItemController& a = NewItem("Beans", source);
    carrier.AddItemToPlayer(a);
    game->Play(0.6f);
    ASSERT_EQ(carrier.actualItemsInHands, 1);

    ItemController& b = NewItem("Beans", source);
    ItemController& c = NewItem("Milk", source);
    carrier.AddItemToPlayer(b);
    carrier.AddItemToPlayer(c);
    // Short enough that both items are still in the air for the player and the helper, while the
    // 0.6 s used elsewhere lets a flight finish.
    game->Play(0.2f);
    // The middle one goes while it flies (a courier's is already in the hands).
    TakeAway(carrier, b);
    EXPECT_EQ(carrier.items.size(), 2u);
    // Of the two items left, the first has landed and the milk is still flying, which makes 1. A
    // courier's milk counted on being added, which makes 2.
    EXPECT_EQ(carrier.actualItemsInHands, atOnce ? 2 : 1);
    game->Play(0.6f);
    EXPECT_EQ(carrier.actualItemsInHands, 2);
    EXPECT_FALSE(b.inHands);
    EXPECT_FALSE(b.Owner().IsWithin(carrier.Owner())) << "a taken item never lands in the hands";
    EXPECT_EQ(carrier.items[1].Get(), &c);
    ExpectStacked(carrier);

    // The bottom one goes while the new top one flies: the rest stands on the hand point again.
    ItemController& d = NewItem("Coffee", source);
    carrier.AddItemToPlayer(d);
    game->Play(0.1f);
    TakeAway(carrier, a);
    EXPECT_EQ(carrier.actualItemsInHands, atOnce ? 2 : 1);
    // No step is played after `TakeAway`, so the rest of the stack must drop within the removal
    // itself.
    EXPECT_LT(glm::length(c.Owner().Position() - carrier.itemHandlePoint->Position()), 0.01f);
    game->Play(0.6f);
    ASSERT_EQ(carrier.items.size(), 2u);
    EXPECT_EQ(carrier.items[0].Get(), &c);
    EXPECT_EQ(carrier.items[1].Get(), &d);
    EXPECT_EQ(carrier.actualItemsInHands, 2);
    ExpectStacked(carrier);
    EXPECT_EQ(carrier.FindItem(3), nullptr) << "both beans are gone";
    EXPECT_EQ(carrier.GetLastItem(), &d);
}

// The last argument names the runs, so a failure reads as `AllCarriers/Carrying.<test>/Helper` and
// not as a bare index.
INSTANTIATE_TEST_SUITE_P(AllCarriers, Carrying, testing::Values(Kind::Player, Kind::Helper, Kind::Courier),
                         [](const testing::TestParamInfo<Kind>& info) {
                             return info.param == Kind::Player   ? std::string("Player")
                                    : info.param == Kind::Helper ? std::string("Helper")
                                                                 : std::string("Courier");
                         });

TEST_F(Office, TheHandsShowTheTrayAndTheCarryPoseWhileAnythingHasArrived) {
    PlayerController& hands = Hands();
    auto& animator = *hands.Owner().GetInChildren<Animator>();
    EXPECT_FALSE(hands.tray->IsActive());
    ItemController& cup = NewItem("Coffee", hands.Owner().Position() + Vec3(1, 0.8f, 0));
    hands.AddItemToPlayer(cup);
    EXPECT_EQ(game->devices.sounds.TimesPlayed("LiftUp"), 1);
    game->Play(0.25f);
    EXPECT_FALSE(hands.tray->IsActive()) << "nothing has arrived yet";
    // `FindItemInHands` sees only what has arrived, whereas `FindItem` also sees what is on its
    // way.
    EXPECT_EQ(hands.FindItemInHands(1), nullptr);
    EXPECT_EQ(hands.FindItem(1), &cup);
    game->Play(0.35f);
    EXPECT_TRUE(hands.tray->IsActive());
    EXPECT_EQ(animator.State(), "Carrying");
    EXPECT_EQ(hands.FindItemInHands(1), &cup);
    EXPECT_TRUE(cup.Owner().IsWithin(*hands.itemHandlePoint));

    // The checks below follow without a step, so the tray, the animator and the flag have to
    // change during this call.
    hands.RemoveItemFromPlayer(cup);
    EXPECT_FALSE(hands.tray->IsActive());
    EXPECT_EQ(animator.State(), "Blend Tree");
    EXPECT_FALSE(hands.isCarryingAnimation);
}

TEST_F(Office, HandsThatReceiveNothingWithinTwoSecondsGiveUpAndStayEmpty) {
    PlayerController& hands = Hands();
    ItemController& slow = NewItem("Milk", hands.Owner().Position() + Vec3(2, 0.8f, 0));
    // Set before the item is handed over, so that its flight outlasts the two seconds that the
    // hands wait.
    slow.timeToReachTarget = 3;
    hands.AddItemToPlayer(slow);
    game->Play(1.9f);
    EXPECT_EQ(hands.items.size(), 1u);
    // The total is now 2.1 s, just past the limit, after the check at 1.9 s just before it.
    game->Play(0.2f);
    EXPECT_TRUE(hands.items.empty());
    EXPECT_TRUE(hands.CanPlayerTakeOneMoreItem());
    const Vec3 left = slow.Owner().Position();
    // This reaches 3.6 s, beyond the 3 s the flight would have taken, so a flight that had not
    // been stopped would show here.
    game->Play(1.5f);
    EXPECT_FALSE(slow.inHands);
    EXPECT_FALSE(slow.Owner().IsWithin(hands.Owner()));
    EXPECT_LT(glm::length(slow.Owner().Position() - left), 0.01f) << "left where it was";
    EXPECT_FALSE(hands.tray->IsActive());
}

TEST_F(Office, ThePlayersCapacityAndSpeedComeFromTheStaffLevels) {
    PlayerController& hands = Hands();
    EXPECT_EQ(hands.maxItemsInHands, 3);
    EXPECT_FLOAT_EQ(hands.Get<CharacterLocomotion>()->walkSpeed, 4);
    EXPECT_FLOAT_EQ(hands.pcRepairTime, 5.8f);
    auto row = G::O->Metrics->Find<MetricsTypes::staff>(
        [](const MetricsTypes::staff& staff) { return staff.staff_type == 1; });
    // Ends the test before the row is dereferenced, in case there is no such row.
    ASSERT_NE(row, nullptr);
    row->capacity_level = 2;
    row->speed_level = 2;
    G::O->Metrics->UpdateRowData(row);
    // The new levels reach the running player through this call, after the row has been written
    // back. Capacity goes from 3 to 5 and walking speed from 4 to 4.1.
    PlayerController::UpdatePlayersStats();
    EXPECT_EQ(hands.maxItemsInHands, 5);
    EXPECT_FLOAT_EQ(hands.Get<CharacterLocomotion>()->walkSpeed, 4.1f);
}

}  // namespace
