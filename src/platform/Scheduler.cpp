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
    h.promise().id = ++lastRoutineId;
    routines.push_back({owner, h, lastRoutineId});
    // A routine runs its first part at once, as a coroutine started from game code does.
    Step(lastRoutineId);
}

Scheduler::Running* Scheduler::Find(unsigned long id) {
    for (Running& r : routines)
        if (r.id == id && r.handle) return &r;
    return nullptr;
}

// Runs one step of a routine. Steps may start, stop or resume other routines (even their own stop), so places
// in the list are looked up again afterwards and emptied places are tidied only once no step is running.
void Scheduler::Step(unsigned long id) {
    const Running* entry = Find(id);
    if (!entry || entry->handle == stepping) return;
    Routine::Handle h = entry->handle;  // resumed and destroyed: not const for every C++ library
    const Routine::Handle outer = std::exchange(stepping, h);
    const bool outerStop = std::exchange(stopStepping, false);
    ++busy;
    h.resume();
    --busy;
    const bool stopped = std::exchange(stopStepping, outerStop);
    stepping = outer;
    if (h.done() || stopped) {
        h.destroy();
        if (Running* still = Find(id)) still->handle = {};
    }
    Tidy();
}

void Scheduler::End(Running& r) {
    // A routine that stops itself is ended by the step that runs it, once that step has returned.
    if (r.handle == stepping)
        stopStepping = true;
    else
        r.handle.destroy();
    r.handle = {};
}

void Scheduler::Tidy() {
    if (busy == 0) std::erase_if(routines, [](const Running& r) { return !r.handle; });
}

void Scheduler::StopRoutines(const Behaviour* owner) {
    for (auto& r : routines)
        if (r.owner == owner && r.handle) End(r);
    Tidy();
}

void Scheduler::Resume(unsigned long id) { Step(id); }

void Scheduler::Stop(unsigned long id) {
    if (Running* r = Find(id)) End(*r);
    Tidy();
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
    std::vector<unsigned long> waiting;
    for (const Running& r : routines)
        if (r.handle) {
            const double wake = r.handle.promise().wakeAt;
            if (wake < 0 || wake <= now + kEps) waiting.push_back(r.id);
        }
    for (const unsigned long id : waiting) Step(id);
}

Scheduler::~Scheduler() {
    for (auto& r : routines)
        if (r.handle) r.handle.destroy();
}

}  // namespace Engine
