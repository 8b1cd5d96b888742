// A monkey on the real program: random clicks, drags and keys over every window, then a normal close that must save a
// whole file. NIM_MONKEY_EVENTS sets the number of events (a few hundred by default; 100000 for a long run).
#include "e2e.h"

#include "halloffame/playerstore.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using namespace e2e;

int eventCount()
{
    const char* text = std::getenv("NIM_MONKEY_EVENTS");
    const int n = text ? std::atoi(text) : 0;
    return n > 0 ? n : 400;
}

std::string readText(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class Monkey {
public:
    Monkey(Session& s, unsigned seed) : m_s(s), m_random(seed) {}

    void step()
    {
        // A fast person's pace, so that the program's answers (a window opening, a move) come between events.
        std::this_thread::sleep_for(std::chrono::milliseconds(4 + pick(16)));
        const QRect other = m_s.otherWindow();
        if (!other.isNull()) {
            ++m_inOtherWindows;
            // The hall of fame, the help, a review or the name list: play with it, and now and then leave it with Escape.
            if (pick(6) == 0) m_s.key("Escape");
            else if (pick(3) == 0) m_s.key(pickOf(otherKeys));
            else m_s.click(pointIn(other));
            return;
        }
        switch (pick(10)) {
        case 0: m_s.click(gameButton(pick(9))); break;
        case 1: m_s.click(pickOf(buttons)); break;
        case 2:
        case 3: m_s.drag(pointIn(box1), pointIn(box1.adjusted(-40, -40, 40, 40)), 2 + pick(6)); break;
        case 4: m_s.click(pointIn(box1)); break;
        case 5: m_s.type(std::string(1, nameCharacters[std::size_t(pick(int(nameCharacters.size())))])); break;
        case 6: m_s.key(pickOf(keys)); break;
        case 7: m_s.click(pick(2) ? namebox : passwordEdit); break;
        default: m_s.click(pointIn(QRect(0, 0, 860, 689))); break;
        }
    }

    int stepsInOtherWindows() const { return m_inOtherWindows; }

private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }
    template <typename T, std::size_t N> const T& pickOf(const T (&items)[N]) { return items[pick(int(N))]; }
    QPoint pointIn(const QRect& r) { return QPoint(r.left() + pick(r.width()), r.top() + pick(r.height())); }

    static constexpr QRect buttons[] = {actionBtn, compstartBtn, stopBtn, galleryBtn, BitBtn1};
    // "h" and "r" ask for a hint and open the review of a finished game, wherever the keys are but in a text box.
    static constexpr const char* keys[] = {"Return", "BackSpace", "Tab", "space", "Escape", "Down", "Up", "Home",
                                           "h", "r"};
    static constexpr const char* otherKeys[] = {"Down", "Up", "Next", "Prior", "Return", "space", "a"};
    static constexpr std::string_view nameCharacters = "AbcXyz0129_-!";

    Session& m_s;
    std::mt19937 m_random;
    int m_inOtherWindows = 0;
};

} // namespace

TEST(MonkeyE2E, RandomInputOverEveryWindowKeepsTheProgramAliveAndTheFileWhole)
{
    Session::Options options;
    options.players = {{"Anna", "pw1", {5, 4, 3, 2, 1}}, {"Bob", "", {1}}, {"Carla", "x", {0, 0, 5}}};
    Session s(options);
    const int events = eventCount();
    Monkey monkey(s, 20261212);
    for (int i = 0; i < events; ++i) {
        monkey.step();
        if (i % 50 == 49) {
            ASSERT_TRUE(s.programRunning()) << "ended after event " << i + 1 << ":\n"
                                            << readText(s.folder() / "nimgames.log");
        }
    }

    std::printf("%d events, %d of them in the hall of fame, the help or the name list\n", events,
                monkey.stepsInOtherWindows());
    EXPECT_GT(monkey.stepsInOtherWindows(), 0) << "the monkey never reached the other windows";

    // Leave the other windows as a person would, then close the main window.
    for (int i = 0; i < 10 && !s.otherWindow().isNull(); ++i) {
        s.key("Escape");
        s.waitFor("the other window to close", [&] { return s.otherWindow().isNull(); }, 2s);
    }
    ASSERT_TRUE(s.otherWindow().isNull()) << "a window other than the main one stays open";
    ASSERT_TRUE(s.close());
    const std::string log = readText(s.folder() / "nimgames.log");
    EXPECT_EQ(log.find("Sanitizer"), std::string::npos) << log;
    EXPECT_EQ(log.find("runtime error"), std::string::npos) << log;

    // Whole records only, each with its checksum, at most 100, and all of them read back.
    const std::string file = readText(s.scoresFile());
    ASSERT_EQ(file.size() % PlayerRecord::size, 0u);
    const std::size_t count = file.size() / PlayerRecord::size;
    EXPECT_GE(count, 3u) << "the stored players are kept";
    EXPECT_LE(count, std::size_t(PlayerStore::maxPlayers));
    for (std::size_t i = 0; i < count; ++i) {
        const PlayerRecord r = PlayerRecord::fromBytes(reinterpret_cast<const std::uint8_t*>(file.data()) + i * PlayerRecord::size);
        EXPECT_EQ(r.checksum, recordChecksum(r)) << "record " << i + 1;
    }
    PlayerStore saved(QString::fromStdString(s.scoresFile().string()));
    ASSERT_TRUE(saved.loadHallOfFame().ok);
    EXPECT_EQ(std::size_t(saved.playerCount()), count);
    std::printf("%zu players saved\n", count);
}
