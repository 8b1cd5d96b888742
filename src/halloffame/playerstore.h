// The hall of fame: up to 100 players with their levels, ranked by total score, kept in the file "NimScores".
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <QString>

// One 56-byte record of the file. Unused bytes are kept so that a file is written back byte for byte.
struct PlayerRecord {
    static constexpr int size = 56;
    static constexpr int maxName = 10;
    static constexpr int maxPassword = 20;

    std::uint8_t nameLength = 0;
    std::array<std::uint8_t, maxName> name{};
    std::uint8_t passwordLength = 0;
    std::array<std::uint8_t, maxPassword> password{};   // encoded form
    std::uint32_t packedLevels = 0;
    std::array<std::uint8_t, 4> spare1{};
    double dateTime = 0;                                 // OLE automation date
    std::uint32_t checksum = 0;
    std::array<std::uint8_t, 4> spare2{};

    std::string nameText() const;
    std::string passwordText() const;
    void setName(std::string_view text);                 // cut to 10 characters
    void setPassword(std::string_view encoded);          // cut to 20 characters

    // Little-endian, field by field at the file's offsets, independent of the compiler's struct layout.
    void toBytes(std::uint8_t* out) const;
    static PlayerRecord fromBytes(const std::uint8_t* in);
};

std::uint32_t recordChecksum(const PlayerRecord& record);
int totalScore(std::uint32_t packedLevels);

// Result of reading or writing the file; on failure `error` names the file and the reason.
struct FileStatus {
    bool ok = true;
    QString error;
};

class PlayerStore {
public:
    static constexpr int maxPlayers = 100;
    static constexpr const char* defaultFileName = "NimScores";

    explicit PlayerStore(QString fileName = QString::fromLatin1(defaultFileName));

    // Receives the stored names in slot order whenever the list changes (to fill the name box).
    std::function<void(const std::vector<std::string>&)> onNameList;

    void initPlayerTable();
    FileStatus loadHallOfFame();
    // Under a lock shared with other copies of the program: reads the file as it is now, merges it into the table
    // (players matched by name ignoring letter case, the later record of two kept, the best 100 ranked as
    // sortPlayers ranks them), writes the result and keeps it as the table. A busy lock or a failed read or write
    // leaves the file and the table as they were, so a later save still has everything.
    FileStatus saveHallOfFame();
    // How long a save waits for another copy's lock.
    void setLockWait(std::chrono::milliseconds wait) { m_lockWait = wait; }

    std::string findPlayerPassword(std::string_view name) const;
    std::uint32_t findPlayerLevels(std::string_view name) const;
    // Slot of the listed name equal to `name` ignoring letter case, or -1.
    int findNameIgnoringCase(std::string_view name) const;
    // Records the player named `name` (found ignoring letter case, else added; slot 100 is reused when full).
    void storePlayer(std::string_view name, std::string_view plainPassword, std::uint32_t packedLevels,
                     double dateTime);
    void sortPlayers();
    void fillNameList() const;
    std::vector<std::string> nameList() const;

    int playerCount() const { return m_playerCount; }
    // Slots are numbered 0..99 here; rank 0 is the best player.
    const PlayerRecord& slot(int index) const { return m_playerTable.at(index); }
    int rankOrder(int rank) const { return m_rankOrder.at(rank); }
    const PlayerRecord& rankedPlayer(int rank) const { return slot(rankOrder(rank)); }
    // What the last loadHallOfFame found, for whoever reports errors.
    const FileStatus& lastLoadStatus() const { return m_lastLoad; }

private:
    FileStatus readFile(std::vector<PlayerRecord>& records, bool& exists) const;
    FileStatus writeFile() const;
    void mergeRecords(const std::vector<PlayerRecord>& stored);

    QString m_fileName;
    std::array<PlayerRecord, maxPlayers> m_playerTable{};
    int m_playerCount = 0;
    std::array<std::uint8_t, maxPlayers> m_rankOrder{};
    // Set when an existing file could not be read: saving then would destroy the players it holds.
    bool m_loadFailed = false;
    FileStatus m_lastLoad;
    std::chrono::milliseconds m_lockWait;
};

// The current local date and time as an OLE automation date (days since 30 December 1899).
double currentOleDateTime();
// "dd-mm-yyyy" of an OLE automation date.
QString formatOleDate(double dateTime);
