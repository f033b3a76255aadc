#pragma once

class Harness;

// Taps every tutorial card away, as a player who has read them would; a bought room or a first sight may
// bring one.
void CloseCards(Harness& game);
