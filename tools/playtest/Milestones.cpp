/*
 * Follows a played game's progress, printing each milestone with its time and measuring how long
 * the player goes with nothing affordable. Observe polls the scene's price signs and the player's
 * money, passing new milestones to Reach and ending waits through Mark. Both waits share one
 * scheme: lastInReach moves up whenever a purchase is affordable, and longest keeps the widest
 * gap. Sales and resets are reported from outside through Sold and Reset.
 */
#include "Milestones.h"

#include <algorithm>
#include <cstdio>

#include "Engine/Scene/Lookup.h"
#include "Globals/DataManager.h"
#include "Globals/DataTypes/DictTypes.h"
#include "Globals/DataTypes/MetricsTypes.h"
#include "Globals/Global.h"
#include "Scripts/GUI/Equipment/TechUpgradeController.h"
#include "Scripts/GUI/Staff/EmployeeUpgradeItem.h"
#include "Scripts/Gameplay/Purchase/PurchaseBuildingPoint.h"
#include "Scripts/Gameplay/Purchase/PurchasePoint.h"
#include "Scripts/Gameplay/Purchase/PurchaseRoomPoint.h"
#include "Scripts/Gameplay/Tutorial/Tutorial.h"
#include "Scripts/PlayerData.h"

namespace {

// What a sign opens, as the milestones name it; empty for one bought from the start.
std::string Names(const Component& sign) {
    if (const auto* desk = dynamic_cast<const PurchasePoint*>(&sign))
        return desk->workerTypeID == 0 ? "" : "desk " + std::to_string(desk->placeID);
    if (const auto* room = dynamic_cast<const PurchaseRoomPoint*>(&sign))
        return room->roomTypeID == 0 ? "" : "room " + std::to_string(room->placeID);
    if (const auto* worker = dynamic_cast<const PurchaseBuildingPoint*>(&sign))
        return worker->buildingID == 0 ? "" : "worker sign " + std::to_string(worker->placeID);
    // Any other sign gets no name either, so Observe neither counts it nor waits for it.
    return "";
}

// Whether the money covers a hire or a level that the staff or the equipment window offers now.
bool UpgradeInReach(int money) {
    for (const auto& kind : G::O->Dictionary->GetTableData<DictTypes::Stuff>())
        for (const int price : EmployeeUpgradeItem::PricesOnOffer(kind->id))
            if (price <= money) return true;
    for (const auto& levels : G::O->Metrics->GetTableData<MetricsTypes::technics>()) {
        for (const bool capacity : {false, true}) {
            const TechUpgradeController::Step step = TechUpgradeController::NextStep(*levels, capacity);
            if (step.Offered() && step.price <= money) return true;
        }
    }
    return false;
}

}  // namespace

void Milestones::Print(const std::string& what) const {
    const double now = clock();
    const int minutes = static_cast<int>(now / 60);
    std::printf("%3d:%04.1f  %s\n", minutes, now - minutes * 60.0, what.c_str());
    std::fflush(stdout);
}

void Milestones::Reach(const std::string& what) {
    // insert reports a repeat as false, so the first time stands and callers may report the same
    // milestone on every poll.
    if (!reached.insert(what).second) return;
    times[what] = clock();
    Print(what);
}

void Milestones::Sold() {
    Reach("first disc sold");
    // Reach stays silent after the first sale ever, so the first sale after each reset gets its
    // own line, without an entry in times.
    if (!soldSinceReset && resets > 0) Print("discs sold after the reset");
    soldSinceReset = true;
}

void Milestones::Reset() {
    // Milestones already reached and allBought outlast a reset.
    ++resets;
    soldSinceReset = false;
    Print("progress reset");
}

double Milestones::When(const std::string& what) const {
    const auto found = times.find(what);
    // -1 means not reached, as 0 could be a real time.
    return found == times.end() ? -1 : found->second;
}

double Milestones::Longest(const Wait& wait) const {
    // Counts the wait still running: last in reach at 100, now 190 and longest 60 gives 90. Once
    // all is bought, only finished waits count.
    return std::max(wait.longest, allBought ? 0 : clock() - wait.lastInReach);
}

double Milestones::LongestWait() const { return Longest(anyPurchase); }
double Milestones::LongestSignWait() const { return Longest(sign); }

void Milestones::Mark(Wait& wait, double now) {
    // While something stays affordable, this is just the gap between two polls; it grows only when
    // polls pass with nothing in reach.
    const double waited = now - wait.lastInReach;
    // Longer than the pace allows: said where it ends, to show which purchase came too late.
    if (waited > longWait) {
        // 135.5 seconds prints as 2:15.5.
        const int minutes = static_cast<int>(waited / 60);
        char text[96];
        std::snprintf(text, sizeof text, "%s came within reach after %d:%04.1f", wait.what, minutes,
                      waited - minutes * 60.0);
        Print(text);
    }
    wait.longest = std::max(wait.longest, waited);
    wait.lastInReach = now;
}

void Milestones::Observe() {
    // Returning early leaves lastInReach alone, so this time still counts towards the running
    // waits.
    if (!G::O || !G::O->PlayerData) return;
    const double now = clock();
    bool everything = true;
    bool signInReach = false;
    int named = 0;  // none while the office reloads after a reset
    const int money = G::O->PlayerData->money;
    for (Component* each : Lookup::OfType<PriceSign>()) {
        // Inside the loop this name hides the member wait that is marked after it.
        auto& sign = static_cast<PriceSign&>(*each);
        const std::string name = Names(sign);
        if (name.empty()) continue;
        ++named;
        if (!sign.isActive) {
            everything = false;
            const auto* room = dynamic_cast<const PurchaseRoomPoint*>(&sign);
            const Ref<Object>& price = room ? room->passivePassive : sign.passivState;
            // An affordable price counts only while the sign's owner and its price object are both
            // active.
            const bool offered = sign.Owner().IsActive() && price && price->IsActive();
            if (offered && sign.realValue <= static_cast<float>(money)) signInReach = true;
            continue;
        }
        if (name.starts_with("desk") && !Reached("first desk")) Reach("first desk");
        Reach(name + " bought");
    }
    if (Tutorial::tutorialStep >= 11) Reach("tutorial over");
    // With no named sign, everything would still be true, hence the check on named.
    if (everything && named > 0 && !allBought) {
        allBought = true;
        Reach("all bought");
    }
    // Until everything is bought; the staff and the machines may still have levels to sell after that.
    if (signInReach || allBought) Mark(sign, now);
    // Hires and upgrades end only this wait, so the sign wait may run longer.
    if (signInReach || allBought || UpgradeInReach(money)) Mark(anyPurchase, now);
}
