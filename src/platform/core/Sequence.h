/*
 * Coroutines become sequences paced by game time. Calling one creates it suspended and owned by a
 * Sequence, until release() hands the handle to the scheduler. Each wait records its kind in the
 * promise and suspends; the scheduler reads it there once resume() returns.
 */
#pragma once
#include <coroutine>
#include <exception>
#include <utility>

namespace platform {

// A waiting sequence: a coroutine that the engine resumes in game time.
// Started through Scheduler::startSequence; stopped when its object goes inactive or dies.
class Sequence {
public:
    struct promise_type {
        enum class Wait { Seconds, NextFrame };
        Wait wait = Wait::NextFrame;
        double seconds = 0.0;

        Sequence get_return_object() {
            return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        // No line of the body runs until the first resume(), so a sequence can be dropped
        // unstarted.
        std::suspend_always initial_suspend() noexcept { return {}; }
        // Staying suspended at the end keeps the frame alive for done(); the handle's owner must
        // then destroy it.
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        // An exception that leaves a sequence's body ends the program.
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    // The source is emptied so that the frame is not destroyed twice.
    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&&) = delete;
    ~Sequence() {
        if (handle_) handle_.destroy();
    }
    Handle release() { return std::exchange(handle_, {}); }

private:
    explicit Sequence(Handle handle) : handle_(handle) {}
    Handle handle_;
};

struct WaitSeconds {
    double seconds;
    // Even a wait of 0 seconds suspends.
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept {
        h.promise().wait = Sequence::promise_type::Wait::Seconds;
        h.promise().seconds = seconds;
    }
    void await_resume() const noexcept {}
};

struct WaitNextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept {
        h.promise().wait = Sequence::promise_type::Wait::NextFrame;
    }
    void await_resume() const noexcept {}
};

// co_await wait(2.0) inside a sequence: seconds of game time.
inline WaitSeconds wait(double seconds) { return WaitSeconds{seconds}; }
inline WaitNextFrame nextFrame() { return {}; }

}  // namespace platform
