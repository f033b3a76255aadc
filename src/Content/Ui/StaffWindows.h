#pragma once

class Object;
class PopupGUI;

// The staff window, with a card for the player, the courier and the helper, and the courier delivery
// window with its map, as the popup host's templates.
void AddStaffWindows(PopupGUI& host);
void BuildStaffUpgradeWindow(Object& root);
void BuildDeliveryWindow(Object& root);
