// The harness plays a small yard: a player that walks by a stand-in joystick, and buttons to tap.

#include <gtest/gtest.h>

#include "Engine/Render/Camera.h"
#include "Engine/Render/Screen.h"
#include "Engine/Scene/Input.h"
#include "Engine/Scene/Log.h"
#include "Engine/Scene/Lookup.h"
#include "Engine/Scene/Random.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Platform/FatalError.h"
#include "Platform/Sql/SqlConnection.h"
#include "harness/Harness.h"
#include "harness/HarnessError.h"

namespace {

// The pointer's steps of this frame in layout units, as the interface reads them.
std::vector<std::pair<PointerInput::Phase, Vec2>> PointerSteps() {
    std::vector<std::pair<PointerInput::Phase, Vec2>> steps;
    // Pointer steps arrive in pixels while rectangles and taps are in layout units, so each point
    // is converted before anything compares them.
    for (const PointerInput& step : Input::Current().Frame().pointer)
        steps.emplace_back(step.phase, Screen::Current().FromPixels({step.x, step.y}));
    return steps;
}

// Counts the releases of the pointer on its rectangle, and remembers the rest of what the pointer and the
// keyboard did.
class Pressable : public Component {
public:
    int taps = 0;
    bool complains = false;  // logs an error when tapped

private:
    void OnFrame() override {
        for (const auto& [phase, point] : PointerSteps()) {
            // Only the place of the release counts: a press that began elsewhere and ends on the
            // rectangle is counted too.
            if (phase != PointerInput::Phase::Up || !Owner().Rectangle()->WorldRect().Contains(point))
                continue;
            // The count rises before the error is logged, so a tap that complains still counts;
            // the test of unexpected errors relies on this when it finds two taps on Sell.
            ++taps;
            if (complains) Log::Error(Owner().Path() + " is out of stock");
        }
    }
};

// Everything that the pointer and the keyboard did, in order.
class Trail : public Component {
public:
    std::vector<std::pair<PointerInput::Phase, Vec2>> steps;
    std::string typed;

private:
    void OnFrame() override {
        for (const auto& step : PointerSteps()) steps.push_back(step);
        typed += Input::Current().Frame().typedText;
    }
};

// A stand-in for the joystick: pushing up walks away from the camera.
class Walker : public Component {
public:
    float speed = 3;  // metres a second

private:
    void OnFrame() override {
        const Object* stick = FindByName("Joystick");
        for (const auto& [phase, point] : PointerSteps()) {
            // A press outside the joystick leaves pressedAt empty, so taps and drags elsewhere
            // never move the player.
            if (phase == PointerInput::Phase::Down && stick->Rectangle()->WorldRect().Contains(point))
                pressedAt = point;
            // A release anywhere ends the walk, even when the pointer has left the joystick by
            // then.
            if (phase == PointerInput::Phase::Up) pressedAt.reset();
        }
        if (!pressedAt || !Input::Current().PointerHeld()) return;
        // The push is measured from the point of the press, not from the middle of the joystick,
        // so a press by itself moves nobody.
        const Vec2 push = Input::Current().PointerPosition() - *pressedAt;
        // Returning here also keeps a push of zero length away from normalize below, which could
        // give no direction for it.
        if (glm::length(push) < 20) return;  // the dead zone
        const Object& eye = Camera::Main()->Owner();
        // The push is turned by the camera's own right and forward directions. Normalizing drops
        // its length, so a longer push does not walk faster: at 3 metres a second and 60 frames a
        // second each frame goes 0.05 m.
        const Vec3 direction = glm::normalize(push.x * Flat(eye.Right()) + push.y * Flat(eye.Forward()));
        Owner().SetPosition(Owner().Position() + direction * speed * Time::Delta());
        // Only frames that walked are noted, so the list is the path itself, without the waits.
        passed.push_back(Owner().Position());
    }

public:
    std::optional<Vec2> pressedAt;
    std::vector<Vec3> passed;
};

// Writes a row in each frame, and fails for good when told to.
class Bookkeeper : public Component {
public:
    explicit Bookkeeper(const std::string& path) : save(path, SqlConnection::Access::ReadWrite) {
        save.Execute("CREATE TABLE IF NOT EXISTS Ledger (item TEXT)");
    }
    bool failing = false;
    SqlConnection save;

private:
    void OnFrame() override {
        save.Execute("INSERT INTO Ledger VALUES ('payment')");
        // The throw falls between the two inserts, so the frame ends with a payment written and no
        // purchase; the test then looks at which of them a second connection can see.
        if (failing) throw FatalError("The disk is full");
        save.Execute("INSERT INTO Ledger VALUES ('purchase')");
    }
};

Object& AddElement(Object& parent, const std::string& name, Placement placement) {
    Object& element = parent.AddChild(name);
    element.Add<RectTransform>(placement);
    return element;
}

// Both anchors sit on the parent's lower left corner, so the centre counts from there: Buy at
// (300, 300) in the Shop, whose own corner is at (0, 1200), lies at (300, 1500) on the canvas.
Placement At(Vec2 centre, Vec2 size = {200, 100}) {
    return {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .position = centre, .size = size};
}

// Builds the scene afresh at each load. The order of the calls matters, since PressableAt takes
// elements made later to lie on top, and the messages and coordinates that the tests expect follow
// from the names and places given here.
void BuildYard() {
    // The camera looks along +X, so that pushing up walks along +X.
    Object& eye = Object::Create("Camera");
    eye.SetPosition({-10, 10, 0});
    eye.SetEuler({30, 90, 0});
    eye.Add<Camera>();

    Object& player = Object::Create("Hero");
    player.SetTag("Player");
    player.Add<Walker>();

    Object& canvas = Object::Create("Canvas");
    // With anchors and pivot at zero and the design size, the canvas begins at the lower left
    // corner of the layout, so places on it are layout coordinates.
    canvas.Add<RectTransform>(
        Placement{.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0, 0}, .size = Screen::designSize});
    canvas.Add<Trail>();
    // The anchors stretch it over the whole width and the lower half of the canvas, and the zero
    // size adds nothing to that. The buttons all stand above it, so tapping them does not start a
    // walk.
    AddElement(canvas, "Joystick",
               {.anchorMin = {0, 0}, .anchorMax = {1, 0.5f}, .pivot = {0.5f, 0}, .size = {0, 0}});
    Object& shop = AddElement(canvas, "Shop", At({540, 1500}, {1080, 600}));
    shop.Add<CanvasGroup>();
    AddElement(shop, "Buy", At({300, 300})).Add<Pressable>();
    AddElement(shop, "Sell", At({800, 300})).Add<Pressable>().complains = true;
    Object& hidden = AddElement(shop, "Refund", At({540, 100}));
    hidden.Add<Pressable>();
    // Inactive by itself, while its parents stay active: the harness must report it as hidden.
    hidden.SetActive(false);
    Object& faded = AddElement(canvas, "Hint", At({540, 1100}));
    // The group fades its child Close, which has no alpha of its own, so the harness has to look
    // at the parents as well.
    faded.Add<CanvasGroup>().alpha = 0;
    AddElement(faded, "Close", At({100, 50}, {50, 50})).Add<Pressable>();
    // It is 200 wide around x = 1300, so it begins at 1200, beyond the right edge of the layout at
    // 1080.
    AddElement(canvas, "Far", At({1300, 1500})).Add<Pressable>();
    AddElement(canvas, "Covered", At({540, 1800})).Add<Pressable>();
    // Made after Covered and larger on every side: it spans y from 1725 to 1875 and Covered only
    // from 1750 to 1850, so no point of Covered is free.
    AddElement(canvas, "Cover", At({540, 1800}, {1080, 150})).Add<Pressable>();
}

