/*
 * Drives a machine from its saved levels to finished products. InitItem reads capacity, speed and
 * products and hands them to the four zone slots, which hold the items and save their own counts.
 * On each frame CheckForManufacture looks for one item in every used input and room in the output,
 * then consumes the inputs and starts the Manufacturing routine. That routine waits, puts the
 * product into the output and clears isManufacturing, the flag that keeps cycles from overlapping.
 * An upgrade comes in through UpdateTechnics, which runs InitItem again on the machines with that
 * id.
 */
#include "Scripts/Gameplay/Supply/TechnicsController.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Lookup.h"
#include "Globals/DataManager.h"
#include "Globals/DataTypes/DictTypes.h"
#include "Globals/DataTypes/MetricsTypes.h"
#include "Globals/Global.h"
#include "Globals/SimpleAudioManager.h"
#include "Scripts/Gameplay/Player/PlayerController.h"
#include "Scripts/Gameplay/Printer/PrinterController.h"
#include "Scripts/Gameplay/Supply/TooltipController.h"
#include "Scripts/Gameplay/Supply/ZoneSlotController.h"
#include "Scripts/Gameplay/Tutorial/Tutorial.h"

namespace {

constexpr float fade = 0.3f;  // seconds of the machine's cross-fades

// Null without the globals; the machine then works silently.
SimpleAudioManager* Sounds() { return G::O ? G::O->SimpleAudioManager.Get() : nullptr; }

}  // namespace

void TechnicsController::OnStart() {
    player = FindFirst<PlayerController>();
    InitItem();
}

// May run again on a working machine: it reads the levels afresh, and the slots keep the items
// they hold.
void TechnicsController::InitItem() {
    if (itemID == 0) return;
    ShowEffects(false);
    // A scene tried without the globals has no recipes: the machine stays idle.
    if (!G::O || !G::O->Metrics || !G::O->Dictionary) return;
    DataManager& metrics = *G::O->Metrics;
    DataManager& design = *G::O->Dictionary;
    float extraTime = 1;  // seconds, on the very first start
    int capacityBonus = 0;
    bool known = false;
    auto levels = metrics.GetRowData<MetricsTypes::technics>(itemID, known);
    if (!known) {
        levels = std::make_shared<MetricsTypes::technics>();
        levels->id = itemID;
        levels->capacity_upgrade = 1;
        levels->manufacturing_time_upgrade = 1;
        // Saved at once, so the next InitItem finds the row and takes the upgrade tables' values
        // instead of the defaults above.
        metrics.AddRowData(levels);
    } else {
        extraTime =
            static_cast<float>(
                design.GetRowData<DictTypes::Technics_time_upgrade>(levels->manufacturing_time_upgrade)
                    ->time) /
            100;
        capacityBonus =
            design.GetRowData<DictTypes::Technics_capacity_upgrade>(levels->capacity_upgrade)->capacity;
    }
    const auto machine = design.GetRowData<DictTypes::Technics>(itemID);
    // The index is the zone number throughout this class: 0 to 2 are the inputs and 3 is the
    // output.
    slots = {machine->slot1_poduct_id, machine->slot2_poduct_id, machine->slot3_poduct_id,
             machine->result_product_id};
    capacity = capacityBonus + machine->capacity;
    // Seconds of the level and of the design row are added: 0.5 and 4 make 4.5. A cycle already
    // waiting keeps its old time, and the next one uses the new value.
    speed = extraTime + static_cast<float>(machine->speed_base);
    for (int zone = 0; zone < 4; ++zone) {
        // A zone without a product or an object is skipped, so its slot controller is not set
        // here.
        if (slots[zone] == 0 || !zones[zone]) continue;
        const std::string model = design.GetRowData<DictTypes::Foods>(slots[zone])->prefab;
        Object* canvas = zones[zone]->FindChild("TooltipCanvas");
        tooltipControllers[zone] = canvas ? canvas->Get<TooltipController>() : nullptr;
        auto& slot = zones[zone]->Require<ZoneSlotController>();
        zoneSlotControllers[zone] = slot;
        slot.technicsController = this;
        slot.zoneItemID = slots[zone];
        slot.capacity = capacity;
        // Slots are numbered from 1, so the output is slot 4. The number is part of the key of the
        // saved count, and changing it would detach the slots from their stored items.
        slot.slotNumber = zone + 1;
        slot.parentItemID = itemID;
        slot.productionPrefab = LoadTemplate("Food/" + model);
        slot.isReceiving = zone < 3;
        // The fields above must be set first: InitSlot finds its row by machine and slot number,
        // shows the capacity and rebuilds stored items from the template.
        slot.InitSlot();
        // Set only after InitSlot, which restores the saved items just while this flag is still
        // off. Setting it earlier would leave the slot empty.
        slot.SetInited(true);
        // The icon is found by the model's name, the same one that loads the template.
        if (tooltipControllers[zone]) tooltipControllers[zone]->SetIcon(model);
    }
}

