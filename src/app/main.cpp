// Program start: the main window, then the hall-of-fame window, then the help window, then the event loop.
#include "app/program.h"
#include "control/appidentity.h"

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
    if (const auto code = answerCommandLine(app.arguments().mid(1), OtherArguments::Refuse, std::cout, std::cerr))
        return *code;
    NimProgram program(app);
    program.form.show();
    return app.exec();
}
