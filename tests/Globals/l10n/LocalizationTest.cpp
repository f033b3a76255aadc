// The texts as the game serves them: the shipped tables in English and Russian, the choice of language,
// the failures, and the labels that fill themselves.

#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Engine/Ui/Text.h"
#include "Globals/DataManager.h"
#include "Globals/Global.h"
#include "Globals/GlobalsFixture.h"
#include "Globals/SqlAccess.h"
#include "Globals/l10n/LocalizationManager.h"
#include "Globals/l10n/Localizator.h"
#include "Globals/l10n/SimpleLocalization.h"
#include "Platform/Sql/SqlConnection.h"

using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

using L = Language;

// The globals object with its text tables: the shipped ones, or a database of the test's own that it
// fills row by row.
class Localization : public GlobalsFixture {
protected:
    // What decides the language in one test. Left alone, it describes an English device with
    // English and Russian supported, no substitutes, and a default used only as the fallback.
    struct Choice {
        Language device = L::English;
        std::vector<Language> supported = {L::English, L::Russian};
        std::vector<LangSubstitute> substitutes;
        bool useDefault = false;
        Language byDefault = L::English;
    };

    // Builds the globals object and points data and manager at its components. A test that calls
    // it repeatedly destroys the previous globals object first.
    LocalizationManager& Start(const Choice& choice, bool shipped = true) {
        // Set before the build, because the manager picks its language from the device.
        devices.language = choice.device;
        world.Build([&] {
            Object& globals = Object::Create("Globals");
            Global& global = globals.Add<Global>();
            SqlAccess& access = globals.Add<SqlAccess>();
            access.fileName = "texts.db";
            // The shipped tables are opened read-only and cached. The test's own database is
            // writable and uncached, so that rows added by Put and changes made by Sql are visible
            // to the next read from the table.
            access.place = shipped ? SqlAccess::Place::Shipped : SqlAccess::Place::Persistent;
            data = &globals.Add<DataManager>();
            data->dataTypesNamespace = "L10nTypes";
            data->isReadOnly = shipped;
            data->enableDataCaching = shipped;
            manager = &globals.Add<LocalizationManager>();
            manager->supportedLanguages = choice.supported;
            manager->invalidLanguages = choice.substitutes;
            manager->useDefaultLanguage = choice.useDefault;
            manager->defaultLanguage = choice.byDefault;
            // Labels reach the manager through the global object, so without this link they would
            // keep their text.
            global.L10n = manager;
        });
        return *manager;
    }
    // An empty, writable database with the usual two languages; only the device language varies.
    LocalizationManager& StartOwn(Language device = L::English) { return Start({.device = device}, false); }

    // Adds one row to the table of T, with texts in the two languages the tests read. The key is
    // used for Generic alone and ignored for other tables.
    template <class T>
    void Put(int id, const std::string& english, const std::string& russian, const std::string& key = "") {
        auto row = std::make_shared<T>();
        row->id = id;
        row->English = english;
        row->Russian = russian;
        // Only Generic has a key field, so the assignment must be dropped at compile time for the
        // other record types.
        if constexpr (std::is_same_v<T, L10nTypes::Generic>) row->key = key;
        data->AddRowData(row);
    }
    // Writes straight to the connection, behind the back of the managers. A text that stays the
    // same after this was kept by the manager, and one that changes was read again.
    void Sql(const std::string& statement) {
        data->Owner().Require<SqlAccess>().Connection().Execute(statement);
    }

    // The message of the failure of `call`, which must fail with `E`.
    template <class E>
    static std::string FailureOf(const std::function<void()>& call) {
        // Only E is caught, so a failure of another type leaves this function and fails the test
        // instead of passing for the expected one.
        try {
            call();
        } catch (const E& error) {
            return error.what();
        }
        // Reached only when the call returned normally. The empty result then differs from the
        // expected message as well.
        ADD_FAILURE() << "Nothing failed";
        return {};
    }

    // Both pointers are set by Start and are no longer valid once the globals object is destroyed,
    // until Start runs again.
    DataManager* data = nullptr;
    LocalizationManager* manager = nullptr;
};

