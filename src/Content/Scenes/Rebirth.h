#pragma once

// Registers the scene "Rebirth", in which the progress is wiped before the office is loaded again.
void RegisterRebirth();
