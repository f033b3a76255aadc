#include "SteadyPlayer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "Engine/Physics/BoxCollider.h"
#include "Engine/Scene/Lookup.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Text.h"
#include "Globals/DataManager.h"
#include "Globals/DataTypes/DictTypes.h"
#include "Globals/DataTypes/MetricsTypes.h"
#include "Globals/Global.h"
#include "Milestones.h"
#include "Places.h"
#include "Scripts/GUI/Popups/PopupController.h"
#include "Scripts/GUI/Publishing/PublishingController.h"
#include "Scripts/GUI/Reviews/IdList.h"
#include "Scripts/GUI/Staff/EmployeeUpgradeItem.h"
#include "Scripts/GUI/Wizard/NewGameCreationController.h"
#include "Scripts/Gameplay/Amenities/RepairRoomController.h"
#include "Scripts/Gameplay/Amenities/ToiletController.h"
#include "Scripts/Gameplay/Amenities/TrashCanController.h"
#include "Scripts/Gameplay/Desks/DeliveryController.h"
#include "Scripts/Gameplay/Player/ItemController.h"
#include "Scripts/Gameplay/Player/PlayerController.h"
#include "Scripts/Gameplay/Printer/PrinterController.h"
#include "Scripts/Gameplay/Purchase/PurchaseBuildingPoint.h"
#include "Scripts/Gameplay/Purchase/PurchasePoint.h"
#include "Scripts/Gameplay/Purchase/PurchaseRoomPoint.h"
#include "Scripts/Gameplay/Supply/DispenserController.h"
#include "Scripts/Gameplay/Supply/TechnicsController.h"
#include "Scripts/Gameplay/Supply/ZoneSlotController.h"
#include "Scripts/Gameplay/Truck/BankTruckController.h"
#include "Scripts/Gameplay/Tutorial/Tutorial.h"
#include "Scripts/PlayerData.h"
#include "harness/Harness.h"
#include "harness/HarnessError.h"

namespace {

using State = PurchasePoint::TableState;

constexpr int toiletRoll = 5;
constexpr int helperStaff = 3;  // its row of the staff

PlayerController& Hands() { return *FindFirst<PlayerController>(); }
Vec3 PlayerAt() { return FindByTag("Player")->Position(); }

// The stand that gives an item, the slot of a machine that takes or gives one.
DispenserController* StandOf(int item) {
    for (DispenserController* stand : FindAll<DispenserController>())
        if (stand->dispenserItemID == item) return stand;
    return nullptr;
}
TechnicsController* MachineMaking(int food) {
    for (TechnicsController* machine : FindAll<TechnicsController>())
        if (machine->itemID != 0 && machine->slots[3] == food) return machine;
    return nullptr;
}

// An empty stand whose courier is on the way: there is nothing to fetch there until it comes.
bool AwaitsCourier(const DispenserController& stand) {
    return stand.itemsLeft == 0 && stand.waitingForCourier;
}

bool Offered(const PriceSign& sign) {
    if (sign.isActive || !sign.Owner().IsActive()) return false;
    if (const auto* room = sign.Owner().Get<PurchaseRoomPoint>())
        return room->passivePassive && room->passivePassive->IsActive();
    return sign.passivState && sign.passivState->IsActive();
}

}  // namespace

SteadyPlayer::SteadyPlayer(Harness& game, std::mt19937& chance, Milestones& milestones)
    : game(game), chance(chance), milestones(milestones) {}

int SteadyPlayer::Money() const { return G::O->PlayerData->money; }

int SteadyPlayer::Spare() const {
    // Signs come first: what the cheapest one on offer still needs is kept, or the share `keep` of it.
    float next = 0;
    for (PriceSign* sign : FindAll<PriceSign>()) {
        if (Offered(*sign) && !sign->Owner().Get<PurchaseBuildingPoint>() &&
            (next == 0 || sign->realValue < next))
            next = sign->realValue;
    }
    return Money() - static_cast<int>(next * keep);
}

