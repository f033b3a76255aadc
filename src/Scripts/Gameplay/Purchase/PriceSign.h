#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"

class Image;
class Text;

// What the three kinds of price sign on the office floor share: the price label that counts down, the
// filling ring, the picture, the look before and after the purchase, and the coins that fly from the
// player's hips to the label while they pay. The kinds differ in how they take payment and what buying
// them opens.
class PriceSign : public Component {
public:
    Ref<Object> coinStartPoint;
    Ref<Object> priceValue;   // carries the price label; the coins land on it
    Ref<Object> activeState;  // the bought look
    Ref<Object> passivState;  // the sign, shown while unbought
    Ref<Text> title;
    Ref<Image> ring;  // fills as the price is paid
    bool playerInside = false;
    bool isActive = false;  // bought
    Ref<Text> price;        // found on `priceValue`
    Ref<Image> employeePhoto;
    Ref<Object> worker;
    Ref<Object> destinationPoint;
    float realValue = 0;  // coins still to pay
    Ref<Object> player;
    float currentTimer = 0;  // seconds
    Template coinPrefab;
    std::vector<Ref<Object>> activeCoins;

protected:
    // One coin from the player to the price label; it vanishes when the player steps off or the sign opens.
    Routine CoinFly();
    // Every object of the tree, inactive ones too.
    static void SetLayerAllChildren(Object& root, int layer);
    // Depth first, children in order; null when nothing matches.
    static Object* RecursiveFindChild(Object& parent, const std::string& childName);
    void DestroyCoins();
    // The label shows the nearest whole number (a half goes to the even one), the ring the share paid.
    void ShowPrice();
    // The price that the ring measures against, as the design row names it.
    void SetFullPrice(int coins);
    // The coins that one tick may take: what is asked, but no more than is held or still owed.
    int TickTake(float asked) const;
    // Finds the label on `priceValue` and reads its starting text as the price.
    void FindPriceLabel();
    // What every sign does as it is created: the flying coin's template, nobody on it, no coins in the air,
    // the price read from its label, and the player found.
    void PrepareSign();

private:
    int fullPrice = 0;
};
