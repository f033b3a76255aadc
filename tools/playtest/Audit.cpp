#include "Audit.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Navigation/NavAgent.h"
#include "Engine/Navigation/NavFloor.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Scene/Lookup.h"
#include "Engine/Scene/World.h"
#include "Globals/DataManager.h"
#include "Globals/DataTypes/MetricsTypes.h"
#include "Globals/DataVariable.h"
#include "Globals/Global.h"
#include "Platform/Sql/SqlConnection.h"
#include "Scripts/Gameplay/Amenities/ToiletController.h"
#include "Scripts/Gameplay/Bus/BusController.h"
#include "Scripts/Gameplay/Helper/HelperController.h"
#include "Scripts/Gameplay/Player/ItemCarrier.h"
#include "Scripts/Gameplay/Player/ItemController.h"
#include "Scripts/Gameplay/Player/PlayerController.h"
#include "Scripts/Gameplay/Printer/PrinterController.h"
#include "Scripts/Gameplay/Purchase/PurchasePoint.h"
#include "Scripts/Gameplay/Supply/DispenserController.h"
#include "Scripts/Gameplay/Supply/ZoneSlotController.h"
#include "Scripts/Gameplay/Truck/BankTruckController.h"
#include "Scripts/PlayerData.h"

namespace {

using namespace MetricsTypes;

// How long each thing may stay as it is before it counts as stuck, in seconds of game time.
// A worker's work step takes at most 30 s (the design rows keep it below), and a counter rises 1.2 s later.
constexpr double gameBound = 75;
// The bus comes along a road of about 100 units at 10 units a second and stands 8 s at the stop: a whole
// trip is under 30 s, and a call waits for the truck to leave the road.
constexpr double busBound = 150;
// The truck drives in and out in a few seconds and waits while someone hands it discs.
constexpr double truckBound = 120;
// A walker crosses the office, at 2 units a second, in under 20 s; one that has a way and does not get
// nearer along it for this long is stuck.
constexpr double walkerBound = 30;
// A desk waits for its worker's bus, and a worker is away at the toilet or a leisure spot, for no longer
// than a bus trip and a walk there and back, with a cabin visit of under 30 s.
constexpr double deskBound = 180;
// A helper's errand: a walk, a hand-over of a few items at 0.5 s each, and a truck called every 30 s.
constexpr double helperBound = 150;
// A helper with discs waits for the truck, called every 30 s; each hand-over of the player's that leaves its
// hands without a disc sends an arriving truck off again, so a busy player can keep it waiting for minutes.
constexpr double truckWaitBound = 420;

std::string Where(Vec3 at) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", at.x, at.y, at.z); }

std::string Cell(const SqlValue& value) {
    if (std::holds_alternative<std::monostate>(value)) return "null";
    if (const auto* whole = std::get_if<int64_t>(&value)) return std::to_string(*whole);
    if (const auto* real = std::get_if<double>(&value)) return fmt::format("{}", *real);
    return "'" + std::get<std::string>(value) + "'";
}

std::string RowText(const RecordType& type, const DataType& row) {
    std::string text;
    for (const SqlValue& value : type.Values(row)) text += (text.empty() ? "" : ", ") + Cell(value);
    return "(" + text + ")";
}

// Each row of a table as text, by id.
std::map<int, std::string> Texts(const RecordType& type, const std::vector<std::shared_ptr<DataType>>& rows) {
    std::map<int, std::string> texts;
    for (const auto& row : rows) texts[row->id] = RowText(type, *row);
    return texts;
}

template <class T>
std::vector<std::shared_ptr<DataType>> Cached() {
    std::vector<std::shared_ptr<DataType>> rows;
    for (const auto& row : G::O->Metrics->GetTableData<T>()) rows.push_back(row);
    return rows;
}

}  // namespace

void Audit::Fail(const std::string& what) const {
    const int minutes = static_cast<int>(now / 60);
    throw Failure(fmt::format("at {}:{:04.1f} of game time: {}", minutes, now - minutes * 60.0, what));
}

