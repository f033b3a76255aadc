// The boot scene adopts the save of an older release once, and always goes on to "Main".

#include <filesystem>

#include "Engine/Scene/SceneManager.h"
#include "Globals/DatabaseFixture.h"
#include "Globals/DatabaseImporter.h"
#include "Platform/Files.h"

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace {

// Gives each test its own save folder, application folder and folder of other applications, and
// runs the real change from "Boot" to "Main" over them.
class Adoption : public DatabaseTest {
protected:
    Adoption() {
        RegisterScene("Main", [] { Object::Create("Globals"); });
        RegisterScene("Boot", [this] {
            // The folder is set while the scene is being built, before the steps in which the
            // importer does its work.
            Object::Create("Boot").Add<DatabaseImporter>().otherApplicationsFolder = other.Path();
        });
        devices.assetFolder = application.Path();
    }

    // The three places, in the order in which they are searched.
    std::string Source(int place) const {
        const std::string package = devices.settings["legacyPackage"].AsText();
        switch (place) {
            case 0: return devices.folder / "data.db";
            case 1: return application / "data.db";
            default: return other.Path() + "/" + package + "/app_data/data.db";
        }
    }

    void Put(int place) {
        fs::create_directories(fs::path(Source(place)).parent_path());
        // The text carries the number of its place, so a test can tell from the save which source
        // was copied.
        WriteFile(Source(place), "save " + std::to_string(place));
    }

    void Boot() {
        SceneManager::Current().Load("Boot");
        // Two steps are enough for both changes of scene, into "Boot" and on to "Main". The check
        // that follows makes every test confirm that the game goes on, also when the copy fails.
        world->Step(0.02f);
        world->Step(0.02f);
        EXPECT_EQ(SceneManager::Current().ActiveScene(), "Main");
    }

    std::string Save() const { return devices.folder / "metrics.bytes"; }

    TemporaryFolder application;
    TemporaryFolder other;
};

TEST_F(Adoption, OnlyTheFirstSourceFoundBecomesTheSave) {
    Put(1);
    Put(2);
    Boot();
    EXPECT_EQ(ReadFile(Save()), "save 1");
    EXPECT_THAT(log, Contains("PATH: " + devices.folder.Path() + "/; OTHER:" + application.Path()));
    EXPECT_THAT(log, Contains("metrics.bytes NOT FOUND"));
    EXPECT_THAT(log, Contains("data.db NOT FOUND"));
    EXPECT_THAT(log, Contains(Source(1) + " FOUND"));
    // The later source is looked for and logged as well, but it is neither copied nor changed.
    EXPECT_THAT(log, Contains(Source(2) + " FOUND"));
    EXPECT_EQ(ReadFile(Source(2)), "save 2");
}

TEST_F(Adoption, AnExistingSaveIsNeverTouched) {
    WriteFile(Save(), "mine");
    // All three places are filled, so a save that is already there wins over each of them.
    for (const int place : {0, 1, 2}) Put(place);
    Boot();
    EXPECT_EQ(ReadFile(Save()), "mine");
    EXPECT_THAT(log, Contains("metrics.bytes FOUND"));
    EXPECT_THAT(log, Contains("data.db FOUND"));
}

TEST_F(Adoption, WithoutAnySourceTheGameStartsAfresh) {
    Boot();
    EXPECT_FALSE(FileExists(Save()));
    EXPECT_THAT(log, Contains(Source(2) + " NOT FOUND"));
}

TEST_F(Adoption, ACopyThatFailsLeavesNoSaveBehind) {
    // Found, but it cannot be read.
    fs::create_directories(Source(0));
    Boot();
    EXPECT_FALSE(FileExists(Save()));
    // Neither the save nor a partial copy may remain: a broken save would count as an existing one
    // at the next start and block a later adoption.
    EXPECT_FALSE(FileExists(Save() + ".part"));
    EXPECT_THAT(log, Contains(HasSubstr("Cannot adopt " + Source(0))));
    EXPECT_THAT(log, Not(Contains(HasSubstr("Adopted"))));
}

}  // namespace