// The topmost element that takes presses, as the event system answers; those made later lie on top.
Object* PressableAt(Vec2 point) {
    const std::vector<Pressable*> all = FindAll<Pressable>();
    // Going backwards meets the latest element first: at (540, 1800) the answer is Cover, though
    // Covered contains the point too.
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        if ((*it)->Owner().Rectangle()->WorldRect().Contains(point)) return &(*it)->Owner();
    }
    return nullptr;
}

// Boots a fresh harness with the yard for each test. The scene is registered once, before the
// first of them, because the harness member loads it by name while the fixture is being
// constructed.
class Yard : public testing::Test {
protected:
    static void SetUpTestSuite() { RegisterScene("Yard", BuildYard); }

    Yard() { harness.hitAt = nullptr; }  // the yard's stand-ins draw nothing for the interface to hit

    Harness harness{{.scene = "Yard"}};
    // Must stay below harness: its initializer looks for the player in the scene that the harness
    // has just loaded.
    Object& hero = *FindByTag("Player");
};

// The path must name an element that has a Pressable, as both pointers are followed unchecked.
// Hidden elements are found as well, so the tests can ask Refund for its taps.
Pressable& Button(Harness& harness, const std::string& path) { return *harness.Find(path)->Get<Pressable>(); }

}  // namespace

