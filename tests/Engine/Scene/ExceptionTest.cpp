// A fault in one component is logged with its object's name, and the frame goes on.

#include <stdexcept>

#include "Engine/Scene/SceneFixture.h"
#include "Platform/FatalError.h"

namespace {

// Throws from the call that it is told to.
class Faulty : public Component {
public:
    explicit Faulty(std::string failIn) : failIn(std::move(failIn)) {}
    std::string failIn;
    int frames = 0;

    // Called by the test in each case, but only the "routine" case makes it throw.
    void BeginRoutine() { Run(FailLater()); }

private:
    void Check(const std::string& call) {
        if (call == failIn) throw std::runtime_error("broke in " + call);
    }
    void OnCreate() override { Check("create"); }
    void OnStart() override { Check("start"); }
    void OnFrame() override {
        // Counted before the check, so a frame that throws is counted too.
        ++frames;
        Check("frame");
    }
    Routine FailLater() {
        // Waits a frame first, so the fault arises while the world resumes the routine and not
        // inside `BeginRoutine`.
        co_await NextFrame();
        Check("routine");
    }
};

class Counter : public Component {
public:
    int frames = 0;

private:
    void OnFrame() override { ++frames; }
};

}  // namespace

using Exceptions = SceneFixture;

TEST_F(Exceptions, AreLoggedWithTheObjectsNameAndTheFrameGoesOn) {
    // How often each fault comes up in three frames.
    const std::vector<std::pair<std::string, int>> cases = {
        {"create", 1}, {"start", 1}, {"frame", 3}, {"routine", 1}};
    for (const auto& [call, times] : cases) {
        Object& room = Object::Create("Room");
        // A fault in `OnCreate` is caught before `Add` returns, so the reference can be used even
        // in the "create" case.
        auto& faulty = room.AddChild("Heater").Add<Faulty>(call);
        faulty.BeginRoutine();
        auto& after = Object::Create("After").Add<Counter>();
        Play(3);
        // A fault in `OnFrame` does not switch the component off: it throws again in each of the
        // three frames, while the other calls happen once.
        EXPECT_EQ(TakeErrors(), std::vector<std::string>(times, "Room/Heater: broke in " + call)) << call;
        EXPECT_EQ(after.frames, 3) << call;
        EXPECT_GE(faulty.frames, 2) << call;
        // Removed at once, so the next case starts with neither object in the world.
        room.DestroyNow();
        after.Owner().DestroyNow();
    }
}

TEST_F(Exceptions, AFatalErrorPassesThrough) {
    class Fatal : public Component {
        void OnFrame() override { throw FatalError("disk full"); }
    };
    Object::Create("Saver").Add<Fatal>();
    // Unlike the faults above, this one is not turned into a log line but leaves `Play`.
    EXPECT_THROW(Play(1), FatalError);
}
