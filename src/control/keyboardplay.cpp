// Playing a game from the keyboard, built once on the moves every game states as data: the arrows move a
// selection over the pieces, Enter or Space takes one up, the arrows then choose among its legal targets, Enter or
// Space puts it down (the move), Escape puts it back.
#include "control/keyboardplay.h"

#include "control/boardmarks.h"

#include <algorithm>

namespace {

ArrowKey arrowOf(KeyboardPlay::Key key)
{
    switch (key) {
    case KeyboardPlay::Key::left: return ArrowKey::left;
    case KeyboardPlay::Key::right: return ArrowKey::right;
    case KeyboardPlay::Key::up: return ArrowKey::up;
    default: return ArrowKey::down;
    }
}

bool isArrow(KeyboardPlay::Key key)
{
    return key != KeyboardPlay::Key::take && key != KeyboardPlay::Key::back;
}

} // namespace

void KeyboardPlay::begin(GameModule& game)
{
    m_moves = game.playerMoves();
    m_pieces.clear();
    m_pieceOf.clear();
    for (const BoardMove& move : m_moves) {
        const auto known = std::find(m_pieces.begin(), m_pieces.end(), move.piece);
        m_pieceOf.push_back(int(known - m_pieces.begin()));
        if (known == m_pieces.end())
            m_pieces.push_back(move.piece);
    }
    if (m_moves.empty())
        return;
    // A game with one piece to move starts with it taken up, on its nearest target.
    if (m_pieces.size() == 1 && m_moves.front().target) {
        m_piece = 0;
        selectTarget(game, nearestTarget(0));
        return;
    }
    selectPiece(0);
}

int KeyboardPlay::nearestTarget(int piece) const
{
    const std::vector<int> moves = movesOfPiece(piece);
    const TRect& a = m_pieces[std::size_t(piece)];
    const auto distance = [&](int m) {
        const TRect& b = *m_moves[std::size_t(m)].target;
        return std::abs(a.Left + a.Right - b.Left - b.Right) + std::abs(a.Top + a.Bottom - b.Top - b.Bottom);
    };
    int nearest = moves.front();
    for (const int m : moves)
        if (distance(m) < distance(nearest)) nearest = m;
    return nearest;
}

std::vector<int> KeyboardPlay::movesOfPiece(int piece) const
{
    std::vector<int> moves;
    for (std::size_t i = 0; i < m_moves.size(); ++i)
        if (m_pieceOf[i] == piece) moves.push_back(int(i));
    return moves;
}

void KeyboardPlay::selectPiece(int piece)
{
    m_step = Step::piece;
    m_piece = piece;
    showMark(m_pieces[std::size_t(piece)]);
}

void KeyboardPlay::selectTarget(GameModule& game, int move)
{
    m_step = Step::target;
    m_move = move;
    // The piece is shown taken up first; the outline then goes over whatever it drew at the target.
    game.liftPiece(move);
    showMark(m_moves[std::size_t(move)].target);
}

void KeyboardPlay::makeMove(GameModule& game)
{
    const int move = m_step == Step::target ? m_move : movesOfPiece(m_piece).front();
    showMark(std::nullopt);
    m_step = Step::none;
    m_moves.clear();
    // Reported last: the computer's answer may start from inside this call.
    game.makePlayerMove(move);
}

bool KeyboardPlay::key(GameModule& game, Key key)
{
    if (m_step == Step::none) {
        if (key == Key::back)
            return false;
        begin(game);
        return true;
    }
    if (m_step == Step::piece) {
        if (isArrow(key)) {
            if (const auto next = nearestInDirection(m_pieces[std::size_t(m_piece)], m_pieces, arrowOf(key)))
                selectPiece(*next);
            return true;
        }
        if (key == Key::back) {
            clear(&game);
            return true;
        }
        const std::vector<int> moves = movesOfPiece(m_piece);
        if (!m_moves[std::size_t(moves.front())].target) {
            makeMove(game);
            return true;
        }
        selectTarget(game, nearestTarget(m_piece));
        return true;
    }
    // Choosing the target.
    if (isArrow(key)) {
        const std::vector<int> moves = movesOfPiece(m_piece);
        std::vector<TRect> targets;
        for (const int m : moves) targets.push_back(*m_moves[std::size_t(m)].target);
        if (const auto next = nearestInDirection(*m_moves[std::size_t(m_move)].target, targets, arrowOf(key)))
            selectTarget(game, moves[std::size_t(*next)]);
        return true;
    }
    if (key == Key::back) {
        showMark(std::nullopt);
        game.putBackPiece();
        // With a single piece there is nothing else to choose: Escape ends the selection.
        if (m_pieces.size() == 1)
            clear(&game);
        else
            selectPiece(m_piece);
        return true;
    }
    makeMove(game);
    return true;
}

void KeyboardPlay::clear(GameModule* game)
{
    showMark(std::nullopt);
    if (m_step == Step::target && game)
        game->putBackPiece();
    m_step = Step::none;
    m_moves.clear();
}

void KeyboardPlay::showMark(const std::optional<TRect>& rect)
{
    m_marks.set(BoardMarks::Kind::selection, rect ? std::vector<TRect>{*rect} : std::vector<TRect>{});
}

std::optional<TRect> KeyboardPlay::markedRect() const
{
    const std::vector<TRect>& marks = m_marks.marks(BoardMarks::Kind::selection);
    return marks.empty() ? std::nullopt : std::optional<TRect>(marks.front());
}

QString KeyboardPlay::selectionInWords() const
{
    switch (m_step) {
    case Step::piece: {
        const int move = movesOfPiece(m_piece).front();
        const BoardMove& m = m_moves[std::size_t(move)];
        return m.target ? m.pieceWords : m.words;
    }
    case Step::target:
        return m_moves[std::size_t(m_move)].words;
    default:
        return {};
    }
}
