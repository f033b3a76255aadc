/*
 * One table drives the templates of the carryable items: each row supplies a name, an item id, a
 * mesh function and a size, and one shared builder turns it into a tagged object with a mesh, a
 * trigger box and an item id.
 */
#include "Content/Scenes/FoodTemplates.h"

#include "Content/Models/Foods.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/Template.h"
#include "Scripts/Gameplay/Player/ItemController.h"

namespace {

struct Food {
    const char* name;  // the model name of its `Foods` row
    int id;            // that row's id
    // A function rather than a finished mesh, so filling the table builds no geometry; the builder
    // calls it when a template is made.
    MeshRef (*mesh)();
    float height;  // the step of a stack
    float width;
};

const Food foods[] = {
    {"Coffee", 1, models::Coffee, models::coffeeHeight, 0.22f},
    {"TomatoJuice", 2, models::TomatoJuice, models::tomatoJuiceHeight, 0.2f},
    {"Beans", 3, models::Beans, models::beansHeight, 0.23f},
    {"Milk", 4, models::Milk, models::milkHeight, 0.18f},
    {"ToiletRoll", 5, models::ToiletRoll, models::toiletRollHeight, 0.2f},
    {"Tomato", 6, models::Tomato, models::tomatoHeight, 0.23f},
    {"Potato", 7, models::Potato, models::potatoHeight, 0.26f},
    {"Fries", 8, models::Fries, models::friesHeight, 0.18f},
    {"Patty", 9, models::Patty, models::pattyHeight, 0.26f},
    {"Bun", 10, models::Bun, models::bunHeight, 0.23f},
    {"Burger", 11, models::Burger, models::burgerHeight, 0.24f},
};

}  // namespace

void RegisterFoodTemplates() {
    for (const Food& food : foods) {
        // The builder keeps its own copy of the row and needs nothing from the loop. Its box is
        // centred at half the height, so it stands on the item's origin.
        RegisterTemplate(std::string("Food/") + food.name, [food](Object& root) {
            root.SetTag("Food");
            root.Add<MeshRenderer>().mesh = food.mesh();
            // A trigger, so that nothing carried bumps into its carrier or blocks a way.
            root.Add<BoxCollider>({.center = {0, food.height / 2, 0},
                                   .size = {food.width, food.height, food.width},
                                   .isTrigger = true,
                                   .obstructsNavigation = false});
            root.Add<ItemController>().itemID = food.id;
        });
    }
}
