// Games 4, 6, 7 and 8 played from the keyboard alone through the real program, until each game ends: the position
// read from the screen, the move chosen by the rules, the selection steered there by its outline, the computer
// answering. Games 4 and 8 are won by choosing the good move every time.
#include "coins.h"
#include "e2e.h"
#include "keys.h"

#include "games/game3rules.h"
#include "games/game5rules.h"
#include "games/game6rules.h"
#include "games/game7rules.h"

#include <functional>
#include <optional>

namespace {

using namespace e2e;

// How a game ended, as the message line tells it.
enum class Result { won, lost };

// Waits for the computer's answer to `played` (a position read by `shown`) or for the end of the game.
template <typename Position>
::testing::AssertionResult awaitTurn(Session& s, const std::function<std::optional<Position>()>& shown,
                                     const Position& played, std::optional<Result>& result)
{
    return s.waitFor("the computer's answer", [&] {
        if (s.showsMessage("you have won this game !", green))
            result = Result::won;
        else if (s.showsMessage("computer wins", magenta))
            result = Result::lost;
        else if (!s.showsMessage("please move ... ", blue))
            return false;
        const std::optional<Position> now = shown();
        return result || (now && !(*now == played));
    });
}

// Starts game `gameIndex` with the mouse (choosing it and pressing "start" are not play); where `mustWin` asks for a
// start the player can win, a start the rules call good (lost for the player to move) is left with "menu" and the
// game started again, before any key is pressed.
template <typename Position>
::testing::AssertionResult start(Session& s, int gameIndex, const std::function<std::optional<Position>()>& shown,
                                 const std::function<bool(const Position&)>& isGood, bool mustWin, Position& position)
{
    for (int tries = 0; tries < 20; ++tries) {
        if (auto started = s.startGame(gameIndex); !started)
            return started;
        std::optional<Position> now;
        if (auto read = s.waitFor("the start position", [&] { return (now = shown()).has_value(); }); !read)
            return read;
        position = *now;
        if (!mustWin || !isGood(position))
            return ::testing::AssertionSuccess();
        s.click(stopBtn);
        if (auto menu = s.waitForMessage("Welcome at Nim-games 1..9, select game, name...", blue); !menu)
            return menu;
    }
    return ::testing::AssertionFailure() << "no start to win from";
}

// Plays a game from the keyboard alone until it ends: each turn the move `choose` picks among the rules' moves, made
// with keys (`cellsOf` tells the board squares of a move's piece and target), the computer's answer awaited, and
// no selection left on the board. Answers how the game ended.
template <typename Position, typename Move>
struct KeyGame {
    std::function<std::optional<Position>()> shown;
    std::vector<QRect> cells;
    std::function<std::pair<int, int>(const Position&, const Move&)> cellsOf;
    std::function<std::vector<Move>(const Position&)> legalMoves;
    std::function<Position(const Position&, const Move&)> apply;
    std::function<bool(const Position&)> isGood;
};

// A good move when there is one, else any; of those one that brings a coin leftwards where there is one, so that
// the game cannot go on for ever.
template <typename Position, typename Move>
Move chooseMove(const KeyGame<Position, Move>& g, const Position& p)
{
    const std::vector<Move> moves = g.legalMoves(p);
    std::optional<Move> best;
    int bestRank = -1;
    for (const Move& m : moves) {
        const int rank = 2 * g.isGood(g.apply(p, m)) + (m.to < m.from);
        if (rank > bestRank) {
            best = m;
            bestRank = rank;
        }
    }
    return *best;
}

template <typename Position, typename Move>
::testing::AssertionResult playByKeys(Session& s, const KeyGame<Position, Move>& g, Position position, Result& ended)
{
    for (int turn = 0; turn < 60; ++turn) {
        if (g.legalMoves(position).empty())
            return ::testing::AssertionFailure() << "no move left, yet the game goes on";
        const Move move = chooseMove(g, position);
        const auto [piece, target] = g.cellsOf(position, move);
        if (auto made = keyMove(s, g.cells, piece, target); !made)
            return made << " (turn " << turn << ") " << s.saveScreen("keys-move");
        const Position played = g.apply(position, move);
        std::optional<Result> result;
        if (auto answered = awaitTurn<Position>(s, g.shown, played, result); !answered)
            return answered << " " << s.saveScreen("keys-answer");
        if (const int left = outlinePixels(s.grab(box1)); left != 0)
            return ::testing::AssertionFailure() << left << " pixels of a selection left on the board";
        if (result) {
            ended = *result;
            return ::testing::AssertionSuccess();
        }
        position = *g.shown();
    }
    return ::testing::AssertionFailure() << "the game did not end";
}

// Games 4 and 6: the rows from `top`, a move's piece and target the squares of its row.
template <std::size_t N>
KeyGame<rowcoins::Rows<N>, rowcoins::Move> rowGame(Session& s, int top, bool (*isGood)(const rowcoins::Rows<N>&))
{
    KeyGame<rowcoins::Rows<N>, rowcoins::Move> g;
    g.shown = [&s, top] { return rowsShown<N>(s, top); };
    for (int r = 0; r < int(N); ++r)
        for (int c = 0; c < 16; ++c) g.cells.push_back(QRect(40 * c, top + 40 * r, 40, 40));
    g.cellsOf = [](const rowcoins::Rows<N>&, const rowcoins::Move& m) {
        return std::pair{16 * (m.row - 1) + m.from, 16 * (m.row - 1) + m.to};
    };
    g.legalMoves = [](const rowcoins::Rows<N>& rows) { return rowcoins::legalMoves(rows, rowcoins::Coin::X); };
    g.apply = [](const rowcoins::Rows<N>& rows, const rowcoins::Move& m) { return rowcoins::apply(rows, m); };
    g.isGood = isGood;
    return g;
}

template <std::size_t N>
Result playRows(int gameIndex, int top, bool (*isGood)(const rowcoins::Rows<N>&), bool mustWin)
{
    Session s;
    const auto g = rowGame<N>(s, top, isGood);
    rowcoins::Rows<N> position{};
    EXPECT_TRUE(start<rowcoins::Rows<N>>(s, gameIndex, g.shown, g.isGood, mustWin, position));
    Result ended = Result::lost;
    EXPECT_TRUE(playByKeys(s, g, position, ended));
    return ended;
}

// Games 7 and 8: one row, a move's piece and target its squares.
template <typename Position>
KeyGame<Position, coinslide::Move> slideGame(std::function<std::optional<Position>()> shown,
                                             std::vector<coinslide::Move> (*legalMoves)(const Position&),
                                             Position (*apply)(const Position&, const coinslide::Move&),
                                             bool (*isGood)(const Position&))
{
    KeyGame<Position, coinslide::Move> g{std::move(shown), {}, {}, legalMoves, apply, isGood};
    for (int n = 0; n < 16; ++n) g.cells.push_back(QRect(40 * n, 220, 40, 40));
    g.cellsOf = [](const Position&, const coinslide::Move& m) { return std::pair{m.from, m.to}; };
    return g;
}

template <typename Position>
Result playSlides(Session& s, int gameIndex, const KeyGame<Position, coinslide::Move>& g, bool mustWin)
{
    Position position{};
    EXPECT_TRUE(start<Position>(s, gameIndex, g.shown, g.isGood, mustWin, position));
    Result ended = Result::lost;
    EXPECT_TRUE(playByKeys(s, g, position, ended));
    return ended;
}

// Game 7's coins as the rules keep them, once no coin is on its way.
std::optional<game6rules::Squares> coinsShown(Session& s)
{
    const std::vector<int> coins = squaresOf(rowShown(s), Coin::plain);
    if (coins.size() < 2 || coins.size() > 5)
        return std::nullopt;
    return game6rules::fromCoins(coins);
}

// Game 8's coins and the golden one's slot (0 once it has fallen out).
std::optional<game7rules::Position> goldenRowShown(Session& s)
{
    const std::array<Coin, 16> row = rowShown(s);
    game7rules::Position p;
    for (int n = 1; n < 16; ++n) {
        if (row[n] == Coin::none) continue;
        if (p.count == game7rules::maxCoins) return std::nullopt;
        p.square[p.count++] = n;
        if (row[n] == Coin::golden) p.golden = p.count;
    }
    if (row[0] != Coin::none || p.count == 0) return std::nullopt;   // a coin on its way into the pit
    return p;
}

} // namespace

