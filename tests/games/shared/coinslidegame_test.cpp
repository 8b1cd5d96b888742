// Games 7 and 8 as moves stated as data: the listed moves against the rules, a move made through them against the same
// drag, a coin taken up and put back, the position and the moves in words, and the hints against a solver.
#include "games/game6.h"
#include "games/game7.h"
#include "games/goldsolver.h"
#include "games/shared/coinrow.h"
#include "games/slidesolver.h"

#include "support/boardmoves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <type_traits>

using coinslide::Move;

namespace {

game7rules::Position golden(const std::vector<int>& coins, int slot)
{
    game7rules::Position p;
    p.count = int(coins.size());
    for (int i = 0; i < p.count; ++i) p.square[i] = coins[i];
    p.golden = slot;
    return p;
}

// What the tests need of each game's rules, over the positions its proof enumerates.
template <typename Game>
struct Rules;

template <>
struct Rules<Game6> {
    using Position = game6rules::Squares;
    // Every row of 2 to 5 coins.
    static std::vector<Position> every()
    {
        std::vector<Position> all;
        for (unsigned mask = 0; mask < 1u << 16; ++mask) {
            std::vector<int> coins;
            for (int square = 0; square < 16; ++square)
                if (mask >> square & 1u) coins.push_back(square);
            if (coins.size() >= 2 && coins.size() <= 5) all.push_back(game6rules::fromCoins(coins));
        }
        return all;
    }
    static std::vector<int> slotSquares(const Position& p) { return {p.begin(), p.end()}; }
    static bool isLegal(const Position& p, const Move& m) { return game6rules::isLegal(p, m); }
    static bool leavesGood(const Position& p, const Move& m) { return game6rules::isGood(game6rules::apply(p, m)); }
    static const Position& of(const Game6& game) { return game.squares(); }
    // The brute-force solver's verdict: the side to move loses.
    static bool lost(const Position& p)
    {
        static auto solver = slidesolver::makeSolver();
        return solver.moverLoses(slidesolver::maskOf(p));
    }
};

template <>
struct Rules<Game7> {
    using Position = game7rules::Position;
    // Every row of 1 to 5 coins on squares 1..15 with the golden coin in every slot, and one where it is out.
    static std::vector<Position> every()
    {
        std::vector<Position> all{golden({3, 9}, 0)};
        for (unsigned mask = 2; mask < 1u << 16; mask += 2) {
            std::vector<int> coins;
            for (int square = 1; square < 16; ++square)
                if (mask >> square & 1u) coins.push_back(square);
            if (coins.size() > 5) continue;
            for (int slot = 1; slot <= int(coins.size()); ++slot) all.push_back(golden(coins, slot));
        }
        return all;
    }
    static std::vector<int> slotSquares(const Position& p) { return {p.square.begin(), p.square.begin() + p.count}; }
    static bool isLegal(const Position& p, const Move& m) { return game7rules::isLegal(p, m); }
    static bool leavesGood(const Position& p, const Move& m) { return game7rules::isGood(game7rules::apply(p, m)); }
    static const Position& of(const Game7& game) { return game.position(); }
    static bool lost(const Position& p)
    {
        static auto solver = goldsolver::makeSolver();
        return solver.moverLoses(goldsolver::stateOf(p));
    }
};

template <typename Game>
using SlideGame = CoinRow<Game>;

using SlideGames = ::testing::Types<Game6, Game7>;
TYPED_TEST_SUITE(SlideGame, SlideGames);

// A position for both games: the coins left to right, the golden one (game 8) in `slot`.
template <typename Game>
typename Rules<Game>::Position row(const std::vector<int>& coins, int slot);
template <>
game6rules::Squares row<Game6>(const std::vector<int>& coins, int)
{
    return game6rules::fromCoins(coins);
}
template <>
game7rules::Position row<Game7>(const std::vector<int>& coins, int slot)
{
    return golden(coins, slot);
}

constexpr QRgb keyPixel = 0xFFFFF3;

} // namespace

