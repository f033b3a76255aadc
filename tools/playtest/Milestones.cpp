#include "Milestones.h"

#include <algorithm>
#include <cstdio>

#include "Engine/Scene/Lookup.h"
#include "Globals/Global.h"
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
    return "";
}

}  // namespace

void Milestones::Print(const std::string& what) const {
    const double now = clock();
    const int minutes = static_cast<int>(now / 60);
    std::printf("%3d:%04.1f  %s\n", minutes, now - minutes * 60.0, what.c_str());
    std::fflush(stdout);
}

void Milestones::Reach(const std::string& what) {
    if (!reached.insert(what).second) return;
    times[what] = clock();
    Print(what);
}

void Milestones::Sold() {
    Reach("first disc sold");
    if (!soldSinceReset && resets > 0) Print("discs sold after the reset");
    soldSinceReset = true;
}

void Milestones::Reset() {
    ++resets;
    soldSinceReset = false;
    Print("progress reset");
}

double Milestones::When(const std::string& what) const {
    const auto found = times.find(what);
    return found == times.end() ? -1 : found->second;
}

double Milestones::LongestWait() const {
    return std::max(longestWait, allBought ? 0 : clock() - lastInReach);
}

void Milestones::Observe() {
    if (!G::O || !G::O->PlayerData) return;
    const double now = clock();
    bool everything = true, inReach = false;
    int named = 0;  // none while the office reloads after a reset
    const int money = G::O->PlayerData->money;
    for (Component* each : Lookup::OfType<PriceSign>()) {
        auto& sign = static_cast<PriceSign&>(*each);
        const std::string name = Names(sign);
        if (name.empty()) continue;
        ++named;
        if (!sign.isActive) {
            everything = false;
            const auto* room = dynamic_cast<const PurchaseRoomPoint*>(&sign);
            const Ref<Object>& price = room ? room->passivePassive : sign.passivState;
            const bool offered = sign.Owner().IsActive() && price && price->IsActive();
            if (offered && sign.realValue <= static_cast<float>(money)) inReach = true;
            continue;
        }
        if (name.starts_with("desk") && !Reached("first desk")) Reach("first desk");
        Reach(name + " bought");
    }
    if (Tutorial::tutorialStep >= 11) Reach("tutorial over");
    if (everything && named > 0 && !allBought) {
        allBought = true;
        Reach("all bought");
    }
    if (inReach || allBought) {
        // Longer than the pace allows: said where it ends, to show which purchase came too late.
        if (now - lastInReach > longWait) {
            const int minutes = static_cast<int>((now - lastInReach) / 60);
            char text[64];
            std::snprintf(text, sizeof text, "a purchase came within reach after %d:%04.1f", minutes,
                          now - lastInReach - minutes * 60.0);
            Print(text);
        }
        longestWait = std::max(longestWait, now - lastInReach);
        lastInReach = now;
    }
}
