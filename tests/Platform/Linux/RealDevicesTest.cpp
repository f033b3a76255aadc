/*
 * Builds the desktop's devices over temporary folders and compares their members with the shipped
 * data and the running system. Make passes a persistent folder and the silent sound driver, so
 * each test picks where the installation's identifier is kept. The tests cover the identifier's
 * life on disk, the filled members, the time zone's offset and the refusal of an incomplete data
 * folder.
 */
#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

#include "Platform/AudioOutput.h"
#include "Platform/FatalError.h"
#include "Platform/Files.h"
#include "Platform/Linux/RealDevices.h"
#include "devices/TemporaryFolder.h"

namespace {

class RealDevicesTest : public testing::Test {
protected:
    RealDevices Make(const std::string& persistent) { return {ShippedDataFolder(), persistent, "dummy"}; }

    TemporaryFolder home;
    TemporaryFolder other;
};

TEST_F(RealDevicesTest, KeepsOneRandomIdentifierForEachFolder) {
    const std::string first = Make(home.Path()).identifier;
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(Make(home.Path()).identifier, first);
    EXPECT_NE(Make(other.Path()).identifier, first);
}

TEST_F(RealDevicesTest, ReplacesAnIdentifierFileThatIsDamaged) {
    // An empty file stands for the damage. The second call must return the same 32 digits, which
    // shows that the replacement was also written back.
    WriteFile(home / "installation", "");
    const std::string made = InstallationIdentifier(home.Path());
    EXPECT_EQ(made.size(), 32u);
    EXPECT_EQ(InstallationIdentifier(home.Path()), made);
}

TEST_F(RealDevicesTest, FillsTheDevicesFromTheSystem) {
    RealDevices devices = Make(home.Path());
    EXPECT_EQ(devices.assetFolder, ShippedDataFolder());
    EXPECT_EQ(devices.persistentFolder, home.Path());
    EXPECT_TRUE(devices.settings.IsObject());
    EXPECT_EQ(devices.version, "1.0.0");
    EXPECT_FALSE(devices.packageId.empty());
    EXPECT_NEAR(static_cast<double>(devices.unixTime()), static_cast<double>(std::time(nullptr)), 2);
    ASSERT_NE(devices.audio, nullptr);
    EXPECT_NEAR(devices.audio->Length("Printer"), 2.4f, 0.01f);
    EXPECT_NE(devices.http, nullptr);
    EXPECT_NE(devices.notifications, nullptr);  // the desktop's reminders
    EXPECT_EQ(devices.ads, nullptr);
    devices.vibrate();  // a desktop has no motor, and nothing happens
}

TEST_F(RealDevicesTest, GivesTheLocalTimeOffsetOfEachInstant) {
    const char* before = std::getenv("TZ");
    // Copied, because setenv below may invalidate the pointer that getenv returned.
    const std::string kept = before ? before : "";
    setenv("TZ", "Europe/Berlin", 1);
    // The zone is state of the whole process, so it is put back at the end for later tests.
    tzset();
    const RealDevices devices = Make(home.Path());
    EXPECT_EQ(devices.utcOffset(1'700'000'000), 3600);  // November 2023
    EXPECT_EQ(devices.utcOffset(1'690'000'000), 7200);  // July 2023, summer time
    before ? setenv("TZ", kept.c_str(), 1) : unsetenv("TZ");
    tzset();
}

TEST_F(RealDevicesTest, RefusesDataWithoutItsDatabases) {
    // Only the database is left out, so the error must name the full path of design.db and not
    // another file.
    CopyFile(ShippedDataFolder() + "/settings.json", other / "settings.json");
    CopyFile(ShippedDataFolder() + "/sprites.png", other / "sprites.png");
    try {
        RealDevices devices(other.Path(), home.Path(), "dummy");
        FAIL() << "The data was taken as whole";
    } catch (const FatalError& error) {
        EXPECT_NE(std::string(error.what()).find(other / "design.db"), std::string::npos) << error.what();
    }
}

}  // namespace
