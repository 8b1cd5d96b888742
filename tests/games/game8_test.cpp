// Game 9's board: the menu picture, start rows, hovering and clicking cans, dragging and throwing the ball, both
// animations tick by tick, what a new game clears, and its moves as data for the keyboard, the words and the hints.
#include "control/keyboardplay.h"
#include "games/game8.h"
#include "games/kaylessolver.h"
#include "support/boardmoves.h"
#include "support/boardrig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace {

using Cans = Game8::Cans;
using Input = Game8::Input;

constexpr QRgb keyPixel = 0xFFFFF3;
constexpr QRgb outlinePixel = 0xFF8000;
constexpr QRgb rowArea = 640 * 60;   // one copy of the whole row of places
constexpr int canArea = 40 * 60;     // one place

class Game8Board : public BoardRig<Game8> {
protected:
    bool canShown(int i) const
    {
        const TXBitmap& can = host.layers.sprites.canSprite;
        return screenPixel(40 * i + 20, 210) == spritePixel(can, 20, 30) &&
               screenPixel(40 * i + 12, 200) == spritePixel(can, 12, 20);
    }
    bool placeEmpty(int i) const
    {
        return screenPixel(40 * i + 20, 210) == keyPixel && screenPixel(40 * i + 2, 210) == keyPixel;
    }
    bool outlined(int i) const { return screenPixel(40 * i + 2, 210) == outlinePixel; }
    bool ballShownAt(int x, int y) const
    {
        const TXBitmap& ball = host.layers.sprites.ballSprite;
        return screenPixel(x + 20, y + 20) == spritePixel(ball, 20, 20) &&
               screenPixel(x + 20, y + 8) == spritePixel(ball, 20, 8);
    }
    // Takes the ball in its middle and drags it so that the pointer ends at x on the track.
    void dragBallTo(int x)
    {
        const TRect b = game.ballRect();
        mouse(mouseMove, b.Left + 20, 370);
        mouse(mouseDown, b.Left + 20, 370);
        mouse(mouseMove, x, 370);
    }
    void throwFrom(int x)
    {
        dragBallTo(x);
        mouse(mouseUp, x, 370);
    }
};

} // namespace

TEST_F(Game8Board, MenuPictureShowsTheDashedRowTheTrackAndTheBall)
{
    EXPECT_EQ(screenPixel(320, 100), 0xFFFFD3u);   // the pale board
    EXPECT_EQ(screenPixel(320, 300), 0xFFFFD3u);
    EXPECT_EQ(screenPixel(20, 210), keyPixel);     // the row of places
    EXPECT_EQ(screenPixel(639, 239), keyPixel);
    for (int y : {389, 390, 391}) EXPECT_EQ(screenPixel(320, y), 0x800000u) << y;   // the track, 3 pixels thick
    EXPECT_EQ(screenPixel(320, 393), 0xFFFFD3u);
    // The row's edges and the walls between places are dashed: some pixels of each line drawn, some not.
    const auto dashed = [this](int x0, int y0, int dx, int dy, int n) {
        int drawn = 0;
        for (int k = 0; k < n; ++k) drawn += screenPixel(x0 + k * dx, y0 + k * dy) == 0x800000u;
        return drawn > n / 4 && drawn < n;
    };
    EXPECT_TRUE(dashed(0, 180, 1, 0, 641));
    EXPECT_TRUE(dashed(0, 240, 1, 0, 641));
    for (int i : {0, 7, 16}) EXPECT_TRUE(dashed(40 * i, 180, 0, 1, 61)) << i;
    EXPECT_TRUE(ballShownAt(0, 350));
    EXPECT_EQ(screenOffScene(), 0);
    EXPECT_FALSE(host.layers.boardPending() || host.layers.screenPending());
    EXPECT_FALSE(host.timerOn);
}

TEST_F(Game8Board, NewGameDrawsARowOfTheLevelsTable)
{
    struct Case {
        int level, draw;
        Cans cans;
    };
    for (const Case c : {Case{0, 0, 0x02A0}, Case{1, 11, 0xFFFF}, Case{4, 3, 0x3FF6}, Case{5, 11, 0xDFF7}}) {
        SCOPED_TRACE(c.level);
        host.level = c.level;
        host.scripted = ScriptedRandom({c.draw});
        game.newGame();
        EXPECT_EQ(host.scripted.ranges, std::vector<int>{12});
        EXPECT_EQ(game.cans(), c.cans);
        for (int i = 0; i < 16; ++i) {
            const bool can = (c.cans >> i & 1) != 0;
            EXPECT_EQ(canShown(i), can) << i;
            EXPECT_EQ(placeEmpty(i), !can) << i;   // the last row's cans are gone
        }
        EXPECT_EQ(screenOffScene(), 0);
        EXPECT_FALSE(game.isFinal());
    }
}