// The moves listed for every position are the rules' legal slides, each once, with the square the coin stands on and
// the square it goes to (square 0 for a coin that falls into the pit), "good" exactly when the rules call the position
// left good; none once the game is over.
TYPED_TEST(SlideGame, TheListedMovesAreTheLegalMovesOfEveryPosition)
{
    using R = Rules<TypeParam>;
    for (const typename R::Position& p : R::every()) {
        this->game.setPosition(p);
        const std::vector<int> squares = R::slotSquares(p);
        std::set<std::pair<int, int>> legal;   // (from, to)
        for (int slot = 1; slot <= int(squares.size()); ++slot)
            for (int to = -1; to < 16; ++to)
                if (R::isLegal(p, {slot, squares[slot - 1], to})) legal.insert({squares[slot - 1], to});
        std::set<std::pair<int, int>> listed;
        for (const BoardMove& m : this->game.playerMoves()) {
            const int from = m.piece.Left / 40;
            ASSERT_EQ(m.piece, CoinSlideGame::squareRect(from));
            ASSERT_TRUE(m.target.has_value());
            const int to = m.target->Left / 40;
            ASSERT_EQ(*m.target, CoinSlideGame::squareRect(to));
            ASSERT_TRUE(listed.insert({from, to}).second) << "listed twice";
            const int slot = int(std::find(squares.begin(), squares.end(), from) - squares.begin()) + 1;
            ASSERT_LE(slot, int(squares.size())) << "no coin on square " << from;
            ASSERT_EQ(m.leavesGood, R::leavesGood(p, {slot, from, to})) << from << " to " << to;
        }
        ASSERT_EQ(listed, legal);
    }
}

// A move made through the seam, also after the coin was first taken up towards another square, leaves the board
// pixel for pixel (the pit included) and the reports as the same drag and drop does.
TYPED_TEST(SlideGame, AMoveThroughTheSeamEndsAsTheSameDragDoes)
{
    struct Case {
        std::vector<int> coins;
        int golden;   // its slot, in game 8
        int from, to;
        QString words;
        QString liftedFirst;
    };
    const bool pit = std::is_same_v<TypeParam, Game7>;
    const Case cases[] = {
        {{3, 7, 12}, 2, 12, 9, "move the coin from square 13 to 10", {}},
        {{3, 7, 12}, 2, 7, 4, pit ? "move the golden coin from square 8 to 5" : "move the coin from square 8 to 5",
         pit ? "move the golden coin from square 8 to 6" : "move the coin from square 8 to 6"},
        {{3, 7, 12}, 2, 3, 0, pit ? "push the coin on square 4 out" : "move the coin from square 4 to 1",
         "move the coin from square 13 to 10"},
        {{5, 9}, 1, 5, 0, pit ? "push the golden coin out" : "move the coin from square 6 to 1", {}},
    };
    for (const Case& c : cases)
        expectAsByMouse<TypeParam>(
            *this, [&] { this->game.setPosition(row<TypeParam>(c.coins, c.golden)); },
            [&] {
                this->grabSquare(c.from);
                this->dropAt(40 * c.to, 220);
            },
            c.words, c.liftedFirst);
}

// In game 8 a move is told as listed also when its coin falls out and the slots shift: the golden coin stays golden.
TYPED_TEST(SlideGame, ThePlayersMoveIsToldInTheWordsItWasListedWith)
{
    for (const auto& p : {row<TypeParam>({3, 7, 12}, 2), row<TypeParam>({1, 2}, 1), row<TypeParam>({1, 5, 6}, 3)})
        expectEveryMoveToldAsListed<TypeParam>([&](TypeParam& g) { g.setPosition(p); });
}

// A spread of the positions the proofs enumerate (1 in 7): the hint agrees with the brute-force solver, the moves'
// verdicts found by making each of them.
TYPED_TEST(SlideGame, HintsAgreeWithTheSolver)
{
    using R = Rules<TypeParam>;
    const std::vector<typename R::Position> every = R::every();
    for (std::size_t i = 0; i < every.size(); i += 7) {
        this->game.setPosition(every[i]);
        SCOPED_TRACE(this->game.positionInWords().toStdString());
        const std::vector<bool> good = solverVerdicts(
            this->game, [&] { this->game.setPosition(every[i]); }, [&] { return R::lost(R::of(this->game)); });
        expectHintsAgree(this->game.playerMoves(), !R::lost(every[i]), good);
    }
}

