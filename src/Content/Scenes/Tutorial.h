#pragma once

class Object;

// The tutorial in the office: its markers at the places that the steps lead to, the footprint trail from the
// player; and the start-up component of the frame rate and the room's moving props.
void BuildTutorial(Object& office);
// The footprint and the work bubble that flies to the main screen's bars.
void RegisterTutorialTemplates();
