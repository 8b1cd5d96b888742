// The hall of fame through the real program: written as each game ends, shared by two copies without losing
// either one's results, kept when the program is ended by a signal, and never lost to a stray key.
#include "blocks.h"
#include "e2e.h"

#include "halloffame/playerstore.h"

#include <QDir>
#include <QTemporaryDir>

#include <csignal>
#include <map>
#include <sys/stat.h>
#include <sys/wait.h>

namespace {

using namespace e2e;

using Levels = std::map<std::string, std::uint32_t>;

// Every player in the file with their packed levels.
Levels playersIn(const std::filesystem::path& file)
{
    PlayerStore saved(QString::fromStdString(file.string()));
    EXPECT_TRUE(saved.loadHallOfFame().ok);
    Levels players;
    for (int i = 0; i < saved.playerCount(); ++i) players[saved.slot(i).nameText()] = saved.slot(i).packedLevels;
    return players;
}

// A new player's name typed and accepted with Enter.
void typeNewName(Session& s, const std::string& name)
{
    s.click(namebox);
    s.type(name);
    s.key("Return");
}

constexpr std::uint32_t game1 = 1u, game2 = 1u << 3, game3 = 1u << 6;

} // namespace

// Copy A improves a stored player while copy B, started before A closed, adds a new one: the file keeps both.
TEST(HallOfFameE2E, TwoCopiesInOneFolderKeepEachOthersResults)
{
    Session::Options first;
    first.players = {{"carol", "", {0, 1}}};
    Session a(first);
    Session::Options second;
    second.folder = a.folder();
    Session b(second);

    a.chooseListedName(0, 1);
    ASSERT_TRUE(a.waitFor("carol's levels", [&] { return a.levelShown(1) == 1; }));
    ASSERT_TRUE(a.startGame(0));
    ASSERT_TRUE(playToAWin(a));
    ASSERT_TRUE(a.close());
    EXPECT_EQ(playersIn(a.scoresFile()), (Levels{{"carol", game1 | game2}}));

    typeNewName(b, "bravo");
    ASSERT_TRUE(b.startGame(0));
    ASSERT_TRUE(playToAWin(b));
    // Saved as the game ended, before any close.
    EXPECT_EQ(playersIn(b.scoresFile()), (Levels{{"carol", game1 | game2}, {"bravo", game1}}));
    ASSERT_TRUE(b.close());
    EXPECT_EQ(playersIn(b.scoresFile()), (Levels{{"carol", game1 | game2}, {"bravo", game1}}));
}

// Both copies improve a stored player of their own; each keeps the other's, and both run to the end together.
TEST(HallOfFameE2E, TwoCopiesImprovingDifferentPlayersBothCount)
{
    Session::Options first;
    first.players = {{"carol", "", {0, 1}}, {"dave", "", {0, 0, 1}}};
    Session a(first);
    Session::Options second;
    second.folder = a.folder();
    Session b(second);

    a.chooseListedName(0, 2);
    ASSERT_TRUE(a.waitFor("carol's levels", [&] { return a.levelShown(1) == 1; }));
    b.chooseListedName(1, 2);
    ASSERT_TRUE(b.waitFor("dave's levels", [&] { return b.levelShown(2) == 1; }));
    ASSERT_TRUE(a.startGame(0));
    ASSERT_TRUE(b.startGame(0));
    ASSERT_TRUE(playToAWin(b));
    ASSERT_TRUE(playToAWin(a));
    ASSERT_TRUE(b.close());
    ASSERT_TRUE(a.close());
    EXPECT_EQ(playersIn(a.scoresFile()), (Levels{{"carol", game1 | game2}, {"dave", game1 | game3}}));
}

