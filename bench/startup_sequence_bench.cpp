// The start-up form's load step on its own (settings read, no dialogs), and the instance lock, so
// that kestrun's start-up time can be split between the sequence and the windows.
#include "platform/InstanceLock.h"
#include "startup/Settings.h"
#include "startup/StartupSequence.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::Literals::StringLiterals;

namespace {

void BM_FormLoadPastFirstRun(benchmark::State &state)
{
    QTemporaryDir dir;
    const startup::AppPaths paths = startup::appPaths(dir.path());
    QFile f(paths.settingsFile);
    if (!f.open(QIODevice::WriteOnly))
        state.SkipWithError("cannot write the settings file");
    f.write("[kHub]\r\nilk=0\r\nkonum=C:\\Games\\Varnok\\Varnok.exe\r\nyenile=15\r\nmod=ctf\r\ngizle=1\r\n"
            "baslangic=0\r\n");
    f.close();

    startup::StartupServices services;
    services.previousInstanceRunning = [] { return false; };
    services.screenHeightTwips = [] { return 1080 * 15.0; };
    services.showMessage = [](const QString &) {};
    services.openFile = [](const startup::OpenFileRequest &) { return std::optional<QString>(); };
    for (auto _ : state) {
        settings::Store store(paths.settingsFile);
        startup::StartupSequence form(paths, services, store);
        benchmark::DoNotOptimize(form.run());
    }
}
BENCHMARK(BM_FormLoadPastFirstRun)->Unit(benchmark::kMicrosecond);

void BM_InstanceLockTakeAndRelease(benchmark::State &state)
{
    QTemporaryDir dir;
    for (auto _ : state) {
        platform::InstanceLock lock(u"kestrun"_s, dir.path());
        benchmark::DoNotOptimize(lock.tryLock());
    }
}
BENCHMARK(BM_InstanceLockTakeAndRelease)->Unit(benchmark::kMicrosecond);

// Where the program keeps it: the runtime folder, usually a RAM file system.
void BM_InstanceLockInRuntimeFolder(benchmark::State &state)
{
    for (auto _ : state) {
        platform::InstanceLock lock(u"kestrun-bench"_s);
        benchmark::DoNotOptimize(lock.tryLock());
    }
}
BENCHMARK(BM_InstanceLockInRuntimeFolder)->Unit(benchmark::kMicrosecond);

} // namespace
