// Fuzz target: arbitrary bytes as the hall-of-fame file; what loads must save, reload and save again unchanged.
#include "fuzzsupport.h"

#include "halloffame/playerstore.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

QTemporaryDir* folder = nullptr;

QByteArray readAll(const QString& path)
{
    QFile f(path);
    FUZZ_CHECK(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

void writeAll(const QString& path, const std::uint8_t* data, std::size_t size)
{
    QFile f(path);
    FUZZ_CHECK(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(f.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size));
}

// Every listed player is whole: lengths within their fields, a valid checksum.
void checkTable(const PlayerStore& store)
{
    FUZZ_CHECK(store.playerCount() >= 0 && store.playerCount() <= PlayerStore::maxPlayers);
    for (int i = 0; i < store.playerCount(); ++i) {
        const PlayerRecord& r = store.slot(i);
        FUZZ_CHECK(r.nameLength <= PlayerRecord::maxName && r.passwordLength <= PlayerRecord::maxPassword);
        FUZZ_CHECK(r.checksum == recordChecksum(r));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // In memory where the machine offers it: every save ends with an fsync, which a disk makes slow.
    const QString shm = QStringLiteral("/dev/shm");
    folder = QFileInfo(shm).isWritable() ? new QTemporaryDir(shm + QStringLiteral("/nimfuzz-XXXXXX")) : new QTemporaryDir;
    FUZZ_CHECK(folder->isValid());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString path = folder->filePath(QStringLiteral("NimScores"));
    writeAll(path, data, size);

    PlayerStore first(path);
    FUZZ_CHECK(first.loadHallOfFame().ok);
    checkTable(first);
    FUZZ_CHECK(first.saveHallOfFame().ok);
    const QByteArray saved = readAll(path);
    FUZZ_CHECK(saved.size() % PlayerRecord::size == 0);
    FUZZ_CHECK(saved.size() <= qsizetype(first.playerCount()) * PlayerRecord::size);

    PlayerStore second(path);
    FUZZ_CHECK(second.loadHallOfFame().ok);
    checkTable(second);
    // Only the players with a level above 0 were written, so those are all that come back.
    FUZZ_CHECK(second.playerCount() == saved.size() / PlayerRecord::size);
    FUZZ_CHECK(second.saveHallOfFame().ok);
    FUZZ_CHECK(readAll(path) == saved);
    return 0;
}
