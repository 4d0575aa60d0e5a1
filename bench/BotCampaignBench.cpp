// The test player's whole missions, headless: how many seconds of play it gets through in a second of wall
// time on one core.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "app/GameContent.h"
#include "app/bot/MissionRun.h"
#include "game/GameTypes.h"
#include "platform/PlatformTypes.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace {

using namespace vantage;

// Every mission of the game once per iteration, each in a fresh engine as the program runs it.
void BotCampaign(benchmark::State& state) {
    RegisterPlatformTypes();
    RegisterGameTypes();
    Log::SetSink([](LogLevel, std::string_view) {});
    double played = 0.0;
    int won = 0;
    for (auto _ : state) {
        won = 0;
        for (int mission = 0; mission < 50; ++mission) {
            Engine engine;
            UseGameContent(engine, VANTAGE_CONTENT_DIR);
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
    state.counters["game_s_per_wall_s"] = benchmark::Counter(played, benchmark::Counter::kIsRate);
    state.counters["missions_won"] = won;
}
BENCHMARK(BotCampaign)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
