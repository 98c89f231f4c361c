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
        Routine::Handle handle;
    };
    std::vector<Call> calls;
    std::vector<Running> routines;
    unsigned long nextOrder = 0;
    bool steppingRoutines = false;
    Routine::Handle stepping;  // the routine whose step is running
    bool stopStepping = false;
};

}  // namespace Engine
