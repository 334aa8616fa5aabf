// SPDX-License-Identifier: MIT
// What the rules cost: a new game's draw at every level, and one judged guess.
#include "game.h"
#include "levels.h"
#include "main_window_port.h"
#include "random_source.h"

#include <benchmark/benchmark.h>

namespace {

// A window that shows nothing, so that only the rules are measured.
class SilentWindow final : public MainWindowPort {
public:
    // The text entryText hands to the rules as the player's entry.
    std::string entry;
    void clearHistory() override {}
    // DoNotOptimize keeps each built history line from being discarded as unused work.
    void addHistoryLine(const std::string &line) override { benchmark::DoNotOptimize(line.data()); }
    void showMessage(const std::string &) override {}
    // The tab index is fixed at 0 for every call.
    int activeTabIndex() const override { return 0; }
    std::string entryText() const override { return entry; }
    void setHint(const std::string &, int) override {}
    void setAnswer(const std::string &text, std::optional<int>) override { benchmark::DoNotOptimize(text.data()); }
};

void drawAtLevel(benchmark::State &state)
{
    SilentWindow window;
    ClockSeededRandom random;
    Game game(window, random);
    // state.range(0) is the level's index; DenseRange(0, 5) runs indices 0 through 5, and at()
    // throws if the table is shorter.
    game.selectLevel(kLevels.at(static_cast<std::size_t>(state.range(0))));
    for (auto _ : state) {
        // Each iteration clears the history, reseeds and draws again, so the redraws that skip
        // repeated digits are part of the measured cost.
        game.newGame();
        benchmark::DoNotOptimize(game.state().secret);
    }
    state.SetLabel(std::string(kLevels.at(static_cast<std::size_t>(state.range(0))).rangeText));
}
BENCHMARK(drawAtLevel)->DenseRange(0, 5);

void judgedGuess(benchmark::State &state)
{
    SilentWindow window;
    // A clock that always reads 1 makes every run draw the same secret.
    ClockSeededRandom random([] { return std::uint64_t{1}; });
    Game game(window, random);
    game.selectLevel(kLevels.back());
    game.newGame();
    // The entry is always one of two numbers that differ from each other, and never equals the
    // secret, so no iteration takes the win branch.
    window.entry = game.state().secret == 9876543 ? "1234567" : "9876543";
    for (auto _ : state)
        game.game();
}
BENCHMARK(judgedGuess);

} // namespace

// Supplies main, which runs every benchmark registered above.
BENCHMARK_MAIN();
