// INI access as kestrun uses it: one fresh Cini per operation on a game INI of about 30 KB.
#include "core/GameConfig.h"
#include "platform/AtomicFile.h"
#include "platform/Profile.h"
#include "startup/Cini.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// A game INI of about 30 KB shaped like the real one: the bridged sections spread through many others,
// comments and blank lines between blocks, SOUND last so a read walks the whole file.
QByteArray makeGameIni()
{
    QByteArray ini = "; Varnok configuration\r\n";
    auto filler = [&ini](int first, int count) {
        for (int s = first; s < first + count; ++s) {
            ini += "[SECTION_" + QByteArray::number(s) + "]\r\n";
            ini += "; options of block " + QByteArray::number(s) + "\r\n";
            for (int k = 0; k < 29; ++k)
                ini += "Option_" + QByteArray::number(k) + "=" + QByteArray::number(s * 100 + k) + "\r\n";
            ini += "\r\n";
        }
    };
    ini += "[PLAYER]\r\nName=Major\r\nSkin_Color=16777215\r\nMain_Color=255\r\nPants_Color=0\r\n"
           "Hair_Color=8421504\r\nSkin_Visible=1\r\n\r\n";
    filler(0, 30);
    ini += "[GAME]\r\nFullScreen=1\r\nEnd_Screenshot=0\r\nAuto_Record=0\r\nLogging=0\r\nResolution="
           "1024x768\r\n\r\n";
    filler(30, 15);
    ini += "[NETWORK]\r\nSpectator=0\r\nRate=25000\r\n\r\n";
    filler(45, 15);
    ini += "[SOUND]\r\nVolume=100\r\nMusic_Volume=100\r\nDevice=Default\r\n";
    return ini;
}

struct GameFolder
{
    GameFolder()
    {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(makeGameIni());
    }
    QTemporaryDir dir;
    QString path = dir.filePath(u"Varnok.ini"_s);
};

void BM_GetValue(benchmark::State &state, const char *section, const char *key)
{
    GameFolder game;
    const QString sectionName = QString::fromLatin1(section);
    const QString keyName = QString::fromLatin1(key);
    for (auto _ : state) {
        Cini ini;
        ini.setFileName(game.path);
        ini.setApplicationKey(sectionName);
        benchmark::DoNotOptimize(ini.GetValue(keyName, u"Major"_s));
    }
    state.SetBytesProcessed(state.iterations() * QFile(game.path).size());
}
BENCHMARK_CAPTURE(BM_GetValue, PlayerName_early, "PLAYER", "Name");
BENCHMARK_CAPTURE(BM_GetValue, SoundVolume_last, "SOUND", "Volume");
BENCHMARK_CAPTURE(BM_GetValue, MissingKey_whole_file, "NOSUCH", "Name");

// Reading the seven settings as the main window does at load.
void BM_ReadGameSettings(benchmark::State &state)
{
    GameFolder game;
    for (auto _ : state) {
        Cini ini;
        ini.setFileName(game.path);
        ini.setApplicationKey(u"PLAYER"_s);
        benchmark::DoNotOptimize(ini.GetValue(u"Name"_s, u"Major"_s));
        ini.setApplicationKey(u"GAME"_s);
        for (const QString &k : {u"Auto_Record"_s, u"End_Screenshot"_s, u"FullScreen"_s, u"Logging"_s})
            benchmark::DoNotOptimize(ini.GetValue(k, u"0"_s));
        ini.setApplicationKey(u"NETWORK"_s);
        benchmark::DoNotOptimize(ini.GetValue(u"Spectator"_s, u"0"_s));
        ini.setApplicationKey(u"SOUND"_s);
        benchmark::DoNotOptimize(ini.GetValue(u"Music_Volume"_s, u"100"_s));
        benchmark::DoNotOptimize(ini.GetValue(u"Volume"_s, u"100"_s));
    }
}
BENCHMARK(BM_ReadGameSettings);