TEST_F(Yard, BootsTheSceneAndStepsSetTimes) {
    EXPECT_TRUE(SceneManager::Current().IsLoaded("Yard"));
    const double clockBefore = harness.devices.clock;
    const double before = Time::Now();
    const long framesBefore = Time::FrameCount();
    // Steps of 0.3 s fit three times into one second, and a fourth of 0.1 s makes up the rest, so
    // the time played is exact whatever the step.
    harness.Play(1, 0.3f);
    EXPECT_NEAR(Time::Now() - before, 1, 1e-5);
    EXPECT_EQ(Time::FrameCount() - framesBefore, 4);  // three whole frames and the rest
    // The clock of the devices moves by the same amount as the game's time.
    EXPECT_NEAR(harness.devices.clock - clockBefore, 1, 1e-5);
    harness.Play(0.5f);
    // Without a step given, half a second takes 30 frames, which is 60 a second.
    EXPECT_EQ(Time::FrameCount() - framesBefore, 4 + 30);
    // That is half of the 1080x1920 layout each way, so one pixel covers two layout units.
    EXPECT_EQ(Screen::Current().Pixels(), Vec2(540, 960));
}

TEST(Harness, AnUnknownSceneFailsTheBoot) {
    try {
        // The error comes out of the constructor, so no harness exists afterwards; FAIL is reached
        // only if the boot went through.
        Harness harness({.scene = "Nowhere"});
        FAIL() << "booted";
    } catch (const HarnessError& error) {
        EXPECT_STREQ(error.what(), "Unexpected error: No such scene: Nowhere");
    }
}

TEST_F(Yard, TapsAButtonAtItsPlace) {
    harness.hitAt = PressableAt;
    // A bare name, the end of a path and the whole path all lead to the same button, hence three
    // taps on one counter.
    harness.Tap("Buy");
    harness.Tap("Shop/Buy");
    harness.Tap("Canvas/Shop/Buy");
    EXPECT_EQ(Button(harness, "Buy").taps, 3);
    EXPECT_EQ(Button(harness, "Sell").taps, 0);
    EXPECT_TRUE(harness.Visible("Buy"));
    EXPECT_FALSE(harness.Visible("Refund"));
    EXPECT_FALSE(harness.Visible("Hint/Close"));
    // Asking whether something missing is visible answers false, where tapping it throws.
    EXPECT_FALSE(harness.Visible("Nothing"));
}

TEST_F(Yard, RefusesWhatAPlayerCouldNotTap) {
    harness.hitAt = PressableAt;
    // Each row stops at a different check, and the messages give the full path even where the tap
    // gave a bare name. Bu stands for names that only begin like an element: Buy must not answer
    // to it.
    const std::pair<const char*, const char*> cases[] = {
        {"Basket", "There is no Basket to press"},
        {"Refund", "Canvas/Shop/Refund is hidden"},
        {"Close", "Canvas/Hint/Close is faded out"},
        {"Far", "Canvas/Far is off the screen, at (1300, 1500)"},
        {"Covered", "Canvas/Covered is covered by Canvas/Cover"},
        {"Hero", "Hero is not an interface element"},
        {"Bu", "There is no Bu to press"},
    };
    for (const auto& [path, message] : cases) {
        try {
            harness.Tap(path);
            // ADD_FAILURE lets the loop go on to the other cases, where FAIL would leave the test.
            ADD_FAILURE() << "tapped " << path;
        } catch (const HarnessError& error) {
            EXPECT_STREQ(error.what(), message);
        }
    }
    // A refused tap must not reach the game at all. Cover is in the list because a tap meant for
    // Covered would have landed on it.
    for (const char* path : {"Refund", "Close", "Far", "Covered", "Cover"})
        EXPECT_EQ(Button(harness, path).taps, 0) << path;
    EXPECT_THROW(harness.TapAt({-5, 100}), HarnessError);
}

