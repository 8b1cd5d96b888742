// A tiny tmpfs that a test mounts, fills and always unmounts: a real full disk for the save paths.
#pragma once

#include <QString>
#include <QTemporaryDir>

class FullDisk {
public:
    // Mounts a tmpfs of `bytes` (rounded up to whole pages) on a fresh folder. Needs root; see mounted().
    explicit FullDisk(int bytes = 16 * 4096);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    // False when the test may not mount (not root, or no right to mount here); `why` then says so.
    bool mounted() const { return m_mounted; }
    const QString& why() const { return m_why; }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

    // Takes every free page with a filler file, then gives `freePages` back, so that writes fail
    // with "No space left on device" after that many pages.
    bool fill(int freePages = 0);

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    QString m_why;
};

// In a test body: skips the test unless the disk could be mounted.
#define REQUIRE_FULL_DISK(disk)                                                                  \
    do {                                                                                        \
        if (!(disk).mounted()) GTEST_SKIP() << (disk).why().toStdString();                      \
    } while (false)