// A won game is in the file however the program ends: politely by TERM, HUP or INT (a normal close, status 0), or
// at once by KILL.
TEST(HallOfFameE2E, AWonGameSurvivesTheProgramEndingBySignal)
{
    for (const int sig : {SIGTERM, SIGKILL}) {
        SCOPED_TRACE(strsignal(sig));
        Session s;
        typeNewName(s, "Tess");
        ASSERT_TRUE(s.startGame(0));
        ASSERT_TRUE(playToAWin(s));
        const std::optional<int> status = s.endBySignal(sig);
        ASSERT_TRUE(status) << "the program did not end";
        if (sig == SIGKILL)
            EXPECT_TRUE(WIFSIGNALED(*status));
        else
            EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status;
        EXPECT_EQ(playersIn(s.scoresFile()), (Levels{{"Tess", game1}}));
    }
    for (const int sig : {SIGHUP, SIGINT}) {
        SCOPED_TRACE(strsignal(sig));
        Session::Options options;
        options.players = {{"Uma", "", {2}}};
        Session s(options);
        std::filesystem::remove(s.scoresFile());   // the close writes it anew
        const std::optional<int> status = s.endBySignal(sig);
        ASSERT_TRUE(status) << "the program did not end";
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status;
        EXPECT_EQ(playersIn(s.scoresFile()), (Levels{{"Uma", 2u}}));
    }
}

// After "computer move1" the computer moves and the button is disabled; Space and Enter then must not press "menu",
// which would count as a lost game: they go on to the board and play there.
TEST(HallOfFameE2E, KeysAfterTheComputersFirstMoveLeaveTheGameGoingOn)
{
    Session s;
    typeNewName(s, "Vic");
    ASSERT_TRUE(s.waitForMessage(" ", blue));
    s.click(gameButton(0));
    s.key("Return");   // "start" has the keys after the name
    ASSERT_TRUE(s.waitForMessage("move or let computer do 1st move", blue));
    s.click(compstartBtn);
    ASSERT_TRUE(s.waitForMessage("please move ... ", blue));
    const auto first = heightsShown(s);
    s.key("space");
    s.key("Return");
    s.key("KP_Enter");
    // The keys play on the board, which has them: Space chose a block and Enter took it; the computer answers.
    ASSERT_TRUE(s.waitFor("the computer's answer to the move from the keys", [&] {
        const auto h = heightsShown(s);
        return h[0] + h[1] <= first[0] + first[1] - 2 && s.showsMessage("please move ... ", blue);
    }));
    // The game goes on: a move of the player's is answered.
    auto heights = heightsShown(s);
    ASSERT_NE(heights[0] + heights[1], 0);
    takeBlocks(s, heights[0] > heights[1] ? 1 : 2, 1);
    EXPECT_TRUE(s.waitForMessage("computer wins", magenta));
}

// Started from the desktop menu (--data-folder), the hall of fame lives in the user's data folder; the file an
// earlier version left in the home folder is carried there.
TEST(HallOfFameE2E, DesktopStartKeepsTheHallOfFameInTheDataFolder)
{
    QTemporaryDir home;
    const std::filesystem::path homeDir = home.path().toStdString();
    {
        Session::Options earlier;
        earlier.players = {{"Wes", "", {3}}};
        earlier.start = false;
        earlier.folder = homeDir;
        Session writer(earlier);   // writes ~/NimScores the way an earlier version would have kept it
    }
    ASSERT_TRUE(std::filesystem::exists(homeDir / "NimScores"));

    Session::Options options;
    options.args = {"--data-folder"};
    options.env = {"HOME=" + homeDir.string(), "XDG_DATA_HOME=" + (homeDir / "data").string()};
    options.folder = homeDir;
    Session s(options);
    const std::filesystem::path kept = homeDir / "data" / "nimgames" / "NimScores";
    EXPECT_FALSE(std::filesystem::exists(homeDir / "NimScores"));
    EXPECT_EQ(playersIn(kept), (Levels{{"Wes", 3u}}));
    s.chooseListedName(0, 1);
    ASSERT_TRUE(s.waitFor("Wes's levels", [&] { return s.levelShown(0) == 3; }));
    ASSERT_TRUE(s.close());
    EXPECT_EQ(playersIn(kept), (Levels{{"Wes", 3u}}));
    EXPECT_FALSE(std::filesystem::exists(homeDir / "NimScores"));
}
