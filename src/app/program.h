// The whole program's windows, wired together: the main window, the hall-of-fame window and the help window.
#pragma once

#include "control/unit1.h"
#include "halloffame/scoreform.h"
#include "help/help_unit.h"

#include <optional>

// The main window, and the two windows that open from its buttons. Those are made when first opened: until
// then nothing on the screen needs them.
class NimProgram {
public:
    NimProgram();

    TForm1 form;
    std::optional<Tscoreform> scores;
    std::optional<Thelpform> help;
};