TEST(Game8Hover, SelectsACanOrAPairAndKeepsTheSelectionAtTheBorderOffsets)
{
    struct Case {
        Cans cans, previous;
        int x, y;
        Cans selected;
    };
    const Case cases[] = {
        {0xFFFF, 0, 20, 200, 0x0001},   {0xFFFF, 0, 6, 200, 0x0001},     {0xFFFF, 0, 34, 200, 0x0001},
        {0xFFFF, 0, 36, 200, 0x0003},   {0xFFFF, 0, 44, 200, 0x0003},    // beside the wall between 0 and 1
        {0xFFFF, 0x6, 85, 200, 0x0006}, {0xFFFF, 0x6, 75, 200, 0x0006},  // offsets 5 and 35 keep the selection
        {0xFFFF, 0x4, 45, 200, 0x0004}, {0xFFFF, 0, 45, 200, 0},
        {0xFFFF, 0x1, 2, 200, 0x0001},  {0xFFFF, 0x1, 638, 200, 0x0001}, // no pair beyond either end
        {0xFFFF, 0, 620, 186, 0x8000},  {0xFFFF, 0, 620, 234, 0x8000},
        {0xFFFF, 0x8000, 620, 185, 0},  {0xFFFF, 0x8000, 620, 235, 0},   // above or below the row: nothing
        {0xFFFF, 0x1, -1, 200, 0},      {0xFFFF, 0x8000, 640, 200, 0},   // off the board
        {0x0005, 0, 60, 200, 0},        {0x0005, 0, 38, 200, 0},         // a missing can, a pair with a gap
        {0x0001, 0x2, 45, 200, 0},      // the kept selection lost its can
    };
    for (const Case& c : cases)
        EXPECT_EQ(Game8::hoverCans(c.cans, c.previous, c.x, c.y), c.selected) << c.x << "," << c.y;
}

TEST_F(Game8Board, ClickOnAHoveredPairRemovesIt)
{
    game.placeCans(0x00F0);   // places 4..7
    bool settled = false;
    host.onEvent = [&](ControllerEvent) { settled = game.cans() == 0x0090 && game.pendingMask() == 0; };
    mouse(mouseMove, 220, 200);
    EXPECT_EQ(game.pendingMask(), 0x0020);
    EXPECT_TRUE(outlined(5));
    EXPECT_EQ(host.cursor, Qt::PointingHandCursor);
    areas.clear();
    mouse(mouseMove, 239, 200);   // offset 39: cans 5 and 6
    EXPECT_EQ(game.pendingMask(), 0x0060);
    EXPECT_TRUE(outlined(5) && outlined(6) && !outlined(4) && !outlined(7));
    EXPECT_EQ(areas, std::vector<int>{2 * canArea});   // the old selection and the new, side by side
    areas.clear();
    mouse(mouseMove, 238, 201);   // the same pair: nothing redrawn
    EXPECT_TRUE(areas.empty());
    mouse(mouseDown, 238, 201);
    EXPECT_EQ(host.events, std::vector<int>{evPlayerMoved});
    EXPECT_TRUE(settled);
    EXPECT_EQ(host.cursor, Qt::ArrowCursor);
    EXPECT_TRUE(placeEmpty(5) && placeEmpty(6));
    EXPECT_TRUE(canShown(4) && canShown(7));
    EXPECT_EQ(screenOffBoard({0, 180, 641, 241}), 0);   // the outlines went with the cans
    mouse(mouseUp, 238, 201);
    EXPECT_EQ(host.events.size(), 1u);
}

