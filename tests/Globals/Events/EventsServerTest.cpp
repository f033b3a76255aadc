/*
 * Builds a small world with an EventsServer, one host each for TestEvent and WaypointEvent, and a
 * listening component, then raises events and checks who heard them. PlayerEvent gets no host in
 * that world and so serves the error cases. Results are read from lists that the callbacks fill,
 * or from the fixture's kept log when the trace or a creation error is under test.
 */
#include "Globals/Events/EventsServer.h"
#include "Globals/Events/PlayerEventHost.h"
#include "Globals/Events/TestEventHost.h"
#include "Globals/GlobalsFixture.h"

namespace {

struct WaypointEvent : GameEvent {
    int index = 3;
    std::vector<Field> Fields() const override { return {{"index", std::to_string(index)}}; }
};

// Notes the phases that it hears.
class Listener : public Component {
public:
    static inline int calls = 0;  // by every listener, also one that is gone
    std::vector<std::string> heard;
    void Hear(const TestEvent& event) {
        ++calls;
        heard.push_back(event.phase);
    }
};

class Bus : public GlobalsFixture {
protected:
    Bus() {
        world.Build([this] {
            Object& globals = Object::Create("Globals");
            server = &globals.Add<EventsServer>();
            globals.Add<TestEventHost>().invoker = "Tutorial";
            globals.Add<EventHost<WaypointEvent>>().invoker = "Walker";
            listener = &Object::Create("Listener").Add<Listener>();
        });
    }

    EventsServer* server = nullptr;
    Listener* listener = nullptr;
};

TEST_F(Bus, RaisingCallsTheListenersOfTheTypeInOrder) {
    std::vector<std::string> heard;
    server->AddListener<TestEvent>([&](const TestEvent& event) { heard.push_back("first " + event.phase); });
    server->AddListener<TestEvent>(*listener, &Listener::Hear);
    // The returned id is the handle for removing a lambda; a member function is removed by naming
    // the object and method again.
    const int last = server->AddListener<TestEvent>([&](const TestEvent&) { heard.push_back("last"); });
    server->Invoke(TestEvent{});
    EXPECT_EQ(heard, (std::vector<std::string>{"first began", "last"}));
    EXPECT_EQ(listener->heard, std::vector<std::string>{"began"});

    server->RemoveListener<TestEvent>(*listener, &Listener::Hear);
    server->RemoveListener<TestEvent>(last);
    TestEvent ended;
    ended.phase = "ended";
    server->Invoke(ended);
    EXPECT_EQ(heard.back(), "first ended");
    // Two entries from the first event plus "first ended"; the removed "last" would have made it
    // four.
    EXPECT_EQ(heard.size(), 3u);
    EXPECT_EQ(listener->heard.size(), 1u);
}

TEST_F(Bus, AListenerThatIsGoneHearsNothing) {
    server->AddListener<TestEvent>(*listener, &Listener::Hear);
    // The component and its own list go with the object, so the check reads the static counter,
    // reset after the destruction.
    listener->Owner().DestroyNow();
    Listener::calls = 0;
    server->Invoke(TestEvent{});
    EXPECT_EQ(Listener::calls, 0);
}

TEST_F(Bus, ATypeWithoutItsHostThrows) {
    bool called = false;
    for (const auto& call : std::vector<std::function<void()>>{
             [&] { server->Invoke(PlayerEvent{}); },
             [&] { server->AddListener<PlayerEvent>([&](const PlayerEvent&) { called = true; }); },
             [&] { server->RemoveListener<PlayerEvent>(1); },
         }) {
        try {
            call();
            ADD_FAILURE() << "No exception";
        } catch (const EventsServerException& error) {
            EXPECT_STREQ(error.what(), "Event host of PlayerEvent is not detected");
        }
    }
    EXPECT_FALSE(called);
}

TEST_F(Bus, TheTraceListsTheFieldsUnlessTheDeviceIsQuiet) {
    server->Invoke(TestEvent{});
    EXPECT_TRUE(LinesWith("EVENT").empty());
    server->debugTrace = true;
    server->Invoke(TestEvent{});
    server->Invoke(WaypointEvent{});
    // The list holds this device's own identifier, so the second WaypointEvent leaves no line. Of
    // the four events raised, the first came before debugTrace was set, which leaves two traced.
    server->quietWaypointDevices = {"tablet", devices.identifier};
    server->Invoke(WaypointEvent{});
    EXPECT_EQ(LinesWith("EVENT"), (std::vector<std::string>{"EVENT: TestEvent\nphase: began   ",
                                                            "EVENT: WaypointEvent\nindex: 3   "}));
}

TEST_F(Bus, AHostWithoutItsInvokerStopsItsCreation) {
    world.Build([] { Object::Create("Broken").Add<PlayerEventHost>(); });
    // TakeErrors also empties the list; an error left in it would fail the test in the fixture's
    // destructor.
    EXPECT_EQ(TakeErrors(),
              std::vector<std::string>{"Broken: Invoker is not defined for event 'PlayerEvent'"});
}

}  // namespace