int SteadyPlayer::Held(int item) const {
    int count = 0;
    for (const auto& each : Hands().items)
        if (each && each->itemID == item && each->inHands) ++count;
    return count;
}

void SteadyPlayer::Turn() {
    milestones.Observe();
    static const bool trace = std::getenv("PLAYTEST_TRACE") != nullptr;
    const double start = game.Played();
    const int money = Money();
    // A burning computer in the hands first: nothing else can be carried meanwhile. A sign within the purse
    // comes before the errands, which in a full office never end.
    const char* did = AnswerWindows()      ? "windows"
                      : StartGame()        ? "start game"
                      : MendComputers()    ? "mend"
                      : StockToilet()      ? "toilet"
                      : BuySigns()         ? "buy"
                      : SellDiscs()        ? "sell discs"
                      : FeedWorkers()      ? "feed"
                      : HireStaff()        ? "hire"
                      : UpgradeEquipment() ? "upgrade"
                                           : nullptr;
    // A decision that took no time would be taken again at once, for ever.
    if (!did || game.Played() == start) game.Play(1);
    if (trace)
        std::printf("  trace %7.1f %-10s %5.1f s  money %d -> %d\n", start, did ? did : "idle",
                    game.Played() - start, money, Money());
}

// --- Means ---

std::string SteadyPlayer::GameName() {
    static const char* const first[] = {"Meteor", "Pocket", "Turbo", "Moss",
                                        "Velvet", "Rocket", "Pixel", "Quiet"};
    static const char* const second[] = {"Mop",    "Garden", "Heist", "Lantern",
                                         "Parade", "Kettle", "Orbit", "Yeti"};
    const int made = ++gamesStarted;
    return std::string(first[made % 8]) + " " + second[(made / 8 + made * 3) % 8] +
           (made > 8 ? " " + std::to_string(made / 8 + 1) : "");
}

bool SteadyPlayer::WaitFor(const std::function<bool()>& done, float seconds) {
    for (float waited = 0; waited < seconds && !done(); waited += 0.1f) game.Play(0.1f);
    return done();
}

void SteadyPlayer::Go(Vec3 to, float reach) {
    for (int attempt = 0;; ++attempt) {
        try {
            // After a failed try the way keeps off the edges, where a corner may have caught the body.
            const std::vector<Vec3> points = route.Plan(PlayerAt(), to, attempt > 0);
            // A turning point is passed near enough: someone may stand on it, and the way goes on. Every
            // other retry follows the turns closely instead, since one skipped beside a door sends the body
            // into its frame.
            const float turnReach = attempt % 2 == 1 ? 0.25f : 0.6f;
            for (size_t i = 0; i < points.size(); ++i)
                game.WalkAlong({points[i]}, i + 1 == points.size() ? reach : turnReach, 20);
            return;
        } catch (const LoggedError&) {
            throw;
        } catch (const HarnessError&) {
            // A window that opened on the way, or a walker in the way: see to it and go on from where the
            // player stands now.
            if (attempt > 5) throw;
            // A card that opens another as it closes takes a moment to settle.
            game.Play(attempt < 2 ? 0.5f : 2.0f);
            for (int window = 0; window < 12 && AnswerWindows(); ++window) {
            }
        }
    }
}

void SteadyPlayer::GoInto(Object& zone) {
    // As a player does: to what the screen marks, and no further; the stick is let go there.
    if (const auto spot = MarkedSpot(zone)) {
        Go(*spot, 0.2f);
        return;
    }
    for (BoxCollider* box : zone.GetAllInChildren<BoxCollider>()) {
        if (!box->isTrigger || &box->Owner() != &zone) continue;
        const Bounds bounds = box->WorldBounds();
        Go(route.SpotIn(bounds).value_or(Flat(bounds.Center())), 0.2f);
        return;
    }
    Go(Flat(zone.Position()));
}

