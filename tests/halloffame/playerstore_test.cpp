// The player table and the hall-of-fame file: ranking, recording, and reading/writing without losing data.
#include "halloffame/playerstore.h"
#include "halloffame/scoresplace.h"
#include "halloffame/security.h"
#include "support/fulldisk.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <map>

namespace {

constexpr std::uint32_t levelsWithTotal10 = 5u << 3;   // level 5 in game 2
constexpr std::uint32_t levelsWithTotal20 = 5u << 9;   // level 5 in game 4

PlayerRecord makeRecord(const std::string& name, std::uint32_t levels, const std::string& password = "",
                        double dateTime = 46000.5)
{
    PlayerRecord r;
    r.setName(name);
    r.setPassword(security::encodePassword(password));
    r.packedLevels = levels;
    r.dateTime = dateTime;
    r.checksum = recordChecksum(r);
    return r;
}

QByteArray bytesOf(const std::vector<PlayerRecord>& records)
{
    QByteArray out;
    for (const auto& r : records) {
        std::uint8_t b[PlayerRecord::size];
        r.toBytes(b);
        out.append(reinterpret_cast<const char*>(b), PlayerRecord::size);
    }
    return out;
}

class HallOfFameFile : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path() const { return dir.filePath("NimScores"); }

    void writeFile(const QByteArray& data) const
    {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(data), data.size());
    }
    QByteArray readFile() const
    {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    std::vector<std::string> loadedNames(FileStatus* status = nullptr) const
    {
        PlayerStore store(path());
        std::vector<std::string> names;
        store.onNameList = [&](const std::vector<std::string>& n) { names = n; };
        const FileStatus s = store.loadHallOfFame();
        if (status) *status = s;
        return names;
    }
};

