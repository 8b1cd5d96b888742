// Game 5's board: the drag range of an X coin, the painted ring, the start, the O coin's run round the
// ring tick by tick, the drag of an X coin, and its moves as data: told in words, hinted as the solver plays.
#include "games/shared/coinboard.h"
#include "games/game4.h"
#include "games/ringsolver.h"
#include "support/boardmoves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

using namespace game4rules;

namespace {

constexpr QRgb keyPixel = 0xFFFFF3;
constexpr QRgb ringPixel = 0xFFFFF0;        // the ring's fill, priority 0
constexpr QRgb innerPixel = 0xFFFFD0;       // the inner circle's fill, priority 0
constexpr QRgb outsidePixel = 0xFFFFD3;     // the background brush
constexpr QRgb penPixel = 0x800000;

double degreesAt(int x, int y)
{
    const double d = std::atan2(double(y - 240), double(x - 320)) * 180 / std::numbers::pi;
    return d < 0 ? d + 360 : d;
}

int areaOf(const TRect& r)
{
    return (r.Right - r.Left) * (r.Bottom - r.Top);
}

// The board rig of the coin games: a fake host, the painted board, the areas of the flushes, mouse and screen probes.
class Game4Board : public CoinBoard<Game4> {
public:
    // A new game whose random draws give this ring (X1 is always 0 at a start).
    void start(int x2, int o1, int o2)
    {
        host.scripted = ScriptedRandom({x2 - 1, o1 - x2 - 1, o2 - o1 - 1});
        game.newGame();
        ASSERT_EQ(game.ring(), (Ring{0, x2, o1, o2}));
        host.events.clear();
        areas.clear();
    }
    // Any ring, drawn on a freshly painted board.
    void place(const Ring& ring)
    {
        game.setRing(ring);
        game.paintGame();
        BoardLayers& layers = host.layers;
        for (int c : {X1, X2, O1, O2}) {
            const TRect r = ringboard::compartmentRect(ring[c]);
            layers.drawBoardSprite(c <= X2 ? layers.sprites.coinXSprite : layers.sprites.coinOSprite, r.Left, r.Top);
        }
        layers.showChanges();
        host.events.clear();
        areas.clear();
    }

    // The coin's picture shows on the screen with its top-left corner at (x, y) (probed on its letter and its rim).
    bool coinShownAt(const TXBitmap& sprite, int x, int y) const
    {
        for (const QPoint p : {QPoint(20, 20), QPoint(20, 7), QPoint(8, 20), QPoint(25, 14)})
            if (screenPixel(x + p.x(), y + p.y()) != (sprite.image().pixel(p) & 0xFFFFFFu))
                return false;
        return true;
    }
    bool xShownAt(int compartment) const
    {
        const TRect r = ringboard::compartmentRect(compartment);
        return coinShownAt(host.layers.sprites.coinXSprite, r.Left, r.Top);
    }
    bool oShownAt(int compartment) const
    {
        const TRect r = ringboard::compartmentRect(compartment);
        return coinShownAt(host.layers.sprites.coinOSprite, r.Left, r.Top);
    }
    // Nothing but the ring's own colours in the compartment's middle.
    bool emptyShownAt(int compartment) const
    {
        const TRect r = ringboard::compartmentRect(compartment);
        for (int y = r.Top + 2; y < r.Bottom - 2; ++y)
            for (int x = r.Left + 3; x < r.Right - 3; ++x)
                if (screenPixel(x, y) != keyPixel && screenPixel(x, y) != ringPixel)
                    return false;
        return true;
    }
    // Press on an X coin at the centre of its compartment and lift it with a one-pixel movement.
    QPoint grab(Coin coin)
    {
        const TRect r = ringboard::compartmentRect(game.ring()[coin]);
        return grabAt(r.Left + 20, r.Top + 20);
    }
};

} // namespace

TEST(Game4Geometry, DragRangeRunsFromNinePastTheCoinBehindToTenShortOfTheCoinAhead)
{
    struct Case {
        Ring ring;
        Coin coin;
        int low, high;
    };
    const Case cases[] = {
        {{0, 5, 10, 15}, X2, 9, 140},
        {{0, 5, 10, 20}, X1, 309, 65},     // across 0 degrees
        {{0, 1, 2, 23}, X1, 354, 5},
        // A neighbour ahead on compartment 0: the bound is 350, so the range ends short of it.
        {{23, 0, 10, 20}, X1, 309, 350},
        {{22, 23, 0, 10}, X2, 339, 350},
    };
    for (const Case& c : cases) {
        const ringboard::AngleRange r = Game4::dragRange(c.ring, c.coin);
        EXPECT_EQ(r.low, c.low);
        EXPECT_EQ(r.high, c.high);
    }
}

