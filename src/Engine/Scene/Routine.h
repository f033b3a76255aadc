#pragma once

#include <coroutine>
#include <exception>
#include <utility>

// Work that waits and resumes: a coroutine that a component starts with `Run`. It may `co_await Seconds(s)`,
// `RealSeconds(s)`, `NextFrame()` or another routine. Give it its parameters by value, and never make one
// from a lambda that captures: both would be gone at the first wait.
class Routine {
public:
    // When a started routine goes on, and in which of the routines nested inside it.
    struct Wait {
        std::coroutine_handle<> innermost;
        double seconds = 0;
        bool unscaled = false;
    };

    struct promise_type {
        struct ResumeCaller {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> done) noexcept {
                return done.promise().caller;
            }
            void await_resume() noexcept {}
        };

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() { return {}; }
        ResumeCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        Wait* wait = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return false; }
    Frame await_suspend(Frame caller) const {
        frame.promise().wait = caller.promise().wait;
        frame.promise().caller = caller;
        return frame;
    }
    void await_resume() const {
        if (frame.promise().failure) std::rethrow_exception(frame.promise().failure);
    }

private:
    friend class Scheduler;

    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

// A wait inside a routine. It never ends in the frame in which it began.
struct RoutinePause {
    double seconds;
    bool unscaled;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame) const { *frame.promise().wait = {frame, seconds, unscaled}; }
    void await_resume() const {}
};

inline RoutinePause Seconds(double seconds) { return {seconds, false}; }
inline RoutinePause RealSeconds(double seconds) { return {seconds, true}; }
inline RoutinePause NextFrame() { return {0, true}; }

// Names a started routine. The default one names none.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(long id) : id(id) {}

    bool IsRunning() const;
    void Stop() const;

private:
    long id = 0;
};
