// Rules that the design rows must keep, or a player is stuck for good. Each rule is a query for the
// rows that break it.

#include <gmock/gmock.h>

#include "Content/Data/ShippedRows.h"

namespace {

// A rule holds when its query finds no row. Rules about something that must exist turn this round:
// they select a fixed text such as 'no such game' when the search for it comes back empty.
struct Rule {
    const char* says;
    const char* offenders;
};

// `main.` marks design tables whose names the text database uses too. In `work`, json_each numbers
// the array from 0, so `key + 2` gives back the worker type of the column: points in
// workertime_type_5 sit at key 3 and become type 5. In `suits`, the LEFT JOIN keeps a feature id
// that has no row, with a NULL `kind`, so that a rule can report it. `signs` puts desks and rooms
// in one list: `needs` is the stage that offers a sign, `opens` the stage it leads to.
constexpr const char* views = R"(
    CREATE TEMP VIEW desks AS SELECT * FROM Workers WHERE id != 8;
    CREATE TEMP VIEW signs AS
        SELECT 'desk ' || id AS name, price, SotryStage_required AS needs, SotryStage_willOpen AS opens FROM desks
        UNION ALL SELECT 'room ' || id, price, SotryStage_required, SotryStage_willOpen FROM main.Rooms;
    CREATE TEMP VIEW subjects AS
        SELECT name, workertime_type_2 AS art, key_worker_type AS type, workertime_type_key AS points FROM Genres
        UNION ALL SELECT name, workertime_type_2, key_worker_type, workertime_type_key FROM main.Themes;
    CREATE TEMP VIEW work AS
        SELECT f.*, key + 2 AS type FROM main.Key_features f,
            json_each(json_array(workertime_type_2, workertime_type_3, workertime_type_4, workertime_type_5,
                                 workertime_type_6, workertime_type_7)) WHERE value > 0;
    CREATE TEMP VIEW suits AS
        SELECT t.id AS theme, value AS feature, kind, start_features, f.key_worker_type AS needs
        FROM main.Themes t, json_each(list(one_star_features)) LEFT JOIN main.Key_features f ON f.id = value;
    CREATE TEMP VIEW best AS
        SELECT p.id AS platform, value AS genre FROM main.Platforms p, json_each(list(three_star_ganres));
)";

// The views go in front of every query because each `QueryShipped` call has its own connection,
// and temporary views vanish with it. Creating them yields no rows, so only the offenders come
// back. A broken rule doesn't stop the ones after it.
void Check(std::initializer_list<Rule> rules) {
    for (const Rule& rule : rules) {
        EXPECT_THAT(QueryShipped(std::string(views) + rule.offenders), testing::IsEmpty()) << rule.says;
    }
}

// Points for a worker type that can't be hired by then would leave a game unfinished, so these
// rules tie the points of genres, themes and features to the desks that are for sale.
TEST(DesignRows, EveryGameThatTheWizardAllowsCanBeFinished) {
    // UNION and EXCEPT are worked off from left to right: the rule on hiring gathers all needed
    // types, then takes away 0, which asks for nobody, and the types that some worker has. In the
    // platform rule, `column1` is a platform id and `column2` the number of models it must have,
    // so (10, 0) means that platform 10 exists without any. The icon rule finds a gap by comparing
    // the highest id with the count: 1, 2, 4 gives 4 against 3.
    Check({
        {"art points ask for the artist", "SELECT name FROM subjects WHERE art > 0 AND type < 2"},
        {"key points go to a type that has a target",
         "SELECT name FROM subjects WHERE points > 0 AND type NOT IN (3, 4, 6, 7)"},
        {"the artist comes before every higher type",
         "SELECT id FROM desks WHERE workers_type > 2 AND SotryStage_required < "
         "(SELECT SotryStage_willOpen FROM desks WHERE id = 2)"},
        {"a feature gives work only to the coder and to its key type",
         "SELECT name FROM work WHERE type != key_worker_type"},
        {"a start feature needs nothing",
         "SELECT name FROM main.Key_features WHERE start_features AND key_worker_type + additional_price > "
         "0"},
        {"every game has at least two points that make discs",
         "SELECT t.name FROM main.Themes t JOIN Genres g ON g.id = genre_id WHERE "
         "t.workertime_type_1 + t.workertime_type_2 + g.workertime_type_1 + g.workertime_type_2 < 2"},
        {"every genre has four themes",
         "SELECT name FROM Genres g WHERE (SELECT count(*) FROM main.Themes WHERE genre_id = g.id) < 4"},
        {"every needed type can be hired",
         "SELECT type FROM subjects UNION SELECT key_worker_type FROM main.Key_features "
         "UNION SELECT worker_type_needed FROM main.Platforms "
         "EXCEPT SELECT 0 EXCEPT SELECT workers_type FROM Workers"},
        {"platforms 1 and 2 fill the three model buttons; 10 and 13 have no models",
         "SELECT column1 FROM (VALUES (1, 3), (2, 3), (10, 0), (13, 0)) "
         "WHERE column2 != (SELECT count(*) FROM main.Platforms WHERE type = column1) "
         "OR column1 NOT IN (SELECT id FROM main.Platforms)"},
        {"a model shows the disc price that its platform pays",
         "SELECT m.name FROM main.Platforms m JOIN main.Platforms p ON p.id = m.type "
         "WHERE m.disc_price != p.disc_price"},
        {"the icons are numbered without a gap",
         "SELECT max(id) FROM Game_pictures HAVING max(id) != count(*) OR count(*) < 40"},
        {"a theme's picture exists", "SELECT pic FROM main.Themes EXCEPT SELECT id FROM Game_pictures"},
    });
}