TEST_F(Localization, EveryShippedTableReadsIntoItsRecordColumnForColumn) {
    // The order is part of the check and is not alphabetical throughout: the two Chinese variants
    // and Unknown follow Vietnamese.
    const std::vector<std::string> languages = {"Afrikaans",
                                                "Arabic",
                                                "Basque",
                                                "Belarusian",
                                                "Bulgarian",
                                                "Catalan",
                                                "Chinese",
                                                "Czech",
                                                "Danish",
                                                "Dutch",
                                                "English",
                                                "Estonian",
                                                "Faroese",
                                                "Finnish",
                                                "French",
                                                "German",
                                                "Greek",
                                                "Hebrew",
                                                "Hungarian",
                                                "Icelandic",
                                                "Indonesian",
                                                "Italian",
                                                "Japanese",
                                                "Korean",
                                                "Latvian",
                                                "Lithuanian",
                                                "Norwegian",
                                                "Polish",
                                                "Portuguese",
                                                "Romanian",
                                                "Russian",
                                                "SerboCroatian",
                                                "Slovak",
                                                "Slovenian",
                                                "Spanish",
                                                "Swedish",
                                                "Thai",
                                                "Turkish",
                                                "Ukrainian",
                                                "Vietnamese",
                                                "ChineseSimplified",
                                                "ChineseTraditional",
                                                "Unknown"};
    Start({});
    const std::vector<std::string> tables = {"Generic",          "Disadvantages_list",
                                             "Bad_review_texts", "Good_review_texts",
                                             "Magazines_name",   "Perfect_review_texts",
                                             "Advantages_list",  "Worker_types",
                                             "Game_media",       "Rooms",
                                             "Platforms",        "Ganres_desc",
                                             "Themes_desc",      "Themes",
                                             "Key_features",     "Ganres",
                                             "Technics",         "Food"};
    std::vector<std::string> declaredTables;
    for (const RecordType* type : L10nTypes::Types()) declaredTables.push_back(type->Name());
    // Compares order as well as names, so a record type that is added, removed or moved shows up
    // here.
    EXPECT_THAT(declaredTables, ElementsAreArray(tables));

    // Holds both the record's fields and the stored columns against one expected list, so a
    // mismatch tells which side has drifted.
    for (const RecordType* type : L10nTypes::Types()) {
        std::vector<std::string> expected = {"id"};
        expected.insert(expected.end(), languages.begin(), languages.end());
        // Generic alone carries a further column, placed after all the languages.
        if (type->Name() == "Generic") expected.push_back("key");
        std::vector<std::string> declared;
        for (const auto& field : type->Fields()) declared.push_back(field.name);
        EXPECT_THAT(declared, ElementsAreArray(expected)) << type->Name();

        // Stops the test if the table is absent, since the lookup by name below would throw.
        ASSERT_TRUE(data->Tables().contains(type->Name())) << type->Name();
        std::vector<std::string> stored;
        for (const auto& column : data->Tables().at(type->Name()).columns) stored.push_back(column.name);
        EXPECT_THAT(stored, ElementsAreArray(expected)) << type->Name();
    }
    // Every shipped row has its English and Russian text.
    const auto all = [this]<class T>(T*) {
        for (const auto& row : data->GetTableData<T>()) {
            EXPECT_FALSE(row->English.empty()) << T::Record().Name() << " " << row->id;
            EXPECT_FALSE(row->Russian.empty()) << T::Record().Name() << " " << row->id;
        }
        // The loop above would pass on an empty table without checking anything, so at least one
        // row is required.
        EXPECT_GT(data->GetTableData<T>().size(), 0u) << T::Record().Name();
    };
    // The null pointer only carries the record type for the lambda to deduce; it is not read.
    all(static_cast<L10nTypes::Generic*>(nullptr));
    all(static_cast<L10nTypes::Themes*>(nullptr));
    all(static_cast<L10nTypes::Food*>(nullptr));
    all(static_cast<L10nTypes::Perfect_review_texts*>(nullptr));
}

