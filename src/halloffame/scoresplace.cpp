// Where the hall of fame is kept: "NimScores" in the current folder, in a folder the person names, or in the
// user's data folder for the game, where a file that an earlier version left in the home folder is carried over.
#include "halloffame/scoresplace.h"

#include "halloffame/playerstore.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

QString scoresFileIn(const QString& folder)
{
    const QString name = QString::fromLatin1(PlayerStore::defaultFileName);
    return folder.isEmpty() ? name : QDir(folder).filePath(name);
}

QString userDataScoresFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("nimgames"));
}

QString homeFolderScoresFile()
{
    return QDir::home().filePath(QString::fromLatin1(PlayerStore::defaultFileName));
}

void prepareScoresFolder(const QString& folder, const QString& earlierFile)
{
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return;
    const QString file = scoresFileIn(folder);
    // rename() never replaces a file, and copies across file systems; on failure the earlier file stays put.
    if (!earlierFile.isEmpty() && !QFile::exists(file) && QFile::exists(earlierFile))
        QFile::rename(earlierFile, file);
}