// Taken up, a coin leaves the lift mark on its square and stands over the chosen square, square 0 included; another
// choice moves it there; put back, the board is as it was, pixel for pixel.
TYPED_TEST(SlideGame, TakenUpTheCoinStandsOverItsTargetAndPutBackLeavesNoTrace)
{
    this->game.setPosition(row<TypeParam>({4, 9}, 2));
    const QImage before = this->host.screen.image();
    const TXBitmap& mark = this->host.layers.sprites.liftMarkSprite;
    const TXBitmap& coin = this->host.layers.sprites.coinSprite;
    const bool pit = std::is_same_v<TypeParam, Game7>;
    const char* toTheLeftEnd = pit ? "push the coin on square 5 out" : "move the coin from square 5 to 1";
    this->game.liftPiece(moveCalled(this->game, toTheLeftEnd));
    EXPECT_TRUE(this->spriteShownAt(mark, 160, 220));
    EXPECT_TRUE(this->spriteShownAt(coin, 0, 220));
    this->areas.clear();
    this->game.liftPiece(moveCalled(this->game, "move the coin from square 5 to 3"));
    EXPECT_TRUE(this->spriteShownAt(coin, 80, 220));
    EXPECT_EQ(this->screenPixel(20, 240), this->host.layers.boardLayer.image().pixel(20, 240) & 0xFFFFFFu);
    EXPECT_EQ(this->areas, (std::vector<int>{3 * 40 * 40}));   // only the squares from the old to the new target
    this->game.putBackPiece();
    EXPECT_TRUE(this->host.screen.image() == before);
    EXPECT_TRUE(this->host.events.empty());
    EXPECT_FALSE(this->host.layers.boardPending() || this->host.layers.screenPending());
}

namespace {

using Game6Row = SlideGame<Game6>;
using Game7Row = SlideGame<Game7>;

} // namespace

// Squares are counted from 1 at the left, as the board shows them.
TEST_F(Game6Row, PositionMovesAndTheComputersMoveInWords)
{
    game.setPosition(game6rules::fromCoins({3, 5}));
    EXPECT_EQ(game.positionInWords(), "coins on squares 4, 6");
    const std::vector<BoardMove> moves = game.playerMoves();
    ASSERT_EQ(moves.size(), 3u + 1u);
    EXPECT_EQ(moves.front().pieceWords, "the coin on square 4");
    EXPECT_EQ(moves.front().words, "move the coin from square 4 to 1");
    EXPECT_EQ(moves.back().words, "move the coin from square 6 to 5");
    EXPECT_TRUE(moves.back().leavesGood);   // the gap closed
    game.computerMove();
    host.runTimer(game);
    EXPECT_EQ(game.computerMoveInWords(), "the computer moves the coin from square 6 to 5");
    game.setPosition(game6rules::fromCoins({0, 1, 2}));
    EXPECT_TRUE(game.playerMoves().empty());
}

TEST_F(Game7Row, TheGoldenCoinAndThePitInWords)
{
    game.setPosition(golden({2, 5, 9}, 2));
    EXPECT_EQ(game.positionInWords(), "coins on squares 3, 6, 10; the golden coin on square 6");
    const std::vector<BoardMove> moves = game.playerMoves();
    EXPECT_EQ(moves.front().pieceWords, "the coin on square 3");
    EXPECT_EQ(moves.front().words, "push the coin on square 3 out");
    EXPECT_EQ(moves[2].pieceWords, "the golden coin on square 6");
    EXPECT_EQ(moves[2].words, "move the golden coin from square 6 to 4");

    game.setPosition(golden({4, 9}, 1));
    EXPECT_EQ(game.playerMoves().front().words, "push the golden coin out");
    EXPECT_TRUE(game.playerMoves().front().leavesGood);
    game.computerMove();   // the computer wins at once
    host.runTimer(game);
    EXPECT_EQ(game.computerMoveInWords(), "the computer pushes the golden coin out");
    EXPECT_EQ(game.positionInWords(), "coin on square 10");
    EXPECT_TRUE(game.playerMoves().empty());

    game.setPosition(golden({1, 2}, 2));
    host.scripted = ScriptedRandom({0});
    game.computerMove();   // good: the guard falls
    host.runTimer(game);
    EXPECT_EQ(game.computerMoveInWords(), "the computer pushes the coin on square 2 out");
    EXPECT_EQ(game.positionInWords(), "coin on square 3; the golden coin on square 3");
}
