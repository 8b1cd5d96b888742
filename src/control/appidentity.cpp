// Who the program says it is: its version and application id, its window icon, and its answers to --help and --version.
#include "control/appidentity.h"

#include "control/sprites.h"

#include <QGuiApplication>
#include <QPixmap>

const char* programVersion()
{
    return NIM_VERSION;
}

const char* applicationId()
{
    return NIM_APP_ID;
}

QIcon gameWindowIcon()
{
    QIcon icon;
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

std::optional<int> answerCommandLine(const QStringList& args, OtherArguments others, std::ostream& out,
                                     std::ostream& err)
{
    if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
        out << "Usage: nimgames [OPTION]\n"
               "Nine two-player Nim games against a computer that plays perfectly.\n"
               "\n"
               "  -h, --help     show this help and exit\n"
               "  -v, --version  show the version and exit\n"
               "\n"
               "Qt's own options (such as -platform or -style) are accepted as well.\n"
               "The hall of fame is kept in the file \"NimScores\" in the current folder;\n"
               "started from the desktop menu, that is your home folder.\n";
        return 0;
    }
    if (args.contains(QStringLiteral("--version")) || args.contains(QStringLiteral("-v"))) {
        out << "nimgames " << programVersion() << '\n';
        return 0;
    }
    if (others == OtherArguments::Refuse && !args.isEmpty()) {
        err << "nimgames: unknown argument '" << args.first().toStdString() << "'\n"
            << "Try 'nimgames --help' for more information.\n";
        return 2;
    }
    return std::nullopt;
}
