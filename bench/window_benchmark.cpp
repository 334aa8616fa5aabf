// SPDX-License-Identifier: MIT
// What a guess judged through the window costs with an empty history and
// with 100,000 lines in it, and what memory the history's lines take.
#include "random_source.h"
#include "tform1.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <QPushButton>
#include <QTabWidget>

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>

namespace {

long residentKilobytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

// A window with a game on the play tab, without its opening message.
std::unique_ptr<TForm1> playingWindow(RandomSource &random)
{
    auto form = std::make_unique<TForm1>(random);
    auto *pages = form->findChild<QTabWidget *>(QStringLiteral("PageControl1"));
    pages->blockSignals(true);
    pages->setCurrentIndex(0);
    pages->blockSignals(false);
    form->findChild<QPushButton *>(QStringLiteral("Button1"))->setEnabled(true);
    form->show();
    QApplication::processEvents();
    return form;
}

void judgedThroughTheWindow(benchmark::State &state)
{
    ClockSeededRandom random([] { return std::uint64_t{5}; });
    auto form = playingWindow(random);
    auto *entry = form->findChild<QLineEdit *>(QStringLiteral("Edit1"));
    auto *history = form->findChild<QTableWidget *>(QStringLiteral("ListBox1"));
    auto *guessButton = form->findChild<QPushButton *>(QStringLiteral("Button1"));
    // Out of the range of a game that was never drawn: scored, never a win.
    entry->setText(QStringLiteral("999"));

    const long before = residentKilobytes();
    for (long i = 0; i < state.range(0); ++i)
        guessButton->click();
    QApplication::processEvents();
    const long after = residentKilobytes();

    for (auto _ : state) {
        guessButton->click();
        QApplication::processEvents();
    }
    state.counters["history_lines"] = static_cast<double>(history->rowCount());
    if (state.range(0) > 0)
        state.counters["bytes_per_line"] = static_cast<double>(after - before) * 1024.0 / static_cast<double>(state.range(0));
}
// One run each, so that the memory of one filled history is not reused by the next.
BENCHMARK(judgedThroughTheWindow)->Arg(0)->Arg(100000)->Iterations(2000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