TEST_F(Game4Board, MenuPictureIsTheRingWithItsTwoCirclesAndTwentyFourDividers)
{
    const QImage& screen = host.screen.image();
    // Red pixels per divider, found by the angle they lie nearest to (7.5 + 15k degrees).
    std::array<int, 24> dividerPixels{};
    int wrong = 0;
    for (int y = 0; y < BoardLayers::height; ++y) {
        for (int x = 0; x < BoardLayers::width; ++x) {
            const QRgb p = screen.pixel(x, y) & 0xFFFFFFu;
            const double r = std::hypot(x - 320.0, y - 240.0);
            const double a = degreesAt(x, y);
            const int k = int(std::floor(a / 15)) % 24;
            const double offDivider = std::abs(a - (15 * k + 7.5));
            // Clear of the circles (pen 2 wide on radius 235 and 175) and of the dividers, one colour is right;
            // next to them the pen or what lies beside it.
            if (r < 173)
                wrong += p != innerPixel;
            else if (r > 237)
                wrong += p != outsidePixel;
            else if (r > 177 && r < 232.5 && offDivider * r * std::numbers::pi / 180 > 2.5)
                wrong += p != ringPixel;
            else if (r > 177 && r < 232.5) {
                dividerPixels[std::size_t(k)] += p == penPixel;
                wrong += p != penPixel && p != ringPixel;
            } else
                wrong += p != penPixel && p != ringPixel && p != innerPixel && p != outsidePixel;
        }
    }
    EXPECT_EQ(wrong, 0);
    for (int k = 0; k < 24; ++k) EXPECT_GE(dividerPixels[std::size_t(k)], 90) << "divider " << k;
    // The circles: radius 235 and 175 around (320, 240), in the pen's red.
    for (const QPoint p : {QPoint(320, 5), QPoint(555, 240), QPoint(85, 240), QPoint(320, 475), QPoint(320, 65),
                           QPoint(495, 240), QPoint(145, 240), QPoint(320, 415)})
        EXPECT_EQ(screen.pixel(p) & 0xFFFFFFu, penPixel) << p.x() << "," << p.y();
    // Each divider runs from the outer circle to the inner one.
    EXPECT_EQ(screenPixel(351, 473), penPixel);
    EXPECT_EQ(screenPixel(343, 414), penPixel);
    EXPECT_EQ(screenOffBoard(), 0);
}

TEST_F(Game4Board, NewGameDrawsFourCoinsFromTheirRandomRanges)
{
    struct Case {
        std::vector<int> draws;
        Ring ring;
        std::vector<int> ranges;
    };
    const Case cases[] = {
        {{4, 4, 4}, {0, 5, 10, 15}, {14, 15, 12}},
        {{0, 0, 0}, {0, 1, 2, 3}, {14, 19, 20}},
        {{13, 5, 1}, {0, 14, 20, 22}, {14, 6, 2}},   // the highest compartments each coin can start on
    };
    Ring previous{};
    for (const Case& c : cases) {
        host.scripted = ScriptedRandom(c.draws);
        game.newGame();
        EXPECT_EQ(game.ring(), c.ring);
        EXPECT_EQ(host.scripted.ranges, c.ranges);
        for (int coin : {X1, X2}) EXPECT_TRUE(xShownAt(c.ring[coin]));
        for (int coin : {O1, O2}) EXPECT_TRUE(oShownAt(c.ring[coin]));
        // The previous game's coins are gone.
        for (int old : previous) {
            if (std::find(c.ring.begin(), c.ring.end(), old) == c.ring.end()) {
                EXPECT_TRUE(emptyShownAt(old)) << old;
            }
        }
        EXPECT_EQ(screenOffBoard(), 0);
        EXPECT_FALSE(host.layers.boardPending() || host.layers.screenPending());
        EXPECT_FALSE(game.isFinal());
        previous = c.ring;
    }
}

