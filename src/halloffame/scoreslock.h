// The advisory lock that two copies of the program take before they read, merge and write one score file.
#pragma once

#include <QLockFile>
#include <QString>

#include <chrono>
#include <memory>

class ScoresLock {
public:
    // How long a save waits for another copy before it gives up and says so.
    static constexpr std::chrono::milliseconds defaultWait{3000};

    explicit ScoresLock(const QString& scoresFile);
    ~ScoresLock();
    ScoresLock(const ScoresLock&) = delete;
    ScoresLock& operator=(const ScoresLock&) = delete;

    // Takes the lock, waiting up to `wait`. A lock file left by a program that died is taken over.
    bool lock(std::chrono::milliseconds wait);
    void unlock();
    // Why lock() failed.
    const QString& errorString() const { return m_error; }

private:
    bool lockTheFileItself(std::chrono::milliseconds wait);

    QString m_file;
    std::unique_ptr<QLockFile> m_lockFile;   // beside the score file, where its folder may be written
    int m_fd = -1;                           // the score file itself, locked with flock, where it may not
    QString m_error;
};
