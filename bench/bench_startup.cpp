// Process start to first painted frame: the game's main window against a bare window of the same size.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

void runProbe(benchmark::State& state, const char* mode)
{
    const QString probe = QCoreApplication::applicationDirPath() + QStringLiteral("/startup_probe");
    const QByteArray path = probe.toLocal8Bit();
    QTemporaryDir work;  // the game reads "NimScores" from its working directory
    const QString oldDir = QDir::currentPath();
    QDir::setCurrent(work.path());
    for (auto _ : state) {
        char* args[] = {const_cast<char*>(path.constData()), const_cast<char*>(mode), nullptr};
        pid_t pid = 0;
        if (posix_spawn(&pid, path.constData(), nullptr, nullptr, args, environ) != 0) {
            state.SkipWithError("cannot start startup_probe");
            break;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("startup_probe failed");
            break;
        }
    }
    QDir::setCurrent(oldDir);
}

void BM_StartupBareWindow(benchmark::State& state)
{
    runProbe(state, "bare");
}

void BM_StartupWindowWithText(benchmark::State& state)
{
    runProbe(state, "text");
}

void BM_StartupMainWindow(benchmark::State& state)
{
    runProbe(state, "main");
}

} // namespace

BENCHMARK(BM_StartupBareWindow)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_StartupWindowWithText)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_StartupMainWindow)->Unit(benchmark::kMillisecond)->Iterations(20);
