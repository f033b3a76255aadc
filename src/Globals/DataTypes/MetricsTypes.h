#pragma once

#include <string>
#include <vector>

#include "Globals/DataType.h"
#include "Globals/DataVariableInitializer.h"
#include "Globals/RecordType.h"

// The progress database's tables: everything the game remembers between runs.
namespace MetricsTypes {

// One row per game the studio made; the newest has the largest id.
struct games : DataType {
    int game_icon = 0;
    std::string game_name;
    int code_current = 0;
    int code_target = 0;
    int art_current = 0;
    int art_target = 0;
    int bugs_fixed = 0;
    int bugs_found = 0;
    int notes_current = 0;
    int notes_target = 0;
    int status = 0;
    std::string features;
    int genre = 0;
    int platform = 0;
    int model = 0;
    int theme = 0;
    int price = 0;
    int difficulty_factor = 0;
    int game_rating = 0;
    int game_earnings = 0;
    int profit_earned_times = 0;
    int code_server_current = 0;
    int code_server_target = 0;
    int art_3d_current = 0;
    int art_3d_target = 0;
    int script_current = 0;
    int script_target = 0;

    static const RecordType& Record() {
        static const RecordType type =
            RecordType::Of<games>("games", {{"id", &games::id},
                                            {"game_icon", &games::game_icon},
                                            {"game_name", &games::game_name},
                                            {"code_current", &games::code_current},
                                            {"code_target", &games::code_target},
                                            {"art_current", &games::art_current},
                                            {"art_target", &games::art_target},
                                            {"bugs_fixed", &games::bugs_fixed},
                                            {"bugs_found", &games::bugs_found},
                                            {"notes_current", &games::notes_current},
                                            {"notes_target", &games::notes_target},
                                            {"status", &games::status},
                                            {"features", &games::features},
                                            {"genre", &games::genre},
                                            {"platform", &games::platform},
                                            {"model", &games::model},
                                            {"theme", &games::theme},
                                            {"price", &games::price},
                                            {"difficulty_factor", &games::difficulty_factor},
                                            {"game_rating", &games::game_rating},
                                            {"game_earnings", &games::game_earnings},
                                            {"profit_earned_times", &games::profit_earned_times},
                                            {"code_server_current", &games::code_server_current},
                                            {"code_server_target", &games::code_server_target},
                                            {"art_3d_current", &games::art_3d_current},
                                            {"art_3d_target", &games::art_3d_target},
                                            {"script_current", &games::script_current},
                                            {"script_target", &games::script_target}});
        return type;
    }
};

// One row per bought worker desk; the id is the place id of the desk's sign.
struct workers : DataType {
    int worker_dict_id = 0;
    std::string photo;
    int status = 0;
    std::string deadline;
    int food_id = 0;

    static const RecordType& Record() {
        static const RecordType type =
            RecordType::Of<workers>("workers", {{"id", &workers::id},
                                                {"worker_dict_id", &workers::worker_dict_id},
                                                {"photo", &workers::photo},
                                                {"status", &workers::status},
                                                {"deadline", &workers::deadline},
                                                {"food_id", &workers::food_id}});
        return type;
    }
};

// One row per bought room; the id is the room sign's place id.
struct rooms : DataType {
    int building_dict_id = 0;

    static const RecordType& Record() {
        static const RecordType type = RecordType::Of<rooms>(
            "rooms", {{"id", &rooms::id}, {"building_dict_id", &rooms::building_dict_id}});
        return type;
    }
};

// One row per machine; the id is its `Technics` id.
struct technics : DataType {
    int capacity_upgrade = 0;
    int manufacturing_time_upgrade = 0;

    static const RecordType& Record() {
        static const RecordType type = RecordType::Of<technics>(
            "technics", {{"id", &technics::id},
                         {"capacity_upgrade", &technics::capacity_upgrade},
                         {"manufacturing_time_upgrade", &technics::manufacturing_time_upgrade}});
        return type;
    }
};

// Items lying in one slot of a machine; slots 1 to 3 take, slot 4 gives.
struct technics_slots_qnt : DataType {
    int item_id = 0;
    int slot = 0;
    int qnt = 0;

    static const RecordType& Record() {
        static const RecordType type = RecordType::Of<technics_slots_qnt>(
            "technics_slots_qnt", {{"id", &technics_slots_qnt::id},
                                   {"item_id", &technics_slots_qnt::item_id},
                                   {"slot", &technics_slots_qnt::slot},
                                   {"qnt", &technics_slots_qnt::qnt}});
        return type;
    }
};

// Disc print orders of published games, printed in table order.
struct game_cds : DataType {
    int copies_amount = 0;
    int price = 0;
    std::string image;

    static const RecordType& Record() {
        static const RecordType type =
            RecordType::Of<game_cds>("game_cds", {{"id", &game_cds::id},
                                                  {"copies_amount", &game_cds::copies_amount},
                                                  {"price", &game_cds::price},
                                                  {"image", &game_cds::image}});
        return type;
    }
};

// Printed discs waiting on the printer's shelf.
struct game_cds_on_shelf : DataType {
    int position = 0;
    int price = 0;
    std::string image;

    static const RecordType& Record() {
        static const RecordType type = RecordType::Of<game_cds_on_shelf>(
            "game_cds_on_shelf", {{"id", &game_cds_on_shelf::id},
                                  {"position", &game_cds_on_shelf::position},
                                  {"price", &game_cds_on_shelf::price},
                                  {"image", &game_cds_on_shelf::image}});
        return type;
    }
};

// One row per staff kind the player has.
struct staff : DataType {
    int staff_type = 0;
    int capacity_level = 0;
    int speed_level = 0;
    int waiting_time_level = 0;

    static const RecordType& Record() {
        static const RecordType type =
            RecordType::Of<staff>("staff", {{"id", &staff::id},
                                            {"staff_type", &staff::staff_type},
                                            {"capacity_level", &staff::capacity_level},
                                            {"speed_level", &staff::speed_level},
                                            {"waiting_time_level", &staff::waiting_time_level}});
        return type;
    }
};

// Items left on a stand that does not refill; the id is the item's `Foods` id.
struct dispenser_items : DataType {
    int cnt = 0;

    static const RecordType& Record() {
        static const RecordType type = RecordType::Of<dispenser_items>(
            "dispenser_items", {{"id", &dispenser_items::id}, {"cnt", &dispenser_items::cnt}});
        return type;
    }
};

// Price signs that have been partly paid.
struct unfinished_points : DataType {
    int place_id = 0;
    int type = 0;
    int money_spent = 0;

    static const RecordType& Record() {
        static const RecordType type = RecordType::Of<unfinished_points>(
            "unfinished_points", {{"id", &unfinished_points::id},
                                  {"place_id", &unfinished_points::place_id},
                                  {"type", &unfinished_points::type},
                                  {"money_spent", &unfinished_points::money_spent}});
        return type;
    }
};

// A desk's open request, shown as a card; the id is the desk's place id.
struct worker_requests : DataType {
    int worker_id = 0;
    std::string deadline;
    std::string reason;

    static const RecordType& Record() {
        static const RecordType type =
            RecordType::Of<worker_requests>("worker_requests", {{"id", &worker_requests::id},
                                                                {"worker_id", &worker_requests::worker_id},
                                                                {"deadline", &worker_requests::deadline},
                                                                {"reason", &worker_requests::reason}});
        return type;
    }
};

// The tables in declaration order.
std::vector<const RecordType*> Types();
// The saved variables of the `Variables` table, with their defaults at a new start.
std::vector<DataVariableInitializer> SavedVariables();

}  // namespace MetricsTypes
