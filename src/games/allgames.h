// The nine games, in the order of their buttons.
#pragma once

#include "control/gamemodule.h"

GameSet makeAllGames(GameHost& host);
