// Frames of the soap game's shop (the showcase turning), of the reward wheel's swing and of
// the homing coins in flight: engine, physics and the components, no drawing. The "allocs"
// counter is the operator new calls per measured frame.
#include <benchmark/benchmark.h>

#include "bench/AllocationCount.h"

#include "platform/engine.h"
#include "platform/engine/core/TestWorld.h"
#include "platform/engine/ui.h"
#include "scenes/SoapPresent.h"
#include "scenes/SoapRewardWheel.h"
#include "scenes/SoapShopScreen.h"
#include "scenes/ToyKit.h"
#include "soap/GameController.h"
#include "soap/LevelComplete.h"
#include "soap/ParticleControlScript.h"

namespace {

struct Screens {
    cb::TestWorld world{cb::WorldOptions{.seed = 3}};
    GameController* controller = nullptr;
    cb::ui::Image* coinIcon = nullptr;

    Screens() {
        world.buildScope([&] {
            cb::addToyKit(world, {.camera = cb::CameraPreset::table()});
            controller = &world.createObject("GameController").addComponent<GameController>();
            cb::GameObject& hud = cb::ui::UiFactory::canvas(world, "Hud").gameObject();
            coinIcon = &cb::ui::UiFactory::element("CoinIcon", hud).gameObject().addComponent<cb::ui::Image>();
        });
        world.step(2);
    }
};

void measure(cb::TestWorld& world, benchmark::State& state) {
    const long before = benchalloc::allocations.load();
    for (auto _ : state) world.step();
    const double perFrame = double(benchalloc::allocations.load() - before) / double(state.iterations());
    state.counters["allocs"] = benchmark::Counter(perFrame);
}

// The kit, the controller and an empty user interface: what every frame below costs anyway.
void BM_BaselineFrame(benchmark::State& state) {
    Screens s;
    measure(s.world, state);
}
BENCHMARK(BM_BaselineFrame)->Unit(benchmark::kMicrosecond);

void BM_ShopOpenFrame(benchmark::State& state) {
    Screens s;
    s.world.buildScope([&] { cb::addSoapShop(s.world, *s.controller, nullptr); });
    s.controller->SetShop();
    s.world.step(30);
    measure(s.world, state);
}
BENCHMARK(BM_ShopOpenFrame)->Unit(benchmark::kMicrosecond);

void BM_RewardWheelSwingFrame(benchmark::State& state) {
    Screens s;
    s.world.buildScope([&] {
        LevelComplete& panel = s.world.createObject("LevelComplete").addComponent<LevelComplete>();
        panel.gameController = s.controller;
        cb::addRewardWheel(s.world, panel);
    });
    s.world.step(10);
    measure(s.world, state); // the needle swings for 2 to 4 seconds, then stands
}
BENCHMARK(BM_RewardWheelSwingFrame)->Unit(benchmark::kMicrosecond)->Iterations(120);

// Coins homing onto the counter: each run is started, let burst for a second, then measured
// while the coins fly.
void BM_HomingCoinsFrame(benchmark::State& state) {
    Screens s;
    ParticleControlScript* coins = nullptr;
    s.world.buildScope([&] { coins = &cb::addSoapCoinEffects(s.world, *s.controller, *s.coinIcon); });
    const cb::Ref<cb::ui::RectTransform> target = &cb::ui::RectTransform::of(s.coinIcon->gameObject());
    long allocs = 0, frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!coins->running()) {
            coins->PlayControlledParticles({0, 0, 0}, target, false, false, false);
            s.world.stepSeconds(1.05);
        }
        const long before = benchalloc::allocations.load();
        state.ResumeTiming();
        s.world.step();
        allocs += benchalloc::allocations.load() - before;
        ++frames;
    }
    state.counters["allocs"] = benchmark::Counter(double(allocs) / double(frames));
}
BENCHMARK(BM_HomingCoinsFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