bool SteadyPlayer::Press(const std::string& path, float wait) {
    if (!WaitFor([&] { return game.Visible(path); }, wait)) return false;
    game.Play(0.3f);
    game.Tap(path);
    game.Play(0.3f);
    return true;
}

void SteadyPlayer::EmptyHands(const std::function<bool(int item)>& keep) {
    bool unwanted = false;
    for (const auto& each : Hands().items)
        if (each && !keep(each->itemID)) unwanted = true;
    if (!unwanted || Hands().pcInHands) return;
    auto* can = FindFirst<TrashCanController>();
    if (!can) return;
    GoInto(can->Owner());
    WaitFor([] { return Hands().items.empty(); }, 5);
}

// --- Windows ---

bool SteadyPlayer::AnswerWindows() {
    try {
        return AnswerTopWindow();
    } catch (const LoggedError&) {
        throw;
    } catch (const HarnessError&) {
        // Another window came over this one meanwhile: the next look sees to it.
        game.Play(0.5f);
        return true;
    }
}

bool SteadyPlayer::AnswerTopWindow() {
    // An advert between two moments of play stops the game and covers everything until it is closed.
    for (const char* way : {"House Advert/Panel/Continue/Face", "House Advert/Panel/Close"}) {
        if (game.Visible(way)) {
            game.Play(0.5f);
            game.Tap(way);
            game.Play(0.5f);
            return true;
        }
    }
    // The newest window is on top.
    const std::vector<PopupController*> windows = FindAll<PopupController>();
    for (auto each = windows.rbegin(); each != windows.rend(); ++each) {
        PopupController* window = *each;
        if (window->IsHiding()) continue;
        const std::string name = window->Owner().Name();
        game.Play(0.5f);
        if (name == "TutorialCard") {
            // By this card's own button: the card that it replaces may still be on its way out, by the same
            // name.
            const Object* ok = window->Owner().FindBelow("OkButton");
            if (ok && ok->IsActive() && ok->Rectangle()) {
                game.TapAt(ok->Rectangle()->WorldRect().Center());
                game.Play(0.3f);
            }
        } else if (name == "PublishingWindow") {
            const std::string body = "PublishingWindow/Panel/Body/";
            for (const char* stage : {"Features", "BugResult", "Reviews", "Press", "Summary"}) {
                if (game.Visible(body + stage + "/ContinueButton")) {
                    Press(body + stage + "/ContinueButton");
                    break;
                }
            }
            game.Play(0.5f);
        } else if (name == "DeliveryWindow") {
            const std::string order = "DeliveryWindow/Panel/Body/OrderButton";
            const Object* button = game.Find(order);
            if (button && button->Get<Button>() && button->Get<Button>()->interactable) Press(order);
            Press("DeliveryWindow/Panel/CloseButton");
        } else if (name == "NewGameWindow") {
            return false;  // the wizard goes on in `StartGame`
        } else {
            Press(window->Owner().Path() + "/Panel/CloseButton");
        }
        return true;
    }
    return false;
}

// --- The games ---

bool SteadyPlayer::TapIfOnScreen(const std::string& path) {
    try {
        game.Tap(path);
    } catch (const LoggedError&) {
        throw;
    } catch (const HarnessError&) {
        return false;  // out of sight in its list, or under something
    }
    game.Play(0.3f);
    return true;
}

int SteadyPlayer::Choose(const std::vector<int>& ids, const std::string& kind) {
    for (const int id : ids) {
        const std::string row = kind + std::to_string(id);
        if (!game.Visible(row) || !TapIfOnScreen(row)) continue;
        game.Play(0.4f);
        if (game.Visible("ConfirmButton")) {
            Press("ConfirmButton");
            game.Play(1.3f);
            return id;
        }
        // Locked: the window says who is missing; close it and look further down the list.
        Press("ConfirmGenreWindow/Panel/CloseButton", 1);
        game.Play(0.8f);
    }
    return 0;
}

