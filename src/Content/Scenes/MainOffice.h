#pragma once

// Registers the game scene "Main Office": the building on its street, the player, the camera and the
// main screen.
void RegisterMainOffice();