// A change of highlight copies the places whose outline changes, the old selection and the new, and nothing else of
// the row: one rectangle for each run of neighbouring places.
TEST_F(Game8Board, AHoverChangeRepaintsOnlyTheOldAndTheNewSelection)
{
    game.placeCans(0xFFFF);
    struct Step {
        int x, y;
        Cans selected;
        std::vector<int> areas;
    };
    const Step steps[] = {
        {140, 200, 0x0008, {canArea}},               // can 3 from nothing
        {500, 200, 0x1000, {canArea, canArea}},      // can 12: can 3 wiped, can 12 outlined
        {518, 200, 0x3000, {2 * canArea}},           // the pair 12 and 13 around the old can 12
        {558, 200, 0x6000, {3 * canArea}},           // the pair 13 and 14: places 12 to 14
        {560, 200, 0x6000, {}},                      // the same pair: nothing copied
        {20, 200, 0x0001, {canArea, 2 * canArea}},   // across the row: can 0, then the old pair
        {20, 100, 0x0000, {canArea}},                // off the row
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << s.x << "," << s.y);
        areas.clear();
        mouse(mouseMove, s.x, s.y);
        EXPECT_EQ(game.pendingMask(), s.selected);
        EXPECT_EQ(areas, s.areas);
        for (int i = 0; i < 16; ++i) EXPECT_EQ(outlined(i), (s.selected >> i & 1) != 0) << i;
        EXPECT_EQ(screenOffScene(), 0);   // nothing the scene shows is missing on the screen
    }
}

TEST_F(Game8Board, PressesThatSelectNothingDoNothing)
{
    game.placeCans(0x0005);
    for (const QPoint p : {QPoint(60, 200), QPoint(300, 100), QPoint(40, 200), QPoint(-5, 200)}) {
        mouse(mouseMove, p.x(), p.y());
        mouse(mouseDown, p.x(), p.y());
        mouse(mouseUp, p.x(), p.y());
    }
    EXPECT_TRUE(host.events.empty());
    EXPECT_EQ(game.cans(), 0x0005);
    EXPECT_FALSE(outlined(0) || outlined(2));
    EXPECT_EQ(host.cursor, Qt::ArrowCursor);
}

TEST_F(Game8Board, ClickingTheLastCanEndsTheGame)
{
    game.placeCans(0x0100);
    mouse(mouseMove, 340, 200);
    mouse(mouseDown, 340, 200);
    EXPECT_TRUE(game.isFinal());
    EXPECT_EQ(host.events, std::vector<int>{evPlayerMoved});
}

TEST_F(Game8Board, TheBallFollowsThePointerOnItsTrackInStepsOfTwenty)
{
    mouse(mouseMove, 100, 370);
    EXPECT_EQ(host.cursorChanges, 0);
    mouse(mouseMove, 20, 370);
    EXPECT_EQ(game.input(), Input::overBall);
    EXPECT_EQ(host.cursor, Qt::PointingHandCursor);
    mouse(mouseDown, 20, 370);   // grabbed 20 pixels right of its left edge
    EXPECT_EQ(game.input(), Input::dragging);
    struct Step {
        int x, y;
        int left;       // the ball's left edge afterwards
        Input input;
    };
    const Step steps[] = {
        {29, 370, 0, Input::dragging},    {30, 371, 20, Input::dragging},  {49, 351, 20, Input::dragging},
        {50, 389, 40, Input::dragging},   {50, 390, 40, Input::offTrack},  // the floor is off the track
        {30, 370, 40, Input::offTrack},   {40, 370, 40, Input::offTrack},  // back on the track but not on the ball
        {41, 370, 40, Input::dragging},   // on the ball again: taken up, not yet moved
        {61, 370, 40, Input::dragging},   {130, 370, 120, Input::dragging},
        {639, 370, 600, Input::dragging}, // kept under the last place
        {640, 370, 600, Input::offTrack},
        {620, 370, 600, Input::dragging}, {1, 370, 0, Input::dragging},    {0, 370, 0, Input::offTrack},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << s.x << "," << s.y);
        mouse(mouseMove, s.x, s.y);
        EXPECT_EQ(game.ballRect(), (TRect{s.left, 350, s.left + 40, 390}));
        EXPECT_EQ(game.input(), s.input);
        EXPECT_TRUE(ballShownAt(s.left, 350));
    }
    EXPECT_EQ(screenOffScene(), 0);
    EXPECT_EQ(screenOffBoard({40, 340, 641, 400}), 0);   // no ball left behind anywhere it went
    EXPECT_TRUE(host.events.empty());
}

TEST_F(Game8Board, EachDragStepCopiesOnlyTheBallsOldAndNewPlace)
{
    dragBallTo(20);
    areas.clear();
    mouse(mouseMove, 40, 370);
    mouse(mouseMove, 45, 370);   // same snapped place: nothing copied
    mouse(mouseMove, 100, 370);
    EXPECT_EQ(areas, (std::vector<int>{60 * 40, 100 * 40}));
}