TEST(CoinKeysE2E, GameFourIsWonWithKeysAlone)
{
    EXPECT_EQ(playRows<2>(3, 200, game3rules::isGood, true), Result::won);
}

TEST(CoinKeysE2E, GameSixIsPlayedWithKeysAloneToItsEnd)
{
    playRows<3>(5, 180, game5rules::isGood, false);
}

TEST(CoinKeysE2E, GameSevenIsPlayedWithKeysAloneToItsEnd)
{
    Session s;
    const auto legalMoves = [](const game6rules::Squares& p) { return game6rules::legalMoves(p); };
    const auto g = slideGame<game6rules::Squares>([&s] { return coinsShown(s); }, legalMoves, game6rules::apply,
                                                  game6rules::isGood);
    playSlides(s, 6, g, false);
}

TEST(CoinKeysE2E, GameEightIsWonWithKeysAloneByPushingTheGoldenCoinOut)
{
    Session s;
    const auto g = slideGame<game7rules::Position>([&s] { return goldenRowShown(s); }, game7rules::legalMoves,
                                                   game7rules::apply, game7rules::isGood);
    ASSERT_EQ(playSlides(s, 7, g, true), Result::won);
    EXPECT_TRUE(squaresOf(rowShown(s), Coin::golden).empty());
    // The golden coin lies in the pit, on top of whatever fell before it.
    EXPECT_TRUE(s.waitFor("the golden coin in the pit", [&] {
        const QImage pit = s.grab(QRect(onBoard(QPoint(0, 300)), QSize(40, 100)));
        for (int y = 0; y < pit.height(); ++y)
            if (pit.pixelColor(8, y) == QColor(255, 176, 0)) return true;
        return false;
    }));
}
