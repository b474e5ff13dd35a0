// The quiz engine's costs: complete headless games per second (goal: over 10,000 on one core),
// one quiz order of 128 out of 1300, and one draw of the start positions.
#include <benchmark/benchmark.h>

#include "engine/core/Clock.h"
#include "quiz/CGameInfo.h"
#include "quiz/CHeadlessGame.h"

namespace {

void BM_HeadlessGame(benchmark::State& state) {
    eng::Clock::useFakeClock(1700000000);
    const PlayerPolicy policy = static_cast<PlayerPolicy>(state.range(0));
    CGameInfo info;
    CHeadlessGame game(info, policy, 1);
    int place = 0;
    for (auto _ : state) {
        HeadlessResult r = game.play(place);
        benchmark::DoNotOptimize(r);
        place = (place + 1) % CGameInfo::kPlaces;
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(policy == PlayerPolicy::AlwaysRight   ? "always right (longest games)"
                   : policy == PlayerPolicy::AlwaysWrong ? "always wrong"
                                                         : "random player");
}
BENCHMARK(BM_HeadlessGame)
    ->Arg(static_cast<int>(PlayerPolicy::AlwaysRight))
    ->Arg(static_cast<int>(PlayerPolicy::Random))
    ->Arg(static_cast<int>(PlayerPolicy::AlwaysWrong));

void BM_MakeQuizOrder(benchmark::State& state) {
    eng::Clock::useFakeClock(1700000000);
    CGameInfo info;
    for (auto _ : state) {
        info.make_quiz_order();
        benchmark::DoNotOptimize(info.quizOrder);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MakeQuizOrder);

void BM_InitStartPostion(benchmark::State& state) {
    eng::Clock::useFakeClock(1700000000);
    CGameInfo info;
    for (auto _ : state) {
        info.init_start_postion();
        benchmark::DoNotOptimize(info.startSlots);
        benchmark::DoNotOptimize(info.charDraw);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_InitStartPostion);

}  // namespace

BENCHMARK_MAIN();