bool SteadyPlayer::StartGame() {
    if (G::O->PlayerData->currentGame || !game.Visible("StartGameButton")) return false;
    try {
        RunWizard();
    } catch (const LoggedError&) {
        throw;
    } catch (const HarnessError&) {
        // A window came over the wizard: see to it, and start again from the beginning.
        game.Play(0.5f);
        for (int window = 0; window < 6 && AnswerWindows(); ++window) {
        }
    }
    if (game.Visible("NewGameWindow/Panel/CloseButton")) TapIfOnScreen("NewGameWindow/Panel/CloseButton");
    game.Play(1);
    return true;
}

void SteadyPlayer::RunWizard() {
    DataManager& design = *G::O->Dictionary;
    const auto made = G::O->Metrics->GetTableData<MetricsTypes::games>();
    const auto count = [&](auto same) {
        return static_cast<int>(std::ranges::count_if(made, [&](const auto& each) { return same(*each); }));
    };
    game.Tap("StartGameButton");
    game.Play(1);
    const int platform = ChoosePlatform();
    if (!platform) return;
    const auto chosen = design.GetRowData<DictTypes::Platforms>(platform);
    const auto has = [](const std::string& list, int id) {
        const auto ids = IdList(list);
        return std::ranges::find(ids, std::to_string(id)) != ids.end();
    };
    // What the reviews have taught: the platform's favourite genres, and what has not been made yet.
    std::vector<std::pair<int, int>> genres;
    for (const auto& genre : design.GetTableData<DictTypes::Genres>()) {
        const int score = (has(chosen->three_star_ganres, genre->id) ? 3 : 0) +
                          (count([&](const auto& each) { return each.genre == genre->id; }) == 0 ? 2 : 0);
        genres.emplace_back(-score, genre->id);
    }
    std::ranges::sort(genres);

    std::vector<int> genreOrder;
    genreOrder.reserve(genres.size());
    for (const auto& [score, id] : genres) genreOrder.push_back(id);
    if (!Choose(genreOrder, "Genre")) return;
    std::vector<std::pair<int, int>> themes;
    for (const auto& theme : design.GetTableData<DictTypes::Themes>()) {
        const int uses = count([&](const auto& each) { return each.theme == theme->id; });
        themes.emplace_back(uses, theme->id);
    }
    std::ranges::sort(themes);
    std::vector<int> themeOrder;
    themeOrder.reserve(themes.size());
    for (const auto& [uses, id] : themes) themeOrder.push_back(id);
    const int theme = Choose(themeOrder, "Theme");
    if (!theme) return;
    // The features that suit the theme.
    {
        for (const std::string& feature :
             IdList(design.GetRowData<DictTypes::Themes>(theme)->one_star_features)) {
            const std::string row = "Feature" + feature;
            if (game.Visible(row)) TapIfOnScreen(row);
        }
    }
    if (!Press("NextButton")) return;
    game.Play(0.8f);
    if (!Press("GameName")) return;
    game.Type(GameName());
    game.Play(0.2f);
    Press("CreateGameButton");
    game.Play(1.5f);
}

int SteadyPlayer::ChoosePlatform() {
    // The dearest discs first: a platform stays where it is when its worker or its licence is missing.
    const NewGameCreationController* wizard = FindFirst<NewGameCreationController>();
    if (!wizard) return 0;
    std::vector<std::pair<int, std::string>> platforms;
    for (const auto& row : G::O->Dictionary->GetTableData<DictTypes::Platforms>())
        if (row->type == 0) platforms.emplace_back(-row->disc_price, row->name);
    std::ranges::sort(platforms);
    for (const auto& [price, name] : platforms) {
        if (!game.Visible(name) || !TapIfOnScreen(name)) continue;
        game.Play(0.8f);
        if (wizard->currentPlatform == 0) continue;
        // The first model, where the platform has models to choose from.
        if (game.Visible("Model1")) {
            Press("Model1");
            game.Play(0.8f);
        }
        return wizard->currentPlatform;
    }
    return 0;
}

// --- Food ---

