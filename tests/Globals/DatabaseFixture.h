#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Engine/Scene/Log.h"
#include "Engine/Scene/World.h"
#include "Globals/DataManager.h"
#include "Globals/SqlAccess.h"
#include "Platform/Sql/SqlConnection.h"
#include "devices/TestDevices.h"

// A world over a save folder of its own, in which each test starts database managers as the globals scene
// does. `Restart` is the next run of the game over the same folder.
class DatabaseTest : public testing::Test {
protected:
    DatabaseTest() {
        previousSink = Log::SetSink([this](Log::Level, std::string_view line) { log.emplace_back(line); });
    }
    ~DatabaseTest() override {
        world.reset();
        Log::SetSink(previousSink);
    }

    DataManager& Start(const std::function<void(DataManager&)>& configure,
                       SqlAccess::Place place = SqlAccess::Place::Persistent,
                       const std::string& fileName = "metrics.bytes") {
        DataManager* made = nullptr;
        world->Build([&] {
            Object& object = Object::Create("Database");
            SqlAccess& access = object.Add<SqlAccess>();
            access.fileName = fileName;
            access.place = place;
            made = &object.Add<DataManager>();
            configure(*made);
        });
        return *made;
    }

    void Restart() {
        world.reset();
        world = std::make_unique<World>(devices, 1);
    }

    static SqlConnection& Sql(DataManager& manager) {
        return manager.Owner().Require<SqlAccess>().Connection();
    }

    // The first column of every row that a query finds, as text.
    static std::vector<std::string> Column(DataManager& manager, const std::string& sql) {
        std::vector<std::string> cells;
        for (const auto& row : Sql(manager).Query(sql).rows) cells.push_back(TextOf(row.front()));
        return cells;
    }

    TestDevices devices;
    std::unique_ptr<World> world = std::make_unique<World>(devices, 1);
    std::vector<std::string> log;

private:
    Log::Sink previousSink;
};
