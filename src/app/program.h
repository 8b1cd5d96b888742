// The whole program's windows, wired together: the main window, the hall-of-fame window, the help window and the
// review of a game.
#pragma once

#include "control/unit1.h"
#include "halloffame/scoreform.h"
#include "help/help_unit.h"
#include "review/reviewform.h"

#include <optional>

class QApplication;

// The running program's name and icon, its main window, and the windows that open from it. Those
// are made when first opened: until then nothing on the screen needs them.
class NimProgram {
public:
    // `scoresFile`: the hall of fame's file.
    explicit NimProgram(QApplication& app,
                        const QString& scoresFile = QString::fromLatin1(PlayerStore::defaultFileName));

    TForm1 form;
    std::optional<Tscoreform> scores;
    std::optional<Thelpform> help;
    std::optional<Treviewform> review;
};
