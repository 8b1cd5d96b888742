// Game 1's board: start drawing, the computer's animation tick by tick, the player's press-and-release input, and its
// moves as data: told in words, hinted as the solver plays.
#include "games/blocksolver.h"
#include "games/game0.h"
#include "support/boardmoves.h"
#include "support/fakehost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

// Expected colours of pixels read back from the fake host's screen: background for an empty cell,
// blockFill for a standing block, crossRed for the cross drawn over blocks chosen for removal.
constexpr QRgb background = 0xFFFFD3;   // (255, 255, 211)
constexpr QRgb blockFill = 0xFF8000;    // (255, 128, 0)
constexpr QRgb crossRed = 0xFF0000;

// Integer midpoint of a block's rectangle; columns are 1 and 2, and levels count up from the
// bottom, so level 1 sits lowest on the screen (around y 470) and higher levels have smaller y.
QPoint cellCentre(int column, int level)
{
    const TRect r = Game0::blockRect(column, level);
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

// host is declared before game because members are built in declaration order, and game is
// constructed on host.
class Game0Board : public ::testing::Test {
protected:
    FakeHost host;
    Game0 game{host};

    // The two scripted draws become the start heights, each being 12 minus its draw, so start(0,
    // 8) gives 12 and 4 and start(3, 8) gives 9 and 4.
    void start(int r1, int r2)
    {
        host.scripted.push(r1);
        host.scripted.push(r2);
        game.newGame();
    }
    void mouse(MouseKind kind, int x, int y) { game.mouseEvent(MouseRecord{kind, x, y}); }
    // Sampling away from the cross's diagonals shows the block's own fill even while it is
    // crossed, so a crossed block still reads blockFill and an emptied cell reads background.
    QRgb fillOf(int column, int level) const
    {
        const QPoint c = cellCentre(column, level);
        return host.screenPixel(c.x() + 10, c.y() - 12);  // off the diagonals of a cross
    }
    // The centre is where a cross's diagonals meet, so it reads crossRed exactly while that block
    // is crossed.
    QRgb centreOf(int column, int level) const
    {
        const QPoint c = cellCentre(column, level);
        return host.screenPixel(c.x(), c.y());
    }
};

} // namespace

TEST_F(Game0Board, NewGameDrawsTheRandomHeights)
{
    start(0, 8);
    EXPECT_EQ(game.heights(), (game0rules::Heights{12, 4}));
    EXPECT_EQ(fillOf(1, 12), blockFill);
    EXPECT_EQ(fillOf(2, 4), blockFill);
    EXPECT_EQ(fillOf(2, 5), background);
    EXPECT_EQ(host.screenPixel(252, 478), 0xC00000u);  // the dark red outline, two pixels wide
    EXPECT_FALSE(game.isFinal());
    // Once newGame returns, all of its drawing has reached the screen, with nothing left waiting
    // in either the board layer or the screen layer.
    EXPECT_FALSE(host.layers.boardPending() || host.layers.screenPending());
}

TEST_F(Game0Board, MenuPictureShowsElevenBlocksAndKeepsHeights)
{
    // paintGame draws a fixed picture that does not follow the drawn heights: 11 blocks on the
    // left with level 12 empty, and a block on the right, while the game keeps 9 and 9.
    start(3, 3);
    game.paintGame();
    EXPECT_EQ(fillOf(1, 11), blockFill);
    EXPECT_EQ(fillOf(2, 1), blockFill);
    EXPECT_EQ(fillOf(1, 12), background);
    EXPECT_EQ(game.heights(), (game0rules::Heights{9, 9}));
    EXPECT_FALSE(host.layers.boardPending() || host.layers.screenPending());
}