void Audit::MaybeCheck(double gameTime, double every) {
    if (gameTime - lastCheck < every) return;
    Check(gameTime);
}

void Audit::Check(double gameTime) {
    lastCheck = now = gameTime;
    if (!G::O || !G::O->Metrics || !FindFirst<PlayerController>()) return;
    CheckCounts();
    CheckRows();
    CheckPlayer();
    CheckProgress(gameTime);
}

void Audit::CheckCounts() const {
    for (ItemCarrier* carrier : FindAll<ItemCarrier>()) {
        int held = 0;
        for (const Ref<ItemController>& item : carrier->items) {
            if (!item) Fail(carrier->Owner().Path() + " counts an item that is gone");
            if (item->inHands) ++held;
        }
        if (held != carrier->actualItemsInHands)
            Fail(fmt::format("{} counts {} items in its hands and holds {}", carrier->Owner().Path(),
                             carrier->actualItemsInHands, held));
    }
    DataManager& save = *G::O->Metrics;
    for (DispenserController* stand : FindAll<DispenserController>()) {
        const auto lying =
            std::ranges::count_if(stand->items, [](const Ref<Object>& item) { return bool(item); });
        if (lying != stand->itemsLeft)
            Fail(fmt::format("the stand of item {} counts {} and has {}", stand->dispenserItemID,
                             stand->itemsLeft, lying));
        bool known = false;
        const auto row = stand->dispenserItemID == 0 || stand->isRegenerated
                             ? nullptr
                             : save.GetRowData<dispenser_items>(stand->dispenserItemID, known);
        if (row && row->cnt != stand->itemsLeft)
            Fail(fmt::format("the stand of item {} has {} and its row says {}", stand->dispenserItemID,
                             stand->itemsLeft, row->cnt));
    }
    for (ZoneSlotController* slot : FindAll<ZoneSlotController>()) {
        if (!slot->isInited()) continue;
        int lying = 0;
        for (int place = 0; place < static_cast<int>(slot->itemPositions.size()); ++place) {
            if (!slot->ItemAt(place)) continue;
            if (place >= slot->itemsCount)
                Fail(fmt::format("slot {} of machine {} has an item beyond its count", slot->slotNumber,
                                 slot->parentItemID));
            ++lying;
        }
        const std::string name = fmt::format("slot {} of machine {}", slot->slotNumber, slot->parentItemID);
        if (lying != slot->itemsCount)
            Fail(fmt::format("{} counts {} and has {}", name, slot->itemsCount, lying));
        const auto row = save.Find<technics_slots_qnt>([&](const technics_slots_qnt& each) {
            return each.item_id == slot->parentItemID && each.slot == slot->slotNumber;
        });
        if (row && row->qnt != slot->itemsCount)
            Fail(fmt::format("{} has {} and its row says {}", name, slot->itemsCount, row->qnt));
    }
    for (PrinterController* printer : FindAll<PrinterController>()) {
        const auto shelf = save.GetTableData<game_cds_on_shelf>().size();
        if (static_cast<int>(shelf) != printer->itemsLeft)
            Fail(fmt::format("the printer's shelf has {} discs and the save {}", printer->itemsLeft, shelf));
    }
    for (ToiletController* toilet : FindAll<ToiletController>()) {
        const char* names[2] = {"toilet1Paper", "toilet2Paper"};
        for (int cabin = 0; cabin < 2; ++cabin) {
            const int saved = static_cast<int>(save.GetVariable(names[cabin]).number);
            if (saved != toilet->itemsCount[cabin])
                Fail(fmt::format("toilet cabin {} has {} rolls and the save {}", cabin + 1,
                                 toilet->itemsCount[cabin], saved));
        }
    }
}