TEST_F(Game8Board, ReleasesThatAreNoThrowAreWrongMovesAndLeaveTheBall)
{
    // Over the ball without having pressed on it.
    mouse(mouseMove, 20, 370);
    mouse(mouseUp, 20, 370);
    EXPECT_EQ(host.events, std::vector<int>{evWrongMove});
    EXPECT_EQ(host.cursor, Qt::ArrowCursor);
    game.wrongMoveReset();
    // Pressed on the ball, dragged, then let go off the track: the ball stays where it was last on the track.
    host.events.clear();
    dragBallTo(100);
    mouse(mouseMove, 100, 300);
    mouse(mouseUp, 100, 300);
    EXPECT_EQ(host.events, std::vector<int>{evWrongMove});
    EXPECT_FALSE(host.timerOn);
    EXPECT_TRUE(ballShownAt(80, 350));
    game.wrongMoveReset();
    EXPECT_EQ(game.input(), Input::idle);
}

TEST_F(Game8Board, AThrownBallRisesHitsVanishesAndComesBack)
{
    game.placeCans(0x0007);
    bool settled = false;
    host.onEvent = [&](ControllerEvent) {
        settled = !host.timerOn && game.cans() == 0x0005 && ballShownAt(40, 350) && game.input() == Input::idle;
    };
    throwFrom(60);   // the ball under place 1
    ASSERT_EQ(game.ballRect().Left, 40);
    EXPECT_EQ(game.input(), Input::thrown);
    EXPECT_EQ(game.pendingMask(), 0x0002);
    EXPECT_EQ(host.cursor, Qt::ArrowCursor);
    ASSERT_TRUE(host.timerOn);
    const TRect ballAtTop{40, 178, 80, 218};
    const int ticks = tickByTick([&](int tick) {
        if (tick < 86) {
            ASSERT_TRUE(ballShownAt(40, 350 - 2 * tick));
            ASSERT_EQ(areas, std::vector<int>{40 * 42});   // the two places the ball spans
            ASSERT_EQ(game.cans(), 0x0007);
        } else if (tick == 86) {
            EXPECT_EQ(game.cans(), 0x0005);
            EXPECT_TRUE(ballShownAt(40, 178));
            EXPECT_TRUE(canShown(0) && canShown(2));
        } else if (tick == 86 + 25) {
            EXPECT_EQ(screenOffBoard(ballAtTop), 0);   // the ball has vanished
            EXPECT_TRUE(placeEmpty(1));
            EXPECT_EQ(areas, std::vector<int>{40 * 40});
        } else if (tick < 86 + 75) {
            ASSERT_TRUE(areas.empty());
        }
        if (tick < 86 + 75) {
            ASSERT_TRUE(host.events.empty());
        }
    });
    EXPECT_EQ(ticks, 86 + 75);
    EXPECT_EQ(host.events, std::vector<int>{evPlayerMoved});
    EXPECT_TRUE(settled);
    EXPECT_TRUE(placeEmpty(1));
    EXPECT_EQ(screenOffScene(), 0);
    host.events.clear();
    game.timerTick();   // a stray tick changes nothing
    EXPECT_TRUE(host.events.empty());
    EXPECT_TRUE(ballShownAt(40, 350));
}

TEST_F(Game8Board, TheBallHitsWhatStandsAboveIt)
{
    struct Case {
        Cans cans;
        int pointerX;   // the ball grabbed in its middle: its left edge is pointerX - 20, snapped
        Cans left;      // cans afterwards
        int event;
    };
    const Case cases[] = {
        {0x0002, 40, 0x0000, evPlayerMoved},   // left 20: under 0 and 1, only can 1 there
        {0x0003, 40, 0x0000, evPlayerMoved},   // both
        {0x0007, 80, 0x0001, evPlayerMoved},   // left 60: cans 1 and 2
        {0x0005, 60, 0x0005, evWrongMove},     // left 40: under the empty place 1
        {0x0080, 639, 0x0080, evWrongMove},    // left 600
        {0x8000, 639, 0x0000, evPlayerMoved},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.cans << std::dec << " at " << c.pointerX);
        game.placeCans(c.cans);
        host.events.clear();
        const std::vector<BoardMove> moves = game.playerMoves();
        throwFrom(c.pointerX);
        host.runTimer(game);
        EXPECT_EQ(game.cans(), c.left);
        EXPECT_EQ(host.events, std::vector<int>{c.event});
        if (c.event == evPlayerMoved) {
            // Told in the words of the listed move that takes the same cans.
            const auto told = std::find_if(moves.begin(), moves.end(),
                                           [&](const BoardMove& m) { return m.words == game.playerMoveInWords(); });
            ASSERT_NE(told, moves.end()) << game.playerMoveInWords().toStdString();
            EXPECT_EQ(told->piece, Game8::cansRect(Cans(c.cans & ~c.left)));
        }
        game.wrongMoveReset();
        mouse(mouseMove, 300, 100);
    }
    EXPECT_EQ(Game8::ballTarget(0xFFFF, -20), 0x0001);   // partly off the board: only place 0 is under it
}

