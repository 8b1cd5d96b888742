// Closing the real program while the computer's move is animating: one request closes the window and saves the file.
#include "e2e.h"

#include "halloffame/playerstore.h"

#include <sys/stat.h>

#include <string>
#include <thread>
#include <utility>

namespace {

using namespace e2e;

ino_t inodeOf(const std::filesystem::path& file)
{
    struct stat st {};
    return ::stat(file.c_str(), &st) == 0 ? st.st_ino : 0;
}

} // namespace

// Games 1 to 3 animate differently (blocks crossed and cleared, a coin sliding); the request lands early, in the
// middle and late in the move.
TEST(ClosingE2E, OneCloseRequestDuringTheComputersMoveClosesAndSaves)
{
    for (const auto& [game, delay] : {std::pair{0, 0ms}, std::pair{1, 120ms}, std::pair{2, 240ms}}) {
        SCOPED_TRACE("game " + std::to_string(game + 1));
        Session::Options options;
        options.players = {{"Keeper", "", {3, 2, 1}}};
        Session s(options);
        const ino_t before = inodeOf(s.scoresFile());
        ASSERT_NE(before, ino_t(0));
        ASSERT_TRUE(s.startGame(game));
        s.click(compstartBtn);
        ASSERT_TRUE(s.waitForMessage("computer moving ...", blue));
        std::this_thread::sleep_for(delay);

        // A single request, as one click on the close box sends it; close() fails when the program has not ended.
        ASSERT_TRUE(s.close());
        // The save replaces the file with a new one.
        EXPECT_NE(inodeOf(s.scoresFile()), before) << "the hall of fame was not written at close";
        PlayerStore saved(QString::fromStdString(s.scoresFile().string()));
        ASSERT_TRUE(saved.loadHallOfFame().ok);
        ASSERT_EQ(saved.playerCount(), 1);
        EXPECT_EQ(saved.slot(0).nameText(), "Keeper");
        EXPECT_EQ(saved.slot(0).packedLevels, 3u | 2u << 3 | 1u << 6);
    }
}
