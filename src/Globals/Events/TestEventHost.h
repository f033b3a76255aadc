#pragma once

#include "Globals/Events/EventHost.h"
#include "Globals/Events/TestEvent.h"

// The listeners of `TestEvent`.
class TestEventHost : public EventHost<TestEvent> {};
