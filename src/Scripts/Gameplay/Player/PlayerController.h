#pragma once

#include "Scripts/Gameplay/Player/ItemCarrier.h"

class BankTruckController;
class CharacterLocomotion;

// The player's hands: the stack carried before the character, the tray under it and the carrying pose, and
// now and then a burning computer on the way to the repair room. Every stand, slot and sink of the office
// gives and takes through these operations.
class PlayerController : public ItemCarrier {
public:
    Ref<Object> handGroup;  // the hands' group, which `SetDefaulHandlePosition` puts the hand point under
    int maxItemsInHands = 3;
    bool isPCBroken = false;  // a burning computer is carried and not yet repaired
    Ref<Object> pcInHands;
    Ref<Object> pcFlame;
    Vec3 pcDefaultPosition{0};  // the computer's local pose in the hands, for the repair room to put it back
    Vec3 pcDefaultRotation{0};  // local Euler angles
    Ref<Object> pcDefaultParent;
    bool gameCDsInHands = false;  // recounted after each removal
    float pcRepairTime = 10;      // seconds of one repair
    bool checkForArrivedItem = false;
    float checkForArrivedItemTimer = 0;  // seconds left before the hands give up on items that never came
    bool coffeeMilkStepsShown = false;
    Ref<BankTruckController> bankTruckController;

    bool CanPlayerTakeOneMoreItem() const override;
    void AddItemToPlayer(ItemController& item) override;
    void RemoveItemFromPlayer(ItemController& item) override;

    void AddPCToPlayer(Object& pc, Object* flame);
    void RemovePCFromPlayer();
    void SetDefaulHandlePosition();
    // Reads the player's speed, capacity and repair time from the staff tables.
    void InitItem();
    // After a staff upgrade.
    static void UpdatePlayersStats();

private:
    void OnCreate() override;
    void OnFrame() override;

    void ShowPose(const char* state) override { ChangeAnimation(state); }
    const char* FreePose() const override { return "Blend Tree"; }
    void CheckForGameCDsInHands();
    void ChangeAnimation(const char* state);
    // Where the tutorial leads next, once something is picked up or handed over.
    void TutorialPickupHooks(const ItemController& item);
    void TutorialRemovalHooks(const ItemController& item);
};