TEST_F(Localization, TheShippedTextsInEnglishRussianAndTheFallback) {
    struct Case {
        Language device;
        const char* month;
        const char* theme;
        const char* genre;
    };
    // German has a column but is not among the supported languages, and Hindi has no column
    // either. Both end up with the English texts.
    for (const Case& c : {Case{L::English, "January", "Hungry Worm", "Platformer"},
                          Case{L::Russian, "Январь", "Голодный червяк", "Платформер"},
                          Case{L::German, "January", "Hungry Worm", "Platformer"},
                          Case{L::Hindi, "January", "Hungry Worm", "Platformer"}}) {
        LocalizationManager& texts = Start({.device = c.device});
        SCOPED_TRACE(LanguageName(c.device));
        EXPECT_EQ(texts.GetText("month_1"), c.month);
        EXPECT_EQ(texts.GetText<L10nTypes::Themes>(3), c.theme);
        // The same id in another table is another text, not the one just kept.
        EXPECT_EQ(texts.GetText<L10nTypes::Ganres>(3), c.genre);
        // Asked for again after the genre with the same id, to show that neither kept text has
        // replaced the other.
        EXPECT_EQ(texts.GetText<L10nTypes::Themes>(3), c.theme);
        // Counts the rows by key prefix, so a missing or surplus month is noticed even though only
        // the first is read as text.
        const int months = static_cast<int>(
            std::ranges::count_if(data->GetTableData<L10nTypes::Generic>(),
                                  [](const auto& row) { return row->key.starts_with("month_"); }));
        EXPECT_EQ(months, 12);
        // Each pass needs a globals object of its own, and this one has to be gone before the next
        // Start builds another.
        manager->Owner().DestroyNow();
    }
}

TEST_F(Localization, TheLanguageIsTheDevicesAfterOneSubstituteWhenSupported) {
    // A substitute gives the device language to match, then the language to use in its place.
    const LangSubstitute ukrainian{"Ukrainian", L::Ukrainian, L::Russian};
    const LangSubstitute toBelarusian{"Ukrainian", L::Ukrainian, L::Belarusian};
    struct Case {
        Choice choice;
        Language chosen;
    };
    // Covers the steps in order: a forced default, one substitution, the check against the
    // supported languages, and the default as fallback. With no supported languages, a German
    // device and a Russian default give Russian.
    const std::vector<Case> cases = {
        {{.device = L::Russian}, L::Russian},
        {{.device = L::Ukrainian, .substitutes = {ukrainian}}, L::Russian},
        {{.device = L::Ukrainian}, L::English},
        {{.device = L::German, .substitutes = {ukrainian}}, L::English},
        // A substitute whose language has no texts falls back, and the next one is not tried.
        {{.device = L::Ukrainian, .substitutes = {toBelarusian, ukrainian}}, L::English},
        {{.device = L::Ukrainian,
          .supported = {L::English, L::Belarusian},
          .substitutes = {toBelarusian, ukrainian}},
         L::Belarusian},
        // The default wins outright, supported or not.
        {{.device = L::Russian, .useDefault = true, .byDefault = L::French}, L::French},
        {{.device = L::German, .supported = {}, .byDefault = L::Russian}, L::Russian},
        {{.device = L::English, .supported = {}}, L::English},
    };
    for (const Case& c : cases) {
        LocalizationManager& texts = Start(c.choice);
        EXPECT_EQ(texts.lang(), c.chosen)
            << LanguageName(c.choice.device) << " to " << LanguageName(c.chosen);
        // Keeps the name of the device language as it was before substitution. A Ukrainian device
        // served in Russian reports Ukrainian here and Russian as the localization language.
        EXPECT_EQ(texts.systemLanguage, LanguageName(c.choice.device));
        EXPECT_EQ(texts.localizationLanguage, LanguageName(c.chosen));
        manager->Owner().DestroyNow();
    }
}

TEST_F(Localization, ALanguageWithoutItsColumnFailsWithTheTableNamed) {
    // Hindi is declared supported, so it is chosen although no table has a column for it. The
    // failure comes only when a text is asked for.
    LocalizationManager& texts = Start({.device = L::Hindi, .supported = {L::Hindi}, .byDefault = L::Hindi});
    ASSERT_EQ(texts.lang(), L::Hindi);
    EXPECT_EQ(FailureOf<LocalizationManagerException>([&] { texts.GetText("month_1"); }),
              "No localization for Hindi in Generic!");
    EXPECT_EQ(FailureOf<LocalizationManagerException>([&] { texts.GetText<L10nTypes::Themes>(3); }),
              "No localization for Hindi in Themes!");
    EXPECT_EQ(FailureOf<LocalizationManagerException>([&] { texts.GetText(1); }),
              "No localization for Hindi in Generic!");
    // Starts as true, so that the false below must have been written by the call.
    bool isExist = true;
    // The form with a flag reports a missing language column through the flag and an empty text,
    // where the other forms throw.
    EXPECT_EQ(texts.GetText<L10nTypes::Food>(1, isExist), "");
    EXPECT_FALSE(isExist);
    // A missing row is the table's own failure, in both forms.
    EXPECT_EQ(FailureOf<DataManagerException>([&] { texts.GetText<L10nTypes::Food>(999, isExist); }),
              "No row with ID 999 in table Food");
}