// Runs `body` where file permissions bite: as root in a child process that gives up its privileges.
bool runUnprivileged(const std::function<bool()>& body)
{
    if (geteuid() != 0)
        return body();
    const pid_t pid = fork();
    if (pid == 0) {
        if (setgid(65534) != 0 || setuid(65534) != 0)
            _exit(2);
        _exit(body() ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

TEST(PlayerStore, RanksByTotalScoreWithoutSwappingEqualScoresDirectly)
{
    PlayerStore store(QString{});
    store.storePlayer("P", "", levelsWithTotal10, 1);
    store.storePlayer("Q", "", levelsWithTotal10, 1);
    store.storePlayer("R", "", levelsWithTotal20, 1);
    ASSERT_EQ(store.playerCount(), 3);
    EXPECT_EQ(store.rankedPlayer(0).nameText(), "R");
    EXPECT_EQ(store.rankedPlayer(1).nameText(), "Q");
    EXPECT_EQ(store.rankedPlayer(2).nameText(), "P");
}

TEST(PlayerStore, TotalScoreWeighsLevelByGameNumber)
{
    EXPECT_EQ(totalScore(0), 0);
    EXPECT_EQ(totalScore((5u << 24) | 2u), 47);  // 5 in game 9, 2 in game 1
    std::uint32_t all5 = 0;
    for (int g = 0; g < 9; ++g) all5 |= 5u << (3 * g);
    EXPECT_EQ(totalScore(all5), 225);
}

TEST(PlayerStore, StoreFindsNameIgnoringCaseAndTakesNewCase)
{
    PlayerStore store(QString{});
    std::vector<std::string> list;
    store.onNameList = [&](const std::vector<std::string>& n) { list = n; };
    store.storePlayer("Anna", "pw", 1, 10.25);
    store.storePlayer("ANNA", "x1", 2, 11.5);
    ASSERT_EQ(store.playerCount(), 1);
    const PlayerRecord& r = store.slot(0);
    EXPECT_EQ(r.nameText(), "ANNA");
    EXPECT_EQ(security::decodePassword(store.findPlayerPassword("ANNA")), "x1");
    EXPECT_EQ(store.findPlayerLevels("ANNA"), 2u);
    EXPECT_EQ(r.dateTime, 11.5);
    EXPECT_EQ(r.checksum, recordChecksum(r));
    EXPECT_EQ(list, std::vector<std::string>{"ANNA"});
    // The look-up of a listed name is exact.
    EXPECT_EQ(store.findPlayerLevels("anna"), 0u);
}

TEST(PlayerStore, LongNameIsCutToTenCharacters)
{
    PlayerStore store(QString{});
    store.storePlayer("abcdefghijklmno", "", 1, 0);
    EXPECT_EQ(store.slot(0).nameText(), "abcdefghij");
}

TEST(PlayerStore, FullTableOverwritesLastSlot)
{
    PlayerStore store(QString{});
    for (int i = 0; i < 100; ++i) store.storePlayer("p" + std::to_string(i), "", 1, 0);
    ASSERT_EQ(store.playerCount(), 100);
    store.storePlayer("newcomer", "", 3, 0);
    EXPECT_EQ(store.playerCount(), 100);
    EXPECT_EQ(store.slot(99).nameText(), "newcomer");
    EXPECT_EQ(store.slot(98).nameText(), "p98");
}

TEST_F(HallOfFameFile, MissingFileLeavesTableEmptyAndStillFillsList)
{
    FileStatus status;
    bool called = false;
    PlayerStore store(path());
    store.onNameList = [&](const std::vector<std::string>& n) { called = n.empty(); };
    status = store.loadHallOfFame();
    EXPECT_TRUE(status.ok);
    EXPECT_TRUE(called);
    EXPECT_EQ(store.playerCount(), 0);
}

TEST_F(HallOfFameFile, WrittenFileIsByteExactAndReadsBack)
{
    PlayerStore store(path());
    store.storePlayer("low", "", 1, 45000.25);
    store.storePlayer("high", "secret", levelsWithTotal20, 45001.75);
    store.storePlayer("zero", "", 0, 45002.0);
    ASSERT_TRUE(store.saveHallOfFame().ok);

    const QByteArray file = readFile();
    ASSERT_EQ(file.size(), 2 * PlayerRecord::size);  // the all-zero player is dropped
    const auto* b = reinterpret_cast<const std::uint8_t*>(file.constData());
    // Best first, little-endian fields at fixed offsets.
    EXPECT_EQ(b[0], 4);
    EXPECT_EQ(std::string(file.constData() + 1, 4), "high");
    EXPECT_EQ(b[11], 12);
    EXPECT_EQ(std::string(file.constData() + 12, 12), security::encodePassword("secret"));
    EXPECT_EQ(b[32], 0x00);
    EXPECT_EQ(b[33], 0x0A);
    const std::uint32_t sum = recordChecksum(store.rankedPlayer(0));
    EXPECT_EQ(b[48] | (b[49] << 8) | (b[50] << 16) | (std::uint32_t(b[51]) << 24), sum);
    EXPECT_EQ(file.mid(56), bytesOf({store.rankedPlayer(1)}));

    // Read back and write again: the same bytes, including bytes the store never looks at.
    QByteArray withJunk = file;
    withJunk[1 + 6] = 'J';     // name bytes past the length
    withJunk[36] = '\x7f';     // spare
    withJunk[55] = '\x11';     // spare
    writeFile(withJunk);
    PlayerStore again(path());
    ASSERT_TRUE(again.loadHallOfFame().ok);
    EXPECT_EQ(again.playerCount(), 2);
    ASSERT_TRUE(again.saveHallOfFame().ok);
    EXPECT_EQ(readFile(), withJunk);
}

TEST_F(HallOfFameFile, DamagedRecordIsDroppedAndLaterOnesMoveUp)
{
    QByteArray data = bytesOf({makeRecord("one", 1), makeRecord("two", 1), makeRecord("three", 1)});
    data[56 + 1] = 'T';
    writeFile(data);
    EXPECT_EQ(loadedNames(), (std::vector<std::string>{"one", "three"}));
}

TEST_F(HallOfFameFile, UncoveredBytesMayChange)
{
    QByteArray data = bytesOf({makeRecord("one", 1), makeRecord("two", 1)});
    data[40] = '\x55';          // date-time
    data[47] = '\x40';
    data[56 + 34] = '\x01';     // upper bytes of the packed levels
    data[56 + 35] = '\xff';
    writeFile(data);
    EXPECT_EQ(loadedNames(), (std::vector<std::string>{"one", "two"}));
}

TEST_F(HallOfFameFile, ImpossibleLengthsAreRejected)
{
    PlayerRecord forged = makeRecord("abcdefghij", 1);
    forged.nameLength = 200;
    forged.checksum = recordChecksum(forged);
    writeFile(bytesOf({forged, makeRecord("ok", 1)}));
    EXPECT_EQ(loadedNames(), std::vector<std::string>{"ok"});
}

TEST_F(HallOfFameFile, PartialTailIsIgnoredNotFatal)
{
    writeFile(bytesOf({makeRecord("one", 1), makeRecord("two", 2)}) + QByteArray(20, 'x'));
    PlayerStore store(path());
    ASSERT_TRUE(store.loadHallOfFame().ok);
    EXPECT_EQ(store.playerCount(), 2);
    ASSERT_TRUE(store.saveHallOfFame().ok);
    EXPECT_EQ(readFile().size(), 2 * PlayerRecord::size);
}

TEST_F(HallOfFameFile, ReadingStopsAtOneHundredPlayers)
{
    std::vector<PlayerRecord> records;
    for (int i = 0; i < 105; ++i) records.push_back(makeRecord("p" + std::to_string(i), 1));
    writeFile(bytesOf(records));
    const auto names = loadedNames();
    ASSERT_EQ(names.size(), 100u);
    EXPECT_EQ(names.back(), "p99");
}

TEST_F(HallOfFameFile, FailedSaveKeepsOldFileAndNamesIt)
{
    const QByteArray old = bytesOf({makeRecord("keep", 7)});
    writeFile(old);
    ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), 0555), 0);
    const bool refused = runUnprivileged([&] {
        PlayerStore store(path());
        if (!store.loadHallOfFame().ok) return false;
        store.storePlayer("new", "", 9, 0);
        const FileStatus s = store.saveHallOfFame();
        return !s.ok && s.error.contains(path());
    });
    chmod(QFile::encodeName(dir.path()).constData(), 0700);
    EXPECT_TRUE(refused);
    EXPECT_EQ(readFile(), old);
}

