#pragma once
#include <coroutine>
#include <exception>
#include <utility>

namespace Engine {

// A multi-frame sequence: a C++ coroutine that waits with `co_await WaitSeconds{s}` or `co_await NextFrame{}`.
class Routine {
public:
    struct promise_type {
        double wakeAt = 0;     // engine time at which to resume; negative: the next frame; infinite: when woken
        unsigned long id = 0;  // the scheduler's name for it
        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& o) noexcept : handle(std::exchange(o.handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle) handle.destroy();
            handle = std::exchange(o.handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle) handle.destroy();
    }
    Handle Release() { return std::exchange(handle, {}); }

private:
    Handle handle;
};

double EngineTimeNow();

struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wakeAt = EngineTimeNow() + seconds; }
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wakeAt = -1; }
    void await_resume() const noexcept {}
};

}  // namespace Engine