TEST_F(Localization, AMissingRowOrKeyFailsEveryTime) {
    LocalizationManager& texts = StartOwn();
    Put<L10nTypes::Generic>(1, "Play", "Играть", "play");
    // Play is the English text and play is the key. Keys are matched exactly, letter case
    // included.
    EXPECT_EQ(FailureOf<LocalizationManagerException>([&] { texts.GetText("Play"); }),
              "No Generic row with key 'Play'!");
    EXPECT_EQ(FailureOf<LocalizationManagerException>([&] { texts.GetText("store"); }),
              "No Generic row with key 'store'!");
    // A failed key is not kept: once the row is there, it is found.
    Put<L10nTypes::Generic>(2, "Store", "Магазин", "store");
    EXPECT_EQ(texts.GetText("store"), "Store");
    // By id, the missing row is reported by the data manager with its own exception type, unlike a
    // missing key.
    EXPECT_EQ(FailureOf<DataManagerException>([&] { texts.GetText<L10nTypes::Rooms>(4); }),
              "No row with ID 4 in table Rooms");
    // Starts as false this time, so the call has to set it to true.
    bool isExist = false;
    EXPECT_EQ(texts.GetText<L10nTypes::Generic>(2, isExist), "Store");
    EXPECT_TRUE(isExist);
}

TEST_F(Localization, EachTextIsReadOnceAndTheFirstOfEqualKeysWins) {
    LocalizationManager& texts = StartOwn(L::Russian);
    ASSERT_EQ(texts.lang(), L::Russian);
    Put<L10nTypes::Generic>(1, "Play", "Играть", "play");
    // Has the same key as the row before it, and the lookup must go on returning the text of row
    // 1.
    Put<L10nTypes::Generic>(2, "Start", "Начать", "play");
    Put<L10nTypes::Generic>(3, "Hint", "", "hint");  // no Russian text yet
    // Shares id 3 with the genre below, so a text kept by id alone would be returned for the wrong
    // table.
    Put<L10nTypes::Themes>(3, "Pirates", "Пираты");
    Put<L10nTypes::Ganres>(3, "Arcade", "Аркада");
    EXPECT_EQ(texts.GetText("play"), "Играть");
    EXPECT_EQ(texts.GetText<L10nTypes::Themes>(3), "Пираты");
    EXPECT_EQ(texts.GetText<L10nTypes::Ganres>(3), "Аркада");
    EXPECT_EQ(texts.GetText("hint"), "");

    // Changes every row, so an answer that still shows the old text cannot have come from the
    // table.
    Sql("UPDATE Generic SET Russian = 'Другое'");
    Sql("UPDATE Themes SET Russian = 'Другое'");
    EXPECT_EQ(texts.GetText("play"), "Играть");
    EXPECT_EQ(texts.GetText(1), "Другое");  // by id it was not asked for yet
    EXPECT_EQ(texts.GetText<L10nTypes::Themes>(3), "Пираты");
    EXPECT_EQ(texts.GetText<L10nTypes::Ganres>(3), "Аркада");
    EXPECT_EQ(texts.GetText("hint"), "");  // an absent text is kept absent
}