TEST_F(Game4Board, FinalWhenEitherSideIsShutIn)
{
    struct Case {
        Ring ring;
        bool final;
    };
    const Case cases[] = {
        {{0, 1, 2, 23}, true},     // O2, X1, X2, O1 in a row: the player cannot move
        {{0, 21, 22, 23}, true},   // X2, O1, O2, X1: the computer cannot move
        {{5, 6, 7, 4}, true},  {{1, 2, 3, 0}, true},
        {{0, 1, 2, 22}, false},    // the player is shut in only on one side
        {{0, 20, 22, 23}, false},
        {{0, 1, 3, 4}, false},
    };
    for (const Case& c : cases) {
        game.setRing(c.ring);
        EXPECT_EQ(game.isFinal(), c.final) << c.ring[0] << " " << c.ring[1] << " " << c.ring[2] << " " << c.ring[3];
    }
}

TEST_F(Game4Board, ComputerRunsOneDegreePerTickAndLandsExactlyOnItsCompartment)
{
    struct Case {
        Ring ring;
        std::vector<int> draws;
        Coin coin;
        int to, direction, ticks;
        std::vector<int> ranges;
    };
    const Case cases[] = {
        {{0, 5, 10, 15}, {}, O2, 19, +1, 60, {}},       // d1 4 < d2 8: O2 clockwise
        {{0, 3, 12, 20}, {}, O1, 7, -1, 75, {}},        // d1 8 > d2 3: O1 counter-clockwise
        {{5, 8, 10, 22}, {}, O2, 3, +1, 75, {}},        // clockwise across 0 degrees
        {{10, 18, 2, 5}, {}, O1, 23, -1, 45, {}},       // counter-clockwise across 0 degrees
        {{0, 2, 6, 20}, {1, 14}, O2, 18, -1, 30, {2, 16}},   // even runs: past X1, back behind O2
        {{0, 2, 6, 20}, {0, 0}, O1, 7, +1, 15, {2, 16}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ring " << c.ring[0] << " " << c.ring[1] << " " << c.ring[2] << " "
                                        << c.ring[3]);
        place(c.ring);
        host.scripted = ScriptedRandom(c.draws);
        game.computerMove();
        EXPECT_EQ(host.scripted.ranges, c.ranges);
        ASSERT_EQ(game.move().coin, c.coin);
        ASSERT_EQ(game.move().to, c.to);
        ASSERT_EQ(game.move().direction, c.direction);
        ASSERT_TRUE(host.timerOn);
        EXPECT_TRUE(oShownAt(c.ring[c.coin]));   // still on the screen until the first tick
        int angle = 15 * c.ring[c.coin];
        TRect last = ringboard::compartmentRect(c.ring[c.coin]);
        int tick = 0;
        while (host.timerOn && tick < 400) {
            ++tick;
            areas.clear();
            game.timerTick();
            if (!host.timerOn)
                break;
            angle = (angle + c.direction + 360) % 360;
            ASSERT_TRUE(host.events.empty()) << tick;
            ASSERT_EQ(game.currentAngle(), angle);
            const TRect now = ringboard::movingRect(angle);
            ASSERT_TRUE(coinShownAt(host.layers.sprites.coinOSprite, now.Left, now.Top)) << tick;
            // Only the last frame and the new one are copied.
            ASSERT_EQ(areas, std::vector<int>{areaOf(RectUnion(last, now))}) << tick;
            ASSERT_LE(areas[0], 44 * 44) << tick;
            last = now;
        }
        EXPECT_EQ(tick, c.ticks);
        EXPECT_EQ(host.events, std::vector<int>{evComputerMoved});
        Ring after = c.ring;
        after[c.coin] = c.to;
        EXPECT_EQ(game.ring(), after);
        EXPECT_TRUE(oShownAt(c.to));
        EXPECT_TRUE(emptyShownAt(c.ring[c.coin]));
        EXPECT_EQ(screenOffBoard(), 0);
        host.events.clear();
        game.timerTick();   // a stray tick after the end changes nothing
        EXPECT_TRUE(host.events.empty());
    }
}

TEST_F(Game4Board, ComputerReportsOnlyWhenItsMoveIsComplete)
{
    start(5, 10, 15);
    bool settled = false;
    host.onEvent = [&](ControllerEvent e) {
        settled = e == evComputerMoved && !host.timerOn && game.ring() == Ring{0, 5, 10, 19} && !game.animating();
    };
    game.computerMove();
    EXPECT_EQ(host.runTimer(game), 60);
    EXPECT_TRUE(settled);
}

