// The test player's whole missions, headless: how many seconds of play it gets through in a second of wall
// time on one core.
#include <benchmark/benchmark.h>

#include <ctime>
#include <optional>
#include <string>

#include "app/GameContent.h"
#include "app/bot/MissionRun.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace {

using namespace vantage;

// Every mission of the game once per iteration, in one engine as a campaign played in one run would be
// (each mission a fresh load of the game scene; the synthesized sounds are made once).
void BotCampaign(benchmark::State& state) {
    Log::SetSink([](LogLevel, std::string_view) {});
    Engine engine;
    UseGameContent(engine, VANTAGE_CONTENT_DIR);
    double played = 0.0;
    int won = 0;
    // On a shared machine the wall rate swings with the load; the rate per CPU second is the program's own.
    const std::clock_t start = std::clock();
    for (auto _ : state) {
        won = 0;
        for (int mission = 0; mission < 50; ++mission) {
            MissionRun run;
            run.mission = mission;
            std::string failure;
            const std::optional<BotReport> report = run.Play(engine, failure);
            if (!report) {
                state.SkipWithError(failure.c_str());
                return;
            }
            played += report->seconds;
            won += report->won ? 1 : 0;
        }
    }
    const double cpuSeconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    state.counters["game_s_per_wall_s"] = benchmark::Counter(played, benchmark::Counter::kIsRate);
    state.counters["game_s_per_cpu_s"] = played / cpuSeconds;
    state.counters["missions_won"] = won;
}
BENCHMARK(BotCampaign)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
