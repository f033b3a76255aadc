#pragma once

class Object;

// The main screen over the office, on the canvas that holds the joystick, so that its buttons take their
// presses first; and above it the canvas of the windows, with their host, their dimmer and the tutorial card.
void BuildMainScreen(Object& canvas);
void BuildPopupHost();
// The tutorial's card, as the popup host makes it.
void BuildTutorialCard(Object& root);
// One worker's request, as the main screen lists them.
void BuildRequestCard(Object& root);