TEST_F(Game4Board, AShutInComputerAskedToMoveLeavesItsCoinsAndReports)
{
    place({0, 21, 22, 23});
    game.computerMove();
    EXPECT_EQ(host.runTimer(game), 1);
    EXPECT_EQ(host.events, std::vector<int>{evComputerMoved});
    EXPECT_EQ(game.ring(), (Ring{0, 21, 22, 23}));
    EXPECT_TRUE(oShownAt(22));
    EXPECT_EQ(screenOffBoard(), 0);
}

TEST_F(Game4Board, HandCursorOnlyOverTheInnerZoneOfAnXCoin)
{
    start(5, 10, 15);
    mouse(mouseMove, 320, 240);
    EXPECT_EQ(host.cursorChanges, 0);
    mouse(mouseMove, 525, 240);   // X1
    EXPECT_EQ(host.cursor, Qt::PointingHandCursor);
    mouse(mouseMove, 524, 261);   // 5.88 degrees: still X1
    mouse(mouseMove, 524, 262);   // the divider zone
    EXPECT_EQ(host.cursor, Qt::ArrowCursor);
    const TRect o1 = ringboard::compartmentRect(10);
    mouse(mouseMove, o1.Left + 20, o1.Top + 20);   // an O coin cannot be taken
    EXPECT_EQ(host.cursor, Qt::ArrowCursor);
    const TRect x2 = ringboard::compartmentRect(5);
    mouse(mouseMove, x2.Left + 20, x2.Top + 20);
    EXPECT_EQ(host.cursor, Qt::PointingHandCursor);
    EXPECT_EQ(host.cursorChanges, 3);
    mouse(mouseMove, 320, 240);
    mouse(mouseDown, 320, 240);   // not over a coin: nothing happens
    mouse(mouseUp, 320, 240);
    EXPECT_TRUE(host.events.empty());
    EXPECT_EQ(game.drag().stage(), DragCycle::Stage::idle);
}

TEST_F(Game4Board, AClickOnACoinWithoutMovingIsAWrongMove)
{
    start(5, 10, 15);
    mouse(mouseMove, 525, 240);
    mouse(mouseDown, 525, 240);
    mouse(mouseUp, 525, 240);
    EXPECT_EQ(host.events, std::vector<int>{evWrongMove});
    EXPECT_EQ(game.ring(), (Ring{0, 5, 10, 15}));
    EXPECT_TRUE(xShownAt(0));
    EXPECT_EQ(host.cursor, Qt::ArrowCursor);
    EXPECT_EQ(screenOffBoard(), 0);
}

TEST_F(Game4Board, DraggingLeavesALiftMarkAndDropsTheCoinUnderItsCentre)
{
    start(5, 10, 15);
    bool settled = false;
    host.onEvent = [&](ControllerEvent) {
        settled = game.drag().stage() == DragCycle::Stage::idle && game.ring() == Ring{0, 8, 10, 15};
    };
    // Taken 6 pixels right of its centre, the coin keeps that offset from the pointer.
    const TRect at5 = ringboard::compartmentRect(5);
    grabAt(at5.Left + 26, at5.Top + 20);
    EXPECT_EQ(game.drag().stage(), DragCycle::Stage::dragging);
    EXPECT_TRUE(game.drag().trackHit());
    const TRect at8 = ringboard::compartmentRect(8);
    mouse(mouseMove, at8.Left + 26, at8.Top + 23);
    EXPECT_TRUE(coinShownAt(host.layers.sprites.coinXSprite, at8.Left, at8.Top + 3));
    // The lift mark marks the compartment the coin came from.
    const TXBitmap& mark = host.layers.sprites.liftMarkSprite;
    const TRect from = ringboard::compartmentRect(5);
    int markPixels = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            if ((mark.image().pixel(x, y) & 0xFFFFFFu) != keyPixel) {
                ++markPixels;
                EXPECT_EQ(screenPixel(from.Left + x, from.Top + y), mark.image().pixel(x, y) & 0xFFFFFFu);
            }
    EXPECT_GT(markPixels, 100);
    mouse(mouseUp, at8.Left + 26, at8.Top + 23);
    EXPECT_EQ(host.events, std::vector<int>{evPlayerMoved});
    EXPECT_TRUE(settled);
    EXPECT_TRUE(xShownAt(8));
    EXPECT_TRUE(emptyShownAt(5));
    EXPECT_EQ(screenOffBoard(), 0);   // lift mark gone, no dragged frame left
    EXPECT_EQ(host.cursor, Qt::ArrowCursor);
}

