#include "platform/Scheduler.h"

#include <algorithm>
#include <utility>

namespace Engine {

void Scheduler::Invoke(const Behaviour* owner, const std::string& name, double at, std::function<void()> call) {
    calls.push_back({owner, name, at, nextOrder++, std::move(call)});
}

void Scheduler::CancelInvoke(const Behaviour* owner, const std::string& name) {
    std::erase_if(calls, [&](const Call& c) { return c.owner == owner && c.name == name; });
}

void Scheduler::CancelAll(const Behaviour* owner) {
    std::erase_if(calls, [&](const Call& c) { return c.owner == owner; });
}

bool Scheduler::IsInvoking(const Behaviour* owner, const std::string& name) const {
    return std::any_of(calls.begin(), calls.end(), [&](const Call& c) { return c.owner == owner && c.name == name; });
}

void Scheduler::StartRoutine(const Behaviour* owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return;
    // A routine runs its first part at once, as a coroutine started from game code does.
    h.resume();
    if (h.done()) {
        h.destroy();
        return;
    }
    routines.push_back({owner, h});
}

void Scheduler::StopRoutines(const Behaviour* owner) {
    for (auto& r : routines)
        if (r.owner == owner && r.handle) {
            // A routine that stops itself is ended by the pass that runs it, once its step has returned.
            if (r.handle == stepping)
                stopStepping = true;
            else
                r.handle.destroy();
            r.handle = {};
        }
    // A routine step may stop routines; the pass running it keeps its places and tidies up when it ends.
    if (!steppingRoutines) std::erase_if(routines, [](const Running& r) { return !r.handle; });
}

void Scheduler::RunDue(double now) {
    constexpr double kEps = 1e-9;
    // Timed calls in time order, then creation order; one due call may schedule or cancel others.
    for (;;) {
        auto due = calls.end();
        for (auto it = calls.begin(); it != calls.end(); ++it)
            if (it->at <= now + kEps &&
                (due == calls.end() || it->at < due->at || (it->at == due->at && it->order < due->order)))
                due = it;
        if (due == calls.end()) break;
        auto call = std::move(due->call);
        calls.erase(due);
        call();
    }
    // Routine steps: only those that were waiting before this pass.
    const size_t count = routines.size();
    steppingRoutines = true;
    for (size_t i = 0; i < count; ++i) {
        Routine::Handle h = routines[i].handle;
        if (!h) continue;
        const double wake = h.promise().wakeAt;
        if (wake >= 0 && wake > now + kEps) continue;
        stepping = h;
        h.resume();
        stepping = {};
        if (h.done() || std::exchange(stopStepping, false)) {
            h.destroy();
            routines[i].handle = {};
        }
    }
    steppingRoutines = false;
    std::erase_if(routines, [](const Running& r) { return !r.handle; });
}

Scheduler::~Scheduler() {
    for (auto& r : routines)
        if (r.handle) r.handle.destroy();
}

}  // namespace Engine
