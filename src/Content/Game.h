#pragma once

// Registers every scene, template and animation set of the game. The program and the play tester call it
// once before the first world is made.
void RegisterGame();
