// Stand-in for the game's programs (Varnok.exe, Config.exe). It does nothing but record how it was
// started, so tests and the demo can see exactly what kestrun passed: every run appends to
// "<name>-log.txt" beside the executable (Varnok.exe -> varnok-log.txt) a separator line, its working
// folder and its arguments, one per line.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

fs::path ownPath(const char *argv0)
{
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec || self.empty())
        self = fs::absolute(argv0, ec);
    return self;
}

std::string logName(const fs::path &exe)
{
    std::string stem = exe.stem().string();
    std::transform(stem.begin(), stem.end(), stem.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return stem + "-log.txt";
}

} // namespace

int main(int argc, char **argv)
{
    const fs::path exe = ownPath(argc > 0 ? argv[0] : "varnok");
    std::error_code ec;
    const fs::path cwd = fs::current_path(ec);

    std::ofstream log(exe.parent_path() / logName(exe), std::ios::app | std::ios::binary);
    if (!log)
        return 1;
    // Whole runs only: the text is put together first and written at once.
    std::string run = "--- run ---\ncwd=" + cwd.string() + "\n";
    for (int i = 1; i < argc; ++i)
        run += std::string("arg=") + argv[i] + "\n";
    log << run;
    log.flush();
    return log ? 0 : 1;
}
