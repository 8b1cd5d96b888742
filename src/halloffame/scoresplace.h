// Where the hall of fame is kept: "NimScores" in the current folder, in a folder the person names, or in the
// user's data folder for the game, where a file that an earlier version left in the home folder is carried over.
#pragma once

#include <QString>

// The file in `folder`; an empty folder is the current one.
QString scoresFileIn(const QString& folder);
// The user's data folder for the game: $XDG_DATA_HOME/nimgames, usually ~/.local/share/nimgames.
QString userDataScoresFolder();
// The home folder's NimScores, where a game started from the desktop menu kept its hall of fame before.
QString homeFolderScoresFile();
// Makes `folder` when it is missing and, when it holds no hall of fame yet while `earlierFile` exists, moves that
// file there (once: afterwards the folder has one). What cannot be done is left for the save to report.
void prepareScoresFolder(const QString& folder, const QString& earlierFile = {});