TEST_F(Yard, DragsThroughEveryPointOfItsPath) {
    auto& trail = *FindByName("Canvas")->Get<Trail>();
    harness.Drag({100, 1500}, {{500, 1500}, {500, 1700}}, 0.5f);
    EXPECT_FALSE(Input::Current().PointerHeld());

    // An assertion that stops the test, since front, back and the loop below need steps to look
    // at.
    ASSERT_GE(trail.steps.size(), 10u);
    EXPECT_EQ(trail.steps.front().first, PointerInput::Phase::Down);
    EXPECT_EQ(trail.steps.back().first, PointerInput::Phase::Up);
    const auto near = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 1; };
    EXPECT_TRUE(near(trail.steps.front().second, {100, 1500}));
    EXPECT_TRUE(near(trail.steps.back().second, {500, 1700}));
    // Evenly along the line, so that it turns the corner half way.
    float travelled = 0;
    bool turned = false;
    // The first and last steps, the press and the release, are left out: everything between must
    // be a move. The moves alone add up to the full 600, so the pointer has arrived before it is
    // let go.
    for (size_t i = 1; i + 1 < trail.steps.size(); ++i) {
        EXPECT_EQ(trail.steps[i].first, PointerInput::Phase::Move);
        const Vec2 step = trail.steps[i].second - trail.steps[i - 1].second;
        travelled += glm::length(step);
        // Past y = 1501 the pointer is on the second leg, as the first one stays at 1500.
        turned = turned || trail.steps[i].second.y > 1501;
        // With less than 40 units a step, the 600 units take at least 15 moves.
        EXPECT_LT(glm::length(step), 40);
    }
    EXPECT_TRUE(turned);
    // 400 across and 200 up. A straight line to the end would be only about 447 long, so the
    // length shows that the corner was visited.
    EXPECT_NEAR(travelled, 600, 2);
    // The layout is 1920 high, so a path with a point at 2500 is refused.
    EXPECT_THROW(harness.Drag({100, 1500}, {{100, 2500}}), HarnessError);
}

TEST_F(Yard, WalksAlongPointsByTheJoystick) {
    const std::vector<Vec3> points{{4, 0, 0}, {4, 0, 3}, {-2, 0, 3}};
    harness.WalkAlong(points, 0.3f);
    // Flat leaves height out of the distance; 0.3 is the reach that the walk was given.
    EXPECT_LT(glm::length(Flat(points.back() - hero.Position())), 0.3f);
    // It went by each corner, in turn.
    const auto& passed = hero.Get<Walker>()->passed;
    size_t next = 0;
    for (const Vec3 point : passed) {
        // A point counts only once those before it have been reached, so a path that takes them
        // out of order ends with next too low. The limit of 0.35 is the reach of 0.3 and one
        // frame's stride of 0.05.
        if (next < points.size() && glm::distance(point, points[next]) < 0.35f) ++next;
    }
    EXPECT_EQ(next, points.size());
    EXPECT_FALSE(Input::Current().PointerHeld());
    // The joystick was held all along: there was one press and one release.
    const auto& steps = FindByName("Canvas")->Get<Trail>()->steps;
    EXPECT_EQ(
        std::ranges::count(steps, PointerInput::Phase::Down, &std::pair<PointerInput::Phase, Vec2>::first),
        1);
    EXPECT_EQ(
        std::ranges::count(steps, PointerInput::Phase::Up, &std::pair<PointerInput::Phase, Vec2>::first), 1);
}

TEST_F(Yard, FailsAWalkThatDoesNotArrive) {
    // The joystick is still pushed, but each stride has no length, so only the time limit of 2 s
    // can end the walk.
    hero.Get<Walker>()->speed = 0;
    try {
        harness.WalkAlong({{5, 0, 0}}, 0.3f, 2);
        FAIL() << "arrived";
    } catch (const HarnessError& error) {
        EXPECT_STREQ(error.what(),
                     "The player did not reach (5.00, 0.00, 0.00) in 2 s, and stands at (0.00, 0.00, 0.00)");
    }
    // The joystick is let go although the walk ended by an exception; otherwise the next action
    // would begin with the pointer held.
    EXPECT_FALSE(Input::Current().PointerHeld());
    // Without the tag no player can be found, so the walk fails though its goal, the camera,
    // exists.
    hero.SetTag("");
    EXPECT_THROW(harness.WalkTo("Camera"), HarnessError);
}

TEST_F(Yard, TypesText) {
    harness.Type("Café ");
    // The trail appends the text of each frame, so both calls must arrive whole and in order, with
    // letters that take two bytes in UTF-8.
    harness.Type("Ёлка");
    EXPECT_EQ(FindByName("Canvas")->Get<Trail>()->typed, "Café Ёлка");
}

TEST_F(Yard, FailsOnAnErrorThatNobodyExpected) {
    EXPECT_THROW(
        {
            try {
                harness.Tap("Sell");
            } catch (const HarnessError& error) {
                EXPECT_STREQ(error.what(), "Unexpected error: Canvas/Shop/Sell is out of stock");
                // Thrown again so that EXPECT_THROW sees it; the inner block only checks the
                // message.
                throw;
            }
        },
        HarnessError);
    // An error that was announced is swallowed if it contains the given text. The tap that threw
    // before had reached its button too, which makes two.
    harness.ExpectError("out of stock", [&] { harness.Tap("Sell"); });
    EXPECT_EQ(Button(harness, "Sell").taps, 2);
    try {
        // Buy logs nothing, so ExpectError itself must throw: an expectation that is not met is a
        // failure as well.
        harness.ExpectError("out of stock", [&] { harness.Tap("Buy"); });
        ADD_FAILURE() << "no error came";
    } catch (const HarnessError& error) {
        EXPECT_STREQ(error.what(), "An error with \"out of stock\" was expected and did not come");
    }
    // Throws if any of the errors above were still waiting to be reported.
    harness.Play(0.5f);
}

