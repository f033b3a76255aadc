#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "Engine/Scene/Object.h"
#include "Engine/Scene/Routine.h"
#include "Engine/Scene/Time.h"

class Collider;

// One behaviour of an object. Its public fields are its configuration, set while its scene or template is
// built; the engine then calls the `On...` functions that it overrides.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    // The object that carries this component. Not yet set in a constructor.
    Object& Owner() const { return *owner; }
    // Another component of the same object, or null.
    template <class T>
    T* Get() const {
        return owner->Get<T>();
    }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled, created and on an active object.
    bool IsRunning() const { return running; }
    // Takes this component off its object at the end of the frame.
    void Remove();

    // Runs a routine at once up to its first wait. It ends when the object is hidden or destroyed, and does
    // not start on a hidden object.
    RoutineHandle Run(Routine routine);
    void StopRoutines();

    // Delayed calls count game time, survive hiding and die with this component.
    template <class T>
    void Invoke(void (T::*member)(), float delay) {
        Schedule(KeyOf(member), delay, [this, member] { (static_cast<T*>(this)->*member)(); });
    }
    template <class T>
    void CancelInvoke(void (T::*member)()) {
        Cancel(KeyOf(member));
    }
    template <class T>
    bool IsInvoking(void (T::*member)()) const {
        return IsScheduled(KeyOf(member));
    }
    void CancelInvokes();

    // Contacts of a collider on the same object.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(Collider& /*other*/) {}
    virtual void OnCollisionExit(Collider& /*other*/) {}
    // The application gained or lost the focus; was sent to the background or came back.
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}

private:
    friend class Object;
    friend class World;

    // As it is put on its object, before anything is wired: the place to add a required companion.
    virtual void OnAttach() {}
    // Once, when its object is first active and fully built.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, before its first frame.
    virtual void OnStart() {}
    // A component that does not override these two is asked once and then costs nothing.
    virtual void OnFrame() { wantsFrames = false; }
    // After routines, movement and animation.
    virtual void OnLateFrame() { wantsLateFrames = false; }
    virtual void OnDisable() {}
    // Only if `OnCreate` has run.
    virtual void OnDestroy() {}

    template <class Member>
    static std::string KeyOf(Member member) {
        return {reinterpret_cast<const char*>(&member), sizeof member};
    }
    void Schedule(std::string key, float delay, std::function<void()> call);
    void Cancel(const std::string& key);
    bool IsScheduled(const std::string& key) const;

    // Makes the calls that are due after the component or its object was switched on or off.
    void Refresh();
    void Call(void (Component::*hook)());
    void End();

    Object* owner = nullptr;
    bool enabled = true;
    bool built = false;
    bool created = false;
    bool running = false;
    bool started = false;
    bool wantsFrames = true;
    bool wantsLateFrames = true;
};