TEST_F(Game8Board, AClickOnTheBallThrowsItStraightUp)
{
    game.placeCans(0x0001);
    mouse(mouseMove, 20, 370);
    mouse(mouseDown, 20, 370);
    mouse(mouseUp, 20, 370);
    EXPECT_EQ(host.runTimer(game), 86 + 75);
    EXPECT_TRUE(game.isFinal());
    EXPECT_EQ(host.events, std::vector<int>{evPlayerMoved});
}

TEST_F(Game8Board, PointerJumpingFromTheBallOntoTheCansSelectsThem)
{
    game.placeCans(0x0001);
    mouse(mouseMove, 20, 370);
    mouse(mouseMove, 20, 200);
    EXPECT_EQ(game.input(), Input::idle);
    mouse(mouseDown, 20, 200);
    EXPECT_EQ(host.events, std::vector<int>{evPlayerMoved});
    EXPECT_TRUE(game.isFinal());
    EXPECT_EQ(game.ballRect().Left, 0);
}

TEST_F(Game8Board, ComputerOutlinesItsCansAtTickThirtyAndRemovesThemAtSixty)
{
    game.placeCans(0x0007);   // one run of three: only taking the middle can wins
    bool settled = false;
    host.onEvent = [&](ControllerEvent) { settled = !host.timerOn && placeEmpty(1) && canShown(0) && canShown(2); };
    game.computerMove();
    EXPECT_EQ(host.scripted.ranges, std::vector<int>{1});
    EXPECT_EQ(game.computerMask(), 0x0002);
    EXPECT_EQ(game.cans(), 0x0005);   // the model moves at once
    EXPECT_TRUE(canShown(1));         // the board later
    const int ticks = tickByTick([&](int tick) {
        if (tick == 30) {
            EXPECT_TRUE(outlined(1));
            EXPECT_FALSE(outlined(0) || outlined(2));
            EXPECT_EQ(areas, std::vector<int>{int(rowArea)});
        } else if (tick < 60) {
            ASSERT_TRUE(areas.empty());
            ASSERT_TRUE(canShown(1));
            ASSERT_EQ(outlined(1), tick > 30);
            ASSERT_TRUE(host.events.empty());
        }
    });
    EXPECT_EQ(ticks, 60);
    EXPECT_EQ(areas, std::vector<int>{int(rowArea)});
    EXPECT_EQ(host.events, std::vector<int>{evComputerMoved});
    EXPECT_TRUE(settled);
    const TRect aboveTheTrack{0, 0, 641, 340};
    EXPECT_EQ(screenOffBoard(aboveTheTrack), 0);
    host.events.clear();
    for (int i = 0; i < 100; ++i) game.timerTick();   // stray ticks change nothing
    EXPECT_TRUE(host.events.empty());
    EXPECT_EQ(screenOffBoard(aboveTheTrack), 0);
}

TEST_F(Game8Board, NewGameEndsAFlightCutShortAndEveryInputState)
{
    game.placeCans(0x0007);
    throwFrom(60);
    for (int i = 0; i < 100; ++i) game.timerTick();   // hit, not yet vanished
    ASSERT_EQ(game.cans(), 0x0005);
    host.timerOn = false;                               // the controller stopped the timer: "menu"
    host.events.clear();
    host.scripted = ScriptedRandom({0});
    game.newGame();
    EXPECT_EQ(game.cans(), 0x02A0);
    EXPECT_EQ(game.input(), Input::idle);
    EXPECT_EQ(game.pendingMask(), 0);
    EXPECT_EQ(game.ballRect(), (TRect{40, 350, 80, 390}));
    EXPECT_TRUE(ballShownAt(40, 350));
    EXPECT_EQ(screenOffScene(), 0);
    EXPECT_EQ(screenOffBoard({0, 170, 641, 350}), 0);   // nothing of the ball left in the air
    for (int i = 0; i < 200; ++i) game.timerTick();   // a stray tick finds no flight to finish
    EXPECT_TRUE(host.events.empty());
    EXPECT_EQ(game.cans(), 0x02A0);
    // The hover of the old position is gone too: a press right away removes nothing.
    mouse(mouseDown, 60, 200);
    EXPECT_TRUE(host.events.empty());
}

