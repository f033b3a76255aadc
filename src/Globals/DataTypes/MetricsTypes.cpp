#include "Globals/DataTypes/MetricsTypes.h"

namespace MetricsTypes {

std::vector<const RecordType*> Types() {
    return {&games::Record(),
            &workers::Record(),
            &rooms::Record(),
            &technics::Record(),
            &technics_slots_qnt::Record(),
            &game_cds::Record(),
            &game_cds_on_shelf::Record(),
            &staff::Record(),
            &dispenser_items::Record(),
            &unfinished_points::Record(),
            &worker_requests::Record()};
}

std::vector<DataVariableInitializer> SavedVariables() {
    return {
        {"id", 0},          // below 2: not registered at the web service yet
        {"registered", 0},  // Unix time of the registration
        {"level", 1},
        {"username", 0, ""},
        {"studio_name", 0, "Gold Master"},
        {"money", 1700},  // enough for the first desk, and no more
        {"picked_up_items", 0},
        {"free_coins_time", 0, "0"},  // Unix time of the last claim; "0" until the first start stamps it
        {"tutorial_step", 1},
        {"sotry_stage", 0},
        {"toilet1Paper", 0},
        {"toilet2Paper", 0},
        {"toilet_inited", 0},
        {"first_time_pc_repair", 0},
        {"first_time_tomato_juice", 0},
        {"music", 1},
        {"sound", 1},
    };
}

}  // namespace MetricsTypes
