// The whole program's windows, wired together: the main window, the hall-of-fame window and the help window.
#pragma once

#include "control/unit1.h"
#include "halloffame/scoreform.h"
#include "help/help_unit.h"

// Created in the program's start-up order; the other two windows open from the main window's buttons.
class NimProgram {
public:
    NimProgram();

    TForm1 form;
    Tscoreform scores;
    Thelpform help;
};
