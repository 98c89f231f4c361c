#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/Routine.h"

namespace Engine {

class Behaviour;

// Timed calls by name and waiting routines, all on the main thread and the engine clock.
class Scheduler {
public:
    void Invoke(const Behaviour* owner, const std::string& name, double at, std::function<void()> call);
    void CancelInvoke(const Behaviour* owner, const std::string& name);
    void CancelAll(const Behaviour* owner);
    bool IsInvoking(const Behaviour* owner, const std::string& name) const;

    void StartRoutine(const Behaviour* owner, Routine routine);
    void StopRoutines(const Behaviour* owner);
    // By a routine's id (Routine::promise_type::id): runs its next step now, or ends it. Either is nothing when
    // the routine has already ended.
    void Resume(unsigned long id);
    void Stop(unsigned long id);
    size_t RunningRoutines() const { return routines.size(); }

    // Runs every call and routine step due at `now`; calls scheduled while running wait for the next pass
    // unless they are due at once.
    void RunDue(double now);
    ~Scheduler();

private:
    struct Call {
        const Behaviour* owner;
        std::string name;
        double at;
        unsigned long order;
        std::function<void()> call;
    };
    struct Running {
        const Behaviour* owner;
        Routine::Handle handle;  // empty once ended
        unsigned long id;
    };
    Running* Find(unsigned long id);
    void Step(unsigned long id);
    void End(Running& r);
    void Tidy();

    std::vector<Call> calls;
    std::vector<Running> routines;
    unsigned long nextOrder = 0;
    unsigned long lastRoutineId = 0;
    Routine::Handle stepping;  // the routine whose step is running
    bool stopStepping = false;
    int busy = 0;  // steps running (a step may resume another routine)
};

}  // namespace Engine