// Every legal move is listed once, as the rectangle of the cans it takes, and marked good exactly when the rules
// call the row it leaves good; nothing is listed while the ball is on its way. The rules list every row's moves
// (their tests prove it); the board turns them into rectangles here for every row of the left and of the right
// half (both ends of the row with every pattern of neighbours up to eight long) and every start row.
TEST_F(Game8Board, TheListedMovesAreTheLegalMovesOfEveryRow)
{
    std::vector<Cans> rows;
    for (unsigned half = 0; half < 256; ++half) {
        rows.push_back(Cans(half));
        rows.push_back(Cans(half << 8));
    }
    for (const auto& level : game8rules::startMasks) rows.insert(rows.end(), level.begin(), level.end());
    for (const Cans cans : rows) {
        const unsigned mask = cans;
        game.placeCans(cans);
        const std::vector<BoardMove> moves = game.playerMoves();
        ASSERT_EQ(moves.size(), game8rules::legalMoves(cans).size()) << mask;
        std::set<Cans> seen;
        for (const BoardMove& m : moves) {
            ASSERT_FALSE(m.target) << mask;
            ASSERT_EQ(m.piece.Top, 180);
            ASSERT_EQ(m.piece.Bottom, 240);
            ASSERT_EQ(m.piece.Left % 40, 0);
            const int width = (m.piece.Right - m.piece.Left) / 40;
            ASSERT_TRUE(width == 1 || width == 2) << mask;
            const Cans taken = Cans(((1u << width) - 1) << (m.piece.Left / 40));
            ASSERT_TRUE(game8rules::isLegal(cans, taken)) << mask << " takes " << taken;
            ASSERT_TRUE(seen.insert(taken).second) << mask << " lists " << taken << " twice";
            ASSERT_EQ(m.leavesGood, game8rules::isGood(game8rules::apply(cans, taken))) << mask << " takes " << taken;
        }
    }
    game.placeCans(0x0007);
    dragBallTo(100);
    EXPECT_TRUE(game.playerMoves().empty());   // held
    mouse(mouseUp, 100, 370);
    EXPECT_TRUE(game.playerMoves().empty());   // in the air
    game.makePlayerMove(0);
    EXPECT_EQ(game.cans(), 0x0007);
    EXPECT_TRUE(host.events.empty());
}

// The keys take what a click on the same can, or on the gap between the same pair, takes: the same cans gone, the
// same pixels on the screen and in the scene, the same report and cursor. Taking up and putting back change nothing.
TEST_F(Game8Board, AMoveThroughTheSeamEndsAsTheSameClickDoes)
{
    struct Case {
        Cans cans;
        int x;          // the click, in the middle of the row's height
        const char* words;
        Cans left;
    };
    const Case cases[] = {
        {0x00F0, 220, "remove can 6", 0x00D0},
        {0x00F0, 239, "remove cans 6 and 7", 0x0090},
        {0x00F0, 201, "remove cans 5 and 6", 0x00C0},   // the gap seen from its right-hand can
        {0xC000, 620, "remove can 16", 0x4000},
        {0x0100, 340, "remove can 9", 0x0000},          // the last can
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        FakeHost clickHost;
        Game8 clicked{clickHost};
        clicked.paintGame();
        clicked.placeCans(c.cans);
        clicked.mouseEvent({mouseMove, c.x, 210});
        clicked.mouseEvent({mouseDown, c.x, 210});
        clicked.mouseEvent({mouseUp, c.x, 210});

        game.placeCans(c.cans);
        host.events.clear();
        const std::vector<BoardMove> moves = game.playerMoves();
        const auto move = std::find_if(moves.begin(), moves.end(), [&](const BoardMove& m) { return m.words == c.words; });
        ASSERT_NE(move, moves.end());
        const QImage before = host.screen.image().copy();
        areas.clear();
        game.liftPiece(int(move - moves.begin()));
        game.putBackPiece();
        EXPECT_TRUE(areas.empty());
        EXPECT_EQ(host.screen.image(), before);
        game.makePlayerMove(int(move - moves.begin()));

        EXPECT_EQ(game.cans(), c.left);
        EXPECT_EQ(clicked.cans(), c.left);
        EXPECT_EQ(host.events, clickHost.events);
        EXPECT_EQ(host.events, std::vector<int>{evPlayerMoved});
        EXPECT_EQ(host.cursor, clickHost.cursor);
        EXPECT_EQ(game.pendingMask(), clicked.pendingMask());
        EXPECT_EQ(game.input(), clicked.input());
        EXPECT_EQ(game.isFinal(), clicked.isFinal());
        EXPECT_EQ(host.screen.image(), clickHost.screen.image());
        EXPECT_EQ(host.layers.sceneLayer.image(), clickHost.layers.sceneLayer.image());
        // Told alike, in the words the move was listed with.
        EXPECT_EQ(clicked.playerMoveInWords(), c.words);
        EXPECT_EQ(game.playerMoveInWords(), c.words);
    }
}