void Audit::CheckRows() const {
    // Another connection to the file, as a second program would open it: it sees what has been committed.
    SqlConnection file(saveFile, SqlConnection::Access::ReadOnly);
    const auto compare = [&](const RecordType& type, const std::vector<std::shared_ptr<DataType>>& cached) {
        const auto inCache = Texts(type, cached);
        const auto inFile = Texts(type, type.Read(file.Query("SELECT * FROM " + type.Name())));
        for (const auto& [id, text] : inFile) {
            const auto found = inCache.find(id);
            if (found == inCache.end())
                Fail(fmt::format("{} row {} is in the save but not in the game: {}", type.Name(), id, text));
            if (found->second != text)
                Fail(fmt::format("{} row {} is {} in the game and {} in the save", type.Name(), id,
                                 found->second, text));
        }
        for (const auto& [id, text] : inCache) {
            if (!inFile.contains(id))
                Fail(fmt::format("{} row {} is in the game but not in the save: {}", type.Name(), id, text));
        }
    };
    compare(games::Record(), Cached<games>());
    compare(workers::Record(), Cached<workers>());
    compare(rooms::Record(), Cached<rooms>());
    compare(technics::Record(), Cached<technics>());
    compare(technics_slots_qnt::Record(), Cached<technics_slots_qnt>());
    compare(game_cds::Record(), Cached<game_cds>());
    compare(game_cds_on_shelf::Record(), Cached<game_cds_on_shelf>());
    compare(staff::Record(), Cached<staff>());
    compare(dispenser_items::Record(), Cached<dispenser_items>());
    compare(unfinished_points::Record(), Cached<unfinished_points>());
    compare(worker_requests::Record(), Cached<worker_requests>());
    // The saved variables, each as the game reads it now.
    for (const auto& row : file.Query("SELECT name, number, text FROM Variables").rows) {
        const std::string name = TextOf(row[0]);
        const DataVariable cached = G::O->Metrics->GetVariable(name);
        if (cached.number != NumberOf(row[1]) || cached.text != TextOf(row[2]))
            Fail(fmt::format("the variable {} is {} '{}' in the game and {} '{}' in the save", name,
                             cached.number, cached.text, NumberOf(row[1]), TextOf(row[2])));
    }
}

void Audit::CheckPlayer() const {
    const Object* player = FindByTag("Player");
    if (!player) return;
    const Vec3 at = player->Position();
    if (std::abs(at.y) > 0.1f) Fail("the player is off the floor's height at " + Where(at));
    bool onFloor = false;
    for (const NavFloor* floor : FindAll<NavFloor>()) {
        const Vec3 local = floor->Owner().ToLocal(at) - floor->center;
        if (std::abs(local.x) <= floor->size.x / 2 + 0.05f && std::abs(local.z) <= floor->size.y / 2 + 0.05f)
            onFloor = true;
    }
    if (!onFloor) Fail("the player has left the floor, at " + Where(at));
    // Nor inside anything solid: its body keeps its middle 0.3 units from every wall and piece of furniture.
    const Vec3 waist = at + Vec3(0, 0.5f, 0);
    for (const BoxCollider* box : FindAll<BoxCollider>()) {
        if (box->isTrigger || !box->IsEnabled() || !box->obstructsNavigation ||
            box->Owner().IsWithin(*player))
            continue;
        Bounds inner = box->WorldBounds();
        inner.min += Vec3(0.1f);
        inner.max -= Vec3(0.1f);
        if (!inner.IsEmpty() && inner.Contains(waist))
            Fail("the player stands inside " + box->Owner().Path() + ", at " + Where(at));
    }
}

void Audit::Expect(const std::string& key, const std::string& state, double gameTime, double bound,
                   const std::string& what) {
    seen.insert(key);
    auto [found, added] = watched.try_emplace(key, Watch{state, gameTime});
    if (added || found->second.state != state) {
        found->second = {state, gameTime};
        return;
    }
    if (gameTime - found->second.since > bound)
        Fail(fmt::format("{} has not moved on for {:.0f} s ({})", what, gameTime - found->second.since,
                         state));
}