TEST_F(Localization, WholeTablesRandomRowsAndArrays) {
    LocalizationManager& texts = StartOwn();
    const std::vector<std::string> lines = {"Short", "Buggy", "Ugly"};
    // Rows are added with ids 3, 2, 1, yet the whole table is expected as 1, 2, 3: the order
    // follows the id and not the insertion.
    for (int id = 3; id >= 1; --id) Put<L10nTypes::Disadvantages_list>(id, lines[id - 1], lines[id - 1]);
    EXPECT_THAT(texts.GetTextAll<L10nTypes::Disadvantages_list>(), ElementsAreArray(lines));
    EXPECT_EQ(texts.GetRowsNumber<L10nTypes::Disadvantages_list>(), 3);
    // A table without rows counts as 0 and is not a failure.
    EXPECT_EQ(texts.GetRowsNumber<L10nTypes::Advantages_list>(), 0);

    std::set<std::string> drawn;
    // With even odds, 60 draws miss one of three rows about once in ten billion runs, so all three
    // are expected to turn up.
    for (int i = 0; i < 60; ++i) drawn.insert(texts.GetText<L10nTypes::Disadvantages_list>());
    EXPECT_EQ(drawn, std::set<std::string>(lines.begin(), lines.end()));
    // Not kept: a changed row is drawn as it now is.
    Sql("UPDATE Disadvantages_list SET English = 'Dull'");
    // All three rows now hold the same text, which gives the random draw a single possible answer.
    EXPECT_EQ(texts.GetText<L10nTypes::Disadvantages_list>(), "Dull");

    // The array is stored as JSON inside the text column. Its number comes back as the string 3.
    Put<L10nTypes::Generic>(1, R"(["Mon", "Tue", 3])", "[]", "days");
    Put<L10nTypes::Generic>(2, "Monday", "", "day");
    EXPECT_THAT(texts.GetText("days", true), ElementsAre("Mon", "Tue", "3"));
    EXPECT_THAT(texts.GetText(1, true), ElementsAre("Mon", "Tue", "3"));
    // The row exists, but its text is not a JSON array, so the failure concerns the conversion and
    // not the key.
    EXPECT_EQ(FailureOf<LocalizationManagerException>([&] { texts.GetText("day", true); }),
              "Failed to generate an array of strings.");
}

TEST_F(Localization, LabelsFillThemselvesAtStart) {
    Start({.device = L::Russian});
    Text* title = nullptr;
    Text* missing = nullptr;
    Text* caps = nullptr;
    Localizator* localizator = nullptr;
    world.Build([&] {
        Object& root = Object::Create("Window");
        Object& titleObject = root.AddChild("Title");
        title = &titleObject.Add<Text>();
        localizator = &titleObject.Add<Localizator>();
        // Set during the build, before the first frame, because the label reads its key when it
        // starts.
        localizator->genericTextID = "month_1";
        Object& missingObject = root.AddChild("Missing");
        missing = &missingObject.Add<Text>(Text::Options{.text = "as it was"});
        missingObject.Add<Localizator>().genericTextID = "no_such_key";
        // This object has no Text to fill. Its key is missing too, yet it must not add a second
        // warning to the one counted below.
        root.AddChild("NoLabel").Add<Localizator>().genericTextID = "no_such_key";
        Object& capsObject = root.AddChild("Caps");
        caps = &capsObject.Add<Text>();
        SimpleLocalization& simple = capsObject.Add<SimpleLocalization>();
        simple.GenericKey = "month_2";
        simple.prefix = "« ";
        simple.postfix = " »";
        // Capitals have to work beyond ASCII, as the Russian month name shows in the result.
        simple.doCaps = true;
    });
    // One frame is enough for the labels to start and fill themselves.
    Play(1);
    EXPECT_EQ(title->text, "Январь");
    EXPECT_EQ(caps->text, "« ФЕВРАЛЬ »");
    // A missing key leaves the text set at creation in place instead of blanking the label.
    EXPECT_EQ(missing->text, "as it was");
    EXPECT_TRUE(
        Logged("Localizator of 'Missing': No localized text for key 'no_such_key'", Log::Level::Warning));
    EXPECT_EQ(LinesWith("No localized text").size(), 1u);

    localizator->genericTextID = "month_3";
    // The automatic filling at start is over, so a new key needs an explicit call to take effect.
    localizator->Localize();
    EXPECT_EQ(title->text, "Март");
    // Without a manager a label is left alone.
    G::O->L10n = nullptr;
    // The key is a valid one, so the unchanged March text is due to the absent manager and not to
    // a missing row.
    localizator->genericTextID = "month_4";
    localizator->Localize();
    EXPECT_EQ(title->text, "Март");
}

TEST_F(Localization, ASimpleLabelWithAMissingKeyIsAnError) {
    Start({});
    world.Build([&] {
        Object& label = Object::Create("Label");
        label.Add<Text>();
        // The same missing key gives only a warning with Localizator, whereas here the exception
        // from GetText ends up in the log as an error.
        label.Add<SimpleLocalization>().GenericKey = "no_such_key";
    });
    Play(1);
    const std::vector<std::string> errors = TakeErrors();
    // Stops here on any other count, as front needs at least one element.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors.front(), testing::HasSubstr("No Generic row with key 'no_such_key'!"));
}

}  // namespace
