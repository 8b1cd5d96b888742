// Process start to first frame on the display, and peak memory at that point: the whole program against a bare
// window and a one-label window of the same size, in shuffled rounds, offscreen and on a real X server (Xvfb).
#include "support/benchstats.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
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
    }
    // Valid until the next call or a change of this object.
    char** get()
    {
        m_pointers.clear();
        for (std::string& entry : m_entries) m_pointers.push_back(entry.data());
        m_pointers.push_back(nullptr);
        return m_pointers.data();
    }

private:
    std::vector<std::string> m_entries;
    std::vector<char*> m_pointers;
};

// An X server of our own, for as long as the benchmark runs. Its display number is high and varies with the
// process, away from the low numbers that other tools on a shared machine take (and clean up after).
class Xvfb {
public:
    Xvfb() { startAnywhere(); }
    ~Xvfb() { stop(); }
    const std::string& display() const { return m_display; }

    // Starts a new server when this one has ended (other people's tools on a shared machine sometimes end every
    // X server they find). False when it still runs or cannot be replaced.
    bool replaceIfEnded()
    {
        if (m_pid <= 0 || waitpid(m_pid, nullptr, WNOHANG) != m_pid)
            return false;
        m_pid = 0;
        m_display.clear();
        startAnywhere();
        return !m_display.empty();
    }

private:
    void startAnywhere()
    {
        for (int attempt = 0; attempt < 20 && m_display.empty(); ++attempt)
            start(300 + int((getpid() + 37 * attempt) % 600));
    }
    // Starts the server on display `number`; it reports the number on a pipe once it takes clients, and ends
    // at once when the display is taken.
    void start(int number)
    {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        std::string args[] = {"Xvfb", ":" + std::to_string(number), "-displayfd", std::to_string(fds[1]),
                              "-screen", "0", "1280x1024x24", "-nolisten", "tcp"};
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
        char reported[16] = {};
        std::size_t got = 0;
        while (m_pid > 0 && got < sizeof reported - 1) {
            const ssize_t n = read(fds[0], reported + got, sizeof reported - 1 - got);
            if (n <= 0)
                break;
            got += std::size_t(n);
            if (std::memchr(reported, '\n', got))
                break;
        }
        close(fds[0]);
        if (got > 0 && std::atoi(reported) == number)
            m_display = ":" + std::to_string(number);
        else
            stop();
    }
    void stop()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
        m_pid = 0;
    }

    pid_t m_pid = 0;
    std::string m_display;
};

struct Run {
    double ms = 0;      // from start to the end of the process
    double cpuMs = 0;   // the processor time it used, which other work on the machine does not add to
    double peakMB = 0;  // peak resident memory
};

// One start of the probe; false when it could not start or failed (`failure` then says how).
bool startProbe(const char* mode, Environment& env, Run& run, std::string& failure)
{
    static const QByteArray path = (QCoreApplication::applicationDirPath() + QStringLiteral("/startup_probe")).toLocal8Bit();
    char* args[] = {const_cast<char*>(path.constData()), const_cast<char*>(mode), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    // Its messages go to a file in the working folder, to be shown if it fails.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "probe-messages", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int spawned = posix_spawn(&pid, path.constData(), &actions, nullptr, args, env.get());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        failure = "cannot start";
        return false;
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) {
        failure = "lost";
        return false;
    }
    run.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const auto millis = [](const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    run.cpuMs = millis(usage.ru_utime) + millis(usage.ru_stime);
    run.peakMB = double(usage.ru_maxrss) / 1024.0;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return true;
    failure = WIFEXITED(status) ? "exit status " + std::to_string(WEXITSTATUS(status))
                                : "signal " + std::to_string(WTERMSIG(status));
    QFile messages(QStringLiteral("probe-messages"));
    if (messages.open(QIODevice::ReadOnly))
        failure += ": " + messages.readAll().simplified().left(300).toStdString();
    return false;
}

// Median over the rounds of one program's figure divided by another's from the same round: the two ran moments
// apart, so a change of load on the shared machine mostly cancels out.
double medianRatio(const std::vector<double>& over, const std::vector<double>& under)
{
    std::vector<double> ratios;
    for (std::size_t i = 0; i < over.size() && i < under.size(); ++i)
        if (under[i] > 0)
            ratios.push_back(over[i] / under[i]);
    return median(ratios);
}

// Each iteration starts the three programs once, in a new random order, so that load changes on the shared
// machine fall on all three alike. The ratios are medians of each round's own ratio.
void startupRounds(benchmark::State& state, const std::vector<std::string>& env, Xvfb* server = nullptr)
{
    const auto environmentNow = [&] {
        std::vector<std::string> all = env;
        if (server)
            all.push_back("DISPLAY=" + server->display());
        return all;
    };
    Environment environment(environmentNow());
    int replaced = 0;
    QTemporaryDir work; // the game reads "NimScores" from its working directory
    const QString oldDir = QDir::currentPath();
    QDir::setCurrent(work.path());
    enum { Main, Bare, Text };
    constexpr std::array<const char*, 3> modes = {"main", "bare", "text"};
    std::array<std::vector<double>, 3> ms, cpu, peak;
    std::array<std::size_t, 3> order = {Main, Bare, Text};
    std::mt19937 shuffle(std::random_device{}());
    for (auto _ : state) {
        std::shuffle(order.begin(), order.end(), shuffle);
        std::array<Run, 3> round;
        for (std::size_t k = 0; k < order.size(); ++k) {
            const std::size_t m = order[k];
            std::string failure;
            if (startProbe(modes[m], environment, round[m], failure))
                continue;
            // A round cut short by the loss of the X server is run again on a new one.
            if (server && replaced < 3 && server->replaceIfEnded()) {
                ++replaced;
                environment = Environment(environmentNow());
                k = std::size_t(-1);
                continue;
            }
            state.SkipWithError(("startup_probe " + std::string(modes[m]) + ": " + failure).c_str());
            QDir::setCurrent(oldDir);
            return;
        }
        for (std::size_t m : order) {
            ms[m].push_back(round[m].ms);
            cpu[m].push_back(round[m].cpuMs);
            peak[m].push_back(round[m].peakMB);
        }
        state.SetIterationTime(round[Main].ms / 1000.0);
    }
    QDir::setCurrent(oldDir);
    state.counters["main_ms"] = median(ms[Main]);
    state.counters["bare_ms"] = median(ms[Bare]);
    state.counters["text_ms"] = median(ms[Text]);
    state.counters["main/bare"] = medianRatio(ms[Main], ms[Bare]);
    state.counters["main/text"] = medianRatio(ms[Main], ms[Text]);
    state.counters["cpu_main/text"] = medianRatio(cpu[Main], cpu[Text]);
    state.counters["main_MB"] = median(peak[Main]);
    state.counters["text_MB"] = median(peak[Text]);
    state.counters["MB_main/text"] = medianRatio(peak[Main], peak[Text]);
    if (replaced > 0)
        state.counters["X_servers_replaced"] = replaced;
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
    startupRounds(state, {"QT_QPA_PLATFORM=xcb"}, &server);
}

} // namespace

BENCHMARK(BM_StartupOffscreen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);
BENCHMARK(BM_StartupXvfb)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);
