#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Engine/Scene/Tracked.h"

// Tells its listeners, in the order in which they came. A listener dies with its owner, and may be added
// or removed while the event is being raised.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    // Both forms return a number that `Remove` takes.
    int Listen(const Tracked& owner, Listener listener) {
        return Add(owner.GetHandle(), std::move(listener));
    }
    int Listen(Listener listener) { return Add({}, std::move(listener)); }
    // Calls a member function of the owner.
    template <class Owner, class Base>
    int Listen(Owner& owner, void (Base::*member)(Args...)) {
        return Listen(owner, [&owner, member](Args... args) { (owner.*member)(args...); });
    }

    void Remove(int id) {
        RemoveIf([id](const Entry& entry) { return entry.id == id; });
    }
    void Remove(const Tracked& owner) {
        RemoveIf([&owner](const Entry& entry) { return entry.owner == owner.GetHandle(); });
    }
    void Clear() {
        RemoveIf([](const Entry&) { return true; });
    }

    void Raise(Args... args) {
        RemoveIf([](const Entry& entry) { return !entry.IsListening(); });
        const auto present = entries;
        for (const auto& entry : present) {
            if (entry->IsListening()) entry->listener(args...);
        }
    }

private:
    struct Entry {
        int id;
        Handle owner;
        Listener listener;
        bool removed = false;

        bool IsListening() const { return !removed && (owner == Handle{} || owner.IsAlive()); }
    };

    int Add(Handle owner, Listener listener) {
        entries.push_back(std::make_shared<Entry>(Entry{++lastId, owner, std::move(listener)}));
        return lastId;
    }

    template <class Test>
    void RemoveIf(Test test) {
        std::erase_if(entries, [&test](const auto& entry) { return entry->removed = test(*entry); });
    }

    std::vector<std::shared_ptr<Entry>> entries;
    int lastId = 0;
};
