/*
 * Describes the game-design tables as plain structs, one for each table, with `id` inherited from
 * `DataType`. A struct's static `Record()` ties column names to members and builds that
 * description once, on the first call. `DataManager`'s templates reach it as `T::Record()`, while
 * `Types()` gives the descriptions as a group. The structs hold raw column values: a reference to
 * another row is a plain number, and nothing here resolves or checks it. A new table needs its
 * struct, its `Record()` and an entry in `Types()`.
 */
#pragma once

#include <string>
#include <vector>

#include "Globals/DataType.h"
#include "Globals/RecordType.h"

// The game-design database's tables, which the game only reads.
namespace DictTypes {

// Platforms, and their models, whose `type` is the id of their platform.
struct Platforms : DataType {
    // Refers back into this same table: a model with type 3 belongs to the row whose id is 3.
    int type = 0;
    std::string name;
    int license_price = 0;
    int difficulty_factor = 0;
    std::string pic;
    // This and the next field hold the column's text as it stands; the struct neither splits nor
    // checks it.
    std::string three_star_ganres;
    std::string one_star_ganres;
    int worker_type_needed = 0;
    int disc_price = 0;

    // Returns the same object at each call, so its address can be kept, as `Types()` does. C++
    // guarantees that the first call builds it once, even when threads race for it.
    static const RecordType& Record() {
        // The quoted table name is what `DataManager` puts into its SQL. Renaming the struct is a
        // matter for the compiler, but changing the text points the struct at another table. The
        // same goes for the column names: `Migrate` matches them against the stored columns, so a
        // respelled one counts as new and its old values are not copied.
        static const RecordType type =
            RecordType::Of<Platforms>("Platforms", {{"id", &Platforms::id},
                                                    {"type", &Platforms::type},
                                                    {"name", &Platforms::name},
                                                    {"license_price", &Platforms::license_price},
                                                    {"difficulty_factor", &Platforms::difficulty_factor},
                                                    {"pic", &Platforms::pic},
                                                    {"three_star_ganres", &Platforms::three_star_ganres},
                                                    {"one_star_ganres", &Platforms::one_star_ganres},
                                                    {"worker_type_needed", &Platforms::worker_type_needed},
                                                    {"disc_price", &Platforms::disc_price}});
        return type;
    }
};

// Logos; nothing reads them.
struct Logos : DataType {
    std::string prefab;

    // `id` is listed like the other columns although it is inherited; `Row` selects by it, and
    // `LastID` orders by it.
    static const RecordType& Record() {
        static const RecordType type =
            RecordType::Of<Logos>("Logos", {{"id", &Logos::id}, {"prefab", &Logos::prefab}});
        return type;
    }
};

// Themes, each of one genre.
struct Themes : DataType {
    // The id of a row in `Genres`, held as a plain number; reading a theme does not load its
    // genre.
    int genre_id = 0;
    std::string name;
    int workertime_type_1 = 0;
    int workertime_type_2 = 0;
    std::string one_star_features;
    int key_worker_type = 0;
    int workertime_type_key = 0;
    // A number here, while the `pic` of the other records is a text, so code written for those
    // does not carry over.
    int pic = 0;

    // A member that is not listed here has no tie to a column and would keep its default in the
    // rows read.
    static const RecordType& Record() {
        static const RecordType type =
            RecordType::Of<Themes>("Themes", {{"id", &Themes::id},
                                              {"genre_id", &Themes::genre_id},
                                              {"name", &Themes::name},
                                              {"workertime_type_1", &Themes::workertime_type_1},
                                              {"workertime_type_2", &Themes::workertime_type_2},
                                              {"one_star_features", &Themes::one_star_features},
                                              {"key_worker_type", &Themes::key_worker_type},
                                              {"workertime_type_key", &Themes::workertime_type_key},
                                              {"pic", &Themes::pic}});
        return type;
    }
};

// Machines; 5 is the disc printer.
struct Technics : DataType {
    std::string name;
    std::string pic;
    // An id, unlike `Workers::product`, which is a text.
    int result_product_id = 0;
    int speed_base = 0;
    int capacity = 0;
    // Three separate columns rather than a list, so code that goes over the slots has to name each
    // one.
    int slot1_poduct_id = 0;
    int slot2_poduct_id = 0;
    int slot3_poduct_id = 0;
    // `Rooms` and `Workers` have this pair of columns too. Each struct lists its own, so a change
    // to the spelling here does not reach the others.
    int SotryStage_required = 0;
    int SotryStage_willOpen = 0;

