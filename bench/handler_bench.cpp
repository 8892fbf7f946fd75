// SPDX-FileCopyrightText: 2026 The TRAVEN developers
//
// SPDX-License-Identifier: MIT

// The click handler's own cost on the real Qt windows, on the offscreen
// platform: one call of Command1_Click per iteration, with the jump of the
// window it asks for.
#include "command1_click.h"
#include "windowinstances.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

void clickHandler(benchmark::State& state)
{
    traven::WindowInstances windows([](const QString&) {});
    windows.showForm1();
    for (auto _ : state) {
        traven::Command1_Click(windows.platform());
        windows.platform().commitMove();
    }
    QCoreApplication::processEvents();
}

} // namespace

BENCHMARK(clickHandler)->Unit(benchmark::kMicrosecond)->Repetitions(9);

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
