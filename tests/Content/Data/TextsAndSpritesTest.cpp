/*
 * Checks the baked texts and the sprite atlas against the design rows that use them. Most checks
 * are queries for offending rows that must come back empty; the atlas check instead collects the
 * picture names that rows build and looks each one up.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "Content/Data/ShippedRows.h"
#include "bake/Common/Files.h"

namespace {

using testing::IsEmpty;

TEST(ShippedTexts, EveryDesignRowHasItsTexts) {
    // Each pair is a design table and the text table that must have all its ids. The names are
    // spelled as in the databases.
    const std::pair<const char*, const char*> tables[] = {
        {"Platforms", "Platforms"},       {"Genres", "Ganres"},
        {"Genres", "Ganres_desc"},        {"Themes", "Themes"},
        {"Themes", "Themes_desc"},        {"Key_features", "Key_features"},
        {"Worker_types", "Worker_types"}, {"Rooms", "Rooms"},
        {"Technics", "Technics"},         {"Foods", "Food"}};
    for (const auto& [design, text] : tables) {
        EXPECT_THAT(
            QueryShipped(fmt::format("SELECT id FROM main.{} EXCEPT SELECT id FROM texts.{}", design, text)),
            IsEmpty())
            << text;
    }
}

TEST(ShippedTexts, BothLanguagesAreFilledAndCarryTheSameMarks) {
    const auto tables = QueryShipped("SELECT name FROM texts.sqlite_master WHERE name != '_db_info'");
    // The fixed count also keeps the loop below from passing because it had no tables to go
    // through.
    EXPECT_EQ(tables.size(), 18u);
    for (const std::string& table : tables) {
        // A text that is missing altogether counts as NULL, which differs from every number.
        for (const char* mark : {"@game_name", "@studio_name", "<", "{"}) {
            // Removing a mark shortens a text by the mark's length each time it occurs, so equal
            // differences mean equal counts: two "{" make 2, one "@game_name" makes 10.
            EXPECT_THAT(
                QueryShipped(fmt::format("SELECT English FROM texts.{0} WHERE length(English) - "
                                         "length(replace(English, '{1}', '')) "
                                         "IS NOT length(Russian) - length(replace(Russian, '{1}', ''))",
                                         table, mark)),
                IsEmpty())
                << table << " differs in " << mark;
        }
    }
}

TEST(ShippedTexts, DescriptionsCloseTheirHighlights) {
    // An '@' opens a highlight and another closes it, so an odd count leaves one open. A
    // description must have one to three highlights; none at all fails too.
    EXPECT_THAT(
        QueryShipped(
            "SELECT value FROM (SELECT * FROM texts.Ganres_desc UNION ALL SELECT * FROM texts.Themes_desc), "
            "json_each(json_array(English, Russian)) "
            "WHERE length(value) - length(replace(value, '@', '')) NOT IN (2, 4, 6)"),
        IsEmpty());
}

TEST(ShippedSprites, EveryPictureThatARowNamesIsInTheAtlas) {
    const auto atlas = nlohmann::json::parse(ReadFile(BAKED_DATA "/sprites.json"));
    // 'tutorial_step' has 13 characters, so `substr(key, 14)` leaves the number: 'tutorial_step3'
    // asks for 'Tutorial/Step3'. A row without a picture comes back as "NULL" and fails the
    // lookup.
    const auto names = QueryShipped(R"(
        SELECT 'DevIcons/' || pic FROM main.Platforms
        UNION SELECT 'GameIcons/' || pic FROM Game_pictures
        UNION SELECT 'GameIcons/' || pic FROM Genres
        UNION SELECT 'Features/' || id FROM main.Key_features
        UNION SELECT 'Workers/' || avatar_pic FROM Workers
        UNION SELECT 'Workers/' || pic FROM main.Worker_types
        UNION SELECT 'Workers/' || pic FROM Stuff
        UNION SELECT 'TechIcons/' || pic FROM main.Technics
        UNION SELECT 'RoomIcons/' || pic FROM main.Rooms
        UNION SELECT 'Food/' || prefab FROM Foods
        UNION SELECT 'ReporterIcons/' || m.id || '-' || value FROM texts.Game_media m, json_each('[1, 2, 3]')
        UNION SELECT 'Tutorial/Step' || substr(key, 14) FROM texts.Generic WHERE key GLOB 'tutorial_step[0-9]*')");
    for (const std::string& name : names) EXPECT_TRUE(atlas.contains(name)) << name;
}

}  // namespace