    // The quoted names repeat the spelling of the members, "slot1_poduct_id" included. The
    // compiler checks the member pointers but not the texts.
    static const RecordType& Record() {
        static const RecordType type =
            RecordType::Of<Technics>("Technics", {{"id", &Technics::id},
                                                  {"name", &Technics::name},
                                                  {"pic", &Technics::pic},
                                                  {"result_product_id", &Technics::result_product_id},
                                                  {"speed_base", &Technics::speed_base},
                                                  {"capacity", &Technics::capacity},
                                                  {"slot1_poduct_id", &Technics::slot1_poduct_id},
                                                  {"slot2_poduct_id", &Technics::slot2_poduct_id},
                                                  {"slot3_poduct_id", &Technics::slot3_poduct_id},
                                                  {"SotryStage_required", &Technics::SotryStage_required},
                                                  {"SotryStage_willOpen", &Technics::SotryStage_willOpen}});
        return type;
    }
};

// A machine's capacity ladder; the id is the level.
struct Technics_capacity_upgrade : DataType {
    int capacity = 0;
    int price = 0;

    // As the id is the level, `GetRowData<Technics_capacity_upgrade>(3)` fetches level 3 directly.
    // Asking for a level that the table lacks throws; the form with `rowDataExists` returns null
    // instead, which suits a test for the end of the ladder.
    static const RecordType& Record() {
        static const RecordType type = RecordType::Of<Technics_capacity_upgrade>(
            "Technics_capacity_upgrade", {{"id", &Technics_capacity_upgrade::id},
                                          {"capacity", &Technics_capacity_upgrade::capacity},
                                          {"price", &Technics_capacity_upgrade::price}});
        return type;
    }
};

// A machine's speed ladder; `time` is in hundredths of a second.
struct Technics_time_upgrade : DataType {
    // Whole hundredths keep fractions out of the table: 250 means 2.5 seconds.
    int time = 0;
    int price = 0;

    static const RecordType& Record() {
        static const RecordType type = RecordType::Of<Technics_time_upgrade>(
            "Technics_time_upgrade", {{"id", &Technics_time_upgrade::id},
                                      {"time", &Technics_time_upgrade::time},
                                      {"price", &Technics_time_upgrade::price}});
        return type;
    }
};

// Staff kinds: 1 the player, 2 the courier, 3 the helper.
struct Stuff : DataType {
    // A text, unlike `Platforms::type`, which is an id. The staff kind is told by the row's `id`.
    std::string type;
    std::string pic;
    int price = 0;
    // The three base values have a ladder table each: `Stuff_capacity_upgrade`,
    // `Stuff_speed_upgrade` and `Stuff_waiting_time_upgrade`.
    int base_capacity = 0;
    int base_speed = 0;
    int base_waiting_time = 0;

    static const RecordType& Record() {
        static const RecordType type =
            RecordType::Of<Stuff>("Stuff", {{"id", &Stuff::id},
                                            {"type", &Stuff::type},
                                            {"pic", &Stuff::pic},
                                            {"price", &Stuff::price},
                                            {"base_capacity", &Stuff::base_capacity},
                                            {"base_speed", &Stuff::base_speed},
                                            {"base_waiting_time", &Stuff::base_waiting_time}});
        return type;
    }
};

// The staff's capacity ladder; the id is the level.
struct Stuff_capacity_upgrade : DataType {
    int capacity = 0;
    int price = 0;

