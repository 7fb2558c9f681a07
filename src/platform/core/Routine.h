#pragma once
// Timed routines as C++20 coroutines:
//
//     Routine Dance() {
//         co_await Wait(1.1f);   // scaled seconds; resumes on the first frame at or after the time
//         co_await NextFrame();
//         co_await Flash();      // another routine, run to its end as a step of this one
//     }
//     StartRoutine(Dance());
//
// A routine runs at once up to its first wait; later steps resume in the frame's routine step. Parameters are
// taken by value: a coroutine keeps its parameters, and a reference would outlive what it named.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace sq {

class Routine {
public:
    struct promise_type {
        double resumeAt = 0;                        // scaled game time
        uint64_t resumeFrame = 0;                   // never resumes on or before the frame it waited in
        std::coroutine_handle<promise_type> child;  // a routine awaited by this one, to run first
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, nullptr)) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, nullptr);
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    // Hands the coroutine over to whoever runs it.
    Handle Release() { return std::exchange(handle_, nullptr); }
    explicit operator bool() const { return static_cast<bool>(handle_); }

    // co_await on a routine runs it as a step of the awaiting one.
    bool await_ready() const noexcept { return false; }
    void await_suspend(Handle parent) noexcept {
        parent.promise().child = handle_;
        handle_ = nullptr;
    }
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

// Waits a number of scaled seconds; stands still while the time scale is 0.
struct Wait {
    explicit Wait(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// An id for stopping one routine; 0 is none.
using RoutineId = uint64_t;

}  // namespace sq
