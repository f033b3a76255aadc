#include "Platform/OffscreenContext.h"

#include <SDL.h>

OffscreenContext::OffscreenContext(int width, int height) {
    // Nothing here reads the event that an interrupt would be turned into.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    StartVideo("offscreen");
    Open("", width, height, SDL_WINDOW_HIDDEN);
}