    // The members match those of `Technics_capacity_upgrade`, but the table is chosen by the type
    // given to the template. Mixing up the two would compile and read the other ladder.
    static const RecordType& Record() {
        static const RecordType type = RecordType::Of<Stuff_capacity_upgrade>(
            "Stuff_capacity_upgrade", {{"id", &Stuff_capacity_upgrade::id},
                                       {"capacity", &Stuff_capacity_upgrade::capacity},
                                       {"price", &Stuff_capacity_upgrade::price}});
        return type;
    }
};

// The staff's speed ladder; `speed` is in hundredths.
struct Stuff_speed_upgrade : DataType {
    // 150 means 1.5. Divide as floating point, since an integer division by 100 would cut it to 1.
    int speed = 0;
    int price = 0;

    static const RecordType& Record() {
        static const RecordType type = RecordType::Of<Stuff_speed_upgrade>(
            "Stuff_speed_upgrade", {{"id", &Stuff_speed_upgrade::id},
                                    {"speed", &Stuff_speed_upgrade::speed},
                                    {"price", &Stuff_speed_upgrade::price}});
        return type;
    }
};

// The staff's waiting-time ladder; the id is the level.
struct Stuff_waiting_time_upgrade : DataType {
    // Held as the plain number from the column; the hundredths of the speed ladder are not to be
    // assumed here.
    int waiting_time = 0;
    int price = 0;

    static const RecordType& Record() {
        static const RecordType type = RecordType::Of<Stuff_waiting_time_upgrade>(
            "Stuff_waiting_time_upgrade", {{"id", &Stuff_waiting_time_upgrade::id},
                                           {"waiting_time", &Stuff_waiting_time_upgrade::waiting_time},
                                           {"price", &Stuff_waiting_time_upgrade::price}});
        return type;
    }
};

// Game icons.
struct Game_pictures : DataType {
    std::string pic;

    // With `id` and a single text, the row serves as a lookup from number to `pic`.
    static const RecordType& Record() {
        static const RecordType type = RecordType::Of<Game_pictures>(
            "Game_pictures", {{"id", &Game_pictures::id}, {"pic", &Game_pictures::pic}});
        return type;
    }
};

// Rooms for sale; the id is the room sign's place id.
struct Rooms : DataType {
    // Because the id names a place, a row has to bring its own. `AddRows` would give a row with id
    // 0 the next free number, which says nothing about a sign.
    int price = 0;
    std::string pic;
    int SotryStage_required = 0;
    int SotryStage_willOpen = 0;
    std::string name;

    // The description is found by its name, not by its position: `CreateTable` and `FillCaches`
    // search the list for "Rooms".
    static const RecordType& Record() {
        static const RecordType type =
            RecordType::Of<Rooms>("Rooms", {{"id", &Rooms::id},
                                            {"price", &Rooms::price},
                                            {"pic", &Rooms::pic},
                                            {"SotryStage_required", &Rooms::SotryStage_required},
                                            {"SotryStage_willOpen", &Rooms::SotryStage_willOpen},
                                            {"name", &Rooms::name}});
        return type;
    }
};

// Genres.
struct Genres : DataType {
    std::string name;
    int workertime_type_1 = 0;
    int workertime_type_2 = 0;
    // One text column, kept unparsed, as with the star columns of `Platforms` and `Themes`.
    std::string two_star_themes;
    int key_worker_type = 0;
    int workertime_type_key = 0;
    std::string pic;

    // Several columns share their names with `Themes`, yet `pic` is a text here and a number
    // there, so the two records are not interchangeable.
    static const RecordType& Record() {
        static const RecordType type =
            RecordType::Of<Genres>("Genres", {{"id", &Genres::id},
                                              {"name", &Genres::name},
                                              {"workertime_type_1", &Genres::workertime_type_1},
                                              {"workertime_type_2", &Genres::workertime_type_2},
                                              {"two_star_themes", &Genres::two_star_themes},
                                              {"key_worker_type", &Genres::key_worker_type},
                                              {"workertime_type_key", &Genres::workertime_type_key},
                                              {"pic", &Genres::pic}});
        return type;
    }
};

// Hireable workers, by desk place id or worker id.
struct Workers : DataType {
    // The texts in this record are empty when a row is first constructed, and the numbers 0, until
    // a read fills them.
    std::string prefab;
    int price = 0;
    int mission = 0;
    // The role is a number of its own and separate from `id`, which names a desk place or a
    // worker.
    int workers_type = 0;
    std::string avatar;
    std::string avatar_pic;
    int sec_per_work = 0;
    std::string product;
    int SotryStage_required = 0;
    int SotryStage_willOpen = 0;