bool SteadyPlayer::Stock(int ingredient, Object& slot) {
    DispenserController* stand = StandOf(ingredient);
    if (!stand) return false;
    if (Held(ingredient) == 0) {
        if (AwaitsCourier(*stand)) return false;
        EmptyHands([&](int item) { return item == ingredient; });
        if (stand->itemsLeft == 0 && !stand->courierArrived) {
            // An empty stand asks for a courier, whose window the next turn answers.
            GoInto(stand->Owner());
            game.Play(1.5f);
            return true;
        }
        GoInto(stand->Owner());
        WaitFor([&] { return Held(ingredient) >= 3 || !Hands().CanPlayerTakeOneMoreItem(); }, 4);
        if (Held(ingredient) == 0) return true;
    }
    GoInto(slot);
    WaitFor([&] { return Held(ingredient) == 0; }, 4);
    return true;
}

bool SteadyPlayer::Fetch(int food) {
    if (Held(food) > 0) return true;
    TechnicsController* machine = MachineMaking(food);
    if (!machine) return false;
    ZoneSlotController* output = machine->zoneSlotControllers[3].Get();
    if (!output) return false;
    // Inputs first, so that the machine works while the player walks.
    for (int zone = 0; zone < 3; ++zone) {
        ZoneSlotController* input = machine->zoneSlotControllers[zone].Get();
        if (machine->slots[zone] == 0 || !input || input->itemsCount > 0) continue;
        if (output->itemsCount > 0 || machine->isManufacturing) break;
        Stock(machine->slots[zone], input->Owner());
        return Held(food) > 0;
    }
    if (output->itemsCount == 0 && !machine->isManufacturing) {
        for (int zone = 0; zone < 3; ++zone) {
            ZoneSlotController* input = machine->zoneSlotControllers[zone].Get();
            if (machine->slots[zone] != 0 && input && input->itemsCount == 0) {
                Stock(machine->slots[zone], input->Owner());
                return false;
            }
        }
    }
    EmptyHands([&](int item) { return item == food; });
    GoInto(output->Owner());
    // One at a time: the player walks off as soon as one is in the hands.
    WaitFor([&] { return Held(food) > 0; }, machine->speed + 3);
    return Held(food) > 0;
}

bool SteadyPlayer::FeedWorkers() {
    // First the workers whose part the game still lacks, as its bars show: feeding one whose part is done
    // brings the game no nearer.
    std::vector<PurchasePoint*> hungry;
    for (PurchasePoint* desk : FindAll<PurchasePoint>())
        if (desk->isActive && desk->currentState == State::Sleeping && desk->foodID != 0)
            hungry.push_back(desk);
    std::stable_partition(hungry.begin(), hungry.end(),
                          [](const PurchasePoint* desk) { return !desk->TargetMet(); });
    for (PurchasePoint* desk : hungry) {
        const int food = desk->foodID;
        const double before = game.Played();
        if (!Fetch(food)) {
            // A food whose stand awaits its courier: another desk's meanwhile.
            if (game.Played() == before) continue;
            return true;
        }
        auto* zone = desk->Owner().GetInChildren<DeliveryController>();
        if (!zone) return false;
        GoInto(zone->Owner());
        WaitFor([&] { return desk->currentState != State::Sleeping; }, 4);
        return true;
    }
    return false;
}

bool SteadyPlayer::MendComputers() {
    PlayerController& hands = Hands();
    auto* bench = FindFirst<RepairRoomController>();
    for (PurchasePoint* desk : FindAll<PurchasePoint>()) {
        if (!desk->isActive || !bench) continue;
        if (desk->currentState != State::UseRepairRoom && desk->currentState != State::PCTaken) continue;
        auto* zone = desk->Owner().GetInChildren<DeliveryController>();
        if (!zone) continue;
        if (desk->currentState == State::UseRepairRoom) {
            if (hands.pcInHands) continue;
            EmptyHands([](int) { return false; });
            GoInto(zone->Owner());
            WaitFor([&] { return bool(hands.pcInHands); }, 3);
            if (!hands.pcInHands) return true;
        }
        if (!hands.pcInHands) continue;
        GoInto(bench->Owner());
        WaitFor([&] { return !hands.isPCBroken; }, bench->timeToRepair + 15);
        GoInto(zone->Owner());
        WaitFor([&] { return desk->currentState == State::Working; }, 3);
        return true;
    }
    return false;
}

