// SPDX-License-Identifier: MIT
// Plays the Qt window at random against the model: RapidCheck generates
// sequences of the player's actions, checks the window against the model
// after each, and shrinks a failing sequence to a short one.
//
//   random_play_qt [--seed N] [--sequences N] [--max-actions N] [--seconds N] [--patience-ms N]
//
// With --seconds it plays rounds with fresh seeds until the time is up.
// Every finding prints its seed and the minimal sequence; the same options
// with that seed replay it.
#include "actions.h"
#include "application.h"
#include "gui_thread.h"
#include "window_driver.h"

#include <rapidcheck.h>
#include <rapidcheck/state.h>

#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <thread>

namespace {

struct Options {
    std::uint64_t seed = 1;
    bool freshSeeds = false;
    int sequences = 20;
    int maxActions = 150;
    long long seconds = 0;
    int patienceMs = 20000;  // for a hung window only
};

Options parse(int argc, char **argv)
{
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const std::string value = argv[i + 1];
        if (name == "--seed")
            options.seed = std::stoull(value);
        else if (name == "--sequences")
            options.sequences = std::stoi(value);
        else if (name == "--max-actions")
            options.maxActions = std::stoi(value);
        else if (name == "--seconds") {
            options.seconds = std::stoll(value);
            options.freshSeeds = true;
        } else if (name == "--patience-ms")
            options.patienceMs = std::stoi(value);
        else {
            std::cerr << "unknown option " << name << "\n";
            std::exit(2);
        }
    }
    return options;
}

struct Tally {
    long long rounds = 0;
    std::atomic<long long> sequences{0};
    long long findings = 0;
};

// One round: up to `sequences` generated sequences from the seed; a failing
// one is shrunk and printed.
bool playRound(const GuiThread &gui, const Options &options, std::uint64_t seed, Tally &tally)
{
    rc::detail::TestParams params;
    params.seed = seed;
    params.maxSuccess = options.sequences;
    params.maxSize = options.maxActions;
    rc::detail::TestMetadata metadata;
    metadata.id = metadata.description = "random play of the Qt window";
    const auto result = rc::detail::checkTestable(
        [&] {
            ++tally.sequences;
            try {
                WindowDriver window(gui);
                window.expect(model::Window{});  // as the player finds it
                rc::state::check(model::Window{}, window, &actions::anyAction);
            } catch (const GuiThread::Hung &hung) {
                std::cerr << "FINDING: the window hung (" << hung.what() << "); replay with --seed " << seed
                          << " --sequences " << options.sequences << " --max-actions " << options.maxActions << "\n";
                std::_Exit(3);
            }
        },
        metadata, params);
    ++tally.rounds;
    if (result.template is<rc::detail::SuccessResult>())
        return true;
    ++tally.findings;
    std::cerr << "\nFINDING in the round with seed " << seed << ":\n";
    rc::detail::printResultMessage(result, std::cerr);
    std::cerr << "\nReplay: random_play_qt --seed " << seed << " --sequences " << options.sequences
              << " --max-actions " << options.maxActions << "\n\n";
    return false;
}

int play(const Options &options)
{
    const GuiThread gui{std::chrono::milliseconds(options.patienceMs)};
    Tally tally;
    const auto start = std::chrono::steady_clock::now();
    const auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    std::mt19937_64 seeds{std::random_device{}()};
    std::uint64_t seed = options.seed;
    do {
        if (options.freshSeeds)
            seed = seeds() % 1000000000;
        playRound(gui, options, seed, tally);
    } while (options.freshSeeds && elapsed() < static_cast<double>(options.seconds));
    const double seconds = elapsed();
    std::printf("Qt window: %lld actions in %lld sequences (%lld rounds) in %.0f s, %.0f actions a second; %lld finding%s\n",
                WindowDriver::actionsRun.load(), tally.sequences.load(), tally.rounds, seconds,
                static_cast<double>(WindowDriver::actionsRun.load()) / seconds, tally.findings,
                tally.findings == 1 ? "" : "s");
    return tally.findings == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    Application application(argc, argv);
    // Windows come and go with the sequences; only the player ends the loop.
    application.setQuitOnLastWindowClosed(false);
    const Options options = parse(argc, argv);
    int status = 0;
    std::thread player([&] {
        status = play(options);
        QMetaObject::invokeMethod(&application, [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
    });
    application.exec();
    player.join();
    return status;
}
