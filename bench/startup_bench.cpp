// Start-up benchmark: the program's main window (B, bench_main_window) against a bare Qt window
// (A, bench_bare_window) and against the same first frame written the plain way with stock
// widgets (C, bench_plain_main_window). They run as separate processes, interleaved A B C ..., on
// the offscreen platform and under an Xvfb server this program starts; then once each under
// valgrind's callgrind for the instructions to the first frame. B/A is the start's cost over an
// empty window; B/C is its budget against the plainest program drawing the same frame. The headline
// moment is the first frame painted and handed to the platform (the return of the first
// backing-store flush after the first Paint event, see first_frame.h); the first Paint event is a
// second row. Both windows run with the same environment: the same locale, no session bus (see
// windowEnvironment), a runtime directory of their own.
//
//   startup_bench [--pairs N] [--platform offscreen|xvfb|both] [--no-callgrind] [--memory]
//                 [--label-sized] [--bare PATH] [--main PATH] [--plain PATH]
// A is the program's window without its controls: it takes the size B's window shows with
// (read from one run of B on each platform), so both pay for the same backing store;
// --label-sized leaves A as small as its label instead. --memory adds, per platform, where B's
// resident memory at its first frame exceeds A's.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

long long monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

double median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The environment of this process with some variables set (an empty value removes one).
std::vector<std::string> environment(const std::vector<std::pair<std::string, std::string>>& set) {
    std::vector<std::string> result;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        const bool overridden = std::any_of(set.begin(), set.end(), [&entry](const auto& kv) {
            return entry.compare(0, kv.first.size() + 1, kv.first + "=") == 0;
        });
        if (!overridden) {
            result.push_back(entry);
        }
    }
    for (const auto& [name, value] : set) {
        if (!value.empty()) {
            result.push_back(name + "=" + value);
        }
    }
    return result;
}

std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> result;
    for (std::string& s : strings) {
        result.push_back(s.data());
    }
    result.push_back(nullptr);
    return result;
}

struct Finished {
    std::string output;  // stdout and stderr together
    int status = 0;
    long long spawnNs = 0;
    long long exitNs = 0;
    long maxRssKb = 0;
};

// Runs a program to its end, its output captured, and measures it from the spawn to its exit.
Finished runProgram(std::vector<std::string> argv, std::vector<std::string> env) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        throw std::runtime_error("pipe failed");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    std::vector<char*> args = pointers(argv);
    std::vector<char*> envp = pointers(env);

    Finished result;
    pid_t pid = 0;
    result.spawnNs = monotonicNs();
    const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(spawned));
    }
    char buffer[4096];
    ssize_t n = 0;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR)) {
        if (n > 0) {
            result.output.append(buffer, static_cast<std::size_t>(n));
        }
    }
    close(fds[0]);
    rusage usage{};
    while (wait4(pid, &result.status, 0, &usage) < 0 && errno == EINTR) {
    }
    result.exitNs = monotonicNs();
    result.maxRssKb = usage.ru_maxrss;
    return result;
}

std::optional<long long> field(const std::string& text, const std::string& name) {
    const std::size_t at = text.find(name + "=");
    if (at == std::string::npos) {
        return std::nullopt;
    }
    return std::atoll(text.c_str() + at + name.size() + 1);
}

struct Run {
    double firstPaintMs = 0;
    double frameFlushedMs = 0;
    double exitMs = 0;
    double maxRssMb = 0;
    long long width = 0;  // of the window at its first frame
    long long height = 0;
};

// A window program with its arguments.
using Command = std::vector<std::string>;

Run runWindow(const Command& command, const std::vector<std::string>& env) {
    const Finished f = runProgram(command, env);
    const auto first = field(f.output, "first_paint_ns");
    const auto flushed = field(f.output, "frame_flushed_ns");
    if (!WIFEXITED(f.status) || WEXITSTATUS(f.status) != 0 || !first || !flushed) {
        throw std::runtime_error(command[0] + " did not reach its first frame and exit cleanly:\n" +
                                 f.output);
    }
    return Run{(*first - f.spawnNs) / 1e6,
               (*flushed - f.spawnNs) / 1e6,
               (f.exitNs - f.spawnNs) / 1e6,
               f.maxRssKb / 1024.0,
               field(f.output, "window_width").value_or(0),
               field(f.output, "window_height").value_or(0)};
}