// A writable score file in a folder that may not be written (shared scores, as under /var/games) is saved in
// place, not refused.
TEST_F(HallOfFameFile, WritableFileInReadOnlyFolderIsSavedInPlace)
{
    writeFile(bytesOf({makeRecord("keep", 7)}));
    ASSERT_EQ(chmod(QFile::encodeName(path()).constData(), 0666), 0);
    ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), 0555), 0);
    const bool saved = runUnprivileged([&] {
        PlayerStore store(path());
        if (!store.loadHallOfFame().ok) return false;
        store.storePlayer("new", "", 9, 0);
        return store.saveHallOfFame().ok;
    });
    chmod(QFile::encodeName(dir.path()).constData(), 0700);
    EXPECT_TRUE(saved);
    PlayerStore reread(path());
    ASSERT_TRUE(reread.loadHallOfFame().ok);
    EXPECT_EQ(reread.playerCount(), 2);
    EXPECT_EQ(reread.findPlayerLevels("new"), 9u);
    EXPECT_EQ(reread.findPlayerLevels("keep"), 7u);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"NimScores"});
}

TEST_F(HallOfFameFile, UnreadableFileIsNeverOverwritten)
{
    const QByteArray old = bytesOf({makeRecord("keep", 7)});
    writeFile(old);
    ASSERT_EQ(chmod(QFile::encodeName(path()).constData(), 0222), 0);
    ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
    const bool refused = runUnprivileged([&] {
        PlayerStore store(path());
        const FileStatus load = store.loadHallOfFame();
        store.storePlayer("new", "", 9, 0);
        const FileStatus save = store.saveHallOfFame();
        return !load.ok && load.error.contains(path()) && !save.ok && save.error.contains(path());
    });
    chmod(QFile::encodeName(path()).constData(), 0644);
    chmod(QFile::encodeName(dir.path()).constData(), 0700);
    EXPECT_TRUE(refused);
    EXPECT_EQ(readFile(), old);
}

