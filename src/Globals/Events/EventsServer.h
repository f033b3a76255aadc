#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Globals/Events/EventHost.h"
#include "Globals/Events/GameEvent.h"

// A bus of events by type. Each type has its host, an `EventHost<T>` on the server's own object, which
// keeps the listeners; raising an event calls those of its type in order. A type without a host is a
// mistake of the scene, so every call for it throws.
class EventsServer : public Component {
public:
    bool debugTrace = false;  // write each raised event to the log
    // Developers' devices on which the busiest events are not traced.
    std::vector<std::string> quietWaypointDevices;
    std::vector<std::string> quietRouteDevices;

    template <class T, class... Call>
    auto AddListener(Call&&... call) {
        return Host<T>().listeners.Add(std::forward<Call>(call)...);
    }
    template <class T, class... Call>
    void RemoveListener(Call&&... call) {
        Host<T>().listeners.Remove(std::forward<Call>(call)...);
    }
    template <class T>
    void Invoke(const T& eventObject) {
        auto& host = Host<T>();
        if (debugTrace) TraceEvent(eventObject);
        host.listeners.Invoke(eventObject);
    }
    template <class T>
    void TraceEvent(const T& ev) {
        Trace(ShortTypeName<T>(), ev);
    }

private:
    template <class T>
    EventHost<T>& Host() {
        auto* host = Get<EventHost<T>>();
        if (!host) throw EventsServerException("Event host of " + ShortTypeName<T>() + " is not detected");
        return *host;
    }
    void Trace(const std::string& typeName, const GameEvent& ev) const;
};
