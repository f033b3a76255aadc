#include "Globals/Events/EventsServer.h"

#include <algorithm>
#include <iterator>

#include <fmt/format.h>

#include "Engine/Scene/Log.h"
#include "Engine/Scene/World.h"
#include "Platform/Devices.h"

void EventsServer::Trace(const std::string& typeName, const GameEvent& ev) const {
    const std::string& device = World::Current().devices.identifier;
    const auto quiet = [&device](const std::vector<std::string>& devices) {
        return std::ranges::find(devices, device) != devices.end();
    };
    if (typeName == "WaypointEvent" && quiet(quietWaypointDevices)) return;
    if (typeName == "RouteEvent" && quiet(quietRouteDevices)) return;
    std::string line = "EVENT: " + typeName + "\n";
    for (const auto& [name, value] : ev.Fields())
        fmt::format_to(std::back_inserter(line), "{}: {}   ", name, value);
    Log::Info(line);
}
