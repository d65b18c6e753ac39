// make-standin-game <folder>: builds a stand-in game folder for tests and the demo:
//   Varnok.exe, Config.exe   the recording stand-in (varnok-standin, copied under both names)
//   Varnok.ini               sections PLAYER, GAME, NETWORK, SOUND and keys of the game's own (CRLF)
//   taunts.txt               36 taunts, CRLF, some Windows-1252 bytes
//   Demos/                   info.txt, intro.vrd and a few recorded demos
//   Mods/                    two mod folders
// Existing files are replaced; the stand-ins' logs are left alone.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool writeBytes(const fs::path &path, const std::string &bytes)
{
    // Binary mode writes the bytes as given, so the CRLF pairs and the Windows-1252 characters
    // reach the file unchanged.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

std::string crlf(const std::vector<std::string> &lines)
{
    std::string text;
    // The last line gets its CRLF too, and an empty entry becomes a blank line.
    for (const std::string &line : lines)
        text += line + "\r\n";
    return text;
}

const std::vector<std::string> kIni = {
    "[PLAYER]",
    "Name=Major",
    "Skin_Color=-16777216",
    "Main_Color=$0000FF",
    "Pants_Color=$404040",
    "Hair_Color=$1A3050",
    "Team=0",
    "",
    "[GAME]",
    "FullScreen=1",
    "Auto_Record=0",
    "End_Screenshot=0",
    "Logging=0",
    "Screen_Width=1024",
    "Screen_Height=768",
    "Gamma=50",
    "; lines the game keeps for itself",
    "Language=english",
    "",
    "[NETWORK]",
    "Spectator=0",
    "Port=23073",
    "ASE_Register=1",
    "Max_Ping=300",
    "",
    "[SOUND]",
    "Volume=100",
    "Music_Volume=80",
    "Sound_Quality=2",
    "",
    "[CONTROLS]",
    "Mouse_Sensitivity=5",
    "Invert_Mouse=0",
};

std::vector<std::string> taunts()
{
    // A hex escape takes in every hex digit that follows it. Here a space, an 'R' or the closing
    // quote ends each one; text such as "\xE9e" would need to be split into two literals.
    std::vector<std::string> lines = {
        "Hello!",
        "Nice shot!",
        "Caf\xE9 break, back in five", // Windows-1252 e acute
        "\x93Run!\x94",                // Windows-1252 curly quotes
        "That cost me 5 \x80",         // Windows-1252 euro sign
        "Good game",
    };
    // Numbering goes on from the fixed lines: six of them make the first added one "Taunt 7", and
    // the last is "Taunt 36". Another fixed line takes the place of a numbered one, so the total
    // stays at 36.
    for (int i = static_cast<int>(lines.size()) + 1; i <= 36; ++i)
        lines.push_back("Taunt " + std::to_string(i));
    return lines;
}

fs::path ownFolder(const char *argv0)
{
    std::error_code ec;
    // On Linux this link names the running executable even when it was found through PATH, where
    // argv[0] may be a bare name. The fallback resolves argv[0] against the working folder.
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec || self.empty())
        self = fs::absolute(argv0, ec);
    return self.parent_path();
}

} // namespace

int main(int argc, char **argv)
{
    // A leading dash is refused so that "--help" prints the usage instead of creating a folder of
    // that name.
    if (argc != 2 || std::string(argv[1]).empty() || argv[1][0] == '-') {
        std::fprintf(stderr, "usage: make-standin-game <folder>\n");
        return 2;
    }
    const fs::path game = fs::absolute(argv[1]);
    const fs::path recorder = ownFolder(argv[0]) / "varnok-standin";
    std::error_code ec;
    // Checked before anything is created, so a missing recorder doesn't leave a half-built game
    // folder behind.
    if (!fs::is_regular_file(recorder, ec)) {
        std::fprintf(stderr, "make-standin-game: %s is missing\n", recorder.c_str());
        return 1;
    }

    // create_directories returns false when the folder already exists, so is_directory tells that
    // case from a failure. From here on, the first step to fail makes ok false and the && skips
    // the steps after it.
    bool ok = fs::create_directories(game / "Demos", ec) || fs::is_directory(game / "Demos");
    ok = ok && (fs::create_directories(game / "Mods" / "ctf", ec) || fs::is_directory(game / "Mods" / "ctf"));
    ok = ok && (fs::create_directories(game / "Mods" / "instagib", ec) ||
                fs::is_directory(game / "Mods" / "instagib"));
    // The recorder names its log after its own file, so the two copies write varnok-log.txt and
    // config-log.txt. Symbolic links would not do: it looks up its real path, and both would log
    // beside the one original. Overwriting lets the tool run again on the same folder.
    for (const char *name : {"Varnok.exe", "Config.exe"})
        ok = ok && fs::copy_file(recorder, game / name, fs::copy_options::overwrite_existing, ec);

    ok = ok && writeBytes(game / "Varnok.ini", crlf(kIni));
    ok = ok && writeBytes(game / "taunts.txt", crlf(taunts()));
    ok = ok && writeBytes(game / "Demos" / "info.txt", crlf({"Recorded demos are kept in this folder."}));
    ok = ok && writeBytes(game / "Demos" / "intro.vrd", "VRD1 intro");
    for (const char *demo : {"match01.vrd", "match02.vrd", "ctf_final.vrd"})
        ok = ok && writeBytes(game / "Demos" / demo, std::string("VRD1 ") + demo);
    ok = ok && writeBytes(game / "Mods" / "ctf" / "mod.ini", crlf({"[MOD]", "Name=Capture the Flag"}));
    ok = ok && writeBytes(game / "Mods" / "instagib" / "mod.ini", crlf({"[MOD]", "Name=Instagib"}));

    if (!ok) {
        std::fprintf(stderr, "make-standin-game: cannot build %s: %s\n", game.c_str(), ec.message().c_str());
        return 1;
    }
    // Only the path goes to standard output, with errors on standard error, so a script can
    // capture it and start the program.
    std::printf("%s\n", (game / "Varnok.exe").c_str());
    return 0;
}