bool SteadyPlayer::StockToilet() {
    auto* toilet = FindFirst<ToiletController>();
    if (!toilet || toilet->PaperAvailable() || !StandOf(toiletRoll)) return false;
    if (Held(toiletRoll) == 0) {
        DispenserController* stand = StandOf(toiletRoll);
        if (AwaitsCourier(*stand)) return false;
        EmptyHands([](int item) { return item == toiletRoll; });
        GoInto(stand->Owner());
        if (stand->itemsLeft == 0) {
            game.Play(1.5f);
            return true;
        }
        WaitFor([&] { return !Hands().CanPlayerTakeOneMoreItem(); }, 4);
    }
    GoInto(toilet->Owner());
    WaitFor([&] { return Held(toiletRoll) == 0; }, 4);
    return true;
}

// --- Discs ---

bool SteadyPlayer::SellDiscs() {
    PlayerController& hands = Hands();
    auto* printer = FindFirst<PrinterController>();
    auto* truck = FindFirst<BankTruckController>();
    if (!printer || !truck) return false;
    if (!hands.FindGameCD()) {
        if (printer->itemsLeft < std::min(3, printer->capacity) &&
            !(printer->itemsLeft > 0 && !printer->isManufacturing))
            return false;
        EmptyHands([](int) { return false; });
        GoInto(printer->Owner());
        WaitFor([&] { return !hands.CanPlayerTakeOneMoreItem() || printer->itemsLeft == 0; }, 4);
        if (!hands.FindGameCD()) return true;
    }
    // The printer's hand-out calls the truck; the player waits for it at the bay's kerb.
    using Truck = BankTruckController::BankTruckState;
    if (truck->currentState != Truck::Waiting) {
        if (const Object* kerb = FindByTag("TruckPoint")) Go(Flat(kerb->Position()), 0.4f);
        if (!WaitFor([&] { return truck->currentState == Truck::Waiting; }, 60)) return true;
    }
    GoInto(truck->Owner());
    const int money = Money();
    WaitFor([&] { return !hands.FindGameCD(); }, 60);
    if (Money() > money) milestones.Sold();
    return true;
}

// --- Purchases ---

bool SteadyPlayer::BuySigns() {
    PriceSign* best = nullptr;
    for (PriceSign* sign : FindAll<PriceSign>()) {
        if (!Offered(*sign)) continue;
        const bool free = sign->Owner().Get<PurchaseBuildingPoint>() != nullptr;
        // Only what can be paid now, the cheapest first.
        if (!free && sign->realValue > static_cast<float>(Money())) continue;
        if (!best || sign->realValue < best->realValue) best = sign;
    }
    if (!best) return false;
    EmptyHands([](int) { return true; });
    GoInto(best->Owner());
    WaitFor([&] { return best->isActive || Money() <= 0; }, 30);
    milestones.Observe();
    return true;
}

namespace {

void CollectNamed(Object& root, const std::vector<std::string>& names, std::vector<Object*>& found) {
    for (Object* child : root.Children()) {
        if (!child->IsActive()) continue;
        if (std::ranges::find(names, child->Name()) != names.end()) found.push_back(child);
        CollectNamed(*child, names, found);
    }
}

// The coins on a price button's label; -1 when it shows none.
int PriceOn(const Object& button) {
    const Text* label = button.GetInChildren<Text>();
    if (!label) return -1;
    std::string digits;
    for (const char c : label->text)
        if (c >= '0' && c <= '9') digits += c;
    return digits.empty() || digits.size() > 9 ? -1 : std::stoi(digits);
}

}  // namespace