TEST_F(Game0Board, ComputerTakesFiveFromNineAndFourOnTheTicksOfTheClock)
{
    start(3, 8);  // 9 and 4
    game.computerMove();
    EXPECT_TRUE(host.timerOn);
    // One tick per entry: crossed records when each top block turns red, cleared records when it
    // disappears, and reportedAt records the first tick that brought any event.
    std::vector<int> crossed, cleared;
    int reportedAt = 0;
    // The limit of 200 ticks ends the loop even if the timer never stops; the move needs 111.
    for (int tick = 1; tick <= 200 && host.timerOn; ++tick) {
        const int top = game.heights()[0];
        game.timerTick();
        // top is read before the tick, so it names the block that this tick may cross or remove. A
        // cross counts only when every earlier cross has already been cleared, which keeps a block
        // that stays red over several ticks from being counted twice.
        if (centreOf(1, top) == crossRed && !std::count(crossed.begin(), crossed.end(), tick) &&
            crossed.size() == cleared.size())
            crossed.push_back(tick);
        if (game.heights()[0] < top) {
            EXPECT_EQ(fillOf(1, top), background);
            cleared.push_back(tick);
        }
        // Worked schedule: each block is crossed every 20 ticks and removed 10 ticks after its
        // cross, and the report arrives one tick after the last removal at tick 110.
        if (!host.events.empty() && reportedAt == 0) reportedAt = tick;
    }
    EXPECT_EQ(crossed, (std::vector<int>{20, 40, 60, 80, 100}));
    EXPECT_EQ(cleared, (std::vector<int>{30, 50, 70, 90, 110}));
    EXPECT_EQ(reportedAt, 111);  // 31 + 20 * (5 - 1)
    EXPECT_EQ(host.events, std::vector<int>{evComputerMoved});
    EXPECT_FALSE(host.timerOn);
    EXPECT_EQ(game.heights(), (game0rules::Heights{4, 4}));
}

TEST_F(Game0Board, FromEqualHeightsTheComputerTakesAtRandom)
{
    start(5, 5);  // 7 and 7
    // Draws for equal heights: the column comes first, with draw d meaning column d + 1, then the
    // count is 1 plus the draw, so 1 and 4 take 5 blocks from column 2.
    host.scripted.push(1);  // column 2
    host.scripted.push(4);  // 1 + 4 blocks
    game.computerMove();
    // runTimer returns the number of ticks, which fits the same schedule: for 5 blocks this is 31
    // + 20 * 4.
    EXPECT_EQ(host.runTimer(game), 31 + 20 * 4);
    EXPECT_EQ(game.heights(), (game0rules::Heights{7, 2}));
}

TEST_F(Game0Board, PressOnBottomBlockCrossesAllAndReleaseRemovesThem)
{
    start(4, 4);  // 8 and 8
    mouse(mouseMove, 270, 470);
    EXPECT_EQ(host.cursor, Qt::PointingHandCursor);
    mouse(mouseDown, 270, 470);
    EXPECT_TRUE(game.selecting());
    // Pressing level 1 of a column crosses every block from there to the top, and nothing is
    // reported until the release.
    for (int level = 1; level <= 8; ++level) EXPECT_EQ(centreOf(1, level), crossRed) << level;
    EXPECT_TRUE(host.events.empty());
    mouse(mouseMove, 500, 100);  // moves during a selection change nothing
    // A press cannot be taken back: releasing anywhere, even off the board, removes the blocks.
    mouse(mouseUp, -30, 900);
    EXPECT_EQ(host.cursor, Qt::ArrowCursor);
    EXPECT_EQ(game.heights(), (game0rules::Heights{0, 8}));
    for (int level = 1; level <= 8; ++level) EXPECT_EQ(fillOf(1, level), background);
    EXPECT_EQ(host.events, std::vector<int>{evPlayerMoved});
    EXPECT_FALSE(game.selecting());
}

// A new game started from the keyboard while the pointer rests on a block leaves no hand over the empty board.
TEST_F(Game0Board, NewGameUnderTheHandGivesTheArrowBack)
{
    start(4, 4);
    mouse(mouseMove, 270, 470);
    ASSERT_EQ(host.cursor, Qt::PointingHandCursor);
    start(4, 4);
    // The pointer moves to a place away from every block, so any hand still showing would have
    // been carried over from the previous game.
    mouse(mouseMove, 50, 50);
    EXPECT_EQ(host.cursor, Qt::ArrowCursor);
}

TEST_F(Game0Board, OnlyTheInnerBandOfABlockResponds)
{
    start(4, 4);
    struct Probe {
        int x, y;
        bool onBlock;
    };
    // Column 1 answers from x 256 to 299 and column 2 from 336 to 379, 80 pixels further right;
    // inside a level the top 6 pixels do not answer, so level 1 answers from y 446.
    const Probe probes[] = {
        {252, 470, false},  // inside the drawn block, left of the band
        {256, 470, true},  {299, 470, true}, {300, 470, false},
        {336, 470, true},  {379, 470, true}, {380, 470, false},
        {270, 445, false},  // top 6 pixels of level 1
        {270, 446, true},
        {270, 160, false},  // level 9 does not exist in a column of 8
        {270, 166, true},   // level 8
        {-1, 470, false},  {270, 481, false}, {700, 470, false},
    };
    for (const Probe& p : probes) {
        EXPECT_EQ(game.hitBlock(p.x, p.y).has_value(), p.onBlock) << p.x << "," << p.y;
    }
    // A point that is drawn on the block but lies outside the band changes no cursor, starts no
    // selection and reports no move.
    mouse(mouseMove, 252, 470);
    EXPECT_EQ(host.cursorChanges, 0);
    mouse(mouseDown, 252, 470);
    EXPECT_FALSE(game.selecting());
    mouse(mouseUp, 252, 470);
    EXPECT_TRUE(host.events.empty());
}

