// Every food of the design rows can be made and carried: its template exists under "Food/", knows its id,
// carries the tag "Food" and has a collider whose height is the step of a stack.

#include <gtest/gtest.h>

#include "Content/Data/ShippedRows.h"
#include "Content/Game.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Template.h"
#include "Scripts/Gameplay/Player/ItemController.h"
#include "harness/Harness.h"

namespace {

TEST(FoodTemplates, EveryFoodRowHasACarryableTemplate) {
    RegisterGame();
    Harness game;
    const std::vector<std::string> ids = QueryShipped("SELECT id FROM Foods ORDER BY id");
    const std::vector<std::string> models = QueryShipped("SELECT prefab FROM Foods ORDER BY id");
    ASSERT_EQ(ids.size(), 11u);
    for (size_t row = 0; row < ids.size(); ++row) {
        const std::string path = "Food/" + models[row];
        ASSERT_TRUE(HasTemplate(path)) << path;
        Object& food = Instantiate(LoadTemplate(path), Vec3(0, 0, static_cast<float>(row)));
        game.Step(1.0f / 60);
        EXPECT_EQ(food.Require<ItemController>().itemID, std::stoi(ids[row])) << path;
        EXPECT_TRUE(food.HasTag("Food")) << path;
        const Collider& collider = food.Require<Collider>();
        EXPECT_TRUE(collider.isTrigger) << path << " must not bump into whoever carries it";
        EXPECT_FALSE(collider.obstructsNavigation) << path;
        const Vec3 size = collider.WorldBounds().Size();
        EXPECT_GT(size.y, 0.05f) << path;
        EXPECT_LE(std::max(size.x, size.z), 0.3f) << path << " fits on a tray";
        EXPECT_FALSE(food.Require<ItemController>().isActive) << path << " counts only once made";
    }
}

}  // namespace