void Audit::CheckProgress(double gameTime) {
    seen.clear();
    // The game in development: its counters rise while a worker works on it.
    const auto& made = G::O->PlayerData->currentGame;
    bool working = false;
    // A worker at a toilet whose cabins have run out of rolls waits for the player to bring some.
    const ToiletController* toilet = FindFirst<ToiletController>();
    const bool rollsOut = toilet && !toilet->PaperAvailable();
    for (PurchasePoint* desk : FindAll<PurchasePoint>()) {
        if (!desk->isActive) continue;
        const auto state = desk->currentState;
        const std::string key = "desk " + std::to_string(desk->placeID);
        using State = PurchasePoint::TableState;
        // A worker whose part of the game is done sits at its desk with nothing to add.
        const bool needed = made && !desk->TargetMet();
        if (state == State::Working && needed) working = true;
        // Waiting for food, a roll or a repair waits for the player; the rest must pass by itself.
        const bool byItself = state == State::NotWorking || (state == State::GoToToilet && !rollsOut) ||
                              (state == State::Resting && needed);
        Expect(key, byItself ? std::to_string(static_cast<int>(state)) : "waits for the player", gameTime,
               byItself ? deskBound : 1e30, "the worker of desk " + std::to_string(desk->placeID));
    }
    if (made && working) {
        const std::string counters = fmt::format(
            "{} {} {} {} {} {} {}", made->code_current, made->art_current, made->script_current,
            made->notes_current, made->code_server_current, made->art_3d_current, made->bugs_fixed);
        Expect("game", counters, gameTime, gameBound, "the game in development");
    } else {
        watched.erase("game");
    }
    for (NavAgent* agent : FindAll<NavAgent>()) {
        if (!agent->IsEnabled()) continue;
        const std::string key =
            "walker " + agent->Owner().Path() + std::to_string(reinterpret_cast<uintptr_t>(agent));
        const bool going = agent->HasPath() && agent->RemainingDistance() > 0.2f;
        // Rounded to half a unit: a walker on its way gets nearer by more than that in a few seconds.
        Expect(key, going ? fmt::format("{:.0f}", agent->RemainingDistance() * 2) : "still", gameTime,
               going ? walkerBound : 1e30,
               fmt::format("{} at {} on its way to {}{}", agent->Owner().Path(),
                           Where(agent->Owner().Position()), Where(agent->Destination()),
                           agent->IsPathPartial() ? ", which it cannot reach," : ""));
    }
    for (HelperController* helper : FindAll<HelperController>()) {
        const auto status = helper->workerStatus;
        using Helper = HelperController::HelperStatus;
        const double bound = status == Helper::Idle                     ? 1e30
                             : status == Helper::CourierWaitingForTruck ? truckWaitBound
                                                                        : helperBound;
        Expect("helper", std::to_string(static_cast<int>(status)), gameTime, bound, "the helper");
    }
    for (BusController* bus : FindAll<BusController>()) {
        const auto state = bus->currentState;
        const bool idle = state == BusController::BusState::WaitingForActivation ||
                          state == BusController::BusState::Stopped;
        Expect("bus " + bus->Owner().Path(), std::to_string(static_cast<int>(state)), gameTime,
               idle ? 1e30 : busBound, bus->Owner().Path());
    }
    for (BankTruckController* truck : FindAll<BankTruckController>()) {
        const auto state = truck->currentState;
        const bool idle = state == BankTruckController::BankTruckState::Idle ||
                          state == BankTruckController::BankTruckState::Waiting;
        Expect("truck", std::to_string(static_cast<int>(state)), gameTime, idle ? 1e30 : truckBound,
               "the bank truck");
    }
    // A thing that is gone or switched off starts afresh when it comes back.
    std::erase_if(watched, [&](const auto& entry) { return !seen.contains(entry.first); });
}
