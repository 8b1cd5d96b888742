// Who the program says it is: its version and application id, its window icon, and its answers to --help and --version.
#include "control/appidentity.h"

#include "control/sprites.h"
#include "halloffame/scoresplace.h"

#include <QGuiApplication>
#include <QPixmap>

const char* programVersion()
{
    // NIM_VERSION comes from the build, so the text returned is fixed when the program is
    // compiled.
    return NIM_VERSION;
}

const char* applicationId()
{
    return NIM_APP_ID;
}

QIcon gameWindowIcon()
{
    QIcon icon;
    // Each size is drawn by gameIcon on its own and added as a separate pixmap, so QIcon can pick
    // the closest size for each use instead of scaling one image.
    for (const int size : {16, 24, 32, 48, 64, 128})
        icon.addPixmap(QPixmap::fromImage(gameIcon(size)));
    return icon;
}

void identifyApplication(QGuiApplication& app)
{
    app.setApplicationName(QStringLiteral("nimgames"));
    app.setApplicationVersion(QString::fromLatin1(programVersion()));
    // On Wayland the compositor finds the desktop entry, and so the menu's icon and name, by this id.
    app.setDesktopFileName(QString::fromLatin1(applicationId()));
}

CommandLine readCommandLine(const QStringList& args, OtherArguments others, std::ostream& out, std::ostream& err)
{
    CommandLine line;
    // Help is looked for anywhere in the list before anything is parsed, so "--bogus --help"
    // prints the help and exits with 0, even under Refuse.
    if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
        // The data-folder line shows the real path from userDataScoresFolder, so the help names
        // the folder this user would get.
        out << "Usage: nimgames [OPTION]\n"
               "Nine two-player Nim games against a computer that plays perfectly.\n"
               "\n"
               "  --scores-folder FOLDER  keep the hall of fame in FOLDER (made when missing)\n"
               "  --data-folder           keep it in your data folder for the game,\n"
               "                          " << userDataScoresFolder().toStdString() << "\n"
               "  -h, --help              show this help and exit\n"
               "  -v, --version           show the version and exit\n"
               "\n"
               "Qt's own options (such as -platform or -style) are accepted as well.\n"
               "The hall of fame is kept in the file \"NimScores\" in the current folder, unless an\n"
               "option names another. The desktop menu starts the game with --data-folder; a\n"
               "NimScores that an earlier version left in your home folder is moved there once.\n"
               "The file is written after every game a named player finishes, and at the end.\n";
        line.exitCode = 0;
        return line;
    }
    if (args.contains(QStringLiteral("--version")) || args.contains(QStringLiteral("-v"))) {
        out << "nimgames " << programVersion() << '\n';
        line.exitCode = 0;
        return line;
    }
    // It writes the complaint, sets exit code 2 and returns a copy of line. Each caller returns
    // that copy at once, so the scan stops at the first bad argument.
    const auto refuse = [&](const std::string& complaint) {
        err << "nimgames: " << complaint << '\n' << "Try 'nimgames --help' for more information.\n";
        line.exitCode = 2;
        return line;
    };
    const QString folderOption = QStringLiteral("--scores-folder");
    // Later options win. "--data-folder --scores-folder x" ends with folder x and dataFolder
    // false; the reverse order ends in the data folder.
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == QStringLiteral("--data-folder")) {
            line.dataFolder = true;
            line.scoresFolder = userDataScoresFolder();
        } else if (arg == folderOption || arg.startsWith(folderOption + '=')) {
            // In the joined form "--scores-folder=/tmp/s" the option is 15 characters long, so
            // mid(16) skips the '=' as well and leaves "/tmp/s".
            const bool joined = arg != folderOption;
            if (!joined && i + 1 == args.size())
                return refuse("option '--scores-folder' needs a folder");
            // The separate form takes the next argument through ++i, so the loop never looks at
            // that value as an option of its own.
            line.scoresFolder = joined ? arg.mid(folderOption.size() + 1) : args[++i];
            line.dataFolder = false;
            // "--scores-folder=" gives an empty folder, which is refused like a missing one.
            if (line.scoresFolder.isEmpty())
                return refuse("option '--scores-folder' needs a folder");
        } else if (others == OtherArguments::Refuse) {
            // Under Ignore, unknown arguments pass through silently, left for Qt to take its own
            // options from.
            return refuse("unknown argument '" + arg.toStdString() + "'");
        }
    }
    return line;
}

std::optional<int> answerCommandLine(const QStringList& args, OtherArguments others, std::ostream& out,
                                     std::ostream& err)
{
    // The folder settings are dropped; only the decision to stop or go on is kept.
    return readCommandLine(args, others, out, err).exitCode;
}
