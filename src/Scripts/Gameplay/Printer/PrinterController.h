#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"

class Animator;
class BankTruckController;
class GameCDController;
class Image;
class ItemCarrier;
class PlayerController;
class TooltipController;

// The disc printer: it works through the print orders of published games one disc at a time, lays each
// printed disc on its shelf and hands the discs to the player or the helper, calling the bank truck for
// each one. The orders and the discs on the shelf are saved as they change, so both survive a restart; a
// disc whose printing was cut short by quitting is lost with its copy.
class PrinterController : public Component {
public:
    std::vector<Ref<Object>> items;   // the shelf's placeholders, then the disc lying on each place, or none
    std::vector<Vec3> itemPositions;  // world positions of the shelf's places
    std::vector<Quat> itemRotations;  // world rotations of the places; discs keep their template's
    bool playerInside = false;
    int itemID = 0;              // the machine id in `Technics` and `technics`; 0 reads no machine data
    float speed = 0;             // seconds of one printing cycle
    int capacity = 0;            // discs the shelf may hold
    Ref<Object> frameContainer;  // the print queue's row of icons; shown while orders exist
    Template gameCDPrefab;       // one icon of the queue, with a copies label
    bool isManufacturing = false;
    Ref<Animator> printerAnimator;           // states "Manufacturing" and "Default"
    Ref<Animator> discAnimator;              // the disc being printed; state "Manufacturing"
    Ref<GameCDController> gameCDController;  // the disc in the printer, showing the game being printed
    Ref<Image> monitorCDImage;
    int itemsLeft = 0;            // discs on the shelf, on places 0 to itemsLeft - 1
    float dispenseDelay = 0.5f;   // seconds between two hand-outs
    float currentDelayTimer = 0;  // shared by the player's and the helper's hand-outs
    Ref<PlayerController> player;
    Template CDWBoxPrefab;                     // a printed disc that can be carried
    std::string currentProductPathToPrefab;    // the icon of the disc being printed
    int currentPrice = 0;                      // coins the disc being printed sells for
    Ref<TooltipController> tooltipController;  // the shelf's count label
    Ref<BankTruckController> bankTruckController;
    bool helperArrived = false;
    Ref<ItemCarrier> helper;
    bool isPrinterInited = false;

    // Reads capacity and speed from the tables (again after an upgrade, with `skipManufacture`); the first
    // call also takes the shelf's places, and unless `skipManufacture` the saved discs go back on it.
    void InitPrinter(bool skipManufacture);
    // Starts printing the head order when the shelf has room, and redraws the queue.
    void PrintCurrentCDS();
    void SetHelperArrived(ItemCarrier& arrived);
    void DispenseItem();
    void DispenseItemToHelper();
    // Lays a newly printed disc on the next free place, saving it unless `doNotUpdateData`.
    void ManufactureItem(bool doNotUpdateData);
    // Lays a saved disc back on its place.
    void ManufactureItemFromDB(int price, const std::string& image, int position);
    Routine Manufacturing();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    bool Pace();
    // Takes the top disc off the shelf into those hands.
    void GiveTopDisc(ItemCarrier& to);
    // A new disc from the template, lying on that place.
    GameCDController& NewDisc(int place, int price, const std::string& image);
    void RefreshLabel();
};
