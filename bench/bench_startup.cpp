// Process start to first frame on the display, and peak memory at that point: the whole program against a bare
// window and a one-label window of the same size, in shuffled rounds, offscreen and on a real X server (Xvfb).
#include "support/benchstats.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// The parent's environment with some variables replaced.
class Environment {
public:
    explicit Environment(const std::vector<std::string>& overrides)
    {
        for (char** e = environ; *e; ++e) {
            const std::string entry(*e);
            const bool replaced = std::any_of(overrides.begin(), overrides.end(), [&](const std::string& o) {
                return entry.compare(0, o.find('=') + 1, o, 0, o.find('=') + 1) == 0;
            });
            if (!replaced)
                m_entries.push_back(entry);
        }
        m_entries.insert(m_entries.end(), overrides.begin(), overrides.end());
        for (std::string& entry : m_entries) m_pointers.push_back(entry.data());
        m_pointers.push_back(nullptr);
    }
    char** get() { return m_pointers.data(); }

private:
    std::vector<std::string> m_entries;
    std::vector<char*> m_pointers;
};

// An X server of our own on a free display, for as long as the benchmark runs.
class Xvfb {
public:
    Xvfb()
    {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        const std::string fd = std::to_string(fds[1]);
        std::string args[] = {"Xvfb", "-displayfd", fd, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"};
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        if (posix_spawnp(&m_pid, "Xvfb", &actions, nullptr, argv.data(), environ) != 0)
            m_pid = 0;
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        char number[16] = {};
        std::size_t got = 0;
        while (m_pid > 0 && got < sizeof number - 1) {
            const ssize_t n = read(fds[0], number + got, sizeof number - 1 - got);
            if (n <= 0)
                break;
            got += std::size_t(n);
            if (std::memchr(number, '\n', got))
                break;
        }
        close(fds[0]);
        if (got > 0 && number[0] >= '0' && number[0] <= '9')
            m_display = ":" + std::to_string(std::atoi(number));
    }
    ~Xvfb()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }
    const std::string& display() const { return m_display; }

private:
    pid_t m_pid = 0;
    std::string m_display;
};

struct Run {
    double ms = 0;      // from start to the end of the process
    double cpuMs = 0;   // the processor time it used, which other work on the machine does not add to
    double peakMB = 0;  // peak resident memory
};

// One start of the probe; false when it could not start or failed.
bool startProbe(const char* mode, Environment& env, Run& run)
{
    static const QByteArray path = (QCoreApplication::applicationDirPath() + QStringLiteral("/startup_probe")).toLocal8Bit();
    char* args[] = {const_cast<char*>(path.constData()), const_cast<char*>(mode), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, path.constData(), nullptr, nullptr, args, env.get()) != 0)
        return false;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        return false;
    run.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const auto millis = [](const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    run.cpuMs = millis(usage.ru_utime) + millis(usage.ru_stime);
    run.peakMB = double(usage.ru_maxrss) / 1024.0;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Each iteration starts the three programs once, in a new random order, so that load changes on the shared
// machine fall on all three alike; the ratios of the medians are the figures that count.
void startupRounds(benchmark::State& state, const std::vector<std::string>& env)
{
    Environment environment(env);
    QTemporaryDir work; // the game reads "NimScores" from its working directory
    const QString oldDir = QDir::currentPath();
    QDir::setCurrent(work.path());
    constexpr std::array<const char*, 3> modes = {"main", "bare", "text"};
    std::array<std::vector<double>, 3> ms, cpu, peak;
    std::array<std::size_t, 3> order = {0, 1, 2};
    std::mt19937 shuffle(std::random_device{}());
    for (auto _ : state) {
        std::shuffle(order.begin(), order.end(), shuffle);
        double mainMs = 0;
        for (std::size_t m : order) {
            Run run;
            if (!startProbe(modes[m], environment, run)) {
                state.SkipWithError("startup_probe failed");
                QDir::setCurrent(oldDir);
                return;
            }
            ms[m].push_back(run.ms);
            cpu[m].push_back(run.cpuMs);
            peak[m].push_back(run.peakMB);
            if (m == 0)
                mainMs = run.ms;
        }
        state.SetIterationTime(mainMs / 1000.0);
    }
    QDir::setCurrent(oldDir);
    const double main = median(ms[0]), bare = median(ms[1]), text = median(ms[2]);
    state.counters["main_ms"] = main;
    state.counters["bare_ms"] = bare;
    state.counters["text_ms"] = text;
    state.counters["main/bare"] = main / bare;
    state.counters["main/text"] = main / text;
    state.counters["cpu_main/text"] = median(cpu[0]) / median(cpu[2]);
    const double mainMB = median(peak[0]), textMB = median(peak[2]);
    state.counters["main_MB"] = mainMB;
    state.counters["text_MB"] = textMB;
    state.counters["MB_main/text"] = mainMB / textMB;
}

void BM_StartupOffscreen(benchmark::State& state)
{
    startupRounds(state, {"QT_QPA_PLATFORM=offscreen"});
}

void BM_StartupXvfb(benchmark::State& state)
{
    static Xvfb server;
    if (server.display().empty()) {
        state.SkipWithError("cannot start Xvfb");
        return;
    }
    startupRounds(state, {"QT_QPA_PLATFORM=xcb", "DISPLAY=" + server.display()});
}

} // namespace

BENCHMARK(BM_StartupOffscreen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);
BENCHMARK(BM_StartupXvfb)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);