TEST_F(Game4Board, DropsOnTheRing)
{
    // X1 0, X2 5, O1 10, O2 15: X2 may go to 1..4 and 6..9, X1 to 16..23 and 1..4.
    struct Case {
        Coin coin;
        int cx, cy;    // the coin's centre at the release, grabbed at its centre
        int to;        // -1: a wrong move
    };
    const auto centre = [](int i) {
        const TRect r = ringboard::compartmentRect(i);
        return QPoint(r.Left + 20, r.Top + 20);
    };
    const Case cases[] = {
        {X2, centre(9).x(), centre(9).y(), 9},
        {X2, centre(1).x(), centre(1).y(), 1},
        {X1, centre(16).x(), centre(16).y(), 16},
        {X1, centre(4).x(), centre(4).y(), 4},
        {X1, centre(23).x(), centre(23).y(), 23},   // counter-clockwise across 0 degrees
        {X2, centre(5).x(), centre(5).y(), -1},     // its own compartment
        {X2, 320 + 166, 240 + 121, -1},             // the divider zone between 2 and 3, inside the range
        {X2, 320 + 166, 240 + 120, 2},
        {X2, 320 + 159, 240 + 129, 3},
        {X2, 320 + 224, 240 + 90, -1},              // off the band: rounded distance 241
        {X2, 320 + 167, 240 + 102, 2},              // 195.7 from the centre, still on the band
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "coin " << c.coin << " to " << c.cx << "," << c.cy);
        start(5, 10, 15);
        grab(c.coin);
        mouse(mouseMove, c.cx, c.cy);
        mouse(mouseUp, c.cx, c.cy);
        Ring expected{0, 5, 10, 15};
        if (c.to >= 0)
            expected[c.coin] = c.to;
        EXPECT_EQ(game.ring(), expected);
        EXPECT_EQ(host.events, std::vector<int>{c.to >= 0 ? evPlayerMoved : evWrongMove});
        EXPECT_TRUE(xShownAt(expected[c.coin]));
        EXPECT_EQ(screenOffBoard(), 0);
    }
}

TEST_F(Game4Board, OutsideItsAngleRangeTheCoinStaysAtItsLastPlaceAndCannotBeDropped)
{
    // X2 between X1 at 0 and O1 at 10: its centre may take 10..139 degrees, rounded.
    struct Case {
        int lastOnDx, lastOnDy, offDx, offDy;
    };
    const Case cases[] = {
        {203, 34, 204, 34},       // 9.508 on, 9.462 off (towards X1)
        {-158, 135, -157, 134},   // 139.488 on, 139.519 off (towards O1)
        {-158, 135, -178, 103},   // on O1's compartment
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offDx << "," << c.offDy);
        start(5, 10, 15);
        grab(X2);
        mouse(mouseMove, 320 + c.lastOnDx, 240 + c.lastOnDy);
        EXPECT_TRUE(game.drag().trackHit());
        EXPECT_TRUE(coinShownAt(host.layers.sprites.coinXSprite, 300 + c.lastOnDx, 220 + c.lastOnDy));
        mouse(mouseMove, 320 + c.offDx, 240 + c.offDy);
        EXPECT_FALSE(game.drag().trackHit());
        EXPECT_TRUE(coinShownAt(host.layers.sprites.coinXSprite, 300 + c.lastOnDx, 220 + c.lastOnDy));
        mouse(mouseUp, 320 + c.offDx, 240 + c.offDy);
        EXPECT_EQ(host.events, std::vector<int>{evWrongMove});
        EXPECT_EQ(game.ring(), (Ring{0, 5, 10, 15}));
        EXPECT_TRUE(xShownAt(5));
        EXPECT_EQ(screenOffBoard(), 0);
    }
}

