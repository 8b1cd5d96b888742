// Who the program says it is: its version and application id, its window icon, and its answers to --help and --version.
#pragma once

#include <QIcon>
#include <QStringList>

#include <optional>
#include <ostream>

class QGuiApplication;

// "1.1": the version the build was configured with.
const char* programVersion();
// The reverse-DNS id shared by the desktop entry, the metainfo and the icon's name.
const char* applicationId();

// The icon drawn at the sizes a window manager asks for (title bar, task switcher, dock). Drawing it takes longer
// than all the rest of the start, so the program sets it once its window has shown its first frame.
QIcon gameWindowIcon();
// Name, version and desktop entry of the running program (set before its first window is made).
void identifyApplication(QGuiApplication& app);

// What to do with the arguments (program name excluded).
enum class OtherArguments {
    Ignore,   // before Qt has taken its own options out: only --help and --version are answered
    Refuse,   // after it: whatever is left is an error
};
// What the arguments ask for.
struct CommandLine {
    // The program ends at once with this code: it has answered --help or --version, or refused an argument.
    std::optional<int> exitCode;
    // The folder of the hall of fame: empty for the current folder, given by --scores-folder, or the user's data
    // folder for the game with --data-folder.
    QString scoresFolder;
    bool dataFolder = false;
};
// Prints the answer to --help or --version (to out) or the complaint about an unknown argument (to err).
CommandLine readCommandLine(const QStringList& args, OtherArguments others, std::ostream& out, std::ostream& err);
// The exit code alone; nothing means the program goes on to open its window.
std::optional<int> answerCommandLine(const QStringList& args, OtherArguments others, std::ostream& out,
                                     std::ostream& err);
