/*
 * Redraws the main screen from the saved tables and the player's data, and keeps little state of
 * its own. updateBar draws the balance, the game and the calendar afresh on each call, while the
 * request cards are rebuilt only when a signature of their rows differs from the last one or a
 * card has run out. The free-coins badge follows a countdown that OnFrame lowers and
 * UpdateFreeButton sets again from the clock.
 */
#include "Scripts/GUI/Main/MainGUI.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/World.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/VerticalLayout.h"
#include "Globals/DataManager.h"
#include "Globals/DataTypes/DictTypes.h"
#include "Globals/DataTypes/MetricsTypes.h"
#include "Globals/Global.h"
#include "Globals/Utils/Utils.h"
#include "Globals/l10n/LocalizationManager.h"
#include "Platform/Devices.h"
#include "Scripts/GUI/Main/EmployeeBlockItem.h"
#include "Scripts/GUI/Main/FlyToCanvas.h"
#include "Scripts/GUI/Popups/PopupGUI.h"
#include "Scripts/GUI/Publishing/GameNameLabel.h"
#include "Scripts/GUI/Publishing/SwitchItem.h"
#include "Scripts/Kronos.h"
#include "Scripts/PlayerData.h"

namespace {

// Clamps, so callers may pass a raw ratio: work past its target, such as 60 of 50, shows as a full
// bar.
void SetFill(const Ref<Image>& image, float amount) {
    if (image) image->fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

void SetActive(const Ref<Object>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetText(const Ref<Text>& label, std::string text) {
    if (label) label->text = std::move(text);
}

// One pip of the game block: shown or not, lit or not, and with its tick or without.
void SetPip(Object& pip, bool shown, bool lit, bool ticked) {
    pip.SetActive(shown);
    const auto* item = pip.Get<SwitchItem>();
    // A pip without a SwitchItem is still shown or hidden, but keeps the sprite that it has.
    if (!item) return;
    if (item->checkIcon) item->checkIcon->SetActive(ticked);
    if (auto* image = pip.Get<Image>()) image->sprite = lit ? item->itemActive : item->itemInactive;
}

int SavedTutorialStep() { return static_cast<int>(G::O->Metrics->GetVariable("tutorial_step").number); }

}  // namespace

// Registers the screen first, so that code called from here on can reach it through G::O, and
// checks the new-game conditions before updateBar reads newGameAllowed.
void MainGUI::OnStart() {
    if (G::O) G::O->mainGUI = this;
    if (G::O && G::O->PlayerData) G::O->PlayerData->checkNewGameConditions();
    updateBar();
    UpdateEmployeeBlock();
    UpdateFreeButton();
}

float MainGUI::BarFill(int current, int target) {
    // Also keeps the division below from a zero target.
    if (target <= 0) return 1;
    // The first 9.5 % are given for nothing and the work fills the rest: 0 of 50 gives 0.095, 25
    // of 50 gives 0.5475 and 50 of 50 gives 1. The result passes 1 when current is above target;
    // SetFill cuts it.
    return 0.095f + 0.905f * static_cast<float>(current) / static_cast<float>(target);
}

void MainGUI::updateBar() {
    if (G::O && G::O->PlayerData) {
        const PlayerData& player = *G::O->PlayerData;
        // The two blocks exclude each other, and both are hidden while there is no game and a new
        // one is not allowed yet.
        SetActive(newGameBlock, !player.currentGame && player.newGameAllowed);
        SetActive(activeGameBlock, player.currentGame != nullptr);
        SetText(moneyValueText, PlayerData::MoneyText(player.money));
        if (player.currentGame) ShowGame(*player.currentGame);
    }
    UpdateCalendar();
}

void MainGUI::ShowGame(const MetricsTypes::games& game) {
    if (gameNameText) ShowGameName(*gameNameText, game.game_name);
    if (gameIcon) {
        gameIcon->sprite =
            "GameIcons/" + G::O->Dictionary->GetRowData<DictTypes::Game_pictures>(game.game_icon)->pic;
    }
    const auto progress = [](int current, int target) { return fmt::format("{}/{}", current, target); };
    SetText(codeText, progress(game.code_current, game.code_target));
    SetText(designText, progress(game.art_current, game.art_target));
    SetText(art3dText, progress(game.art_3d_current, game.art_3d_target));
    SetText(codeServerText, progress(game.code_server_current, game.code_server_target));
    SetActive(barLeft, game.code_target > 0);
    SetActive(barRight, game.art_target > 0);
    SetActive(bar3d, game.art_3d_target > 0);
    SetActive(barServer, game.code_server_target > 0);
    SetFill(codeFill, BarFill(game.code_current, game.code_target));
    SetFill(graphicsFill, BarFill(game.art_current, game.art_target));
    SetFill(graphics3dFill, BarFill(game.art_3d_current, game.art_3d_target));
    SetFill(serverCodeFill, BarFill(game.code_server_current, game.code_server_target));
    // The ring takes the plain ratio, without the head start of BarFill: 0 of 20 is empty, 5 of 20
    // is a quarter. The casts matter, as a division of whole numbers would stay 0 until the script
    // is done.
    SetFill(gameIconFill, game.script_target <= 0 ? 1
                                                  : static_cast<float>(game.script_current) /
                                                        static_cast<float>(game.script_target));
    ShowPips(game);
}

void MainGUI::ShowPips(const MetricsTypes::games& game) {
    // A found bug crawls until it is fixed, then shows the shield with a tick.
    if (bugsContainer) {
        // With 3 bugs found and 1 fixed, child 0 is unlit and ticked, children 1 and 2 are lit,
        // and the rest are hidden. The children set the limit: bugs beyond their number get no
        // pip.
        for (int i = 0; i < bugsContainer->ChildCount(); ++i) {
            const bool fixed = i < game.bugs_fixed;
            SetPip(bugsContainer->Child(i), i < game.bugs_found, !fixed, fixed);
        }
    }
    if (notesContainer) {
        for (int i = 0; i < notesContainer->ChildCount(); ++i)
            SetPip(notesContainer->Child(i), i < game.notes_target, i < game.notes_current, false);
    }
}

void MainGUI::UpdateCalendar() {
    if (!G::O || !G::O->Kronos) return;
    const Kronos& calendar = *G::O->Kronos;
    if (dateValue && G::O->L10n) {
        dateValue->text =
            fmt::format("{} {}", G::O->L10n->GetText(fmt::format("month_{}", calendar.currentMonth)),
                        calendar.currentYear);
    }
    SetFill(monthFill, static_cast<float>(calendar.currentMonthProgressInt) /
                           static_cast<float>(calendar.monthDurationSecs));
}

// Joins the fields of each row in table order, so a row added, removed, moved or changed in one of
// them gives another string. The time left is not part of it; ACardRanOut covers that.
std::string MainGUI::RequestsSignature() {
    std::string signature;
    for (const auto& row : G::O->Metrics->GetTableData<MetricsTypes::worker_requests>()) {
        signature += fmt::format("{}|{}|{}|{};", row->id, row->worker_id, row->deadline, row->reason);
    }
    return signature;
}

// An empty reference counts as a card that ran out. The tests of -1 and isStatic are needed
// because a card without a deadline also has timeLeftFloat at 0, and would otherwise force a
// rebuild on every call.
bool MainGUI::ACardRanOut() const {
    return std::ranges::any_of(cards, [](const Ref<EmployeeBlockItem>& card) {
        return !card || (card->timeLeft != -1 && !card->isStatic && card->timeLeftFloat <= 0);
    });
}

void MainGUI::UpdateEmployeeBlock() {
    if (!G::O || !G::O->Metrics || !employeeContainer) return;
    // The writers of the requests call this whenever they may have changed one; most calls change nothing.
    std::string signature = RequestsSignature();
    // With no requests the signature is empty, just like shownRequests at the start; without
    // cardsBuilt the first call would return here and never set the padding of the new-game
    // button.
    if (cardsBuilt && signature == shownRequests && !ACardRanOut()) return;
    shownRequests = std::move(signature);
    cardsBuilt = true;
    RebuildCards();
}

void MainGUI::RebuildCards() {
    cards.clear();
    // Walks a copy of the child list, so that destroying cards cannot disturb the loop.
    for (Object* card : std::vector<Object*>(employeeContainer->Children())) {
        // Hidden at once, so that the row never lays out the old cards beside the new.
        card->SetActive(false);
        card->Destroy();
    }
    auto rows = G::O->Metrics->GetTableData<MetricsTypes::worker_requests>();
    // Deadlines are compared as text. An empty one and "-1" sort before any digit, so requests
    // without a deadline come first, then those with the soonest, as long as the numbers have
    // equally many digits. Rows with the same deadline keep their table order.
    std::ranges::stable_sort(rows, {}, [](const auto& row) { return row->deadline; });
    const int now = Mega::Utils::UNIXTime::Now();
    int made = 0;
    for (const auto& row : rows) {
        int timeLeft = -1;
        if (!row->deadline.empty() && row->deadline != "-1") {
            timeLeft = std::stoi(row->deadline) - now;
            // A deadline of 1000 at time 1002 gives -2: the row is deleted from the table and gets
            // no card. The loop runs over its own list of rows, not over the table that shrinks.
            if (timeLeft < -1) {
                G::O->Metrics->DeleteRowData<MetricsTypes::worker_requests>(row->id);
                continue;
            }
        }
        Object& card = Instantiate(employeeBlockItem, employeeContainer.Get());
        card.SetLocalScale(1);
        auto& item = card.Require<EmployeeBlockItem>();
        cards.emplace_back(item);
        ++made;
        item.Init(row->id, timeLeft);
    }
    // The deleted rows are not on the cards, so the next call sees no change.
    shownRequests = RequestsSignature();
    // Counts the cards made, not the rows read, so a table whose rows were all deleted above gets
    // the small padding.
    if (newGameButtonContainer) newGameButtonContainer->options.padding.bottom = made > 0 ? 500.0f : 130.0f;
}

void MainGUI::AddBubbleToBar(Object& bubble, const std::string& bar) {
    // The layer that the bubble flies in, and the end of its flight.
    std::pair<Ref<Object>, Ref<Object>> target{barRightOverlay, bubbleEndpointRightOverlay};
    // A name that matches none of these keeps the right bar. "script" shares the layer of "server"
    // but has an end point of its own.
    if (bar == "left") target = {barLeftOverlay, bubbleEndpointLeftOverlay};
    if (bar == "bar3d") target = {bar3dOverlay, bubbleEndpointArt3DOverlay};
    if (bar == "server") target = {barServerOverlay, bubbleEndpointServerOverlay};
    if (bar == "script") target = {barServerOverlay, bubbleEndpointScriptOverlay};
    const auto& [layer, end] = target;
    // Comes before the bubble's StartFly, which does nothing but destroy a bubble that is inactive
    // in its new place.
    if (layer) bubble.SetParent(layer.Get(), false);
    // Fly copies this point when it begins, so the bubble must be given its bar before it flies.
    if (auto* flight = bubble.Get<FlyToCanvas>(); flight && end) flight->originalPosition = end->Position();
}

void MainGUI::NoMoneyAnim() {
    if (MoneyBlockContainer) {
        MoneyBlockContainer->Rebind();
        MoneyBlockContainer->Play("MoneyBarShacking");
    }
    if (const auto& vibrate = World::Current().devices.vibrate) vibrate();
}

void MainGUI::EnableHelpArrow() {
    if (!helpArrow) return;
    const int step = SavedTutorialStep();
    Object* target = nullptr;
    // Steps not named here leave target null, and the arrow stays as it was, shown or hidden.
    if (step == 9 || step == 10) target = tutorialUpgradeButton.Get();
    if (step == 11) target = tutorialTechnicsUpgradeButton.Get();
    if (step == 3 && newGameBlock) target = newGameBlock->FindChild("StartGameButton");
    if (!target) return;
    helpArrow->SetActive(true);
    helpArrow->SetPosition(target->Position());
    // Moves the arrow from the button's position by half its size: a button of 200 by 80 shifts it
    // 100 right and 40 up. This has to follow SetPosition, which would overwrite the shift.
    const Vec2 half = target->Rectangle() ? target->Rectangle()->SizeDelta() / 2.0f : Vec2(0);
    helpArrow->SetLocalPosition(helpArrow->LocalPosition() + Vec3(half, 0));
}

void MainGUI::onUpgradeButtonClick() {
    if (G::O && G::O->popupGUI) G::O->popupGUI->UpgradePopup();
}

void MainGUI::onStoreButtonClick() {
    if (G::O && G::O->popupGUI) G::O->popupGUI->StorePopup();
}

void MainGUI::onSettingsButtonClick() {
    if (G::O && G::O->popupGUI) G::O->popupGUI->settingsPopup();
}

void MainGUI::onStaffUpgradeButtonClick() {
    if (G::O && G::O->popupGUI) G::O->popupGUI->StaffUpgradePopup();
}

void MainGUI::DisableHelpArrow() { SetActive(helpArrow, false); }

void MainGUI::UpdateFreeButton() {
    if (!G::O || !G::O->Metrics) return;
    const int now = Mega::Utils::UNIXTime::Now();
    // A saved time that is no number counts as no claim yet: the coins are due.
    const int due = PlayerData::FreeCoinsClaimTime().value_or(0) - now + secsRefresh;
    // Coins claimed 1000 seconds ago leave 3600 - 1000 = 2600. The cap matters when the saved time
    // lies ahead of the clock, where the wait would exceed one full period. With no claim the
    // value is far below 0, and the badge shows.
    secLeft = std::min(due, secsRefresh);
    SetActive(freeCoinsNotification, secLeft <= 0);
}

void MainGUI::OnFrame() {
    timeCounter += Time::Delta();
    const float whole = std::floor(timeCounter);
    // Takes off one second in a frame where the whole second has moved on, however long that frame
    // was. At 0 UpdateFreeButton measures by the clock again, and may start a new countdown if
    // time is still left.
    if (whole > timeCounterInt && secLeft >= 1) {
        --secLeft;
        timeCounterInt = whole;
        if (secLeft == 0) UpdateFreeButton();
    }
}

void MainGUI::onCreateGameClick() { G::O->popupGUI->newGamePopup(); }