TEST_F(Game4Board, ACoinNeverLandsOnItsNeighbour)
{
    // X1 on 23 with X2 ahead on 0: the range stops at 350 degrees, short of X2's compartment.
    place({23, 0, 10, 20});
    grab(X1);
    mouse(mouseMove, 320 + 205, 240 - 5);   // 358.6 degrees: X2's compartment
    EXPECT_FALSE(game.drag().trackHit());
    mouse(mouseUp, 320 + 205, 240 - 5);
    EXPECT_EQ(host.events, std::vector<int>{evWrongMove});
    EXPECT_EQ(game.ring(), (Ring{23, 0, 10, 20}));

    // A release away from the last movement is judged where it happens: on a neighbour it is refused.
    host.events.clear();
    grab(X1);
    const TRect own = ringboard::compartmentRect(22);
    mouse(mouseMove, own.Left + 20, own.Top + 20);
    EXPECT_TRUE(game.drag().trackHit());
    const TRect x2 = ringboard::compartmentRect(0);
    mouse(mouseUp, x2.Left + 20, x2.Top + 20);
    EXPECT_EQ(host.events, std::vector<int>{evWrongMove});
    EXPECT_EQ(game.ring(), (Ring{23, 0, 10, 20}));
    EXPECT_TRUE(xShownAt(23));
    EXPECT_TRUE(xShownAt(0));
    EXPECT_EQ(screenOffBoard(), 0);
}

TEST_F(Game4Board, EachDragStepCopiesOnlyTheOldAndNewPlace)
{
    start(5, 10, 15);
    const QPoint p = grab(X2);
    mouse(mouseMove, p.x() - 10, p.y() + 10);
    areas.clear();
    mouse(mouseMove, p.x() - 13, p.y() + 11);
    EXPECT_EQ(areas, std::vector<int>{43 * 41});
}

TEST_F(Game4Board, NewGameEndsAnUnfinishedDrag)
{
    start(5, 10, 15);
    const QPoint p = grab(X2);
    mouse(mouseMove, p.x() - 10, p.y() + 10);
    start(7, 12, 20);
    EXPECT_EQ(game.drag().stage(), DragCycle::Stage::idle);
    EXPECT_FALSE(game.drag().trackHit());
    EXPECT_TRUE(emptyShownAt(5));
    EXPECT_EQ(screenOffBoard(), 0);
    mouse(mouseUp, p.x(), p.y());   // a late release is ignored
    EXPECT_TRUE(host.events.empty());
}

TEST_F(Game4Board, NewGameEndsAnUnfinishedRun)
{
    start(5, 10, 15);
    game.computerMove();
    for (int i = 0; i < 20; ++i) game.timerTick();
    start(7, 12, 20);
    EXPECT_FALSE(host.timerOn);
    EXPECT_FALSE(game.animating());
    game.timerTick();   // a tick already on its way changes nothing
    EXPECT_TRUE(host.events.empty());
    EXPECT_EQ(game.ring(), (Ring{0, 7, 12, 20}));
    EXPECT_TRUE(emptyShownAt(15));
    EXPECT_EQ(screenOffBoard(), 0);
}

namespace {

// The compartment whose square a listed move's rectangle is, or -1.
int compartmentOf(const TRect& r)
{
    for (int i = 0; i < compartments; ++i)
        if (ringboard::compartmentRect(i) == r)
            return i;
    return -1;
}

} // namespace

// Every ring: the listed moves are the slides of the X coins over empty compartments, each once, found here by
// walking from each X coin both ways until a coin stands in the way; each leaves a good ring exactly where the rules
// call the ring after it good.
TEST_F(Game4Board, TheListedMovesAreTheLegalMovesOfEveryRing)
{
    int rings = 0;
    for (int x1 = 0; x1 < compartments; ++x1)
        for (int a = 1; a < compartments; ++a)
            for (int b = a + 1; b < compartments; ++b)
                for (int c = b + 1; c < compartments; ++c) {
                    const Ring ring{x1, (x1 + a) % compartments, (x1 + b) % compartments, (x1 + c) % compartments};
                    ++rings;
                    game.setRing(ring);
                    const auto occupied = [&](int i) { return std::find(ring.begin(), ring.end(), i) != ring.end(); };
                    std::set<std::pair<int, int>> slides;
                    for (const Coin coin : {X1, X2})
                        for (const int step : {+1, -1})
                            for (int i = (ring[coin] + step + compartments) % compartments; !occupied(i);
                                 i = (i + step + compartments) % compartments)
                                slides.insert({ring[coin], i});
                    std::set<std::pair<int, int>> listed;
                    const std::vector<BoardMove> moves = game.playerMoves();
                    for (const BoardMove& m : moves) {
                        ASSERT_TRUE(m.target);
                        const int from = compartmentOf(m.piece);
                        const int to = compartmentOf(*m.target);
                        Ring after = ring;
                        for (int& coin : after)
                            if (coin == from) coin = to;
                        ASSERT_EQ(m.leavesGood, isGood(after));
                        listed.insert({from, to});
                    }
                    ASSERT_EQ(moves.size(), listed.size()) << "a move listed twice";
                    ASSERT_EQ(listed, slides);
                }
    EXPECT_EQ(rings, 24 * (23 * 22 * 21 / 6));
}

