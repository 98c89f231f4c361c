// The frame loop of the engine: what runs in which order within a frame, fixed steps, timed calls, tweens,
// activation notices and routines that end with their object.
#include <iomanip>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "platform/Graphics.h"
#include "platform/Tween.h"

namespace {

using Log = std::vector<std::string>;
namespace T = Engine::Tweens;

// Writes every notice it hears to a shared log, prefixed by its name.
class Recorder : public Engine::Behaviour {
public:
    Log* log = nullptr;
    std::string id;
    bool recordSteps = false;  // fixed steps and updates, which come every frame
    std::function<void()> onUpdate;
    int fixedSteps = 0;

    void OnEnable() override { Write("enable"); }
    void OnDisable() override { Write("disable"); }
    void FixedUpdate() override {
        ++fixedSteps;
        if (recordSteps) Write("fixed");
    }
    void Update() override {
        if (recordSteps) Write("update");
        if (onUpdate) std::exchange(onUpdate, nullptr)();
    }
    void Write(const std::string& what) const {
        if (log) log->push_back(id + what);
    }
    Engine::Routine Ticks(double every) {
        for (;;) {
            Write("tick");
            co_await Engine::WaitSeconds{every};
        }
    }
};

class EngineFrame : public LustraTest::GameHarness {
protected:
    // A woken, started recorder on a new object, under `parent` when given.
    Recorder& Make(const std::string& id, Engine::GameObject* parent = nullptr) {
        Recorder& r = rt().scene.Create("Probe" + id, parent).AddComponent<Recorder>();
        r.id = id;
        Frame();
        r.log = &log;
        return r;
    }
    void Frame(double dt = 1.0 / 60) { rt().Frame(dt); }
    Log Take() { return std::exchange(log, {}); }
    Log log;
};

// Within one frame: fixed steps, then the pointer, updates, timed calls, routines, and tweens last.
TEST_F(EngineFrame, OneFrameRunsItsPartsInOrder) {
    Recorder& r = Make("");
    r.recordSteps = true;
    Engine::GameObject& ui = rt().scene.Create("ProbeCanvas");
    ui.layer = Engine::Layer::UI;
    Engine::GameObject& target = rt().scene.Create("ProbeButton", &ui);
    auto& button = target.AddComponent<Engine::Button>();
    button.onClick = [&] { log.push_back("click"); };
    Frame();
    const Engine::Vec2 at = rt().layout.CanvasToScreen(rt().layout.RectOf(target).Center());
    rt().input.PointerDown(at);
    rt().input.PointerUp(at);
    r.Invoke("call", 0, [&] { log.push_back("call"); });
    rt().scheduler.StartRoutine(&r, [](Log& l) -> Engine::Routine {
        co_await Engine::NextFrame{};
        l.push_back("routine");
    }(log));
    T::Wait(target, 0).OnComplete([&] { log.push_back("tween"); });
    Take();
    Frame(Engine::Runtime::fixedDeltaTime);
    EXPECT_EQ(Take(), (Log{"fixed", "click", "update", "call", "routine", "tween"}));
}

// However the frames fall, fixed steps come 50 a second: a long frame catches up, short ones share a step.
TEST_F(EngineFrame, FixedStepsKeepFiftyASecondAcrossUnevenFrames) {
    const struct {
        const char* what;
        std::vector<double> frames;
        int steps;
    } cases[] = {
        {"one long frame", {0.1}, 5},
        {"two tenths", {0.05, 0.05}, 5},
        {"uneven pair", {0.013, 0.007}, 1},
        {"twenty tiny frames", std::vector<double>(20, 0.001), 1},
        {"sixty-a-second frames", std::vector<double>(6, 1.0 / 60), 5},
        {"a stall between short frames", {0.004, 0.25, 0.006, 0.14}, 20},
        {"one whole second, uneven", {0.3, 0.001, 0.199, 0.017, 0.033, 0.45}, 50},
    };
    Recorder& r = Make("");
    for (const auto& c : cases) {
        const int before = r.fixedSteps;
        for (const double dt : c.frames) Frame(dt);
        EXPECT_EQ(r.fixedSteps - before, c.steps) << c.what;
    }
}

// Timed calls run in time order, then in the order they were made; a cancel by name ends every call of that
// name of that behaviour only, and a call due at once made by a running call still runs in the same pass.
TEST_F(EngineFrame, TimedCallsByNameRunInOrderAndCancel) {
    Recorder& a = Make("a");
    Recorder& b = Make("b");
    const auto note = [this](const std::string& what) { return [this, what] { log.push_back(what); }; };
    a.Invoke("late", 0.3, note("a.late"));
    a.Invoke("soon", 0.1, note("a.soon1"));
    b.Invoke("soon", 0.1, note("b.soon"));
    a.Invoke("soon", 0.1, note("a.soon2"));
    a.Invoke("first", 0.05, [&, note] {
        log.push_back("a.first");
        a.Invoke("chained", 0, note("a.chained"));
    });
    a.Invoke("gone", 0.2, note("a.gone"));
    b.Invoke("gone", 0.2, note("b.gone"));
    a.CancelInvoke("gone");
    EXPECT_FALSE(a.IsInvoking("gone"));
    EXPECT_TRUE(b.IsInvoking("gone"));
    EXPECT_TRUE(a.IsInvoking("soon"));
    Frame(0.25);
    EXPECT_EQ(Take(), (Log{"a.first", "a.soon1", "b.soon", "a.soon2", "b.gone", "a.chained"}));
    a.CancelInvoke();
    EXPECT_FALSE(a.IsInvoking("late"));
    Frame(0.25);
    EXPECT_EQ(Take(), Log{});
}

// A call is due when the engine clock reaches its time, not a frame earlier.
TEST_F(EngineFrame, TimedCallWaitsForItsTime) {
    Recorder& r = Make("");
    bool ran = false;
    r.Invoke("wait", 0.1, [&] { ran = true; });
    for (int i = 0; i < 5; ++i) Frame(0.019);
    EXPECT_FALSE(ran) << "0.095 s of 0.1";
    Frame(0.005);
    EXPECT_TRUE(ran);
}

class EngineTween : public EngineFrame {
protected:
    void SetUp() override {
        EngineFrame::SetUp();
        target = &rt().scene.Create("ProbeTarget");
    }
    float X() const { return target->localPosition.x; }
    Engine::GameObject* target = nullptr;
};

// A tween made between frames counts from the next frame; one made inside a frame from the frame after it.
TEST_F(EngineTween, CountsFromTheFrameAfterItIsMade) {
    T::MoveLocalX(*target, 100, 1).SetEase(Engine::Ease::Linear);
    Frame(0.25);
    EXPECT_NEAR(X(), 25, 1e-3) << "made between frames";

    Recorder& r = Make("");
    T::Kill(*target);
    target->localPosition.x = 0;
    r.onUpdate = [&] { T::MoveLocalX(*target, 100, 1).SetEase(Engine::Ease::Linear); };
    Frame(0.25);
    EXPECT_EQ(X(), 0) << "the frame it was made in does not count";
    Frame(0.25);
    EXPECT_NEAR(X(), 25, 1e-3);
}

// A delayed tween takes its start value when the delay ends, so a move during the delay is kept.
TEST_F(EngineTween, DelayWaitsAndTakesTheStartValueWhenItEnds) {
    T::MoveLocalX(*target, 100, 1).SetEase(Engine::Ease::Linear).SetDelay(0.5);
    Frame(0.25);
    target->localPosition.x = 50;
    Frame(0.25);
    EXPECT_NEAR(X(), 50, 1e-3) << "still waiting";
    Frame(0.5);
    EXPECT_NEAR(X(), 75, 1e-3) << "halfway from 50";
    Frame(0.5);
    EXPECT_EQ(X(), 100);
    EXPECT_FALSE(T::IsTweening(*target));
}

// Every ease passes its own halfway value and lands exactly on the end value, whatever the two values are.
TEST_F(EngineTween, EveryEaseEndsOnTheEndValue) {
    const struct {
        Engine::Ease ease;
        float from, to;
        float half;  // share of the way at half the time
    } cases[] = {
        {Engine::Ease::Linear, 10, 133.7f, 0.5f},    {Engine::Ease::OutQuad, 10, 133.7f, 0.75f},
        {Engine::Ease::InOutQuad, 10, 133.7f, 0.5f}, {Engine::Ease::Linear, 3.3f, 0.9f, 0.5f},
        {Engine::Ease::OutQuad, 3.3f, -2.1f, 0.75f},
    };
    for (const auto& c : cases) {
        const auto what =
            std::to_string(static_cast<int>(c.ease)) + ": " + std::to_string(c.from) + " to " + std::to_string(c.to);
        target->localPosition.x = c.from;
        T::MoveLocalX(*target, c.to, 0.6).SetEase(c.ease);
        Frame(0.3);
        EXPECT_NEAR(X(), c.from + (c.to - c.from) * c.half, 1e-2) << what;
        for (int i = 0; i < 3; ++i) Frame(0.1 + 1e-4);
        EXPECT_EQ(X(), c.to) << what << ": ended on " << std::setprecision(9) << X();
    }
}

// The default ease is the one the game's animations are drawn with.
TEST_F(EngineTween, DefaultEaseIsOutQuad) {
    T::MoveLocalX(*target, 100, 1);
    Frame(0.5);
    EXPECT_NEAR(X(), 75, 1e-3);
}

// A tween started on completion of another counts from the next frame, then completes in its turn.
TEST_F(EngineTween, ChainsRunOneAfterAnother) {
    Log order;
    T::MoveLocalX(*target, 100, 0.3).SetEase(Engine::Ease::Linear).OnComplete([&] {
        order.push_back("first");
        T::MoveLocalX(*target, 0, 0.3).SetEase(Engine::Ease::Linear).OnComplete([&] { order.push_back("second"); });
    });
    for (int i = 0; i < 3; ++i) Frame(0.1);
    EXPECT_EQ(order, Log{"first"});
    EXPECT_EQ(X(), 100);
    Frame(0.1);
    EXPECT_NEAR(X(), 100 - 100.0f / 3, 1e-2);
    for (int i = 0; i < 2; ++i) Frame(0.1);
    EXPECT_EQ(order, (Log{"first", "second"}));
    EXPECT_NEAR(X(), 0, 1e-3);
}

// A kill by target ends every tween of that object with no completion, even from inside the pass, and spares
// the others.
TEST_F(EngineTween, KillByTargetEndsOnlyThatObjectsTweens) {
    Engine::GameObject& other = rt().scene.Create("ProbeOther");
    bool completed = false;
    T::MoveLocalX(*target, 100, 1).OnComplete([&] { completed = true; });
    T::Scale(*target, 2, 1).OnComplete([&] { completed = true; });
    T::MoveLocalX(other, 100, 1).SetEase(Engine::Ease::Linear);
    Frame(0.5);
    T::Kill(*target);
    EXPECT_FALSE(T::IsTweening(*target));
    EXPECT_TRUE(T::IsTweening(other));
    const float held = X();
    Frame(0.6);
    EXPECT_EQ(X(), held);
    EXPECT_FALSE(completed);
    EXPECT_EQ(other.localPosition.x, 100);

    // Killed by the completion of a tween that runs before it in the same pass.
    T::Wait(other, 0.1).OnComplete([&] { T::Kill(*target); });
    T::MoveLocalX(*target, 0, 0.1).OnComplete([&] { completed = true; });
    Frame(0.2);
    EXPECT_EQ(X(), held);
    EXPECT_FALSE(completed);
}

// Enable and disable notices reach the behaviours of an object and of its children that are themselves
// active; an inactive child under an active parent hears nothing until it is switched on itself.
TEST_F(EngineFrame, ActivationNoticesFollowTheHierarchy) {
    Recorder& parent = Make("p");
    Recorder& child = Make("c", &parent.gameObject());
    Recorder& grandchild = Make("g", &child.gameObject());
    Recorder& off = Make("o", &parent.gameObject());
    off.gameObject().SetActive(false);
    Engine::GameObject& elsewhere = rt().scene.Create("ProbeElsewhere");
    Take();
    Engine::GameObject& p = parent.gameObject();
    Engine::GameObject& c = child.gameObject();
    Engine::GameObject& o = off.gameObject();
    const struct {
        const char* what;
        std::function<void()> step;
        Log heard;
    } steps[] = {
        {"parent off", [&] { p.SetActive(false); }, {"pdisable", "cdisable", "gdisable"}},
        {"parent off again", [&] { p.SetActive(false); }, {}},
        {"child off under an inactive parent", [&] { c.SetActive(false); }, {}},
        {"parent on, child still off", [&] { p.SetActive(true); }, {"penable"}},
        {"child on", [&] { c.SetActive(true); }, {"cenable", "genable"}},
        {"an inactive child switched on", [&] { o.SetActive(true); }, {"oenable"}},
        {"a disabled behaviour",
         [&] {
             child.enabled = false;
             c.SetActive(false);
             child.enabled = true;
         },
         {"gdisable"}},
        {"child on again", [&] { c.SetActive(true); }, {"cenable", "genable"}},
        {"moved under an inactive parent",
         [&] {
             elsewhere.SetActive(false);
             c.SetParent(&elsewhere);
         },
         {"cdisable", "gdisable"}},
        {"its new parent on", [&] { elsewhere.SetActive(true); }, {"cenable", "genable"}},
    };
    for (const auto& s : steps) {
        s.step();
        EXPECT_EQ(Take(), s.heard) << s.what;
    }
    EXPECT_TRUE(grandchild.gameObject().activeInHierarchy());
}

// A behaviour starts in the first frame it is awake, enabled and on a live object, however it got there: its
// object switched on, moved under a live parent, or the behaviour itself enabled with nothing switched.
TEST_F(EngineFrame, StartsComeWhenABehaviourCanFirstRun) {
    class Starter : public Engine::Behaviour {
    public:
        Log* log = nullptr;
        std::string id;
        std::function<void()> onStart;
        void Start() override {
            log->push_back(id + "start");
            if (onStart) onStart();
        }
    };
    Engine::GameObject& closed = rt().scene.Create("ProbeClosed");
    closed.SetActive(false);
    Engine::GameObject& away = rt().scene.Create("ProbeAway");
    away.SetActive(false);
    const auto make = [&](const std::string& id, Engine::GameObject* parent) -> Starter& {
        Starter& s = rt().scene.Create("Probe" + id, parent).AddComponent<Starter>();
        s.log = &log;
        s.id = id;
        return s;
    };
    make("a", &closed);
    Starter& disabled = make("b", nullptr);
    disabled.enabled = false;
    Starter& moved = make("c", &away);
    Starter& late = make("d", &closed);  // made after "e", which switches its window on as it starts
    Starter& opener = make("e", &away);
    opener.onStart = [&] { late.gameObject().SetActive(true); };
    late.gameObject().SetActive(false);
    const struct {
        const char* what;
        std::function<void()> step;
        Log heard;
    } steps[] = {
        {"nothing can start", [] {}, {}},
        {"nothing changed", [] {}, {}},
        {"the window opened", [&] { closed.SetActive(true); }, {"astart"}},
        {"enabled, nothing switched", [&] { disabled.enabled = true; }, {"bstart"}},
        {"moved under a live parent", [&] { moved.gameObject().SetParent(&closed); }, {"cstart"}},
        {"a start that opens an object made before it", [&] { opener.gameObject().SetParent(nullptr); }, {"estart"}},
        {"which starts in the next frame", [] {}, {"dstart"}},
        {"and never again", [&] { closed.SetActive(false), closed.SetActive(true); }, {}},
    };
    Frame();
    Take();
    for (const auto& s : steps) {
        s.step();
        Frame();
        EXPECT_EQ(Take(), s.heard) << s.what;
    }
}

// A routine ends when its object, or any parent of it, is switched off, and does not come back with it.
TEST_F(EngineFrame, RoutinesEndWhenTheirObjectIsSwitchedOff) {
    const struct {
        const char* what;
        bool viaParent;
    } cases[] = {{"its own object", false}, {"a parent", true}};
    for (const auto& c : cases) {
        Recorder& parent = Make("p");
        Recorder& r = Make("r", &parent.gameObject());
        Recorder& bystander = Make("b");
        rt().scheduler.StartRoutine(&r, r.Ticks(0.1));
        rt().scheduler.StartRoutine(&bystander, bystander.Ticks(0.1));
        for (int i = 0; i < 3; ++i) Frame(0.1);
        Take();
        Engine::GameObject& off = c.viaParent ? parent.gameObject() : r.gameObject();
        off.SetActive(false);
        for (int i = 0; i < 3; ++i) Frame(0.1);
        off.SetActive(true);
        for (int i = 0; i < 3; ++i) Frame(0.1);
        const Log heard = Take();
        EXPECT_EQ(std::count(heard.begin(), heard.end(), "rtick"), 0) << c.what;
        EXPECT_EQ(std::count(heard.begin(), heard.end(), "btick"), 6) << c.what;
        for (Recorder* each : {&parent, &bystander}) each->gameObject().SetActive(false);
    }
}

}  // namespace
