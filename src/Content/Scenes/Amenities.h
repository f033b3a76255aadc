#pragma once

class Object;

// The office's fixtures: the toilet's cabins and roll stand, the repair bench, the lounge's aquarium, table
// football, boxing bag and sofas, the kitchen's fryer and grill with their stands, the trash can, the street
// doors and the spots where coin bags appear.
void BuildAmenities(Object& office);

// The coin bag's template, "Props/CoinsBag".
void RegisterAmenityTemplates();
