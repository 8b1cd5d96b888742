// Retrograde solver for game graphs with cycles, and the tests' own model of rows of O and X coins.
#pragma once

#include "games/shared/rowcoinrules.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

// For the side to move. A draw is a position from which neither side can force the end.
enum class Outcome : std::int8_t { Draw, Win, Loss };

// Labels the nodes backwards from the ends: a node without moves is lost, a node with a move to a lost
// node is won, a node whose every move leads to a won node is lost; what is never labelled is a draw.
// `moves(node, visit)` calls visit(next) once per move; `unmoves(node, visit)` calls visit(previous) once
// per move that leads to `node` (nodes without moves may be listed too: they are labelled from the start).
template <class Moves, class Unmoves>
std::vector<Outcome> solveRetrograde(int nodeCount, Moves moves, Unmoves unmoves)
{
    // One byte a node keeps the work in cache: the moves not yet known to lead to a won node, or a label.
    constexpr std::uint8_t won = 0xFE, lost = 0xFF;
    std::vector<std::uint8_t> state(nodeCount);
    std::vector<int> queue;
    queue.reserve(nodeCount);
    for (int node = 0; node < nodeCount; ++node) {
        int count = 0;
        moves(node, [&count](int) { ++count; });
        if (count >= won) throw std::length_error("too many moves from one node");
        state[node] = count == 0 ? lost : static_cast<std::uint8_t>(count);
        if (count == 0) queue.push_back(node);
    }
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const bool nodeLost = state[queue[i]] == lost;
        unmoves(queue[i], [&](int previous) {
            std::uint8_t& s = state[previous];
            if (s >= won) return;
            if (nodeLost || --s == 0) {
                s = nodeLost ? won : lost;
                queue.push_back(previous);
            }
        });
    }
    std::vector<Outcome> outcome(nodeCount, Outcome::Draw);
    for (int node = 0; node < nodeCount; ++node) {
        if (state[node] >= won) outcome[node] = state[node] == won ? Outcome::Win : Outcome::Loss;
    }
    return outcome;
}

// What a game's rules and the tests' own model say of one position.
struct Verdict {
    bool over = false;   // the model: one side is shut in
    bool final = false;  // the rules' end test
    bool good = false;   // the rules' analysis: the side to move loses
};

// Every position against the solved game, whose node 2i has the O side to move and 2i + 1 the X side:
// no draws, the end test agrees with the model, and "good" is exactly "lost for the side to move",
// whichever side that is.
template <class Judge, class Describe>
testing::AssertionResult matchesSolver(const std::vector<Outcome>& outcome, Judge judge, Describe describe)
{
    for (int i = 0; 2 * i < static_cast<int>(outcome.size()); ++i) {
        const Verdict v = judge(i);
        if (v.final != v.over) return testing::AssertionFailure() << describe(i) << ": end test " << v.final;
        for (int side : {0, 1}) {
            const Outcome o = outcome[2 * i + side];
            if (o == Outcome::Draw) return testing::AssertionFailure() << describe(i) << ": a draw";
            if (v.good != (o == Outcome::Loss))
                return testing::AssertionFailure() << describe(i) << ": good " << v.good << ", side " << side;
        }
    }
    return testing::AssertionSuccess();
}

// N rows of 16 squares, an O coin left of an X coin in each; a node is every coin's column and the side to
// move. A coin slides over empty squares only; play stops as soon as either side is shut in.
template <int N>
class RowCoinModel {
public:
    using Board = rowcoins::Rows<N>;
    static constexpr int width = 16;
    static constexpr int pairCount = width * (width - 1) / 2;

    RowCoinModel()
    {
        for (int o = 0; o < width; ++o) {
            for (int x = o + 1; x < width; ++x) {
                m_pairIndex[o][x] = static_cast<int>(m_pairs.size());
                m_pairs.push_back({o, x});
            }
        }
        m_boardCount = 1;
        for (int r = 0; r < N; ++r) {
            m_weight[r] = m_boardCount;
            m_boardCount *= pairCount;
        }
        m_over.resize(m_boardCount);
        for (int i = 0; i < m_boardCount; ++i) {
            const Board b = board(i);
            m_over[i] = !canMove(b, false) || !canMove(b, true);
        }
    }

    int boardCount() const { return m_boardCount; }
    int nodeCount() const { return 2 * m_boardCount; }
    static int node(int board, bool xToMove) { return 2 * board + (xToMove ? 1 : 0); }
    static int boardOf(int node) { return node / 2; }
    static bool xToMove(int node) { return node % 2 == 1; }

    Board board(int index) const
    {
        Board b;
        for (int r = 0; r < N; ++r) b[r] = m_pairs[index / m_weight[r] % pairCount];
        return b;
    }
    int index(const Board& b) const
    {
        int i = 0;
        for (int r = 0; r < N; ++r) i += m_pairIndex[b[r].o][b[r].x] * m_weight[r];
        return i;
    }

    bool over(int boardIndex) const { return m_over[boardIndex]; }

    // visit(row, from, to, nextBoardIndex) for every slide of the side's coins.
    template <class Visit>
    void forEachSlide(int boardIndex, bool xSide, Visit visit) const
    {
        const Board b = board(boardIndex);
        for (int r = 0; r < N; ++r) {
            const int own = xSide ? b[r].x : b[r].o;
            const int other = xSide ? b[r].o : b[r].x;
            const int base = boardIndex - m_pairIndex[b[r].o][b[r].x] * m_weight[r];
            for (int step : {-1, +1}) {
                for (int c = own + step; c >= 0 && c < width && c != other; c += step) {
                    const int pair = xSide ? m_pairIndex[b[r].o][c] : m_pairIndex[c][b[r].x];
                    visit(r + 1, own, c, base + pair * m_weight[r]);
                }
            }
        }
    }

    template <class Visit>
    void moves(int n, Visit visit) const
    {
        if (over(boardOf(n))) return;
        forEachSlide(boardOf(n), xToMove(n), [&](int, int, int, int next) { visit(node(next, !xToMove(n))); });
    }

    // A slide can be slid back, so the positions before `n` are the other side's slides from the same board.
    template <class Visit>
    void unmoves(int n, Visit visit) const
    {
        forEachSlide(boardOf(n), !xToMove(n), [&](int, int, int, int previous) { visit(node(previous, !xToMove(n))); });
    }

    std::vector<Outcome> solve() const
    {
        return solveRetrograde(
            nodeCount(), [this](int n, auto visit) { moves(n, visit); },
            [this](int n, auto visit) { unmoves(n, visit); });
    }

private:
    static bool canMove(const Board& b, bool xSide)
    {
        for (const rowcoins::Row& row : b) {
            if (xSide ? row.x < width - 1 || row.x > row.o + 1 : row.o > 0 || row.x > row.o + 1) return true;
        }
        return false;
    }

    std::vector<rowcoins::Row> m_pairs;
    int m_pairIndex[width][width] = {};
    std::array<int, N> m_weight{};
    int m_boardCount = 0;
    std::vector<char> m_over;
};
