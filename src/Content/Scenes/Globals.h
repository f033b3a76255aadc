#pragma once

// Registers the scenes of the start: "Boot", which adopts an old save and opens "Main"; "Main", whose
// objects carry the services through every later scene; and "LoadingScene", shown while a scene loads.
void RegisterGlobals();
