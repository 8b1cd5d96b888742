// Program start: the main window, then the hall-of-fame window, then the help window, then the event loop.
#include "control/unit1.h"
#include "games/allgames.h"
#include "halloffame/scoreform.h"
#include "help/help_unit.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);

    MainWindowSetup setup;
    setup.makeGames = makeAllGames;
    TForm1 form(std::move(setup));
    Tscoreform scores(form.store(), &form);
    Thelpform help(&form);
    form.showHallOfFame = [&scores] { scores.showHallOfFame(); };
    form.showHelp = [&help] { help.showHelp(); };
    form.show();
    return app.exec();
}
