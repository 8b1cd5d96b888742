// Whole games of every kind, played on the real window's games and recorded by the controller as they go, then
// reviewed: each move's verdict as the game's own list of moves rated it, the player's mistake marked, the positions
// in words as they stood after each move, the coin's path of games 2 and 3, and the review opening on the mistake.
#include "control/unit1.h"
#include "games/allgames.h"
#include "review/reviewform.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

namespace {

struct Expected {
    Mover mover;
    Verdict verdict;
    QString words;                    // the player's move as its game listed it
    QString position;                 // after the move
    std::optional<QPoint> coin;
};

bool anyGood(const std::vector<BoardMove>& moves)
{
    return std::any_of(moves.begin(), moves.end(), [](const BoardMove& m) { return m.leavesGood; });
}

Verdict verdictOf(bool leavesGood, bool goodExisted)
{
    return leavesGood ? Verdict::good : goodExisted ? Verdict::mistake : Verdict::noGoodMove;
}

std::optional<QPoint> coinOf(const GameModule& game)
{
    const std::optional<SquareMap> map = game.squareMap();
    return map ? std::optional<QPoint>(QPoint(map->coinColumn, map->coinRow)) : std::nullopt;
}

class ReviewedGames : public ::testing::TestWithParam<int> {};

} // namespace

// The player lets the computer open a start without a good move, makes a mistake at the first chance, and after
// that plays the first listed move (the game is lost by then); the games that can go round in circles are cut short.
// The position after a move is checked where the board stands still after it: before the computer's turn the
// computer has already chosen its answer.
TEST_P(ReviewedGames, EveryMoveIsRecordedWithItsVerdictAndTheReviewOpensOnTheMistake)
{
    const int index = GetParam();
    QTemporaryDir dir;
    MainWindowSetup setup;
    setup.hallOfFameFile = dir.filePath("NimScores");
    setup.makeGames = makeAllGames;
    setup.random = std::make_unique<ClockSeededRandom>(20261213u + unsigned(index));
    TForm1 form(std::move(setup));
    GameControl& control = form.controller();
    control.setGameIndex(index);
    control.controllerEvent(evGameSelected);
    control.controllerEvent(evAction);
    ASSERT_EQ(control.playState(), stPlayerMove);
    GameModule& game = *control.currentGame();
    const auto settle = [&] {
        for (int tick = 0; tick < 100000 && form.Timer1.isActive(); ++tick) form.Timer1Timer();
    };

    std::vector<Expected> expected;
    int mistake = -1;
    bool lastLeftGood = false;
    if (!anyGood(game.playerMoves())) {
        control.controllerEvent(evComputerFirst);
        settle();
        expected.push_back({Mover::computer, verdictOf(!anyGood(game.playerMoves()), false), QString(),
                            game.positionInWords(), coinOf(game)});
    }
    for (int turn = 0; turn < 40 && control.playState() == stPlayerMove; ++turn) {
        const std::vector<BoardMove> moves = game.playerMoves();
        ASSERT_FALSE(moves.empty());
        const bool goodExisted = anyGood(moves);
        int chosen = 0;
        if (goodExisted && mistake < 0) {
            const auto wrong = std::find_if(moves.begin(), moves.end(), [](const BoardMove& m) { return !m.leavesGood; });
            if (wrong != moves.end()) {
                chosen = int(wrong - moves.begin());
                mistake = int(expected.size());
            }
        }
        const BoardMove made = moves[std::size_t(chosen)];
        game.makePlayerMove(chosen);
        // Game 9's ball flies before the move is the computer's turn; the computer's answer starts at once.
        for (int tick = 0; tick < 100000 && form.Timer1.isActive() && control.playState() == stPlayerMove; ++tick)
            form.Timer1Timer();
        expected.push_back({Mover::player, verdictOf(made.leavesGood, goodExisted), made.words, QString(), std::nullopt});
        lastLeftGood = made.leavesGood;
        if (control.playState() == stComputerMove) {
            settle();
            ASSERT_NE(control.playState(), stComputerMove);
            expected.push_back({Mover::computer, verdictOf(!anyGood(game.playerMoves()), !lastLeftGood), QString(),
                                game.positionInWords(), coinOf(game)});
        } else {
            expected.back().position = game.positionInWords();
            expected.back().coin = coinOf(game);
        }
    }
    if (control.playState() == stPlayerMove)
        control.controllerEvent(evMenu);   // cut short: counts as a loss
    ASSERT_TRUE(control.reviewAvailable());
    ASSERT_GE(mistake, 0) << "the player never held a good move";

    const GameRecord& record = control.lastGame();
    EXPECT_EQ(record.gameIndex(), index);
    EXPECT_NE(record.end(), GameEnd::won);
    ASSERT_EQ(record.moves().size(), expected.size());
    ASSERT_EQ(record.positions().size(), expected.size() + 1);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(record.moves()[i].mover, expected[i].mover);
        EXPECT_EQ(record.moves()[i].verdict(), expected[i].verdict);
        if (expected[i].mover == Mover::player) {
            EXPECT_EQ(record.moves()[i].words.toStdString(), expected[i].words.toStdString());
        } else {
            EXPECT_FALSE(record.moves()[i].words.isEmpty());
        }
        if (!expected[i].position.isEmpty()) {
            EXPECT_EQ(record.positions()[i + 1].words.toStdString(), expected[i].position.toStdString());
        }
        if (expected[i].coin) {
            EXPECT_EQ(record.positions()[i + 1].coin, expected[i].coin);
        }
        EXPECT_FALSE(record.picture(int(i) + 1).isNull());
    }
    EXPECT_EQ(record.firstWrongMove(), mistake);
    EXPECT_FALSE(record.moves()[std::size_t(mistake)].goodMoves.isEmpty());
    EXPECT_EQ(record.map().has_value(), index == 1 || index == 2);

    Treviewform review;
    review.setRecord(record);
    EXPECT_EQ(review.list->count(), int(expected.size()) + 1);
    EXPECT_EQ(review.chosenLine(), mistake + 1);
    EXPECT_TRUE(review.list->item(mistake + 1)->text().contains("here the won game was lost"));
}

INSTANTIATE_TEST_SUITE_P(AllNine, ReviewedGames, ::testing::Range(0, gameCount),
                         [](const auto& info) { return "game" + std::to_string(info.param + 1); });
