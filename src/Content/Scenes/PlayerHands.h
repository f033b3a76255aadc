#pragma once

class Object;

// Gives the player its hands: the tray held before the chest in the carrying pose, the point on which the
// carried stack stands, and the component that carries.
void AddPlayerHands(Object& player);