// With novelty, a suiting platform and two features give 4 + 3 + 2 * 2 = 11, which is above 9,
// while one feature gives only 9; hence the `>= 2` for the lone coder. Without novelty it takes
// four features, 3 + 4 * 2 = 11, as three again stop at 9. Two features of the same `kind` above 0
// push each other out, so a theme may name only one of them; kind 0 may repeat.
TEST(DesignRows, ChoicesDecideTheRating) {
    // The score is 3 for the platform, 2 for each suiting feature and 4 for novelty; above 9 both
    // critics give 10, and otherwise they stray from it by 1 at most.
    Check({
        {"a lone coder without coins can earn a 10",
         "WITH free AS (SELECT * FROM main.Platforms WHERE license_price = 0 AND worker_type_needed <= 1) "
         "SELECT 'no such game' WHERE NOT EXISTS (SELECT 1 FROM free p JOIN free m ON m.type = p.id "
         "JOIN best ON platform = p.id JOIN Genres g ON g.id = genre JOIN main.Themes t ON genre_id = g.id "
         "WHERE g.key_worker_type <= 1 AND t.key_worker_type <= 1 AND "
         "(SELECT count(*) FROM suits WHERE theme = t.id AND needs <= 1) >= 2)"},
        {"every genre has a platform that it suits best",
         "SELECT id FROM Genres EXCEPT SELECT genre FROM best"},
        {"every theme can earn a 10 without novelty",
         "SELECT id FROM main.Themes EXCEPT SELECT theme FROM suits GROUP BY theme HAVING count(*) >= 4"},
        {"a theme's features exist and do not push each other out",
         "SELECT theme FROM suits GROUP BY theme, kind HAVING kind IS NULL OR (kind > 0 AND count(*) > 1)"},
        {"a careless repeat gets nothing for its features", "SELECT theme FROM suits WHERE start_features"},
        {"a careless repeat gets at most 3 for its platform",
         "SELECT genre FROM best JOIN main.Platforms p ON p.id = platform, json_each(list(one_star_ganres)) "
         "WHERE value = genre"},
    });
}

