// Routines that end other routines, or themselves, in the middle of a pass of the scheduler.
#include "GameHarness.h"

using namespace LustraTest;

namespace {

class Stepper : public Engine::Behaviour {
public:
    std::function<void()> onStep;
    int steps = 0;
    Engine::Routine Run() {
        for (;;) {
            ++steps;
            if (onStep) onStep();
            co_await Engine::WaitSeconds{0.1};
        }
    }
};

class Scheduler : public GameHarness {
protected:
    Stepper& Make(const std::string& name) {
        Stepper& s = rt().scene.Create(name).AddComponent<Stepper>();
        Advance(1.0 / 60);  // awake
        return s;
    }
};

// A step that ends an earlier routine, or its own, leaves the others running and frees nothing twice.
TEST_F(Scheduler, RoutinesStoppedDuringAPassEndCleanly) {
    const struct {
        const char* what;
        bool stopsItself;
    } cases[] = {{"another routine", false}, {"its own routine", true}};
    for (const auto& c : cases) {
        Stepper& first = Make("first");
        Stepper& second = Make("second");
        Stepper& third = Make("third");
        rt().scheduler.StartRoutine(&first, first.Run());
        rt().scheduler.StartRoutine(&second, second.Run());
        rt().scheduler.StartRoutine(&third, third.Run());
        Engine::GameObject& victim = c.stopsItself ? second.gameObject() : first.gameObject();
        second.onStep = [&] {
            if (second.steps == 2) victim.SetActive(false);
        };
        Advance(1);
        EXPECT_GT(third.steps, 5) << c.what << ": the routine after the stopped one goes on";
        Stepper& stopped = c.stopsItself ? second : first;
        Stepper& going = c.stopsItself ? first : second;
        EXPECT_EQ(stopped.steps, 2) << c.what;
        EXPECT_GT(going.steps, 5) << c.what;
        for (Stepper* s : {&first, &second, &third}) s->gameObject().SetActive(false);
    }
}

}  // namespace
