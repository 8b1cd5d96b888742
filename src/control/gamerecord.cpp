// The course of one game as the controller saw it: every move with the position after it, whether it left a good
// state, the good moves the player had, and the hints shown. The review of a game shows it.
#include "control/gamerecord.h"

#include <QBuffer>

#include <algorithm>
#include <utility>

// The leavesGood check comes first, so a move is good whenever it leaves a good state; only a move
// that does not falls to mistake or noGoodMove, depending on whether the state before it offered a
// good move.
Verdict RecordedMove::verdict() const
{
    if (leavesGood)
        return Verdict::good;
    return goodMoveExisted ? Verdict::mistake : Verdict::noGoodMove;
}

// The start position is stored as the first entry, so positions always holds one more entry than
// moves, and position i+1 is the board after move i.
void GameRecord::start(int gameIndex, RecordedPosition start, std::optional<SquareMap> map)
{
    m_gameIndex = gameIndex;
    m_end = GameEnd::playing;
    m_moves.clear();
    m_positions.clear();
    m_positions.push_back(std::move(start));
    m_map = std::move(map);
    // Dropped so that hint steps noted in an earlier game are not charged to this one's first
    // move.
    m_pendingHint = 0;
}

void GameRecord::add(RecordedMove move, RecordedPosition after)
{
    // Moves that arrive before start or after finish are ignored, so the record stays frozen once
    // the game has ended.
    if (!started() || m_end != GameEnd::playing)
        return;
    // The move takes the hint steps shown in the state before it, and the count restarts at 0 for
    // the next state.
    move.hintSteps = std::exchange(m_pendingHint, 0);
    m_moves.push_back(std::move(move));
    m_positions.push_back(std::move(after));
}

void GameRecord::noteHintStep(int step)
{
    // The highest step reached is kept rather than a sum: noting steps 1, 2 and 3 in one state
    // leaves 3.
    if (m_end == GameEnd::playing)
        m_pendingHint = std::max(m_pendingHint, step);
}

void GameRecord::finish(GameEnd end)
{
    // Only the first end counts; a later finish, such as "menu" after a win, changes nothing.
    if (started() && m_end == GameEnd::playing)
        m_end = end;
}

int GameRecord::firstWrongMove() const
{
    // Only the player's moves are checked; the computer's moves never mark where the game was
    // lost.
    for (std::size_t i = 0; i < m_moves.size(); ++i)
        if (m_moves[i].mover == Mover::player && !m_moves[i].leavesGood)
            return int(i);
    return -1;
}

int GameRecord::hintSteps() const
{
    // Includes the steps still pending in the last position, which no move carries.
    int steps = m_pendingHint;
    for (const RecordedMove& move : m_moves) steps += move.hintSteps;
    return steps;
}

QImage GameRecord::picture(int position) const
{
    // An index outside the positions gives a null image.
    if (position < 0 || position >= int(m_positions.size()))
        return {};
    return QImage::fromData(m_positions[std::size_t(position)].picture, "PNG");
}

QString GameRecord::verdictWords(Verdict verdict)
{
    switch (verdict) {
    case Verdict::good: return QStringLiteral("good move: it leaves a \"good\" state");
    case Verdict::mistake: return QStringLiteral("mistake: a good move existed, this one leaves a \"wrong\" state");
    case Verdict::noGoodMove: return QStringLiteral("no good move existed: every move leaves a \"wrong\" state");
    }
    // Reached only for a value outside the three enumerators.
    return {};
}

QString GameRecord::moveLine(int index) const
{
    if (index < 0 || index >= int(m_moves.size()))
        return {};
    const RecordedMove& move = m_moves[std::size_t(index)];
    QString line = QStringLiteral("%1. %2: %3 - %4")
                       .arg(index + 1)
                       .arg(move.mover == Mover::player ? QStringLiteral("you") : QStringLiteral("computer"),
                            move.words, verdictWords(move.verdict()));
    // Good alternatives are named only for a mistake; a noGoodMove had none to name.
    if (move.verdict() == Verdict::mistake && !move.goodMoves.isEmpty())
        line += QStringLiteral("; good was: ") + move.goodMoves.join(QStringLiteral(" or "));
    if (move.hintSteps > 0)
        line += QStringLiteral(" (hint: %1 %2)").arg(move.hintSteps).arg(move.hintSteps == 1 ? "step" : "steps");
    // If the first wrong player move is a noGoodMove, the game was already lost before it, which
    // the second text says.
    if (index == firstWrongMove())
        line += move.verdict() == Verdict::mistake
                    ? QStringLiteral(" <- here the won game was lost")
                    : QStringLiteral(" <- the game was lost before it: no good move was left to you");
    return line;
}

QString GameRecord::summary() const
{
    if (!started())
        return {};
    QString result;
    switch (m_end) {
    case GameEnd::playing: result = QStringLiteral("not finished"); break;
    case GameEnd::won: result = QStringLiteral("you have won"); break;
    case GameEnd::lost: result = QStringLiteral("the computer has won"); break;
    case GameEnd::left: result = QStringLiteral("left with \"menu\", a lost game"); break;
    }
    const int count = int(m_moves.size());
    // The game is numbered from one: gameIndex 2 reads "Nim game 3".
    QString text = QStringLiteral("Nim game %1: %2; %3 %4")
                       .arg(m_gameIndex + 1)
                       .arg(result)
                       .arg(count)
                       .arg(count == 1 ? QStringLiteral("move") : QStringLiteral("moves"));
    const int steps = hintSteps();
    if (steps == 0)
        return text + QStringLiteral("; no hints");
    QStringList where;
    // Collects the one-based numbers of the moves that carry hints; 3, 5 and 7 become "before
    // moves 3, 5 and 7".
    for (int i = 0; i < count; ++i)
        if (m_moves[std::size_t(i)].hintSteps > 0)
            where << QString::number(i + 1);
    text += QStringLiteral("; hints: %1 %2").arg(steps).arg(steps == 1 ? "step" : "steps");
    if (!where.isEmpty())
        text += QStringLiteral(", before %1 %2")
                    .arg(where.size() == 1 ? QStringLiteral("move") : QStringLiteral("moves"))
                    .arg(where.size() == 1 ? where.front()
                                           : where.mid(0, where.size() - 1).join(QStringLiteral(", ")) +
                                                 QStringLiteral(" and ") + where.back());
    // Pending steps count in the total but belong to no move, so they are named apart.
    if (m_pendingHint > 0)
        text += where.isEmpty() ? QStringLiteral(", in the last position") : QStringLiteral(" and in the last position");
    return text;
}

QByteArray packBoardPicture(const TXBitmap& board)
{
    TXBitmap half;
    // Integer division: a board 401 pixels wide gives a picture 200 wide.
    half.SetWidth(board.Width() / 2);
    half.SetHeight(board.Height() / 2);
    half.StretchCopy(TRect{0, 0, half.Width(), half.Height()}, board, TRect{0, 0, board.Width(), board.Height()});
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The buffer writes straight into bytes, which therefore hold the PNG once save returns.
    buffer.open(QIODevice::WriteOnly);
    half.image().save(&buffer, "PNG");
    return bytes;
}
