// The whole program's windows, wired together: the main window, the hall-of-fame window and the help window.
#include "app/program.h"

#include "games/allgames.h"
#include "graphics/fonts.h"

#include <QApplication>

namespace {

MainWindowSetup programSetup()
{
    // Every window sets its own fonts. The default serves Qt's own helpers (a line edit lays out its text once
    // before it takes its box's font), which would otherwise load a face of their own just for that.
    QApplication::setFont(fontByHeight(QStringLiteral("MS Sans Serif"), 11));
    MainWindowSetup setup;
    setup.makeGames = makeAllGames;
    return setup;
}

} // namespace

NimProgram::NimProgram() : form(programSetup())
{
    form.showHallOfFame = [this] {
        if (!scores)
            scores.emplace(form.store(), &form);
        scores->showHallOfFame();
    };
    form.showHelp = [this] {
        if (!help)
            help.emplace(&form);
        help->showHelp();
    };
}