TEST(Harness, HandsTheLogToItsListenerInsteadOfFailing) {
    RegisterScene("Yard", BuildYard);
    // Declared before the harness, whose listener writes into it by reference, so it outlives
    // every call.
    std::vector<std::pair<Log::Level, std::string>> heard;
    Harness harness({.scene = "Yard", .logListener = [&](Log::Level level, std::string_view line) {
                         heard.emplace_back(level, line);
                     }});
    harness.hitAt = nullptr;
    harness.Tap("Sell");
    Log::Info("No such sound: Moo");
    // An announced error is not passed to the listener, which is why two lines are heard and not
    // three.
    harness.ExpectError("out of stock", [&] { harness.Tap("Sell"); });
    harness.Play(0.1f);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0], std::pair(Log::Level::Error, std::string("Canvas/Shop/Sell is out of stock")));
    EXPECT_EQ(heard[1], std::pair(Log::Level::Info, std::string("No such sound: Moo")));
}

TEST_F(Yard, CommitsTheWritesOfAFrameTogether) {
    auto& keeper = hero.Add<Bookkeeper>(harness.devices.folder / "save.db");
    // Two frames of 0.05 s with two rows each make the four rows counted below.
    harness.Play(0.1f, 0.05f);
    const auto count = [&] {
        // A connection of its own sees only what has been committed, not what the keeper's
        // connection has still open.
        SqlConnection reader(harness.devices.folder / "save.db", SqlConnection::Access::ReadOnly);
        return reader.Query("SELECT count(*) FROM Ledger").rows[0][0];
    };
    EXPECT_EQ(count(), SqlValue(int64_t{4}));
    keeper.failing = true;
    // The exception passes through the step as it is, not turned into a HarnessError.
    EXPECT_THROW(harness.Step(0.05f), FatalError);
    EXPECT_EQ(count(), SqlValue(int64_t{4}));  // no payment without its purchase
}

TEST_F(Yard, DrawsAndSavesFramesThroughItsHooks) {
    // No read hook is set yet, so there is nothing to save a picture from.
    EXPECT_THROW(harness.SaveFrame(harness.devices.folder / "none.png"), HarnessError);

    int drawn = 0;
    harness.draw = [&] { ++drawn; };
    harness.read = [&] {
        Picture picture{4, 2, std::vector<uint8_t>(4 * 2 * 4, 0)};
        // The number of draws so far is stored in the first byte of the picture, so the saved file
        // tells how often the game had been drawn when it was read.
        picture.rgba[0] = static_cast<uint8_t>(drawn);
        picture.rgba[3] = 255;
        return picture;
    };
    harness.Play(0.1f, 0.05f);
    // Setting the hook is not enough: frames are drawn only while drawing is on.
    EXPECT_EQ(drawn, 0);
    harness.drawing = true;
    harness.Play(0.1f, 0.05f);
    EXPECT_EQ(drawn, 2);

    const std::string path = harness.devices.folder / "frame.png";
    harness.SaveFrame(path);
    const Picture saved = LoadPicture(path);
    EXPECT_EQ(saved.width, 4);
    EXPECT_EQ(saved.height, 2);
    EXPECT_EQ(saved.rgba[0], 3);  // drawn again for the picture
}

// Plays the same walk in a new harness each time and compares where the player ends and the next
// random number. Equal numbers also show that drawing used up none of them.
TEST(Harness, TheSameSeedAndInputGiveTheSameGameWithOrWithoutDrawing) {
    RegisterScene("Yard", BuildYard);
    const auto play = [](uint64_t seed, bool drawing) {
        Harness harness({.scene = "Yard", .seed = seed});
        harness.hitAt = nullptr;
        harness.draw = [] {};
        harness.drawing = drawing;
        harness.WalkAlong({{3, 0, 1}, {1, 0, -2}});
        return std::pair(FindByTag("Player")->Position(), Random::Value());
    };
    EXPECT_EQ(play(5, false), play(5, true));
    // Only the random numbers are compared, since nothing in the yard's walk depends on chance and
    // the positions may well agree.
    EXPECT_NE(play(5, false).second, play(6, false).second);
}