// The keyboard takes the other coin up over a target, then the coin over another, and puts it down: the board, the
// ring and the report are those of a click on the other coin (which puts it back) and the move dragged with the mouse.
TEST_F(Game4Board, AMoveThroughTheSeamEndsAsTheSameDragDoes)
{
    struct Case {
        Coin coin;
        int to;
    };
    // X1 0, X2 5, O1 10, O2 15.
    for (const Case& c : {Case{X2, 8}, Case{X2, 1}, Case{X1, 22}, Case{X1, 4}}) {
        SCOPED_TRACE(testing::Message() << "coin " << c.coin << " to " << c.to);
        struct : Game4Board {
            void TestBody() override {}
        } dragged;   // a second board, on which the same move is dragged
        dragged.SetUp();
        dragged.place({0, 5, 10, 15});
        const TRect otherCoin = ringboard::compartmentRect(dragged.game.ring()[c.coin == X1 ? X2 : X1]);
        dragged.mouse(mouseMove, otherCoin.Left + 20, otherCoin.Top + 20);
        dragged.mouse(mouseDown, otherCoin.Left + 20, otherCoin.Top + 20);
        dragged.mouse(mouseUp, otherCoin.Left + 20, otherCoin.Top + 20);
        dragged.host.events.clear();
        dragged.grab(c.coin);
        const TRect target = ringboard::compartmentRect(c.to);
        dragged.mouse(mouseMove, target.Left + 20, target.Top + 20);
        dragged.mouse(mouseUp, target.Left + 20, target.Top + 20);
        ASSERT_EQ(dragged.host.events, std::vector<int>{evPlayerMoved});

        place({0, 5, 10, 15});
        const std::vector<BoardMove> moves = game.playerMoves();
        const auto is = [&](int from, int to) {
            return [=](const BoardMove& m) { return compartmentOf(m.piece) == from && compartmentOf(*m.target) == to; };
        };
        const auto move = std::find_if(moves.begin(), moves.end(), is(game.ring()[c.coin], c.to));
        ASSERT_NE(move, moves.end());
        const auto other = std::find_if(moves.begin(), moves.end(), is(game.ring()[c.coin == X1 ? X2 : X1], 3));
        ASSERT_NE(other, moves.end());
        game.liftPiece(int(other - moves.begin()));
        game.liftPiece(int(move - moves.begin()));
        game.makePlayerMove(int(move - moves.begin()));
        EXPECT_EQ(game.ring(), dragged.game.ring());
        EXPECT_EQ(host.events, dragged.host.events);
        EXPECT_TRUE(sameImage(host.screen.image(), dragged.host.screen.image()));
        EXPECT_EQ(game.drag().stage(), DragCycle::Stage::idle);
        // Told alike, in the words the move was listed with.
        EXPECT_EQ(dragged.game.playerMoveInWords(), move->words);
        EXPECT_EQ(game.playerMoveInWords(), move->words);
    }
}

TEST(Game4Moves, ThePlayersMoveIsToldInTheWordsItWasListedWith)
{
    for (const Ring ring : {Ring{0, 5, 10, 15}, Ring{20, 3, 12, 15}})
        expectEveryMoveToldAsListed<Game4>([&](Game4& g) { g.setRing(ring); });
}

