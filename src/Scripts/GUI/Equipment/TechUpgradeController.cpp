/*
 * Builds the list of machine cards from the saved `technics` rows and the design tables. Each
 * saved machine gets one card with two upgrade rows, whose fields are filled here before `Draw`
 * turns them into what is seen. After a purchase the row calls back into `UpdateList`, which
 * throws all cards away and reads the tables again, so no card has to be kept in step with the
 * data. `NextStep` works out level and price without needing the window.
 */
#include "Scripts/GUI/Equipment/TechUpgradeController.h"

#include <algorithm>
#include <map>

#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Globals/DataManager.h"
#include "Globals/DataTypes/DictTypes.h"
#include "Globals/DataTypes/MetricsTypes.h"
#include "Globals/Global.h"
#include "Globals/l10n/LocalizationManager.h"
#include "Globals/l10n/LocalizedTypes.h"
#include "Scripts/GUI/Equipment/TechUpgradeItem.h"

namespace {

// Ordered by id, which `LastLevel` relies on. Should an id occur twice, the later row wins.
template <class T>
std::map<int, std::shared_ptr<T>> ById(DataManager& data) {
    std::map<int, std::shared_ptr<T>> rows;
    for (auto& row : data.GetTableData<T>()) rows[row->id] = row;
    return rows;
}

// In an upgrade table the id is the level, so the highest id is the last level: ids 1 to 5 give 5.
// An empty table gives 0, and then no step is offered from level 0 up.
template <class T>
int LastLevel(const std::map<int, std::shared_ptr<T>>& rows) {
    return rows.empty() ? 0 : rows.rbegin()->first;
}

// Whole seconds, as the window shows a manufacturing time: nothing for none.
std::string Seconds(int seconds) {
    const std::string unit = G::O->L10n->GetText("tech_seconds");
    return (seconds == 0 ? std::string() : std::to_string(seconds)) + " " + unit;
}

}  // namespace

void TechUpgradeController::UpdateList() {
    if (!techContainer) return;
    // The old cards go at the end of the frame; hidden now, they take no place in the list.
    for (int i = 0; i < techContainer->ChildCount(); ++i) techContainer->Child(i).SetActive(false);
    techContainer->DestroyChildren();

    DataManager& dictionary = *G::O->Dictionary;
    LocalizationManager& texts = *G::O->L10n;
    // Indexed once before the loop, so that the cards look their rows up without going through the
    // tables again.
    const auto machines = ById<DictTypes::Technics>(dictionary);
    const auto times = ById<DictTypes::Technics_time_upgrade>(dictionary);
    const auto capacities = ById<DictTypes::Technics_capacity_upgrade>(dictionary);

    for (const auto& levels : G::O->Metrics->GetTableData<MetricsTypes::technics>()) {
        const auto known = machines.find(levels->id);
        // A saved machine without its design row is the lookup's own error.
        const auto machine =
            known != machines.end() ? known->second : dictionary.GetRowData<DictTypes::Technics>(levels->id);
        const std::string name = texts.GetText<L10nTypes::Technics>(levels->id);
        Object& card = Instantiate(techCardPrefab, techContainer.Get());
        card.SetLocalScale(1);
        card.SetName("Machine" + std::to_string(levels->id));
        if (Object* title = card.FindChild("Card/Name"))
            if (auto* label = title->Get<Text>()) label->text = name;
        if (Object* icon = card.FindChild("Card/Tile/Icon"))
            if (auto* image = icon->Get<Image>()) image->sprite = "TechIcons/" + machine->pic;
        Object* rows = card.FindChild("Card/Rows");

        // The speed row is made first and so stands before the capacity row among the children.
        for (const bool isCapacity : {false, true}) {
            // A card without "Card/Rows" takes the rows directly.
            Object& row = Instantiate(techItemPrefab, rows ? rows : &card);
            row.SetLocalScale(1);
            row.SetName(isCapacity ? "Capacity" : "Speed");
            auto& item = row.Require<TechUpgradeItem>();
            item.techID = levels->id;
            // The way back: the row uses it to rebuild the list after a purchase and to find the
            // container for its help arrow.
            item.upgradeController = this;
            item.isCapacity = isCapacity;
            if (item.techImage) item.techImage->sprite = "TechIcons/" + machine->pic;
            if (item.techName) item.techName->text = name;
            // `Draw` works from the level, last level and price copied here, so they must be set
            // before it is called.
            const Step step = NextStep(*levels, isCapacity);
            item.currentLevel = step.level;
            item.maxLevel = step.last;
            item.upgradePriceValue = step.price;
            if (isCapacity) {
                // A saved level that the table does not have leaves the name and value texts as
                // they are in the template.
                if (const auto level = capacities.find(step.level); level != capacities.end()) {
                    if (item.paramName) item.paramName->text = texts.GetText("tech_capacity");
                    // The figure shown is the machine's own capacity plus that of the level: 4 and
                    // 2 show as 6.
                    if (item.paramValue)
                        item.paramValue->text = std::to_string(level->second->capacity + machine->capacity);
                }
            } else if (const auto level = times.find(step.level); level != times.end()) {
                if (item.paramName) item.paramName->text = texts.GetText("tech_speed");
                // `time` counts in hundredths of the unit of `speed_base`, and the whole-number
                // division drops the rest: a base of 30 with a time of -550 gives 30 - 5 = 25.
                if (item.paramValue)
                    item.paramValue->text = Seconds(machine->speed_base + level->second->time / 100);
            }
            item.Draw();
        }
    }
}

// The price of a step stands in the row of the level it starts from. With levels 1 to 5 and a
// saved level of 2, the result is level 2, last 5 and the price in row 2; at level 5 `Offered` is
// false, whatever price that row holds.
TechUpgradeController::Step TechUpgradeController::NextStep(const MetricsTypes::technics& levels,
                                                            bool capacity) {
    DataManager& dictionary = *G::O->Dictionary;
    const auto read = [](const auto& rows, int level) {
        const auto found = rows.find(level);
        // A level without a row costs 0, so `Offered` and not the price tells whether there is a
        // step to buy.
        return Step{
            .level = level, .last = LastLevel(rows), .price = found == rows.end() ? 0 : found->second->price};
    };
    if (capacity)
        return read(ById<DictTypes::Technics_capacity_upgrade>(dictionary), levels.capacity_upgrade);
    return read(ById<DictTypes::Technics_time_upgrade>(dictionary), levels.manufacturing_time_upgrade);
}