// A changed value: read, rebuild, atomic replace (temporary file, sync, rename).
void BM_SetValue_changed(benchmark::State &state)
{
    GameFolder game;
    bool flip = false;
    for (auto _ : state) {
        Cini ini;
        ini.setFileName(game.path);
        ini.setApplicationKey(u"PLAYER"_s);
        flip = !flip;
        if (!ini.SetValue(u"Name"_s, flip ? u"Kestrun"_s : u"Major"_s))
            state.SkipWithError("write failed");
    }
}
BENCHMARK(BM_SetValue_changed)->Unit(benchmark::kMicrosecond);

// The value already stands in the file: nothing is rewritten.
void BM_SetValue_unchanged(benchmark::State &state)
{
    GameFolder game;
    for (auto _ : state) {
        Cini ini;
        ini.setFileName(game.path);
        ini.setApplicationKey(u"SOUND"_s);
        if (!ini.SetValue(u"Volume"_s, u"100"_s))
            state.SkipWithError("write failed");
    }
}
BENCHMARK(BM_SetValue_unchanged)->Unit(benchmark::kMicrosecond);

// A settings save that changes all eight keys every round (FullScreen starts at 1, so it takes the
// opposite of the other switches), as the save writes them: one read, one atomic replace.
core::GameSettings toggledSettings(bool on)
{
    core::GameSettings s;
    s.nick = on ? u"Kestrun"_s : u"Major"_s;
    s.muted = on ? 1 : 0;
    s.fullScreen = on ? 0 : 1;
    s.autoScreenshot = s.autoDemo = s.spectator = s.fileLogging = on ? 1 : 0;
    return s;
}

void BM_SettingsSave(benchmark::State &state)
{
    GameFolder game;
    bool on = false;
    for (auto _ : state) {
        on = !on;
        core::GameSettings s = toggledSettings(on);
        if (!core::writeGameSettings(game.path, s))
            state.SkipWithError("write failed");
    }
}
BENCHMARK(BM_SettingsSave)->Unit(benchmark::kMillisecond);

// The same eight changes as eight single writes, each reading and replacing the file: how the save
// used to be done.
void BM_SettingsSave_EightSingleWrites(benchmark::State &state)
{
    GameFolder game;
    bool on = false;
    for (auto _ : state) {
        on = !on;
        const core::GameSettings s = toggledSettings(on);
        const auto flag = [](int v) { return v == 0 ? u"0"_s : u"1"_s; };
        const QString volume = s.muted ? u"0"_s : u"100"_s;
        Cini ini;
        ini.setFileName(game.path);
        bool ok = true;
        ini.setApplicationKey(u"SOUND"_s);
        ok &= ini.SetValue(u"Volume"_s, volume);
        ok &= ini.SetValue(u"Music_Volume"_s, volume);
        ini.setApplicationKey(u"GAME"_s);
        ok &= ini.SetValue(u"FullScreen"_s, flag(s.fullScreen));
        ok &= ini.SetValue(u"End_Screenshot"_s, flag(s.autoScreenshot));
        ok &= ini.SetValue(u"Auto_Record"_s, flag(s.autoDemo));
        ini.setApplicationKey(u"NETWORK"_s);
        ok &= ini.SetValue(u"Spectator"_s, flag(s.spectator));
        ini.setApplicationKey(u"GAME"_s);
        ok &= ini.SetValue(u"Logging"_s, flag(s.fileLogging));
        ini.setApplicationKey(u"PLAYER"_s);
        ok &= ini.SetValue(u"Name"_s, s.nick);
        if (!ok)
            state.SkipWithError("write failed");
    }
}
BENCHMARK(BM_SettingsSave_EightSingleWrites)->Unit(benchmark::kMillisecond);

// The yardstick for a save: one atomic replace of the same file with its own bytes.
void BM_OneAtomicWrite(benchmark::State &state)
{
    GameFolder game;
    const QByteArray bytes = makeGameIni();
    for (auto _ : state) {
        if (!platform::writeFileAtomically(game.path, bytes))
            state.SkipWithError("write failed");
    }
}
BENCHMARK(BM_OneAtomicWrite)->Unit(benchmark::kMillisecond);

// The engine alone on bytes already in the page cache: the parse cost without Cini's conversions.
void BM_Engine_GetLastKey(benchmark::State &state)
{
    GameFolder game;
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::getProfileString(game.path, "SOUND", "Device", "x", 100));
}
BENCHMARK(BM_Engine_GetLastKey);

} // namespace

BENCHMARK_MAIN();
