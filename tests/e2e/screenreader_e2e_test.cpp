// What a screen reader hears: the real program on its own session bus, read through AT-SPI by the same library a
// screen reader such as Orca uses.
#include "blocks.h"
#include "e2e.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

using namespace e2e;

// A private session bus for one test, ended with it.
class SessionBus {
public:
    // Starts a dbus-daemon that prints its address on descriptor 1, which the loop then reads as
    // the first line of dbus.log.
    explicit SessionBus(const std::filesystem::path& folder)
    {
        const std::filesystem::path log = folder / "dbus.log";
        m_daemon = Child("/usr/bin/dbus-daemon", {"--session", "--nofork", "--print-address=1"}, {"PATH=/usr/bin:/bin"},
                         folder, log);
        // Polls up to 200 times, 25 ms apart, so it gives up after about 5 seconds; if the daemon
        // never writes, the address stays empty.
        for (int i = 0; i < 200 && m_address.empty(); ++i) {
            std::ifstream in(log);
            std::getline(in, m_address);
            if (m_address.empty())
                std::this_thread::sleep_for(25ms);
        }
    }
    const std::string& address() const { return m_address; }

private:
    Child m_daemon;
    std::string m_address;
};

// Runs the reader for the accessible named `name`; answers what it printed.
std::string readThroughAtSpi(const SessionBus& bus, const std::filesystem::path& folder, const std::string& name)
{
    // Builds one shell line: the bus address, the script path, the name and the error file are
    // each in single quotes, and stderr goes to atspi.err in the test folder.
    const std::string command = "DBUS_SESSION_BUS_ADDRESS='" + bus.address() + "' /usr/bin/python3 '" +
                                NIM_E2E_SOURCE "/atspi_read.py' '" + name + "' 20 2>'" +
                                (folder / "atspi.err").string() + "'";
    std::string out;
    // If popen fails, the answer is an empty string, so every later find misses and the failure
    // message prints nothing.
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
        ::pclose(pipe);
    }
    return out;
}

// Both the Python AT-SPI binding and the daemon are needed, so the test skips, rather than fails,
// when either is absent.
bool readerInstalled()
{
    return std::system("/usr/bin/python3 -c 'import pyatspi' >/dev/null 2>&1") == 0 &&
           std::filesystem::exists("/usr/bin/dbus-daemon");
}

} // namespace

TEST(ScreenReaderE2E, TheBoardTellsThePositionAndAHintTheGameChoicesAreNamedAndTheReviewIsAList)
{
    if (!readerInstalled())
        GTEST_SKIP() << "python3-pyatspi or dbus-daemon is not installed";
    // The process id keeps parallel runs apart; the folder is removed only at the end, so a failed
    // assertion leaves dbus.log and atspi.err behind.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("nim-atspi-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    // The bus must exist before the Session starts, because the program reads its address from the
    // environment set below.
    SessionBus bus(folder);
    ASSERT_FALSE(bus.address().empty()) << "no session bus";
    Session::Options options;
    options.env = {"DBUS_SESSION_BUS_ADDRESS=" + bus.address(), "QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1",
                   "QT_ACCESSIBILITY=1", "NO_AT_BRIDGE=0"};
    Session s(options);

    const std::string games = readThroughAtSpi(bus, folder, "Nim games");
    for (int g = 1; g <= 9; ++g)
        EXPECT_NE(games.find("child: Nim game " + std::to_string(g) + " (radio button)"), std::string::npos) << games;

    ASSERT_TRUE(s.startGame(0));
    const auto heights = heightsShown(s);
    // For example, 1 gives "1 block" and 3 gives "3 blocks", matching the board's description.
    const auto blocks = [](int n) { return std::to_string(n) + (n == 1 ? " block" : " blocks"); };
    const std::string board = readThroughAtSpi(bus, folder, "board");
    EXPECT_NE(board.find("description: Nim game 1; left column " + blocks(heights[0]) + ", right column " +
                         blocks(heights[1]) + "; your move"),
              std::string::npos)
        << board;

    // A hint is told with the board.
    s.key("h");
    // The hint has arrived once the opening prompt is no longer shown.
    ASSERT_TRUE(s.waitFor("the hint", [&] { return !s.showsMessage("move or let computer do 1st move", blue); }));
    const std::string hinted = readThroughAtSpi(bus, folder, "board");
    EXPECT_NE(hinted.find("; your move; hint: this state is \""), std::string::npos) << hinted;
    const std::string message = readThroughAtSpi(bus, folder, "message");
    EXPECT_NE(message.find("description: hint: this state is \""), std::string::npos) << message;

    // One block taken from the keys, the game left with "menu" on the next turn: its review reads as a list of its
    // moves, one item a line.
    s.key("Right");
    s.key("space");
    ASSERT_TRUE(s.waitFor("the computer's answer", [&] {
        return s.showsMessage("please move ... ", blue) || s.showsMessage("you have won this game !  (won with a "
                                                                          "hint: the level stays)",
                                                                          green);
    }));
    // The answer is either a new prompt, in which case the stop button leaves the game, or a win,
    // which has already ended it.
    if (s.showsMessage("please move ... ", blue))
        s.click(stopBtn);
    s.key("r");
    // The review is open once a second window appears.
    ASSERT_TRUE(s.waitFor("the review", [&] { return !s.otherWindow().isNull(); }));
    const std::string moves = readThroughAtSpi(bus, folder, "moves");
    EXPECT_NE(moves.find("child: start: left column "), std::string::npos) << moves;
    EXPECT_NE(moves.find("child: 1. you: take 1 block from the "), std::string::npos) << moves;
    s.key("Escape");
    ASSERT_TRUE(s.waitFor("the review closed", [&] { return s.otherWindow().isNull(); }));
    // This is reached only when every assertion has passed.
    std::filesystem::remove_all(folder);
}
