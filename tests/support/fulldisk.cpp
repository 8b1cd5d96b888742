// A tiny tmpfs that a test mounts, fills and always unmounts: a real full disk for the save paths.
#include "support/fulldisk.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {
constexpr int pageSize = 4096;
}

FullDisk::FullDisk(int bytes)
{
    if (geteuid() != 0) {
        m_why = QStringLiteral("mounting a full tmpfs needs root");
        return;
    }
    if (!m_dir.isValid()) {
        m_why = QStringLiteral("no temporary folder");
        return;
    }
    const int pages = (bytes + pageSize - 1) / pageSize;
    const QByteArray options = "size=" + QByteArray::number(pages * pageSize) + ",mode=0755";
    if (::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", 0, options.constData()) != 0) {
        m_why = QStringLiteral("cannot mount a tmpfs here: ") + QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    m_mounted = true;
}

FullDisk::~FullDisk()
{
    if (!m_mounted)
        return;
    const QByteArray path = QFile::encodeName(m_dir.path());
    // A lazy unmount when something still holds a file open, so that no mount outlives the test.
    if (::umount(path.constData()) != 0)
        ::umount2(path.constData(), MNT_DETACH);
}

bool FullDisk::fill(int freePages)
{
    const QByteArray path = QFile::encodeName(filePath(QStringLiteral("filler")));
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    char page[pageSize];
    std::memset(page, 0xAB, sizeof page);
    off_t size = 0;
    for (;;) {
        const ssize_t n = ::write(fd, page, sizeof page);
        if (n <= 0)
            break;
        size += n;
    }
    const bool full = errno == ENOSPC;
    const off_t keep = size - off_t(freePages) * pageSize;
    const bool ok = full && keep >= 0 && ::ftruncate(fd, keep) == 0;
    ::close(fd);
    return ok;
}
