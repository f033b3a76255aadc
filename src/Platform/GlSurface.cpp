/*
 * Starts SDL's video system and opens a window with a GL context on behalf of a derived class,
 * which calls `StartVideo` before `Open`. Both throw on failure, and the destructor then undoes
 * just the steps that succeeded, in reverse order.
 */
#include "Platform/GlSurface.h"

#include <string>

#include <SDL.h>

#include "Platform/FatalError.h"

GlSurface::~GlSurface() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GlSurface::StartVideo(const char* driver) {
    // The override priority lets this choice win over the environment variable.
    if (driver) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
    videoStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!videoStarted) throw FatalError(std::string("Cannot reach a display: ") + SDL_GetError());
}

void GlSurface::Open(const char* title, int width, int height, uint32_t windowFlags) {
    // SDL reads these settings when it creates the window and the context, so they must come
    // first.
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              windowFlags | SDL_WINDOW_OPENGL);
    if (window) context = SDL_GL_CreateContext(window);
    // A failed window leaves the context null as well, so one check covers both.
    if (!context) throw FatalError(std::string("OpenGL ES 3.0 is not available: ") + SDL_GetError());
}
