// The hall of fame: up to 100 players with their levels, ranked by total score, kept in the file "NimScores".
#include "halloffame/playerstore.h"

#include "halloffame/scoreslock.h"
#include "halloffame/security.h"

#include <QDateTime>
#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>

namespace {

// The ranking's exchange sort, kept as it always was (players of equal score may change places), so that a table
// ranks exactly as it did before; `score` tells an item's total score.
template <typename T, typename Score>
void exchangeSort(std::span<T> items, Score score)
{
    for (std::size_t i = 0; i + 1 < items.size(); ++i)
        for (std::size_t j = i + 1; j < items.size(); ++j)
            if (score(items[j]) > score(items[i]))
                std::swap(items[i], items[j]);
}

void putU32(std::uint8_t* p, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

std::uint32_t getU32(const std::uint8_t* p)
{
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= std::uint32_t(p[i]) << (8 * i);
    return v;
}

std::string upperAscii(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// Lengths beyond the fields' capacity can only come from a damaged or forged file.
bool lengthsValid(const PlayerRecord& r)
{
    return r.nameLength <= PlayerRecord::maxName && r.passwordLength <= PlayerRecord::maxPassword;
}

const QDate oleEpoch(1899, 12, 30);

} // namespace

std::string PlayerRecord::nameText() const
{
    return std::string(name.begin(), name.begin() + std::min<int>(nameLength, maxName));
}

std::string PlayerRecord::passwordText() const
{
    return std::string(password.begin(), password.begin() + std::min<int>(passwordLength, maxPassword));
}

void PlayerRecord::setName(std::string_view text)
{
    nameLength = static_cast<std::uint8_t>(std::min<std::size_t>(text.size(), maxName));
    std::copy_n(text.begin(), nameLength, name.begin());
}

void PlayerRecord::setPassword(std::string_view encoded)
{
    passwordLength = static_cast<std::uint8_t>(std::min<std::size_t>(encoded.size(), maxPassword));
    std::copy_n(encoded.begin(), passwordLength, password.begin());
}

void PlayerRecord::toBytes(std::uint8_t* out) const
{
    out[0] = nameLength;
    std::copy(name.begin(), name.end(), out + 1);
    out[11] = passwordLength;
    std::copy(password.begin(), password.end(), out + 12);
    putU32(out + 32, packedLevels);
    std::copy(spare1.begin(), spare1.end(), out + 36);
    std::uint64_t bits = 0;
    std::memcpy(&bits, &dateTime, sizeof bits);
    putU32(out + 40, static_cast<std::uint32_t>(bits));
    putU32(out + 44, static_cast<std::uint32_t>(bits >> 32));
    putU32(out + 48, checksum);
    std::copy(spare2.begin(), spare2.end(), out + 52);
}

PlayerRecord PlayerRecord::fromBytes(const std::uint8_t* in)
{
    PlayerRecord r;
    r.nameLength = in[0];
    std::copy_n(in + 1, maxName, r.name.begin());
    r.passwordLength = in[11];
    std::copy_n(in + 12, maxPassword, r.password.begin());
    r.packedLevels = getU32(in + 32);
    std::copy_n(in + 36, 4, r.spare1.begin());
    const std::uint64_t bits = std::uint64_t(getU32(in + 40)) | (std::uint64_t(getU32(in + 44)) << 32);
    std::memcpy(&r.dateTime, &bits, sizeof bits);
    r.checksum = getU32(in + 48);
    std::copy_n(in + 52, 4, r.spare2.begin());
    return r;
}

std::uint32_t recordChecksum(const PlayerRecord& record)
{
    security::RunningChecksum sum;
    sum.checksumReset();
    for (char c : record.nameText()) sum.checksumAddByte(static_cast<std::uint8_t>(c));
    for (char c : record.passwordText()) sum.checksumAddByte(static_cast<std::uint8_t>(c));
    // Only the low byte of the levels is covered, followed by three zero bytes.
    sum.checksumAddByte(static_cast<std::uint8_t>(record.packedLevels & 0xFFu));
    for (int i = 0; i < 3; ++i) sum.checksumAddByte(0);
    for (std::uint8_t b : {0x83, 0xC4, 0xE8, 0x8D, 0x44, 0x24, 0x08, 0x50}) sum.checksumAddByte(b);
    return sum.checksumValue();
}

int totalScore(std::uint32_t packedLevels)
{
    int total = 0;
    for (int g = 0; g < 9; ++g) total += int((packedLevels >> (3 * g)) & 7u) * (g + 1);
    return total;
}

PlayerStore::PlayerStore(QString fileName) : m_fileName(std::move(fileName)), m_lockWait(ScoresLock::defaultWait)
{
    initPlayerTable();
}

void PlayerStore::initPlayerTable()
{
    m_playerTable.fill(PlayerRecord{});
    for (int i = 0; i < maxPlayers; ++i) m_rankOrder[i] = static_cast<std::uint8_t>(i);
}

FileStatus PlayerStore::readFile(std::vector<PlayerRecord>& records, bool& exists) const
{
    records.clear();
    QFile file(m_fileName);
    exists = file.exists();
    if (!exists)
        return {};
    const auto failure = [&] {
        return FileStatus{false, QStringLiteral("Could not read the hall of fame \"%1\": %2")
                                     .arg(m_fileName, file.errorString())};
    };
    if (!file.open(QIODevice::ReadOnly))
        return failure();
    std::uint8_t buffer[PlayerRecord::size];
    while (int(records.size()) < maxPlayers) {
        if (file.read(reinterpret_cast<char*>(buffer), PlayerRecord::size) < PlayerRecord::size)
            break;  // end of file; a partial record at the end is ignored
        const PlayerRecord record = PlayerRecord::fromBytes(buffer);
        if (lengthsValid(record) && recordChecksum(record) == record.checksum)
            records.push_back(record);
    }
    if (file.error() != QFileDevice::NoError)
        return failure();
    return {};
}

FileStatus PlayerStore::loadHallOfFame()
{
    std::vector<PlayerRecord> records;
    bool exists = false;
    const FileStatus status = readFile(records, exists);
    // A read error leaves the table as it was.
    if (status.ok && exists) {
        m_playerTable.fill(PlayerRecord{});
        std::copy(records.begin(), records.end(), m_playerTable.begin());
        m_playerCount = int(records.size());
        for (int i = 0; i < maxPlayers; ++i) m_rankOrder[i] = static_cast<std::uint8_t>(i);
    }
    m_loadFailed = !status.ok;
    m_lastLoad = status;
    fillNameList();
    return status;
}

void PlayerStore::mergeRecords(const std::vector<PlayerRecord>& stored)
{
    // Ours in ranking order first: a table that is already ranked then stays exactly as it is.
    std::vector<PlayerRecord> merged;
    for (int rank = 0; rank < m_playerCount; ++rank) merged.push_back(rankedPlayer(rank));
    for (const PlayerRecord& theirs : stored) {
        const std::string key = upperAscii(theirs.nameText());
        const auto same = std::find_if(merged.begin(), merged.end(),
                                       [&](const PlayerRecord& r) { return upperAscii(r.nameText()) == key; });
        if (same == merged.end())
            merged.push_back(theirs);
        else if (theirs.dateTime > same->dateTime)
            *same = theirs;
    }
    // Ranked as sortPlayers ranks, every player of both sides, then the best 100.
    exchangeSort(std::span(merged), [](const PlayerRecord& r) { return totalScore(r.packedLevels); });
    m_playerCount = std::min<int>(int(merged.size()), maxPlayers);
    m_playerTable.fill(PlayerRecord{});
    std::copy_n(merged.begin(), m_playerCount, m_playerTable.begin());
    for (int i = 0; i < maxPlayers; ++i) m_rankOrder[i] = static_cast<std::uint8_t>(i);
}

FileStatus PlayerStore::saveHallOfFame()
{
    if (m_loadFailed)
        return {false, QStringLiteral("The hall of fame was not saved: \"%1\" could not be read at start, "
                                      "and saving would have lost the players it holds.")
                           .arg(m_fileName)};
    ScoresLock lock(m_fileName);
    if (!lock.lock(m_lockWait))
        return {false, QStringLiteral("The hall of fame \"%1\" was not saved: %2. Your results are kept and "
                                      "saved after your next game or when the game closes.")
                           .arg(m_fileName, lock.errorString())};
    std::vector<PlayerRecord> stored;
    bool exists = false;
    if (FileStatus read = readFile(stored, exists); !read.ok)
        return read;  // what another copy wrote must not be lost to a file we could not read

    const auto table = m_playerTable;
    const int count = m_playerCount;
    const auto order = m_rankOrder;
    mergeRecords(stored);
    FileStatus written = writeFile();
    if (!written.ok) {
        m_playerTable = table;
        m_playerCount = count;
        m_rankOrder = order;
    }
    lock.unlock();
    fillNameList();
    return written;
}

FileStatus PlayerStore::writeFile() const
{
    const auto failure = [this](const QString& reason) {
        return FileStatus{false, QStringLiteral("Could not save the hall of fame \"%1\": %2").arg(m_fileName, reason)};
    };

    QByteArray data;
    std::uint8_t buffer[PlayerRecord::size];
    for (int rank = 0; rank < m_playerCount; ++rank) {
        const PlayerRecord& record = rankedPlayer(rank);
        if (record.packedLevels == 0)
            continue;  // players with every level at 0 are dropped
        record.toBytes(buffer);
        data.append(reinterpret_cast<const char*>(buffer), PlayerRecord::size);
    }

    const bool isNew = !QFile::exists(m_fileName);
    // Unbuffered, so that a full disk fails the write itself: a buffered QSaveFile only reaches the disk
    // inside commit(), which then loses the error and renames a short file over the old one.
    QSaveFile file(m_fileName);
    // A score file that may be written in a folder that may not (a shared one, as games keep under /var/games)
    // is written in place rather than not at all; there a failure part-way can leave a short file.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failure(file.errorString());
    // The file holds every player's password in a reversible form: a new one is for its owner's eyes only. An
    // existing file keeps its permissions (a shared one is group-writable on purpose).
    if (isNew)
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    for (qint64 done = 0; done < data.size();) {
        const qint64 written = file.write(data.constData() + done, data.size() - done);
        if (written <= 0) {
            // A short write returns a count without an error, so the loop writes the rest and that call fails
            // with the reason.
            const QString reason = file.errorString();
            file.cancelWriting();  // the old file stays as it was
            return failure(reason);
        }
        done += written;
    }
    if (!file.flush() || !file.commit())
        return failure(file.errorString());
    return {};
}

std::string PlayerStore::findPlayerPassword(std::string_view name) const
{
    for (int i = 0; i < m_playerCount; ++i)
        if (m_playerTable[i].nameText() == name) return m_playerTable[i].passwordText();
    return {};
}

std::uint32_t PlayerStore::findPlayerLevels(std::string_view name) const
{
    for (int i = 0; i < m_playerCount; ++i)
        if (m_playerTable[i].nameText() == name) return m_playerTable[i].packedLevels;
    return 0;
}

int PlayerStore::findNameIgnoringCase(std::string_view name) const
{
    const std::string key = upperAscii(name);
    for (int i = 0; i < m_playerCount; ++i)
        if (upperAscii(m_playerTable[i].nameText()) == key) return i;
    return -1;
}

void PlayerStore::storePlayer(std::string_view name, std::string_view plainPassword, std::uint32_t packedLevels,
                              double dateTime)
{
    int index = findNameIgnoringCase(name);
    if (index < 0) {
        if (m_playerCount < maxPlayers) ++m_playerCount;
        index = m_playerCount - 1;
    }
    PlayerRecord& record = m_playerTable[index];
    record.setName(name);
    record.setPassword(security::encodePassword(plainPassword));
    record.packedLevels = packedLevels;
    record.dateTime = dateTime;
    record.checksum = recordChecksum(record);
    sortPlayers();
    fillNameList();
}

void PlayerStore::sortPlayers()
{
    exchangeSort(std::span(m_rankOrder.data(), std::size_t(m_playerCount)),
                 [this](std::uint8_t s) { return totalScore(slot(s).packedLevels); });
}

std::vector<std::string> PlayerStore::nameList() const
{
    std::vector<std::string> names;
    for (int i = 0; i < m_playerCount; ++i) names.push_back(m_playerTable[i].nameText());
    return names;
}

void PlayerStore::fillNameList() const
{
    if (onNameList) onNameList(nameList());
}

double currentOleDateTime()
{
    const QDateTime now = QDateTime::currentDateTime();
    return double(oleEpoch.daysTo(now.date())) + now.time().msecsSinceStartOfDay() / 86400000.0;
}

QString formatOleDate(double dateTime)
{
    // The date-time is not covered by the checksum, so any bytes may stand there.
    if (!std::isfinite(dateTime) || std::fabs(dateTime) > 3.0e6)
        return QString();
    return oleEpoch.addDays(static_cast<qint64>(std::floor(dateTime))).toString(QStringLiteral("dd-MM-yyyy"));
}