    static const RecordType& Record() {
        static const RecordType type =
            RecordType::Of<Workers>("Workers", {{"id", &Workers::id},
                                                {"prefab", &Workers::prefab},
                                                {"price", &Workers::price},
                                                {"mission", &Workers::mission},
                                                {"workers_type", &Workers::workers_type},
                                                {"avatar", &Workers::avatar},
                                                {"avatar_pic", &Workers::avatar_pic},
                                                {"sec_per_work", &Workers::sec_per_work},
                                                {"product", &Workers::product},
                                                {"SotryStage_required", &Workers::SotryStage_required},
                                                {"SotryStage_willOpen", &Workers::SotryStage_willOpen}});
        return type;
    }
};

// Worker roles 1 to 7.
struct Worker_types : DataType {
    std::string name;
    std::string pic;

    // Roles run from 1, which fits `DataType`, where an id of 0 means that the row has none yet.
    static const RecordType& Record() {
        static const RecordType type = RecordType::Of<Worker_types>(
            "Worker_types",
            {{"id", &Worker_types::id}, {"name", &Worker_types::name}, {"pic", &Worker_types::pic}});
        return type;
    }
};

// Key features offered by the new-game wizard.
struct Key_features : DataType {
    std::string name;
    int key_worker_type = 0;
    int additional_price = 0;
    // Seven numbered columns, where `Themes` and `Genres` have two and a `workertime_type_key`.
    // They are separate members, so picking one by a number from 1 to 7 takes a switch or a table
    // of member pointers.
    int workertime_type_1 = 0;
    int workertime_type_2 = 0;
    int workertime_type_3 = 0;
    int workertime_type_4 = 0;
    int workertime_type_5 = 0;
    int workertime_type_6 = 0;
    int workertime_type_7 = 0;
    int kind = 0;
    int start_features = 0;

    // The seven numbered entries look alike, and the members are all `int`, so a swapped pair
    // would compile and exchange the values unnoticed.
    static const RecordType& Record() {
        static const RecordType type = RecordType::Of<Key_features>(
            "Key_features", {{"id", &Key_features::id},
                             {"name", &Key_features::name},
                             {"key_worker_type", &Key_features::key_worker_type},
                             {"additional_price", &Key_features::additional_price},
                             {"workertime_type_1", &Key_features::workertime_type_1},
                             {"workertime_type_2", &Key_features::workertime_type_2},
                             {"workertime_type_3", &Key_features::workertime_type_3},
                             {"workertime_type_4", &Key_features::workertime_type_4},
                             {"workertime_type_5", &Key_features::workertime_type_5},
                             {"workertime_type_6", &Key_features::workertime_type_6},
                             {"workertime_type_7", &Key_features::workertime_type_7},
                             {"kind", &Key_features::kind},
                             {"start_features", &Key_features::start_features}});
        return type;
    }
};

// Items that stands, machines and desks deal in; the id is the item id.
struct Foods : DataType {
    std::string prefab;
    std::string name;

    // `GetRowData<Foods>` with an item id gives that item's `prefab` and `name`.
    static const RecordType& Record() {
        static const RecordType type = RecordType::Of<Foods>(
            "Foods", {{"id", &Foods::id}, {"prefab", &Foods::prefab}, {"name", &Foods::name}});
        return type;
    }
};

// The tables in declaration order.
std::vector<const RecordType*> Types();

}  // namespace DictTypes