TEST_F(Game0Board, SecondPressWithoutMovingSelectsNothing)
{
    start(4, 4);
    mouse(mouseMove, 270, 270);   // level 6
    mouse(mouseDown, 270, 270);
    mouse(mouseUp, 270, 270);
    // Pressing level 6 removes levels 6 to 8, leaving 5. The pointer now rests over empty space,
    // so the unmoved second press finds no block.
    EXPECT_EQ(game.heights()[0], 5);
    mouse(mouseDown, 270, 270);
    EXPECT_FALSE(game.selecting());
    mouse(mouseUp, 270, 270);
    EXPECT_EQ(host.events.size(), 1u);
    EXPECT_EQ(game.heights()[0], 5);
}

TEST_F(Game0Board, EmptyingBothColumnsIsFinal)
{
    start(4, 4);
    mouse(mouseMove, 270, 470);
    mouse(mouseDown, 270, 470);
    mouse(mouseUp, 270, 470);
    EXPECT_FALSE(game.isFinal());
    mouse(mouseMove, 350, 470);
    mouse(mouseDown, 350, 470);
    mouse(mouseUp, 350, 470);
    EXPECT_TRUE(game.isFinal());
}

TEST_F(Game0Board, TheMoveIsReportedOnlyAfterTheGameHasSettled)
{
    start(4, 4);
    bool selectingAtReport = true;
    // The hook runs at the moment of the report, so it captures whether the selection was still
    // open when the move was announced.
    host.onEvent = [&](ControllerEvent) { selectingAtReport = game.selecting(); };
    mouse(mouseMove, 270, 470);
    mouse(mouseDown, 270, 470);
    mouse(mouseUp, 270, 470);
    ASSERT_EQ(host.events, std::vector<int>{evPlayerMoved});
    EXPECT_FALSE(selectingAtReport);
}

// Every legal move of every position is listed once, as the blocks it takes, and marked good exactly when the
// rules call the position it leaves good.
TEST_F(Game0Board, TheListedMovesAreTheLegalMovesOfEveryPosition)
{
    for (int a = 0; a <= game0rules::maxHeight; ++a)
        for (int b = 0; b <= game0rules::maxHeight; ++b) {
            SCOPED_TRACE(testing::Message() << a << "," << b);
            const game0rules::Heights h{a, b};
            game.setHeights(h);
            const std::vector<BoardMove> moves = game.playerMoves();
            // A column of height h gives h moves, taking 1 to h blocks, so a position has a + b
            // moves and an empty column adds none.
            ASSERT_EQ(moves.size(), std::size_t(a + b));
            std::set<std::pair<int, int>> seen;
            for (const BoardMove& m : moves) {
                ASSERT_FALSE(m.target);
                // The column is identified by the piece's left edge, since both columns span the
                // same levels.
                const int column = m.piece.Left == Game0::blockRect(1, 1).Left ? 1 : 2;
                // The blocks taken reach up to the column's top block.
                ASSERT_EQ(m.piece, RectUnion(Game0::blockRect(column, h[column - 1] - (m.piece.Bottom - m.piece.Top) / 40 + 1),
                                             Game0::blockRect(column, h[column - 1])));
                // Blocks are 40 pixels tall, so the piece's height gives the count; for example,
                // height 9 with count 3 spans levels 7 to 9.
                const int count = (m.piece.Bottom - m.piece.Top) / 40;
                EXPECT_TRUE(seen.insert({column, count}).second) << "listed twice";
                // The verdict is checked against the rules applied to the position the move
                // leaves.
                EXPECT_EQ(m.leavesGood, game0rules::isGood(game0rules::apply(h, {column, count})));
            }
        }
}