// On a really full disk (none free, or room for only the first records of the new file) the save fails,
// names the file and the reason, and leaves the old file byte for byte with no temporary file behind.
TEST(HallOfFameOnFullDisk, FailedWriteKeepsOldFileAndNamesTheReason)
{
    struct Case {
        const char* what;
        int freePages;
        bool saved;
    };
    // 100 players make 5600 bytes: more than one 4096-byte page, less than two. The lock file beside the file
    // takes a page of its own while the save runs; with no room for it the file itself is locked.
    for (const Case& c : {Case{"no room at all", 0, false}, Case{"short write after the first records", 2, false},
                          Case{"room enough", 3, true}}) {
        SCOPED_TRACE(c.what);
        FullDisk disk;
        REQUIRE_FULL_DISK(disk);
        const QString path = disk.filePath("NimScores");
        const QByteArray old = bytesOf({makeRecord("keep", 7), makeRecord("also", 3)});
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            ASSERT_EQ(f.write(old), old.size());
        }
        PlayerStore store(path);
        ASSERT_TRUE(store.loadHallOfFame().ok);
        for (int i = 0; i < 98; ++i) store.storePlayer("p" + std::to_string(i), "pw", 1 + i % 5, 46000.5);
        ASSERT_TRUE(disk.fill(c.freePages));

        const FileStatus status = store.saveHallOfFame();
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray now = f.readAll();
        QStringList left;
        for (QDirIterator it(QFileInfo(path).path(), QDir::Files); it.hasNext();) left << it.nextFileInfo().fileName();
        left.sort();
        EXPECT_EQ(left, (QStringList{"NimScores", "filler"}));
        if (c.saved) {
            EXPECT_TRUE(status.ok) << status.error.toStdString();
            EXPECT_EQ(now.size(), 100 * PlayerRecord::size);
        } else {
            EXPECT_FALSE(status.ok);
            EXPECT_TRUE(status.error.contains(path)) << status.error.toStdString();
            EXPECT_TRUE(status.error.contains("No space left on device")) << status.error.toStdString();
            EXPECT_EQ(now, old);
        }
    }
}

