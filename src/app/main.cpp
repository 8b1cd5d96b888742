// Program start: the main window, then the hall-of-fame window, then the help window, then the event loop.
#include "app/program.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    NimProgram program;
    program.form.show();
    return app.exec();
}