bool SteadyPlayer::BuyInWindow(const std::string& opener, const std::string& window,
                               const std::vector<std::string>& buttons, const std::string& list) {
    if (!game.Visible(opener) || !TapIfOnScreen(opener)) return false;
    game.Play(1);
    bool bought = false;
    for (int page = 0; page < 4; ++page) {
        Object* root = game.Find(window);
        if (!root || !root->IsActive()) break;
        // A tap may rebuild the window's rows, and with them every button found: each tap is followed by a
        // fresh look, and a button that bought nothing is not tapped again.
        std::set<std::string> tried;
        for (int round = 0; round < 12; ++round) {
            std::vector<Object*> found;
            root = game.Find(window);
            if (!root || !root->IsActive()) break;
            CollectNamed(*root, buttons, found);
            bool tapped = false;
            for (Object* button : found) {
                const std::string path = button->Path();
                if (tried.contains(path)) continue;
                const int price = PriceOn(*button);
                if (price <= 0 || price > Spare()) continue;
                const Button* press = button->Get<Button>();
                if (press && !press->interactable) continue;
                const auto* card = button->GetInParents<EmployeeUpgradeItem>();
                if (onlyStaff && (!card || card->staffDictId != onlyStaff)) continue;
                const int before = Money();
                tried.insert(path);
                if (!TapIfOnScreen(path)) continue;
                game.Play(0.5f);
                bought = bought || Money() < before;
                tapped = true;
                break;
            }
            if (!tapped) break;
        }
        if (!root || !root->IsActive()) break;
        // On down the list.
        const Object* scroll = list.empty() ? nullptr : root->FindBelow(list);
        if (!scroll || !scroll->Rectangle()) break;
        const Rect area = scroll->Rectangle()->WorldRect();
        const Vec2 centre = area.Center();
        game.Drag({centre.x, area.min.y + area.Size().y * 0.2f},
                  {{centre.x, area.min.y + area.Size().y * 0.8f}}, 0.6f);
        game.Play(0.6f);
    }
    for (int tries = 0; tries < 3 && game.Visible(window + "/Panel/CloseButton"); ++tries) {
        TapIfOnScreen(window + "/Panel/CloseButton");
        game.Play(1.2f);
    }
    return bought;
}

bool SteadyPlayer::HireStaff() {
    // The tutorial points at the staff button for the helper and its first upgrade: those come first.
    const auto helper = G::O->Metrics->Find<MetricsTypes::staff>(
        [](const MetricsTypes::staff& staff) { return staff.staff_type == helperStaff; });
    const bool upgraded =
        helper && (helper->capacity_level > 1 || helper->speed_level > 1 || helper->waiting_time_level > 1);
    const bool asked = (Tutorial::tutorialStep == 9 || Tutorial::tutorialStep == 10) && !upgraded;
    if (game.Played() < nextStaffVisit && !(asked && Money() >= 50)) return false;
    nextStaffVisit = game.Played() + 90;
    keep = asked ? 0.0f : 1.0f;
    onlyStaff = asked ? helperStaff : 0;
    BuyInWindow("StaffButton", "StaffUpgradeWindow", {"HireButton", "Money"}, "");
    keep = 1;
    onlyStaff = 0;
    return true;
}

bool SteadyPlayer::UpgradeEquipment() {
    // The tutorial's last card asks for the helper before the printer: a faster printer first would keep
    // that card from ever coming.
    if (Tutorial::tutorialStep < 11) return false;
    if (game.Played() < nextEquipmentVisit) return false;
    nextEquipmentVisit = game.Played() + 120;
    // Faster machines make the food that the workers wait for: in a full office, where many wait, that is
    // worth half of what the next sign needs.
    const auto desks =
        std::ranges::count_if(FindAll<PurchasePoint>(), [](auto* desk) { return desk->isActive; });
    keep = desks >= 8 ? 0.5f : 1.0f;
    BuyInWindow("EquipmentButton", "EquipmentWindow", {"MoneyButton"}, "Machines");
    keep = 1;
    return true;
}