// An X server of our own on the first free display number from 90 on.
class Xvfb {
  public:
    Xvfb() {
        for (int n = 90; n < 200; ++n) {
            const std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
            const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
            struct stat st {};
            if (stat(lock.c_str(), &st) == 0 || stat(socket.c_str(), &st) == 0) {
                continue;
            }
            if (start(n, socket)) {
                display_ = ":" + std::to_string(n);
                return;
            }
        }
        throw std::runtime_error("could not start Xvfb on any display from :90 to :199");
    }
    ~Xvfb() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    Xvfb(const Xvfb&) = delete;
    Xvfb& operator=(const Xvfb&) = delete;
    const std::string& display() const { return display_; }

  private:
    bool start(int n, const std::string& socket) {
        std::vector<std::string> argv{
            "Xvfb", ":" + std::to_string(n), "-noreset", "-nolisten", "tcp", "-screen",
            "0",    "1280x1024x24"};
        std::vector<char*> args = pointers(argv);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const int spawned = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, args.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) {
            throw std::runtime_error(std::string("cannot start Xvfb: ") + std::strerror(spawned));
        }
        for (int waited = 0; waited < 200; ++waited) {
            struct stat st {};
            if (stat(socket.c_str(), &st) == 0) {
                return true;
            }
            if (waitpid(pid_, nullptr, WNOHANG) == pid_) {  // display taken after all
                pid_ = -1;
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
        return false;
    }

    pid_t pid_ = -1;
    std::string display_;
};

struct Programs {
    std::string bare = BENCH_BARE_WINDOW;
    std::string main = BENCH_MAIN_WINDOW;
    std::string plain = BENCH_PLAIN_WINDOW;
    bool labelSized = false;
};

// The two commands to compare on one platform. The run of B that sizes A is not counted; it
// also brings both programs' files into the page cache.
struct Pair {
    Command bare;
    Command main;
    Command plain;
};

Pair commands(const Programs& programs, const std::vector<std::string>& env) {
    Pair pair{{programs.bare}, {programs.main}, {programs.plain}};
    const Run main = runWindow(pair.main, env);
    if (!programs.labelSized) {
        pair.bare.push_back(std::to_string(main.width));
        pair.bare.push_back(std::to_string(main.height));
    }
    runWindow(pair.bare, env);
    runWindow(pair.plain, env);
    return pair;
}

const char* verdict(bool met) {
    return met ? "met" : "MISSED";
}

void loadLine(const char* when) {
    double load[3] = {0, 0, 0};
    if (getloadavg(load, 3) == 3) {
        std::printf("load average %s: %.2f %.2f %.2f\n", when, load[0], load[1], load[2]);
    }
}

void benchPlatform(const Pair& pair, const std::string& name, const std::vector<std::string>& env,
                   int pairs) {
    std::vector<Run> a;
    std::vector<Run> b;
    std::vector<Run> c;
    for (int i = 0; i < pairs; ++i) {
        a.push_back(runWindow(pair.bare, env));
        b.push_back(runWindow(pair.main, env));
        c.push_back(runWindow(pair.plain, env));
    }
    const auto column = [](const std::vector<Run>& runs, double Run::*member) {
        std::vector<double> values;
        for (const Run& r : runs) {
            values.push_back(r.*member);
        }
        return median(values);
    };
    // The median of the per-run ratios B/reference.
    const auto ratio = [&b](const std::vector<Run>& reference, double Run::*member) {
        std::vector<double> values;
        for (std::size_t i = 0; i < b.size(); ++i) {
            values.push_back(b[i].*member / reference[i].*member);
        }
        return median(values);
    };
    const auto rssOver = [&b](const std::vector<Run>& reference) {
        std::vector<double> values;
        for (std::size_t i = 0; i < b.size(); ++i) {
            values.push_back(b[i].maxRssMb - reference[i].maxRssMb);
        }
        return median(values);
    };
    const double flushedRatio = ratio(a, &Run::frameFlushedMs);
    const double rssDiff = rssOver(a);

    std::printf(
        "\n%s: %d interleaved triples, medians (A = bare window, %lldx%lld px; B = main window, "
        "%lldx%lld px; C = plain window, %lldx%lld px)\n",
        name.c_str(), pairs, a.front().width, a.front().height, b.front().width, b.front().height,
        c.front().width, c.front().height);
    std::printf("  %-26s %10s %10s %10s %8s %8s\n", "", "A", "B", "C", "B/A", "B/C");
    std::printf("  %-26s %10.1f %10.1f %10.1f %8.3f %8.3f   target B/A <= 1.15: %s\n",
                "frame painted+flushed [ms]", column(a, &Run::frameFlushedMs),
                column(b, &Run::frameFlushedMs), column(c, &Run::frameFlushedMs), flushedRatio,
                ratio(c, &Run::frameFlushedMs), verdict(flushedRatio <= 1.15));
    std::printf("  %-26s %10.1f %10.1f %10.1f %8.3f %8.3f\n", "first Paint event [ms]",
                column(a, &Run::firstPaintMs), column(b, &Run::firstPaintMs),
                column(c, &Run::firstPaintMs), ratio(a, &Run::firstPaintMs),
                ratio(c, &Run::firstPaintMs));
    std::printf("  %-26s %10.1f %10.1f %10.1f %8.3f %8.3f\n", "exit [ms]", column(a, &Run::exitMs),
                column(b, &Run::exitMs), column(c, &Run::exitMs), ratio(a, &Run::exitMs),
                ratio(c, &Run::exitMs));
    std::printf("  %-26s %10.2f %10.2f %10.2f   B-A %.2f MB, target <= 3 MB: %s; B-C %.2f MB\n",
                "peak RSS [MB]", column(a, &Run::maxRssMb), column(b, &Run::maxRssMb),
                column(c, &Run::maxRssMb), rssDiff, verdict(rssDiff <= 3.0), rssOver(c));
    std::fflush(stdout);
}

struct Instructions {
    long long toFirstPaint = 0;
    long long toFrameFlushed = 0;
};

long long dumpTotal(const std::string& file) {
    std::ifstream dump(file);
    std::string line;
    long long instructions = -1;
    while (std::getline(dump, line)) {
        if (line.rfind("summary:", 0) == 0 || line.rfind("totals:", 0) == 0) {
            instructions = std::atoll(line.c_str() + line.find(':') + 1);
        }
    }
    std::remove(file.c_str());
    return instructions;
}

// The dumps the program asks for at its first Paint event and at the flush of that frame.
Instructions callgrindInstructions(const Command& command, const std::vector<std::string>& env,
                                   const std::string& outFile) {
    Command underValgrind{"valgrind", "--tool=callgrind", "--callgrind-out-file=" + outFile};
    underValgrind.insert(underValgrind.end(), command.begin(), command.end());
    const Finished f = runProgram(underValgrind, env);
    if (!WIFEXITED(f.status) || WEXITSTATUS(f.status) != 0) {
        throw std::runtime_error(command[0] + " failed under callgrind:\n" + f.output);
    }
    const long long first = dumpTotal(outFile + ".1");
    const long long painting = dumpTotal(outFile + ".2");
    std::remove(outFile.c_str());
    if (first < 0 || painting < 0) {
        throw std::runtime_error("no first-frame dumps from callgrind for " + command[0]);
    }
    return Instructions{first, first + painting};
}

std::string temporaryDirectory() {
    char dir[] = "/tmp/startup_bench.XXXXXX";
    if (mkdtemp(dir) == nullptr) {
        throw std::runtime_error("mkdtemp failed");
    }
    return dir;
}

// What both windows run with, besides the platform. No session bus: under X, libdbus would
// otherwise autolaunch dbus-launch and a dbus-daemon for the program's menu bar (which asks the
// bus for a global menu), a start-up the bare window never pays and that lives on in the X
// server for later runs; "disabled:" is an address libdbus refuses at once, for both. One
// locale for both, and a runtime directory of their own (Qt warns when there is none).
std::vector<std::string> windowEnvironment(
    const std::string& runtimeDir, std::vector<std::pair<std::string, std::string>> platform) {
    platform.insert(platform.end(), {{"DBUS_SESSION_BUS_ADDRESS", "disabled:"},
                                     {"LANG", "C.UTF-8"},
                                     {"LC_ALL", "C.UTF-8"},
                                     {"LANGUAGE", ""},
                                     {"XDG_RUNTIME_DIR", runtimeDir}});
    return environment(platform);
}

void callgrindPlatform(const Pair& pair, const std::string& name,
                       const std::vector<std::string>& env) {
    const std::string dir = temporaryDirectory();
    const Instructions a = callgrindInstructions(pair.bare, env, dir + "/bare");
    const Instructions b = callgrindInstructions(pair.main, env, dir + "/main");
    const Instructions c = callgrindInstructions(pair.plain, env, dir + "/plain");
    rmdir(dir.c_str());
    const auto over = [](long long x, long long y) {
        return static_cast<double>(x) / static_cast<double>(y);
    };
    const double overBare = over(b.toFrameFlushed, a.toFrameFlushed);
    const double overPlain = over(b.toFrameFlushed, c.toFrameFlushed);
    std::printf(
        "  %-26s %10.1f %10.1f %10.1f %8.3f %8.3f   target B/A <= 1.30: %s, B/C <= 0.95: %s\n",
        (name + ", painted+flushed").c_str(), a.toFrameFlushed / 1e6, b.toFrameFlushed / 1e6,
        c.toFrameFlushed / 1e6, overBare, overPlain, verdict(overBare <= 1.30),
        verdict(overPlain <= 0.95));
    std::printf("  %-26s %10.1f %10.1f %10.1f %8.3f %8.3f\n", (name + ", first Paint").c_str(),
                a.toFirstPaint / 1e6, b.toFirstPaint / 1e6, c.toFirstPaint / 1e6,
                over(b.toFirstPaint, a.toFirstPaint), over(b.toFirstPaint, c.toFirstPaint));
    std::fflush(stdout);
}

// Resident kB by mapping (file name, [heap], [anon], ...) in a copy of /proc/PID/smaps.
std::map<std::string, long> residentByMapping(const std::string& file) {
    std::map<std::string, long> result;
    std::ifstream smaps(file);
    std::string line;
    std::string mapping;
    while (std::getline(smaps, line)) {
        std::istringstream fields(line);
        std::string first;
        fields >> first;
        if (first == "Rss:") {
            long kb = 0;
            fields >> kb;
            result[mapping] += kb;
        } else if (first.find('-') != std::string::npos && first.back() != ':') {
            std::string skip;
            fields >> skip >> skip >> skip >> skip;  // permissions, offset, device, inode
            mapping.clear();
            std::getline(fields >> std::ws, mapping);
            if (mapping.empty()) {
                mapping = "[anon]";
            }
        }
    }
    std::remove(file.c_str());
    return result;
}

// Where B's resident memory at its first frame exceeds A's, by mapping.
void memoryBreakdown(const Pair& pair, const std::string& name, std::vector<std::string> env) {
    const std::string dir = temporaryDirectory();
    std::map<std::string, long> rss[2];
    const Command* commandList[2] = {&pair.bare, &pair.main};
    for (int i = 0; i < 2; ++i) {
        std::vector<std::string> withFile = env;
        withFile.push_back("MIV_BENCH_SMAPS=" + dir + "/" + std::to_string(i));
        runWindow(*commandList[i], withFile);
        rss[i] = residentByMapping(dir + "/" + std::to_string(i));
    }
    rmdir(dir.c_str());
    std::map<std::string, long> difference;
    for (int i = 0; i < 2; ++i) {
        for (const auto& [mapping, kb] : rss[i]) {
            difference[mapping] += i == 0 ? -kb : kb;
        }
    }
    std::vector<std::pair<long, std::string>> rows;
    long total = 0;
    for (const auto& [mapping, kb] : difference) {
        total += kb;
        if (kb != 0) {
            rows.emplace_back(kb, mapping);
        }
    }
    std::sort(rows.rbegin(), rows.rend());
    std::printf("\n%s: resident kB at the first frame, B - A = %ld, by mapping\n", name.c_str(),
                total);
    for (const auto& [kb, mapping] : rows) {
        std::printf("  %+7ld  %s\n", kb, mapping.c_str());
    }
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char* argv[]) {
    Programs programs;
    int pairs = 20;
    bool offscreen = true;
    bool xvfb = true;
    bool callgrind = true;
    bool memory = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--pairs" && hasValue) {
            pairs = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--platform" && hasValue) {
            const std::string which = argv[++i];
            offscreen = which == "offscreen" || which == "both";
            xvfb = which == "xvfb" || which == "both";
        } else if (arg == "--no-callgrind") {
            callgrind = false;
        } else if (arg == "--memory") {
            memory = true;
        } else if (arg == "--label-sized") {
            programs.labelSized = true;
        } else if (arg == "--bare" && hasValue) {
            programs.bare = argv[++i];
        } else if (arg == "--main" && hasValue) {
            programs.main = argv[++i];
        } else if (arg == "--plain" && hasValue) {
            programs.plain = argv[++i];
        } else {
            std::fprintf(stderr,
                         "usage: %s [--pairs N] [--platform offscreen|xvfb|both] [--no-callgrind] "
                         "[--memory] [--label-sized] [--bare PATH] [--main PATH] [--plain PATH]\n",
                         argv[0]);
            return 2;
        }
    }
    try {
        loadLine("before");
        const std::string runtimeDir = temporaryDirectory();
        const auto offscreenEnv = windowEnvironment(runtimeDir, {{"QT_QPA_PLATFORM", "offscreen"}});
        std::optional<Xvfb> server;
        std::vector<std::string> xvfbEnv;
        if (xvfb) {
            server.emplace();
            xvfbEnv = windowEnvironment(runtimeDir, {{"QT_QPA_PLATFORM", "xcb"},
                                                     {"DISPLAY", server->display()},
                                                     {"WAYLAND_DISPLAY", ""}});
            std::printf("Xvfb on display %s\n", server->display().c_str());
        }
        std::optional<Pair> offscreenPair;
        std::optional<Pair> xvfbPair;
        if (offscreen) {
            offscreenPair = commands(programs, offscreenEnv);
            benchPlatform(*offscreenPair, "offscreen", offscreenEnv, pairs);
        }
        if (xvfb) {
            xvfbPair = commands(programs, xvfbEnv);
            benchPlatform(*xvfbPair, "Xvfb", xvfbEnv, pairs);
        }
        if (callgrind) {
            std::printf("\ninstructions [M], one run each under callgrind\n");
            std::printf("  %-26s %10s %10s %10s %8s %8s\n", "", "A", "B", "C", "B/A", "B/C");
            if (offscreen) {
                callgrindPlatform(*offscreenPair, "offscreen", offscreenEnv);
            }
            if (xvfb) {
                callgrindPlatform(*xvfbPair, "Xvfb", xvfbEnv);
            }
        }
        if (memory && offscreen) {
            memoryBreakdown(*offscreenPair, "offscreen", offscreenEnv);
        }
        if (memory && xvfb) {
            memoryBreakdown(*xvfbPair, "Xvfb", xvfbEnv);
        }
        rmdir(runtimeDir.c_str());
        loadLine("after");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "startup_bench: %s\n", e.what());
        return 1;
    }
    return 0;
}