// The chain rule works step by step: each sign past the start needs another sign that is offered
// at an earlier stage and leads at least to its own. So every sign can be traced back to desk 1,
// the only one offered at stage 0.
TEST(DesignRows, TheStudioCanBeBuiltToTheEnd) {
    // `(needs = 0) != (name = 'desk 1')` catches both another sign at stage 0 and a desk 1 that
    // comes later. `||` binds tighter than `!=`, so row 3 must have the avatar
    // 'Characters/Worker3'. The price limit looks only at platforms whose worker type has a desk
    // by then: if the best of them pays 20 for a disc, a sign may cost up to 65 * 20 = 1300.
    Check({
        {"rows 1 to 8 stand for their own type",
         "SELECT id FROM Workers WHERE id <= 8 AND workers_type != id"},
        {"a desk makes what its type is asked for",
         "SELECT id FROM desks WHERE (workers_type, product) NOT IN (VALUES (1, 'code'), (2, 'art'), "
         "(3, 'Art3d'), (4, 'CodeServer'), (5, 'test'), (6, 'script'), (7, 'note'))"},
        {"a step of work fits between two needs",
         "SELECT id FROM desks WHERE sec_per_work NOT BETWEEN 2 AND 29"},
        {"every worker has a figure", "SELECT id FROM Workers WHERE avatar != 'Characters/Worker' || id"},
        {"desk 1 alone is offered at the start, within the starting money",
         "SELECT name FROM signs WHERE (needs = 0) != (name = 'desk 1') OR (needs = 0 AND price > 1700)"},
        {"desk 2 is offered once desk 1 is bought",
         "SELECT name FROM signs WHERE name = 'desk 2' AND needs > (SELECT opens FROM signs WHERE name = "
         "'desk 1')"},
        {"the chain of stages has no gap",
         "SELECT name FROM signs s WHERE needs > 0 AND NOT EXISTS "
         "(SELECT 1 FROM signs WHERE needs < s.needs AND opens >= s.needs)"},
        {"the wing is built before its desks are offered",
         "SELECT id FROM desks WHERE id NOT IN (1, 2, 5, 6, 7) AND SotryStage_required < "
         "(SELECT opens FROM signs WHERE name = 'room 4')"},
        {"no sign costs more than 65 discs of the best platform open by then",
         "SELECT name FROM signs WHERE needs > 0 AND price > 65 * (SELECT max(disc_price) FROM "
         "main.Platforms "
         "WHERE worker_type_needed = 0 OR worker_type_needed IN "
         "(SELECT workers_type FROM desks WHERE SotryStage_willOpen <= needs))"},
        {"the tutorial asks only for what the player can pay",
         "SELECT 'helper' FROM Stuff WHERE id = 3 AND price > 300 "
         "UNION SELECT 'speed' FROM Stuff_speed_upgrade WHERE id = 2 AND price > 50 "
         "UNION SELECT 'printer' FROM Technics_time_upgrade WHERE id = 1 AND price > 100"},
    });
}

TEST(DesignRows, UpgradesStayWithinWhatTheOfficeHolds) {
    for (const std::string ladder :
         {"Technics_time", "Technics_capacity", "Stuff_speed", "Stuff_waiting_time", "Stuff_capacity"}) {
        // The query gives a single truth value. Levels 1, 2, 4 have a maximum of 4 but a count of
        // 3, which gives "0"; an empty table gives "NULL", so it fails as well.
        EXPECT_THAT(QueryShipped("SELECT min(id) = 1 AND max(id) = count(*) FROM " + ladder + "_upgrade"),
                    testing::ElementsAre("1"))
            << ladder << " has a gap";
    }
    // Tables joined without a condition pair each machine or staff row with each level, so the
    // limits hold for every combination. Times are in hundredths of a second: `speed_base` 3 with
    // an upgrade time of 100 makes 400, the least allowed for the printer, id 5. A capacity level
    // opens after every five levels of both other staff ladders, so level 3 needs 5 * (3 - 1) = 10
    // of each.
    Check({
        {"level 1 is what a machine assumes before it has a saved row",
         "SELECT time FROM Technics_time_upgrade WHERE id = 1 AND time != 100 "
         "UNION SELECT capacity FROM Technics_capacity_upgrade WHERE id = 1 AND capacity != 0"},
        {"slots and the shelf have 12 places",
         "SELECT name FROM main.Technics m, Technics_capacity_upgrade u WHERE m.capacity + u.capacity > 12"},
        {"a machine takes a second at least, and the printer four",
         "SELECT name FROM main.Technics m, Technics_time_upgrade "
         "WHERE speed_base * 100 + time < iif(m.id = 5, 400, 100)"},
        {"machines deal in items that exist",
         "SELECT value FROM main.Technics, json_each(json_array(result_product_id, slot1_poduct_id, "
         "slot2_poduct_id, slot3_poduct_id)) WHERE value != 0 EXCEPT SELECT id FROM Foods"},
        {"every wish is made by a machine",
         "VALUES (1), (2), (8), (11) EXCEPT SELECT result_product_id FROM main.Technics"},
        {"waiting always takes some time",
         "SELECT type FROM Stuff, Stuff_waiting_time_upgrade WHERE base_waiting_time + waiting_time <= 0"},
        {"every capacity level can be reached",
         "SELECT id FROM Stuff_capacity_upgrade WHERE 5 * (id - 1) > "
         "min((SELECT max(id) FROM Stuff_speed_upgrade), (SELECT max(id) FROM Stuff_waiting_time_upgrade))"},
        {"the staff ladders end together on a whole tier, so the top of a card reads as its top",
         "SELECT 5 * max(id) AS top FROM Stuff_capacity_upgrade "
         "HAVING top != (SELECT max(id) FROM Stuff_speed_upgrade) "
         "OR top != (SELECT max(id) FROM Stuff_waiting_time_upgrade)"},
    });
}

}  // namespace
