// The advisory lock that two copies of the program take before they read, merge and write one score file.
#include "halloffame/scoreslock.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

QString busy(std::chrono::milliseconds wait)
{
    return QStringLiteral("another copy of the game is saving it and did not finish within %1 seconds")
        .arg(wait.count() / 1000.0);
}

} // namespace

ScoresLock::ScoresLock(const QString& scoresFile) : m_file(scoresFile) {}

ScoresLock::~ScoresLock()
{
    unlock();
}

bool ScoresLock::lock(std::chrono::milliseconds wait)
{
    unlock();
    m_error.clear();
    const QFileInfo folder(QFileInfo(m_file).absolutePath());
    if (folder.isWritable()) {
        m_lockFile = std::make_unique<QLockFile>(m_file + QStringLiteral(".lock"));
        if (m_lockFile->tryLock(wait))
            return true;
        const QLockFile::LockError error = m_lockFile->error();
        m_lockFile.reset();
        if (error == QLockFile::LockFailedError) {
            m_error = busy(wait);
            return false;
        }
        // The lock file could not be made (a full disk): the score file itself still serves as the lock.
    }
    return lockTheFileItself(wait);
}

bool ScoresLock::lockTheFileItself(std::chrono::milliseconds wait)
{
    // A shared score file in a folder that may not be written is written in place, never replaced, so a lock on
    // it holds for every copy. A file that is not there yet has nobody to share it with.
    m_fd = ::open(QFile::encodeName(m_file).constData(), O_RDONLY | O_CLOEXEC);
    if (m_fd < 0)
        return errno == ENOENT;
    const QDeadlineTimer deadline(wait);
    while (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            m_error = QString::fromLocal8Bit(std::strerror(errno));
            unlock();
            return false;
        }
        if (deadline.hasExpired()) {
            m_error = busy(wait);
            unlock();
            return false;
        }
        QThread::msleep(20);
    }
    return true;
}

void ScoresLock::unlock()
{
    if (m_lockFile) {
        m_lockFile->unlock();
        m_lockFile.reset();
    }
    if (m_fd >= 0) {
        ::close(m_fd);   // closing the only descriptor releases the flock
        m_fd = -1;
    }
}