TEST_F(Game0Board, AMoveThroughTheSeamEndsAsTheSameClickDoes)
{
    FakeHost clickHost;
    Game0 clicked{clickHost};
    // Both games start alike from the draws 3 and 6, which give 9 and 6; h is the host belonging
    // to each game.
    for (Game0* g : {&game, &clicked}) {
        FakeHost& h = g == &game ? host : clickHost;
        h.scripted.push(3);   // 9
        h.scripted.push(6);   // 6
        g->newGame();
    }
    const QPoint at = cellCentre(1, 7);
    // A press 5 pixels below the centre of level 7 in the left column takes levels 7 to 9, which
    // is 3 blocks, leaving 6 and 6.
    clicked.mouseEvent({mouseMove, at.x(), at.y() + 5});
    clicked.mouseEvent({mouseDown, at.x(), at.y() + 5});
    clicked.mouseEvent({mouseUp, at.x(), at.y() + 5});

    const std::vector<BoardMove> moves = game.playerMoves();
    const auto three = std::find_if(moves.begin(), moves.end(),
                                    [](const BoardMove& m) { return m.words == "take 3 blocks from the left column"; });
    ASSERT_NE(three, moves.end());
    EXPECT_EQ(three->pieceWords, "block 7 of the left column");
    EXPECT_TRUE(three->leavesGood);
    // The listed move is played by its index in the list; heights, events and the screen must then
    // match the click exactly.
    game.makePlayerMove(int(three - moves.begin()));
    EXPECT_EQ(game.heights(), clicked.heights());
    EXPECT_EQ(host.events, clickHost.events);
    EXPECT_EQ(host.screen.image(), clickHost.screen.image());
    // Told alike, in the words the move was listed with.
    EXPECT_EQ(clicked.playerMoveInWords(), three->words);
    EXPECT_EQ(game.playerMoveInWords(), three->words);
}

TEST(Game0Moves, ThePlayersMoveIsToldInTheWordsItWasListedWith)
{
    // The positions cover two non-empty columns, a single block, and a full column beside an empty
    // one.
    for (const game0rules::Heights h : {game0rules::Heights{9, 6}, game0rules::Heights{1, 0}, game0rules::Heights{0, 12}}) {
        SCOPED_TRACE(testing::Message() << h[0] << "," << h[1]);
        expectEveryMoveToldAsListed<Game0>([&](Game0& g) { g.setHeights(h); });
    }
}

// A hint's second step names the column a move takes from and marks every block standing in it.
TEST_F(Game0Board, EveryMoveNamesTheWholeColumnItTakesFrom)
{
    game.setHeights({9, 6});
    for (const BoardMove& m : game.playerMoves()) {
        SCOPED_TRACE(m.words.toStdString());
        const bool left = m.piece.Left == Game0::blockRect(1, 1).Left;
        // The place spans from level 1 to the column's top block: 9 levels on the left and 6 on
        // the right.
        EXPECT_EQ(m.place, left ? RectUnion(Game0::blockRect(1, 1), Game0::blockRect(1, 9))
                                : RectUnion(Game0::blockRect(2, 1), Game0::blockRect(2, 6)));
        EXPECT_EQ(m.placeWords, left ? "take blocks from the left column" : "take blocks from the right column");
    }
}

// Every position: the hint agrees with the brute-force solver, the moves' verdicts found by making each of them.
TEST_F(Game0Board, HintsAgreeWithTheSolverInEveryPosition)
{
    // One memo map is shared by every moverLoses call in the loop.
    std::map<std::pair<int, int>, bool> memo;
    for (int a = 0; a <= game0rules::maxHeight; ++a)
        for (int b = 0; b <= game0rules::maxHeight; ++b) {
            SCOPED_TRACE(testing::Message() << a << "," << b);
            const std::vector<bool> good = solverVerdicts(
                game, [&] { game.setHeights({a, b}); },
                [&] { return moverLoses(game.heights()[0], game.heights()[1], memo); });
            // The hint's overall verdict is that the mover wins when the solver does not find the
            // mover losing.
            expectHintsAgree(game.playerMoves(), !moverLoses(a, b, memo), good);
        }
}

TEST_F(Game0Board, PositionAndTheComputersMoveInWords)
{
    start(5, 8);   // 7 and 4
    EXPECT_EQ(game.positionInWords(), "left column 7 blocks, right column 4 blocks");
    game.computerMove();
    host.runTimer(game);
    // From 7 and 4 the computer takes 3 to leave 4 and 4; the position wording uses "block" for
    // one and "blocks" for zero.
    EXPECT_EQ(game.computerMoveInWords(), "the computer takes 3 blocks from the left column");
    game.setHeights({1, 0});
    EXPECT_EQ(game.positionInWords(), "left column 1 block, right column 0 blocks");
}
