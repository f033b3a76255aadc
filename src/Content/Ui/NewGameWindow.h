#pragma once

class Object;

// The new-game wizard's window, its genre and theme confirmation, and the rows and tiles they are filled
// with.
void BuildNewGameWindow(Object& root);
void BuildConfirmGenreWindow(Object& root);
