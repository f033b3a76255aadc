/*
 * Adds a machine's bought upgrades to its design row to get its capacity and cycle time. The call
 * that first meets a machine saves its level row but uses no capacity bonus and a fixed extra
 * second; later calls read both from the upgrade tables.
 */
#include "Scripts/Gameplay/Supply/MachineLevels.h"

#include <memory>

#include "Globals/DataManager.h"
#include "Globals/DataTypes/DictTypes.h"
#include "Globals/DataTypes/MetricsTypes.h"

MachineLevels MachineLevels::Of(int itemID, DataManager& metrics, DataManager& design) {
    float extraTime = 1;  // seconds, on the very first start
    int capacityBonus = 0;
    bool known = false;
    auto levels = metrics.GetRowData<MetricsTypes::technics>(itemID, known);
    if (!known) {
        levels = std::make_shared<MetricsTypes::technics>();
        levels->id = itemID;
        levels->capacity_upgrade = 1;
        levels->manufacturing_time_upgrade = 1;
        metrics.AddRowData(levels);
    } else {
        // The table holds hundredths of a second: 150 with a speed_base of 4 gives a cycle of 5.5
        // s.
        extraTime =
            static_cast<float>(
                design.GetRowData<DictTypes::Technics_time_upgrade>(levels->manufacturing_time_upgrade)
                    ->time) /
            100;
        capacityBonus =
            design.GetRowData<DictTypes::Technics_capacity_upgrade>(levels->capacity_upgrade)->capacity;
    }
    const auto machine = design.GetRowData<DictTypes::Technics>(itemID);
    return {.capacity = capacityBonus + machine->capacity,
            .speed = extraTime + static_cast<float>(machine->speed_base)};
}