TEST(Game8Moves, ThePlayersMoveIsToldInTheWordsItWasListedWith)
{
    for (const Cans cans : {Cans(0x02A0), Cans(0x0DB0), Cans(0x8003)})
        expectEveryMoveToldAsListed<Game8>([&](Game8& g) { g.placeCans(cans); });
}

// A hint's second step names the first can a move takes and marks that can alone.
TEST_F(Game8Board, EveryMoveNamesItsFirstCan)
{
    game.placeCans(0x0DB0);   // cans 5, 6, 8, 9, 11, 12
    for (const BoardMove& m : game.playerMoves()) {
        SCOPED_TRACE(m.words.toStdString());
        const int first = m.piece.Left / 40;
        EXPECT_EQ(m.place, Game8::canRect(first));
        EXPECT_EQ(m.placeWords, QStringLiteral("remove can %1, alone or with a neighbour").arg(first + 1));
    }
}

// A spread of rows (1 in 61): the hint agrees with the Grundy values, the moves' verdicts found by making each of
// them.
TEST_F(Game8Board, HintsAgreeWithTheSolver)
{
    for (unsigned row = 0; row < 1u << game8rules::placeCount; row += 61) {
        SCOPED_TRACE(row);
        const std::vector<bool> good = solverVerdicts(
            game, [&] { game.placeCans(Cans(row)); }, [&] { return grundy()[game.cans()] == 0; });
        expectHintsAgree(game.playerMoves(), grundy()[row] != 0, good);
    }
}

TEST_F(Game8Board, PositionMovesAndTheComputersMoveInWords)
{
    struct Row {
        Cans cans;
        const char* words;
    };
    const Row rows[] = {
        {0x027B, "cans 1, 2, 4 to 7, 10"}, {0x0100, "can 9"},   {0xFFFF, "cans 1 to 16"},
        {0x8001, "cans 1, 16"},            {0x0000, "no cans"}, {0x0E00, "cans 10 to 12"},
    };
    for (const Row& r : rows) {
        game.placeCans(r.cans);
        EXPECT_EQ(game.positionInWords(), r.words);
    }
    game.placeCans(0x0003);
    std::vector<QString> pieces, words;
    for (const BoardMove& m : game.playerMoves()) {
        pieces.push_back(m.pieceWords);
        words.push_back(m.words);
    }
    EXPECT_EQ(pieces, (std::vector<QString>{"can 1", "can 2", "cans 1 and 2"}));
    EXPECT_EQ(words, (std::vector<QString>{"remove can 1", "remove can 2", "remove cans 1 and 2"}));

    struct Answer {
        Cans cans;
        std::vector<int> script;
        const char* words;
    };
    const Answer answers[] = {
        {0x0007, {0}, "the computer removes can 2"},
        {0xFFFF, {2}, "the computer removes cans 8 and 9"},
    };
    for (const Answer& a : answers) {
        game.placeCans(a.cans);
        host.scripted = ScriptedRandom(a.script);
        game.computerMove();
        host.runTimer(game);
        EXPECT_EQ(game.computerMoveInWords(), a.words);
    }
}

