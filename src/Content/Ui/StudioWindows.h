#pragma once

class Object;
class PopupGUI;

// Gives the popup host the equipment, store, settings and rating windows.
void AddStudioWindows(PopupGUI& host);

// The machines' upgrades: a card for each kind, with a row for its speed and one for its capacity.
void BuildEquipmentWindow(Object& root);
void BuildEquipmentCard(Object& root);
void BuildEquipmentRow(Object& root);
// The hourly free coins.
void BuildStoreWindow(Object& root);
// The switches, the links and the reset.
void BuildSettingsWindow(Object& root);
// One to five stars.
void BuildRateWindow(Object& root);
