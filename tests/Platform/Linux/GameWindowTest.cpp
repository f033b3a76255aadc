/*
 * Feeds an offscreen window with SDL events and checks the InputFrame that Poll makes of them. The
 * helpers of the fixture push events into SDL's queue, and the next Poll takes them all and folds
 * them into one frame. Some parts of a frame last from poll to poll, such as held keys, focus and
 * being minimised, while others, such as pressed keys, hold only what came since the last one.
 * Tests therefore often poll twice.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "Platform/Devices.h"
#include "Platform/Linux/GameWindow.h"

namespace {

using Phase = PointerInput::Phase;

// A window of the offscreen driver, fed with events as the system would send them.
class GameWindowTest : public testing::Test {
protected:
    // Takes away the events that opening the window has caused, so that the tests see only their
    // own.
    GameWindowTest() { window.Poll(); }

    // SDL answers 1 only if the event was queued; 0 means that a filter dropped it.
    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

    static void Key(SDL_Scancode key, bool down, bool repeat = false) {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.keysym.scancode = key;
        // Marks a press that the system repeats because the key is held down.
        event.key.repeat = repeat;
        Push(event);
    }
    // The mouse number tells a real mouse from the one that SDL imitates for touches,
    // SDL_TOUCH_MOUSEID.
    static void Button(bool down, int x, int y, uint32_t mouse = 0) {
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button = {.type = event.type, .which = mouse, .button = SDL_BUTTON_LEFT, .x = x, .y = y};
        Push(event);
    }
    static void Motion(int x, int y, uint32_t mouse = 0) {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion = {.type = event.type, .which = mouse, .x = x, .y = y};
        Push(event);
    }
    // SDL gives the places of fingers as fractions of the window from 0 to 1, unlike the mouse,
    // which comes in window coordinates.
    static void Finger(uint32_t type, SDL_FingerID finger, float x, float y) {
        SDL_Event event{};
        event.tfinger = {.type = type, .fingerId = finger, .x = x, .y = y};
        Push(event);
    }
    static void WindowEvent(SDL_WindowEventID id) {
        SDL_Event event{};
        event.window = {.type = SDL_WINDOWEVENT, .event = static_cast<uint8_t>(id)};
        Push(event);
    }

    Devices devices;
    // Takes the devices by reference or fills them in, as the refresh rate test shows, so they are
    // declared first.
    GameWindow window{devices, "offscreen"};
};

TEST_F(GameWindowTest, OpensUprightAtThePixelsThatItDraws) {
    const InputFrame frame = window.Poll();
    EXPECT_GT(frame.height, frame.width);
    EXPECT_NEAR(static_cast<float>(frame.width) / frame.height, 9.0f / 16, 0.01f);
    // The window fills in the rate of the screen when it opens.
    EXPECT_GT(devices.refreshRate, 0);
}

TEST_F(GameWindowTest, ArrowKeysAndWasdMoveTheJoystickWhileTheyAreHeld) {
    struct Case {
        std::vector<SDL_Scancode> held;
        float x, y;
    };
    // Up and right are positive. Arrows and letters for one direction count once together, and
    // opposite directions cancel out.
    const Case cases[] = {
        {{SDL_SCANCODE_RIGHT}, 1, 0},
        {{SDL_SCANCODE_W}, 0, 1},
        {{SDL_SCANCODE_A, SDL_SCANCODE_S}, -1, -1},
        {{SDL_SCANCODE_LEFT, SDL_SCANCODE_A}, -1, 0},  // one direction, not twice as far
        {{SDL_SCANCODE_LEFT, SDL_SCANCODE_D}, 0, 0},
        {{SDL_SCANCODE_UP, SDL_SCANCODE_DOWN, SDL_SCANCODE_RIGHT}, 1, 0},
    };
    for (const Case& test : cases) {
        for (const SDL_Scancode key : test.held) Key(key, true);
        const InputFrame held = window.Poll();
        EXPECT_EQ(held.keysX, test.x) << test.held.size() << " keys from " << test.held.front();
        EXPECT_EQ(held.keysY, test.y) << test.held.size() << " keys from " << test.held.front();
        // Held keys stay held in frames without events.
        EXPECT_EQ(window.Poll().keysX, test.x);
        // Released again so that the next case starts with no key held.
        for (const SDL_Scancode key : test.held) Key(key, false);
        const InputFrame released = window.Poll();
        EXPECT_EQ(released.keysX, 0);
        EXPECT_EQ(released.keysY, 0);
    }
}

TEST_F(GameWindowTest, LosingTheFocusLetsGoOfTheKeys) {
    Key(SDL_SCANCODE_D, true);
    // No release of D is sent: the window must let go of it by itself, or the player would walk on
    // while the game is in the background.
    WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    const InputFrame away = window.Poll();
    EXPECT_FALSE(away.focused);
    EXPECT_EQ(away.keysX, 0);
    WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_TRUE(window.Poll().focused);
}

TEST_F(GameWindowTest, ReportsPressedKeysOncePerPressAndBackspaceAsItRepeats) {
    Key(SDL_SCANCODE_RETURN, true);
    Key(SDL_SCANCODE_RETURN, true, true);
    Key(SDL_SCANCODE_BACKSPACE, true);
    Key(SDL_SCANCODE_BACKSPACE, true, true);
    Key(SDL_SCANCODE_SPACE, true);
    // The type needs the leading colons because the fixture's own function Key hides it in here.
    // Of five events four count: the repeated Return is dropped and the repeated Backspace is
    // kept, so that holding it goes on deleting.
    EXPECT_EQ(window.Poll().pressedKeys,
              (std::vector<::Key>{::Key::Enter, ::Key::Backspace, ::Key::Backspace, ::Key::Space}));
    // Presses are reported in one frame only, though no key has been released.
    EXPECT_TRUE(window.Poll().pressedKeys.empty());
}

TEST_F(GameWindowTest, TheMouseIsThePointerAndOnlyTheLastOfSeveralMovesCounts) {
    Motion(10, 20);
    Button(true, 12, 22);
    Motion(30, 40);
    Motion(50, 60);
    Button(false, 50, 60);
    const InputFrame frame = window.Poll();
    // Five events become four steps. The moves to (30, 40) and (50, 60) follow each other and
    // merge into the last, while the move before the press stays apart because the press lies
    // between them.
    ASSERT_EQ(frame.pointer.size(), 4u);
    EXPECT_EQ(frame.pointer[0].phase, Phase::Move);
    EXPECT_EQ(frame.pointer[1].phase, Phase::Down);
    EXPECT_EQ(frame.pointer[1].x, 12);
    EXPECT_EQ(frame.pointer[1].y, 22);
    EXPECT_EQ(frame.pointer[2].phase, Phase::Move);
    EXPECT_EQ(frame.pointer[2].x, 50);
    EXPECT_EQ(frame.pointer[3].phase, Phase::Up);
}

TEST_F(GameWindowTest, TheFirstFingerIsThePointerAndItsMouseTwinIsIgnored) {
    const InputFrame size = window.Poll();
    Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f);
    // The copy that SDL makes of a touch as a mouse press; counted as well, it would press twice.
    Button(true, 1, 1, SDL_TOUCH_MOUSEID);
    Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f);  // a second finger
    Finger(SDL_FINGERMOTION, 8, 0.8f, 0.8f);
    Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f);
    // The second finger lifts first, which must not release the pointer that finger 7 holds.
    Finger(SDL_FINGERUP, 8, 0.8f, 0.8f);
    Finger(SDL_FINGERUP, 7, 0.5f, 0.5f);
    Button(false, 1, 1, SDL_TOUCH_MOUSEID);
    const InputFrame frame = window.Poll();
    // Of eight events only the three of finger 7 remain: down, move and up.
    ASSERT_EQ(frame.pointer.size(), 3u);
    EXPECT_EQ(frame.pointer[0].phase, Phase::Down);
    // Fractions are multiplied by the size of the frame to give pixels, so finger and mouse
    // positions can be used alike.
    EXPECT_FLOAT_EQ(frame.pointer[0].x, size.width * 0.5f);
    EXPECT_FLOAT_EQ(frame.pointer[0].y, size.height * 0.25f);
    EXPECT_EQ(frame.pointer[1].phase, Phase::Move);
    EXPECT_FLOAT_EQ(frame.pointer[1].y, size.height * 0.5f);
    EXPECT_EQ(frame.pointer[2].phase, Phase::Up);

    // Another finger may now take over.
    Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f);
    ASSERT_EQ(window.Poll().pointer.size(), 1u);
}

TEST_F(GameWindowTest, TakesTypedTextOnlyWhileTheGameAsksForIt) {
    devices.textInput = true;
    // The poll lets the window notice that text is wanted before the typing arrives.
    window.Poll();
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    SDL_strlcpy(typed.text.text, "Ёж", sizeof typed.text.text);
    Push(typed);
    Key(SDL_SCANCODE_W, true);
    Key(SDL_SCANCODE_RIGHT, true);
    const InputFrame typing = window.Poll();
    EXPECT_EQ(typing.typedText, "Ёж");
    // W would otherwise walk up while the player writes; the arrows write nothing and go on
    // moving.
    EXPECT_EQ(typing.keysY, 0);  // the letter was typed
    EXPECT_EQ(typing.keysX, 1);

    devices.textInput = false;
    window.Poll();
    // Pushed without the check in Push, so the test holds whether SDL refuses the event or Poll
    // leaves it out.
    SDL_PushEvent(&typed);
    EXPECT_EQ(window.Poll().typedText, "");
}

TEST_F(GameWindowTest, ReportsMinimisingAndTheRequestToQuit) {
    WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(window.Poll().minimised);
    // Being minimised is a state: it stays true without new events until the window is restored.
    EXPECT_TRUE(window.Poll().minimised);
    WindowEvent(SDL_WINDOWEVENT_RESTORED);
    EXPECT_FALSE(window.Poll().minimised);
    WindowEvent(SDL_WINDOWEVENT_CLOSE);
    // Closing the window and a quit event for the whole program lead to the same request.
    EXPECT_TRUE(window.Poll().quitRequested);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    EXPECT_TRUE(window.Poll().quitRequested);
}

}  // namespace
