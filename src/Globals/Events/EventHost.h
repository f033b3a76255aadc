#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Event.h"
#include "Globals/Events/EventsServerException.h"
#include "Globals/Utils/TypeName.h"

// Holds the listeners of one type of event, beside the `EventsServer` on its object.
template <class T>
class EventHost : public Component {
public:
    // Called in the order in which they were added. One may be removed while the event is raised.
    class Listeners {
    public:
        using Call = std::function<void(const T&)>;

        // Returns the number that `Remove` takes.
        int Add(Call call) { return event.Listen(std::move(call)); }
        // A member function of a target; a scene thing as target stops listening when it is gone.
        template <class Target>
        void Add(Target& target, void (Target::*method)(const T&)) {
            auto call = [&target, method](const T& raised) { (target.*method)(raised); };
            int id = 0;
            if constexpr (std::is_base_of_v<Tracked, Target>) {
                id = event.Listen(target, std::move(call));
            } else {
                id = event.Listen(std::move(call));
            }
            bound.push_back({&target, KeyOf(method), id});
        }

        void Remove(int id) { event.Remove(id); }
        // The first listener with that target and method.
        template <class Target>
        void Remove(Target& target, void (Target::*method)(const T&)) {
            const std::string key = KeyOf(method);
            for (auto entry = bound.begin(); entry != bound.end(); ++entry) {
                if (entry->target == &target && entry->method == key) {
                    event.Remove(entry->id);
                    bound.erase(entry);
                    return;
                }
            }
        }

        void Invoke(const T& raised) { event.Raise(raised); }

    private:
        struct Bound {
            const void* target;
            std::string method;
            int id;
        };

        template <class Method>
        static std::string KeyOf(Method method) {
            return {reinterpret_cast<const char*>(&method), sizeof method};
        }

        Event<const T&> event;
        std::vector<Bound> bound;
    };

    Listeners listeners;
    // The script that raises this event, named where the scene is built; it must be set.
    std::string invoker;

private:
    void OnCreate() override {
        if (invoker.empty()) {
            throw EventsServerException("Invoker is not defined for event '" + ShortTypeName<T>() + "'");
        }
    }
};