// Two copies of the program share one file: each save merges what the other wrote instead of overwriting it.
TEST_F(HallOfFameFile, SavesMergeWhatAnotherCopyWroteMeanwhile)
{
    using Levels = std::map<std::string, std::uint32_t>;
    struct Store {
        std::string name;
        std::uint32_t levels;
        double when;
    };
    struct Case {
        const char* what;
        std::vector<PlayerRecord> before;   // the file both copies read at their start
        std::vector<Store> a, b;            // what each copy records, A saving first, then B
        Levels after;                       // the file after both saves
    };
    const Case cases[] = {
        {"A improves a stored player, B adds a new one",
         {makeRecord("carol", 1u, "", 10)}, {{"carol", 2u, 20}}, {{"bravo", 1u, 21}},
         {{"carol", 2u}, {"bravo", 1u}}},
        {"both improve different games of different players",
         {makeRecord("carol", 1u, "", 10), makeRecord("dave", 1u, "", 10)},
         {{"carol", 1u | 1u << 3, 20}}, {{"dave", 1u | 1u << 6, 21}},
         {{"carol", 1u | 1u << 3}, {"dave", 1u | 1u << 6}}},
        {"the later record of one player stays, whichever copy saves last",
         {}, {{"erin", 5u, 30}}, {{"erin", 1u, 25}}, {{"erin", 5u}}},
        {"names that differ only in letter case are one player",
         {}, {{"Frank", 2u, 20}}, {{"FRANK", 3u, 21}}, {{"FRANK", 3u}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(bytesOf(c.before));
        PlayerStore a(path()), b(path());
        ASSERT_TRUE(a.loadHallOfFame().ok);
        ASSERT_TRUE(b.loadHallOfFame().ok);
        for (const Store& s : c.a) a.storePlayer(s.name, "", s.levels, s.when);
        for (const Store& s : c.b) b.storePlayer(s.name, "", s.levels, s.when);
        ASSERT_TRUE(a.saveHallOfFame().ok);
        std::vector<std::string> listed;
        b.onNameList = [&](const std::vector<std::string>& names) { listed = names; };
        ASSERT_TRUE(b.saveHallOfFame().ok);

        PlayerStore file(path());
        ASSERT_TRUE(file.loadHallOfFame().ok);
        Levels after;
        for (int i = 0; i < file.playerCount(); ++i) after[file.slot(i).nameText()] = file.slot(i).packedLevels;
        EXPECT_EQ(after, c.after);
        // B takes the merged table as its own: its name list shows A's players too.
        EXPECT_EQ(listed.size(), c.after.size());
        for (const auto& [name, levels] : c.after) EXPECT_EQ(b.findPlayerLevels(name), levels) << name;
    }
}

TEST_F(HallOfFameFile, MergedTableKeepsTheBestHundredRankedAsEver)
{
    PlayerStore a(path()), b(path());
    // 60 players each, all different: A's score 2 and 3 in turn, B's 20 of score 1 and 40 of score 4.
    for (int i = 0; i < 60; ++i) a.storePlayer("a" + std::to_string(i), "", i % 2 ? 3u : 2u, 46000);
    for (int i = 0; i < 60; ++i) b.storePlayer("b" + std::to_string(i), "", i < 20 ? 1u : 4u, 46000);
    ASSERT_TRUE(a.saveHallOfFame().ok);
    ASSERT_TRUE(b.saveHallOfFame().ok);
    ASSERT_EQ(b.playerCount(), 100);
    // The 20 players with score 1 are the ones left out; the rest are ranked best first.
    int previous = 225;
    for (int rank = 0; rank < 100; ++rank) {
        const int score = totalScore(b.rankedPlayer(rank).packedLevels);
        EXPECT_LE(score, previous);
        EXPECT_GT(score, 1);
        previous = score;
    }
    EXPECT_EQ(readFile().size(), 100 * PlayerRecord::size);
}

// One copy saving twice, the file changed by another copy in between: the second save keeps the other's work, and
// a table that is already ranked is written exactly as before.
TEST_F(HallOfFameFile, FileChangedBetweenTwoSavesOfOneCopy)
{
    PlayerStore a(path());
    a.storePlayer("gina", "", 2u, 46000);
    ASSERT_TRUE(a.saveHallOfFame().ok);
    const QByteArray alone = readFile();
    ASSERT_TRUE(a.saveHallOfFame().ok);
    EXPECT_EQ(readFile(), alone);

    PlayerStore b(path());
    ASSERT_TRUE(b.loadHallOfFame().ok);
    b.storePlayer("hank", "", 7u, 46001);
    ASSERT_TRUE(b.saveHallOfFame().ok);
    a.storePlayer("gina", "", 3u, 46002);
    ASSERT_TRUE(a.saveHallOfFame().ok);
    EXPECT_EQ(loadedNames(), (std::vector<std::string>{"hank", "gina"}));
    EXPECT_EQ(a.findPlayerLevels("hank"), 7u);
    EXPECT_EQ(a.findPlayerLevels("gina"), 3u);
}

TEST_F(HallOfFameFile, StaleLockOfADeadCopyIsTakenOverAndABusyOneIsReportedThenSavedLater)
{
    const QString lockPath = path() + ".lock";
    // A copy that took the lock and died without a word.
    const pid_t pid = fork();
    if (pid == 0) {
        QLockFile held(lockPath);
        _exit(held.tryLock(0) ? 0 : 1);   // _exit: the lock file stays behind
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(QFile::exists(lockPath));

    PlayerStore store(path());
    store.setLockWait(std::chrono::milliseconds(200));
    store.storePlayer("ivy", "", 1u, 46000);
    EXPECT_TRUE(store.saveHallOfFame().ok);
    EXPECT_FALSE(QFile::exists(lockPath));
    EXPECT_EQ(loadedNames(), std::vector<std::string>{"ivy"});

    // A copy that is alive and holds the lock: the save says so and changes nothing.
    QLockFile busy(lockPath);
    ASSERT_TRUE(busy.tryLock(0));
    store.storePlayer("jack", "", 2u, 46001);
    const FileStatus refused = store.saveHallOfFame();
    EXPECT_FALSE(refused.ok);
    EXPECT_TRUE(refused.error.contains("another copy")) << refused.error.toStdString();
    EXPECT_EQ(loadedNames(), std::vector<std::string>{"ivy"});
    busy.unlock();
    // Nothing was thrown away: the next save has it.
    store.storePlayer("kim", "", 1u, 46002);
    EXPECT_TRUE(store.saveHallOfFame().ok);
    EXPECT_EQ(loadedNames(), (std::vector<std::string>{"jack", "ivy", "kim"}));
}

// The file holds passwords in a reversible form: a new one is its owner's alone, an existing one keeps its mode.
TEST_F(HallOfFameFile, NewFileIsPrivateAndAnExistingOneKeepsItsMode)
{
    const auto modeOf = [&] {
        struct stat st {};
        return ::stat(QFile::encodeName(path()).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
    };
    const mode_t oldMask = umask(022);
    PlayerStore store(path());
    store.storePlayer("lee", "pw", 1u, 46000);
    ASSERT_TRUE(store.saveHallOfFame().ok);
    EXPECT_EQ(modeOf(), 0600);
    ASSERT_EQ(chmod(QFile::encodeName(path()).constData(), 0664), 0);
    store.storePlayer("lee", "pw", 2u, 46001);
    ASSERT_TRUE(store.saveHallOfFame().ok);
    EXPECT_EQ(modeOf(), 0664);
    umask(oldMask);
}

// The data folder is made when missing, and a hall of fame left in the home folder by an earlier version moves
// there once, whole and with its mode; one already there is never replaced.
TEST(ScoresPlace, EarlierHomeFileIsCarriedOverOnce)
{
    QTemporaryDir root;
    const QString home = root.filePath("home/NimScores");
    const QString data = root.filePath("home/.local/share/nimgames");
    ASSERT_TRUE(QDir().mkpath(root.filePath("home")));
    const QByteArray kept = bytesOf({makeRecord("old", 3)});
    {
        QFile f(home);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kept);
    }
    ASSERT_EQ(chmod(QFile::encodeName(home).constData(), 0640), 0);

    prepareScoresFolder(data, home);
    QFile moved(scoresFileIn(data));
    ASSERT_TRUE(moved.open(QIODevice::ReadOnly));
    EXPECT_EQ(moved.readAll(), kept);
    EXPECT_EQ(moved.permissions(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                                       QFileDevice::WriteUser | QFileDevice::ReadGroup);
    EXPECT_FALSE(QFile::exists(home));

    QFile later(home);
    ASSERT_TRUE(later.open(QIODevice::WriteOnly));
    later.write(bytesOf({makeRecord("new", 1)}));
    later.close();
    prepareScoresFolder(data, home);
    EXPECT_TRUE(QFile::exists(home));
    ASSERT_TRUE(moved.seek(0));
    EXPECT_EQ(moved.readAll(), kept);

    EXPECT_EQ(scoresFileIn(QString()), "NimScores");
}

TEST(PlayerStore, DatesFormatAsDayMonthYear)
{
    EXPECT_EQ(formatOleDate(2.0), "01-01-1900");
    EXPECT_EQ(formatOleDate(45658.75), "01-01-2025");
    EXPECT_EQ(formatOleDate(std::numeric_limits<double>::quiet_NaN()), "");
    const double now = currentOleDateTime();
    EXPECT_GT(now, 46000.0);  // after 2025
}
