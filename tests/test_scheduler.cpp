// Routines that end other routines, or themselves, in the middle of a pass of the scheduler.
#include "GameHarness.h"
#include "platform/Tween.h"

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

// A routine that awaits tweens goes on in the very frame each completes, as a chain of completion callbacks does;
// killing the awaited tween ends the routine there.
TEST_F(Scheduler, AwaitedTweensKeepTheTimingOfCallbackChains) {
    namespace T = Engine::Tweens;
    Stepper& owner = Make("owner");
    Engine::GameObject& chained = rt().scene.Create("chained");
    Engine::GameObject& awaited = rt().scene.Create("awaited");
    unsigned long chainEnd = 0, routineEnd = 0;
    T::Scale(chained, 2.0f, 0.1).OnComplete([&] {
        T::Scale(chained, 1.0f, 0.2).SetDelay(0.05).OnComplete([&] { chainEnd = rt().frameCount(); });
    });
    const auto sequence = [&]() -> Engine::Routine {
        co_await T::Scale(awaited, 2.0f, 0.1);
        co_await T::Scale(awaited, 1.0f, 0.2).SetDelay(0.05);
        routineEnd = rt().frameCount();
    };
    rt().scheduler.StartRoutine(&owner, sequence());
    Advance(1);
    EXPECT_NE(chainEnd, 0u);
    EXPECT_EQ(routineEnd, chainEnd);

    struct Ended {
        bool& flag;
        ~Ended() { flag = true; }
    };
    bool ranOn = false, ended = false;
    const auto killed = [&]() -> Engine::Routine {
        const Ended guard{ended};
        co_await T::Scale(awaited, 3.0f, 1.0);
        ranOn = true;
    };
    rt().scheduler.StartRoutine(&owner, killed());
    Advance(0.2);
    EXPECT_FALSE(ended);
    T::Kill(awaited);
    EXPECT_TRUE(ended) << "a killed tween ends the routine awaiting it";
    Advance(2);
    EXPECT_FALSE(ranOn);
}

}  // namespace
