#pragma once

#include <array>
#include <string>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"

class Animator;
class PlayerController;
class TooltipController;
class ZoneSlotController;

// A machine that turns ingredients into a product: whenever every input it uses holds an item and its
// output has room, it takes one item from each input and, after its manufacturing time, puts one product
// into the output. Its capacity and speed come from its design row and its bought levels.
class TechnicsController : public Component {
public:
    int itemID = 0;              // the machine's id in `Technics` and `technics`; 0 switches it off
    std::array<int, 4> slots{};  // the product of inputs 1 to 3 and of the output; 0 for a zone not used
    float speed = 0;             // seconds of one product
    int capacity = 0;            // of each slot
    std::array<Ref<Object>, 4> zones;  // in the order of `slots`, each with a "TooltipCanvas" child
    Ref<::Animator> animator;          // states "Manufacturing" and "Default"; optional
    Ref<PlayerController> player;
    std::array<Ref<TooltipController>, 4> tooltipControllers;
    std::array<Ref<ZoneSlotController>, 4> zoneSlotControllers;
    std::vector<int> slotsCnt;  // nothing reads it
    bool isManufacturing = false;
    Template productionPrefab;  // nothing reads it
    Ref<Object> fx;             // shown while the machine works
    std::vector<Ref<Object>> fxs;

    // Reads the levels and the design row, and sets the zones up; again after an upgrade.
    void InitItem();
    void CheckForManufacture();
    Routine Manufacturing();
    // After an upgrade of that machine id.
    static void UpdateTechnics(int technicsID);

private:
    void OnStart() override;
    void OnFrame() override;

    // The loop that the machine plays while it works, or empty for none.
    std::string LoopSound() const;
    void ShowEffects(bool show);
};