// A spread of the rings still in play (1 in 37): the hint agrees with the retrograde solver, the moves' verdicts found
// by making each of them.
TEST_F(Game4Board, HintsAgreeWithTheSolver)
{
    const ringsolver::RingGame solved;
    const std::vector<Outcome> outcome = solved.solve();
    const auto outcomeOf = [&](const Ring& ring, bool xToMove) {
        return outcome[std::size_t(ringsolver::RingGame::node(solved.index(ring), xToMove))];
    };
    for (int i = 0; i < solved.ringCount(); i += 37) {
        if (solved.over(i))
            continue;   // no hint is asked once the game is over
        const Ring ring = solved.ring(i);
        SCOPED_TRACE(testing::Message() << ring[X1] << " " << ring[X2] << " " << ring[O1] << " " << ring[O2]);
        const std::vector<bool> good = solverVerdicts(
            game, [&] { game.setRing(ring); }, [&] { return outcomeOf(game.ring(), false) == Outcome::Loss; });
        expectHintsAgree(game.playerMoves(), outcomeOf(ring, true) == Outcome::Win, good);
    }
}

// Taken up, a coin stands over its target with the lift mark on its compartment; taking the other coin up puts the
// first back; putting back leaves the board as a put-back with the mouse does, pixel for pixel (a coin put back stands
// on its compartment wiped in the light ring colour, as after a click on it), and nothing is reported.
TEST_F(Game4Board, TakenUpACoinStandsOverItsTargetAndPutBackLeavesNoTrace)
{
    start(5, 10, 15);
    for (const Coin coin : {X1, X2}) {
        const TRect r = ringboard::compartmentRect(game.ring()[coin]);
        mouse(mouseMove, r.Left + 20, r.Top + 20);
        mouse(mouseDown, r.Left + 20, r.Top + 20);
        mouse(mouseUp, r.Left + 20, r.Top + 20);
    }
    host.events.clear();
    const QImage before = host.screen.image();
    const std::vector<BoardMove> moves = game.playerMoves();
    const auto index = [&](int from, int to) {
        for (std::size_t i = 0; i < moves.size(); ++i)
            if (compartmentOf(moves[i].piece) == from && compartmentOf(*moves[i].target) == to)
                return int(i);
        return -1;
    };
    const TXBitmap& mark = host.layers.sprites.liftMarkSprite;
    game.liftPiece(index(5, 8));
    EXPECT_TRUE(xShownAt(8));
    const TRect at5 = ringboard::compartmentRect(5);
    EXPECT_TRUE(spriteShownAt(mark, at5.Left, at5.Top));
    game.liftPiece(index(0, 23));
    EXPECT_TRUE(xShownAt(23));
    EXPECT_TRUE(xShownAt(5));   // back on its compartment
    EXPECT_TRUE(emptyShownAt(8));
    const TRect at0 = ringboard::compartmentRect(0);
    EXPECT_TRUE(spriteShownAt(mark, at0.Left, at0.Top));
    game.putBackPiece();
    EXPECT_TRUE(sameImage(host.screen.image(), before));
    EXPECT_EQ(screenOffBoard(), 0);
    EXPECT_TRUE(host.events.empty());
    EXPECT_EQ(game.ring(), (Ring{0, 5, 10, 15}));
}

TEST_F(Game4Board, PositionMovesAndTheComputersMoveInWords)
{
    start(5, 10, 15);
    EXPECT_EQ(game.positionInWords(), "compartments counted clockwise from the right: X coins on 1 and 6, O coins on 11 "
                                      "and 16");
    const std::vector<BoardMove> moves = game.playerMoves();
    ASSERT_EQ(moves.size(), 12u + 8u);
    // X1's targets first, clockwise from just past O2; then X2's, from just past X1.
    EXPECT_EQ(moves[0].pieceWords, "the X coin on compartment 1");
    EXPECT_EQ(moves[0].words, "move the X coin from compartment 1 to 17");
    EXPECT_EQ(moves[12].pieceWords, "the X coin on compartment 6");
    EXPECT_EQ(moves[12].words, "move the X coin from compartment 6 to 2");
    EXPECT_EQ(moves[16].words, "move the X coin from compartment 6 to 7");
    // The two moves that even the runs: X1 back to 20 (both 4 long), X2 back to 1 (both 8 long).
    std::vector<int> good;
    for (std::size_t i = 0; i < moves.size(); ++i)
        if (moves[i].leavesGood) good.push_back(int(i));
    EXPECT_EQ(good, (std::vector<int>{4, 12}));
    game.computerMove();
    host.runTimer(game);
    EXPECT_EQ(game.computerMoveInWords(), "the computer moves the O coin from compartment 16 to 20");

    place({20, 3, 12, 15});
    EXPECT_EQ(game.positionInWords(), "compartments counted clockwise from the right: X coins on 4 and 21, O coins on 13 "
                                      "and 16");
}