// The keys' selection and the pointer's outline the same cans alike, and each wipes what it drew: at every step the
// row differs from the board only inside the keys' mark and the pointer's cans, and after the move nowhere.
TEST_F(Game8Board, TheKeysOutlineAndThePointersLeaveNothingBehind)
{
    game.placeCans(0x00FF);   // places 0..7
    BoardMarks marks{host.layers};
    KeyboardPlay keys{marks};
    const TRect row{0, 180, 641, 241};
    const auto strayPixels = [&] {
        int stray = 0;
        const std::optional<TRect> mark = keys.markedRect();
        for (int y = row.Top; y < row.Bottom; ++y)
            for (int x = row.Left; x < row.Right; ++x) {
                const bool marked = mark && x >= mark->Left && x < mark->Right && y >= mark->Top && y < mark->Bottom;
                const bool pointed = y >= 180 && y < 240 && x < 640 && (game.pendingMask() >> (x / 40) & 1) != 0;
                stray += !marked && !pointed &&
                         screenPixel(x, y) != (host.layers.boardLayer.image().pixel(x, y) & 0xFFFFFFu);
            }
        return stray;
    };
    const auto keyTo = [&](const TRect& where) {
        for (int k = 0; k < 32 && keys.markedRect() != where; ++k) keys.key(game, KeyboardPlay::Key::right);
        ASSERT_EQ(keys.markedRect(), where);
    };

    mouse(mouseMove, 220, 210);   // the pointer on can 6
    const QImage pointed = host.screen.image().copy(200, 180, 40, 60);
    keys.key(game, KeyboardPlay::Key::right);
    EXPECT_EQ(keys.markedRect(), Game8::canRect(0));   // the first key shows the first move
    // The keys' outline of a can is the pointer's, pixel for pixel, with the keys' dark blue line inside it.
    const QImage keyed = host.screen.image().copy(0, 180, 40, 60);
    int navy = 0, other = 0;
    for (int y = 0; y < keyed.height(); ++y)
        for (int x = 0; x < keyed.width(); ++x) {
            if ((keyed.pixel(x, y) & 0xFFFFFFu) == 0x000080u)
                ++navy;
            else
                other += keyed.pixel(x, y) != pointed.pixel(x, y);
        }
    EXPECT_GT(navy, 0);
    EXPECT_EQ(other, 0);
    EXPECT_TRUE(outlined(5));
    EXPECT_EQ(strayPixels(), 0);

    keyTo(Game8::canRect(5));       // onto the pointer's can
    EXPECT_EQ(strayPixels(), 0);
    keyTo(Game8::cansRect(0x0060)); // on, over the pair of it and its neighbour
    EXPECT_EQ(strayPixels(), 0);
    mouse(mouseMove, 260, 210);     // the pointer to the neighbour, then off the row
    EXPECT_EQ(strayPixels(), 0);
    mouse(mouseMove, 260, 100);
    EXPECT_EQ(strayPixels(), 0);
    mouse(mouseMove, 300, 210);     // on can 8, while the keys take cans 6 and 7
    ASSERT_EQ(game.pendingMask(), 0x0080);
    keys.key(game, KeyboardPlay::Key::take);
    EXPECT_EQ(game.cans(), 0x009F);
    EXPECT_EQ(host.events, std::vector<int>{evPlayerMoved});
    EXPECT_FALSE(keys.markedRect());
    EXPECT_EQ(screenOffBoard(row), 0);   // no outline left: neither the keys' nor the pointer's
    EXPECT_EQ(screenOffScene(), 0);
    EXPECT_EQ(game.pendingMask(), 0);
    EXPECT_EQ(host.cursor, Qt::ArrowCursor);   // as after a click: nothing to press until the pointer moves

    // Back on the pointer's can, it is outlined again, and a click takes it.
    host.events.clear();
    mouse(mouseMove, 301, 210);
    EXPECT_TRUE(outlined(7));
    EXPECT_EQ(host.cursor, Qt::PointingHandCursor);
    mouse(mouseDown, 301, 210);
    EXPECT_EQ(game.cans(), 0x001F);
    EXPECT_EQ(screenOffBoard(row), 0);
}

TEST_F(Game8Board, AfterAMoveFromTheKeysThePointerFindsTheBallAgain)
{
    game.placeCans(0x0007);
    mouse(mouseMove, 20, 370);   // on the ball
    ASSERT_EQ(host.cursor, Qt::PointingHandCursor);
    game.makePlayerMove(0);
    EXPECT_EQ(game.cans(), 0x0006);
    mouse(mouseMove, 21, 370);
    EXPECT_EQ(host.cursor, Qt::PointingHandCursor);
    mouse(mouseDown, 21, 370);
    EXPECT_EQ(game.input(), Input::dragging);
}
