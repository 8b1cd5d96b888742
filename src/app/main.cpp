// Program start: the main window, then the hall-of-fame window, then the help window, then the event loop.
#include "app/closeonsignal.h"
#include "app/program.h"
#include "control/appidentity.h"
#include "halloffame/scoresplace.h"

#include <QApplication>

#include <iostream>

int main(int argc, char** argv)
{
    // --help and --version are answered before Qt looks for a display.
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (const auto code = answerCommandLine(args, OtherArguments::Ignore, std::cout, std::cerr))
        return *code;

    QApplication app(argc, argv);
    const CommandLine line = readCommandLine(app.arguments().mid(1), OtherArguments::Refuse, std::cout, std::cerr);
    if (line.exitCode)
        return *line.exitCode;
    prepareScoresFolder(line.scoresFolder, line.dataFolder ? homeFolderScoresFile() : QString());
    NimProgram program(app, scoresFileIn(line.scoresFolder));
    // A desktop that logs out, a closed terminal or Ctrl+C ends the game as its close box does: saved, status 0.
    const CloseOnSignal politeEnd([&program] {
        program.form.close();
        QCoreApplication::quit();
    });
    program.form.show();
    return app.exec();
}