void TechnicsController::OnFrame() { CheckForManufacture(); }

void TechnicsController::CheckForManufacture() {
    const ZoneSlotController* output = zoneSlotControllers[3].Get();
    if (isManufacturing || !output || output->itemsCount >= capacity) return;
    for (int zone = 0; zone < 3; ++zone) {
        if (slots[zone] == 0) continue;
        const ZoneSlotController* input = zoneSlotControllers[zone].Get();
        // One missing ingredient stops the start before anything is consumed: with 3 items in
        // input 1 and none in input 2, the 3 stay.
        if (!input || input->itemsCount < 1) return;
    }
    const std::string loop = LoopSound();
    if (!loop.empty() && Sounds() && player)
        Sounds()->PlayLoopSoundWithVolume(loop, player->Owner(), Owner());
    // Set before the routine runs, so the following frames cannot take a second set of ingredients
    // during the wait.
    isManufacturing = true;
    ShowEffects(true);
    if (animator) animator->CrossFade("Manufacturing", fade);
    for (int zone = 0; zone < 3; ++zone) {
        // Exactly one item leaves each used input. The loop above has made sure that these slot
        // controllers exist.
        if (slots[zone] != 0) zoneSlotControllers[zone]->DestroyAnyItem();
    }
    Run(Manufacturing());
}

Routine TechnicsController::Manufacturing() {
    co_await Seconds(speed);
    if (animator) animator->CrossFade("Default", fade);
    // False makes the slot save its new count. Nothing is awaited between this and clearing the
    // flag, so the next check already counts the new product.
    if (zoneSlotControllers[3]) zoneSlotControllers[3]->ManufactureItem(false);
    isManufacturing = false;
    if (SimpleAudioManager* sounds = Sounds()) {
        // Without a player the machine's own position stands in for the listener.
        const Vec3 listener = player ? player->Owner().Position() : Owner().Position();
        sounds->PlayOneShotWithVolume("ProdCompleteAll", listener, Owner().Position());
        const std::string loop = LoopSound();
        if (!loop.empty()) sounds->StopLoopSound(loop);
    }
    ShowEffects(false);
    // Only machine 1 finishing a product during step 5 touches the tutorial.
    if (Tutorial::tutorialStep == 5 && itemID == 1) {
        Tutorial::ClearMarkers();
        Tutorial::ShowTutorialStep(false);
    }
}

// Works on every machine in the scene with that id, so two of the same kind are upgraded together.
// Id 0 marks a machine that is switched off and is ignored.
void TechnicsController::UpdateTechnics(int technicsID) {
    if (technicsID == 0) return;
    for (TechnicsController* machine : FindAll<TechnicsController>()) {
        if (machine->itemID == technicsID) machine->InitItem();
    }
    // The printer takes its new speed and shelf size and keeps the discs it has.
    for (PrinterController* printer : FindAll<PrinterController>()) {
        if (printer->itemID == technicsID) printer->InitPrinter(true);
    }
}

// Starting and stopping both take the name from here, so the loop that was started is the one
// stopped. Machines without a name skip both.
std::string TechnicsController::LoopSound() const {
    switch (itemID) {
        case 1: return "cofee";
        case 2:
        case 6: return "Frying";
        case 3: return "Blender";
        default: return {};
    }
}

void TechnicsController::ShowEffects(bool show) {
    if (fx) fx->SetActive(show);
    for (const Ref<Object>& effect : fxs) {
        if (effect) effect->SetActive(show);
    }
}
