// The game controller: play states, the player's name and levels, and the message line.
#include "control/gamecontrol.h"

#include "control/boardlayers.h"
#include "control/gamemodule.h"
#include "control/hint.h"
#include "halloffame/playerstore.h"
#include "halloffame/security.h"

#include <algorithm>
#include <utility>

namespace {

std::string toAscii(const QString& s)
{
    // Characters outside Latin-1 become '?' in the result, so names are compared and stored in
    // that narrowed form.
    return s.toLatin1().toStdString();
}

bool hasGoodMove(const std::vector<BoardMove>& moves)
{
    return std::any_of(moves.begin(), moves.end(), [](const BoardMove& m) { return m.leavesGood; });
}

QStringList goodMovesInWords(const std::vector<BoardMove>& moves)
{
    QStringList words;
    for (const BoardMove& m : moves)
        if (m.leavesGood)
            words << m.words;
    return words;
}

} // namespace

const std::array<QColor, 5> GameControl::messageColors = {
    QColor(0, 0, 240), QColor(255, 0, 0), QColor(96, 96, 96), QColor(0, 192, 0), QColor(255, 0, 255)};

std::uint32_t packLevels(const std::array<std::uint8_t, gameCount>& levels)
{
    std::uint32_t packed = 0;
    // Each game takes three bits at bit 3*g, so levels range from 0 to 7. For example, levels 2
    // and 5 for games 0 and 1 pack to 2 | 5<<3 = 42. A level above 7 keeps only its low three
    // bits, so 9 is stored as 1.
    for (int g = 0; g < gameCount; ++g) packed |= std::uint32_t(levels[g] & 7u) << (3 * g);
    return packed;
}

std::array<std::uint8_t, gameCount> unpackLevels(std::uint32_t packed)
{
    std::array<std::uint8_t, gameCount> levels{};
    // This is the inverse of packLevels; any bits above the last game's three are ignored.
    for (int g = 0; g < gameCount; ++g) levels[g] = static_cast<std::uint8_t>((packed >> (3 * g)) & 7u);
    return levels;
}

void ControllerHost::startTimer1(RunningAnimation& animation)
{
    m_running = &animation;
    // The window's timer state always follows m_running: it is set together with the pointer here
    // and cleared in stopTimer1 and cancelAnimation.
    m_window.setTimer1Running(true);
}

void ControllerHost::stopTimer1()
{
    m_running = nullptr;
    m_window.setTimer1Running(false);
}

void ControllerHost::controllerEvent(ControllerEvent code)
{
    m_control.controllerEvent(code);
}

int ControllerHost::currentLevel() const
{
    const int game = m_control.gameIndex();
    // With no game selected (index -1) the level reported is 0.
    return game >= 0 && game < gameCount ? m_control.gameLevel(game) : 0;
}

void ControllerHost::cancelAnimation()
{
    // The pointer is cleared before cancel runs, so a second call finds nothing to cancel.
    if (RunningAnimation* running = std::exchange(m_running, nullptr))
        running->cancel();
    // The timer is stopped even when no animation was running.
    m_window.setTimer1Running(false);
}

GameControl::GameControl(ControllerView& view, PlayerStore& store, BoardWindow& window, RandomSource& random)
    : clock(currentOleDateTime), m_view(view), m_store(store), m_host(*this, window, random)
{
}

GameModule* GameControl::currentGame() const
{
    // The result is null for -1 or for a slot that has no module.
    return m_gameIndex >= 0 && m_gameIndex < gameCount ? m_games[m_gameIndex] : nullptr;
}

int GameControl::totalScore() const
{
    // The total is worked out from the packed form, the same form that storePlayer receives.
    return ::totalScore(packLevels(m_gameLevel));
}

void GameControl::showMessage(int colourIndex, const QString& text)
{
    // at() throws for a colour index above 4, the last of the five colours.
    m_view.setMessage(messageColors.at(colourIndex), text);
}

void GameControl::controllerStart()
{
    m_playState = stStartup;
    m_gameIndex = -1;
    m_gameLevel.fill(0);
    m_view.paintWelcome();
    m_view.clearNameAndPassword();
    m_nameAccepted = false;
    // The player table is set up before the hall of fame is loaded into it. The start then ends in
    // the menu through the normal evMenuShow path.
    m_store.initPlayerTable();
    // A read error is the main window's to report; the store keeps the file safe from being overwritten.
    m_store.loadHallOfFame();
    controllerEvent(evMenuShow);
}

void GameControl::enterMenu()
{
    // Leaving a game ends its animation (a ball in flight): nothing may tick in the menu or act on the next game.
    m_host.cancelAnimation();
    m_view.resetPlayerInput();
    m_view.setMenuControlsEnabled(true);
    m_view.setComputerFirstEnabled(false);
    showMessage(0, QStringLiteral("Welcome at Nim-games 1..9, select game, name..."));
    m_view.setActionCaption(QStringLiteral("start"));
    m_playState = stMenu;
    m_view.boardChanged();
}

void GameControl::startGame()
{
    m_view.setMenuControlsEnabled(false);
    showMessage(0, QStringLiteral("move or let computer do 1st move"));
    m_view.setComputerFirstEnabled(true);
    m_playState = stPlayerMove;
    m_view.resetPlayerInput();
    dropHint();
    if (GameModule* game = currentGame()) {
        game->wrongMoveReset();
        game->newGame();
        m_record.start(m_gameIndex, currentPosition(), game->squareMap());
        m_turnMoves = game->playerMoves();
    }
    m_view.focusBoard();
    m_view.boardChanged();
}

void GameControl::acceptName()
{
    // Only controllerStart clears m_nameAccepted, so once a name is accepted later calls keep the
    // current player and levels.
    if (m_nameAccepted)
        return;
    // The levels are zeroed before the name is checked, so a refused password leaves zero levels
    // on screen.
    m_gameLevel.fill(0);
    m_view.repaintScores();
    const std::string name = toAscii(m_view.nameText());
    // An empty name plays as anonymous, and record() then stores nothing.
    m_anonymousPlayer = name.empty();
    if (name.empty()) {
        m_nameAccepted = true;
        return;
    }
    if (m_view.nameChosenFromList()) {
        const std::string stored = security::decodePassword(m_store.findPlayerPassword(name));
        const std::string typed = toAscii(m_view.passwordText());
        // The decoded stored password must match the typed one exactly, including case.
        if (stored == typed) {
            m_gameLevel = unpackLevels(m_store.findPlayerLevels(name));
            m_nameAccepted = true;
            m_view.repaintScores();
            showMessage(0, QStringLiteral(" "));
        } else {
            // An empty password gets the grey prompt (colour 2) rather than the red error.
            if (typed.empty())
                showMessage(2, QStringLiteral("type password..."));
            else
                showMessage(1, QStringLiteral("password incorrect"));
            m_view.focusPassword();
        }
        return;
    }
    // A newly typed name that matches a stored one apart from case is refused, so "ann" cannot be
    // taken when "Ann" exists.
    if (m_store.findNameIgnoringCase(name) >= 0) {
        showMessage(1, QStringLiteral("name allready in use, use other name..."));
        return;
    }
    m_nameAccepted = true;
    m_view.focusAction();
}

void GameControl::showGame()
{
    if (m_gameIndex < 0 || m_gameIndex >= gameCount)
        return;
    m_view.showDirections(m_gameIndex);
    m_view.forgetPending();
    if (GameModule* game = currentGame())
        game->paintGame();
    m_view.showGameText(m_gameIndex);
}

void GameControl::levelUp()
{
    if (m_gameIndex < 0) return;
    // The level stops at maxLevel, and a loss at 0 leaves it at 0.
    if (m_gameLevel[m_gameIndex] < maxLevel) ++m_gameLevel[m_gameIndex];
    m_view.repaintScores();
}

void GameControl::levelDown()
{
    if (m_gameIndex < 0) return;
    if (m_gameLevel[m_gameIndex] > 0) --m_gameLevel[m_gameIndex];
    m_view.repaintScores();
}

void GameControl::record()
{
    if (m_anonymousPlayer)
        return;
    // Only the current name, the password as typed, the packed levels and the clock's time are
    // stored; the game record is not passed here.
    m_store.storePlayer(toAscii(m_view.nameText()), toAscii(m_view.passwordText()), packLevels(m_gameLevel),
                        clock());
    m_view.resultRecorded();
}

RecordedPosition GameControl::currentPosition()
{
    RecordedPosition position;
    // The picture is taken from boardLayer as it is now, so this must run after the game has drawn
    // the move.
    position.picture = packBoardPicture(m_host.board().boardLayer);
    if (const GameModule* game = currentGame()) {
        position.words = game->positionInWords();
        if (const std::optional<SquareMap> map = game->squareMap())
            position.coin = QPoint(map->coinColumn, map->coinRow);
    }
    return position;
}

void GameControl::recordPlayerMove(GameModule& game)
{
    RecordedMove move;
    move.mover = Mover::player;
    move.words = game.playerMoveInWords();
    move.goodMoveExisted = hasGoodMove(m_turnMoves);
    move.goodMoves = goodMovesInWords(m_turnMoves);
    // The move made is found by its words. When the words are not in the listed moves, the
    // fallback below decides whether it left a good state.
    const auto made = std::find_if(m_turnMoves.begin(), m_turnMoves.end(),
                                   [&](const BoardMove& m) { return m.words == move.words; });
    // The move as the game listed it says what it left; the computer's side of the board is not the player's to list.
    move.leavesGood = made != m_turnMoves.end() ? made->leavesGood : game.isFinal();
    m_record.add(std::move(move), currentPosition());
}

void GameControl::recordComputerMove(GameModule& game)
{
    RecordedMove move;
    move.mover = Mover::computer;
    move.words = game.computerMoveInWords();
    // Told without "the computer", who is named beside it.
    const QString who = QStringLiteral("the computer ");
    if (move.words.startsWith(who))
        move.words.remove(0, who.size());
    // The computer moved from a "wrong" state when the player's move before it (or the start) left one.
    const std::vector<RecordedMove>& moves = m_record.moves();
    // For the first move of a record, which happens when the computer starts, the start's list is
    // used. Otherwise a good move existed exactly when the player's previous move left a bad
    // state.
    move.goodMoveExisted = moves.empty() ? hasGoodMove(m_turnMoves) : !moves.back().leavesGood;
    // The list is refreshed here to the player's options for the next turn. hint() and
    // recordPlayerMove use this list.
    m_turnMoves = game.playerMoves();
    // The computer's move counts as leaving a good state when it leaves the player no good move at
    // all.
    move.leavesGood = !hasGoodMove(m_turnMoves);
    m_record.add(std::move(move), currentPosition());
}

void GameControl::hint()
{
    GameModule* game = currentGame();
    // While the player's own move is still animated the state it would describe is gone.
    if (m_playState != stPlayerMove || !game || m_host.animating())
        return;
    // Each call shows one more step, stopping at hintSteps. The step reached is noted in the
    // record, which decides later whether a win raises the level.
    m_hintStep = std::min(m_hintStep + 1, hintSteps);
    m_record.noteHintStep(m_hintStep);
    const Hint hint = hintAt(m_turnMoves, m_hintStep);
    showMessage(0, hint.message);
    m_view.showHintMarks(hint.marks);
    m_view.boardChanged();
}

QString GameControl::hintText() const
{
    // The text is empty while no hint has been asked for this turn.
    return m_hintStep > 0 ? hintAt(m_turnMoves, m_hintStep).message : QString();
}

void GameControl::dropHint()
{
    // When no hint stands, the hint marks are not touched at all.
    if (m_hintStep == 0)
        return;
    m_hintStep = 0;
    m_view.showHintMarks({});
}

void GameControl::endGame(bool playerWon)
{
    // A game won with a hint is not the player's own: the level stays, so the hall of fame ranks unaided play.
    const bool hinted = m_record.hintSteps() > 0;
    // A win without hints raises the level, a win with hints keeps it, and a loss lowers it.
    if (playerWon && !hinted)
        levelUp();
    else if (!playerWon)
        levelDown();
    m_record.finish(playerWon ? GameEnd::won : GameEnd::lost);
    m_playState = stGameOver;
    m_view.setActionCaption(QStringLiteral("next game"));
    if (playerWon) {
        QString text = QStringLiteral("you have won this game !");
        if (hinted)
            text += QStringLiteral("  (won with a hint: the level stays)");
        else if (m_gameLevel[m_gameIndex] == maxLevel)
            text += QStringLiteral("  (maximum score reached)");
        showMessage(3, text);
    } else {
        showMessage(4, QStringLiteral("computer wins"));
    }
    m_view.boardChanged();
    // The player is stored after the level has changed, so the saved levels include this game's
    // result.
    record();
}

void GameControl::controllerEvent(ControllerEvent code)
{
    GameModule* game = currentGame();
    switch (code) {
    case evMenuShow:
        enterMenu();
        break;
    case evAction:
        if (m_playState == stMenu) {
            acceptName();
            // If the name or password is refused, the program stays in the menu with acceptName's
            // message on show.
            if (m_nameAccepted) {
                // A game without a module (not built yet) cannot be played either.
                if (m_gameIndex == -1 || !game)
                    showMessage(1, QStringLiteral("select a game..."));
                else
                    startGame();
            }
        } else if (m_playState == stGameOver) {
            // Next game replays the same game index with fresh moves.
            startGame();
        }
        break;
    case evGameSelected:
        showGame();
        m_view.boardChanged();
        // The message is cleared only once a name is accepted, so a password prompt stays visible.
        if (m_nameAccepted)
            showMessage(0, QStringLiteral(" "));
        break;
    case evNameEntered:
        acceptName();
        if (m_nameAccepted) {
            m_view.focusAction();
            showMessage(0, QStringLiteral(" "));
        }
        break;
    case evPlayerMoved:
        // Moves reported outside the player's turn are ignored.
        if (m_playState != stPlayerMove || !game)
            break;
        dropHint();
        recordPlayerMove(*game);
        // When the player's own move ends the game, the player wins.
        if (game->isFinal()) {
            endGame(true);
        } else {
            m_playState = stComputerMove;
            showMessage(0, QStringLiteral("computer moving ..."));
            m_view.boardChanged();
            // The state is set before computerMove so that evComputerMoved, accepted only in
            // stComputerMove, finds it already set.
            game->computerMove();
        }
        break;
    case evWrongMove:
        if (m_playState != stPlayerMove)
            break;
        showMessage(1, QStringLiteral("wrong move ... try again"));
        if (game) game->wrongMoveReset();
        break;
    case evComputerMoved:
        if (m_playState != stComputerMove || !game)
            break;
        // Once the computer has moved, the option to let it move first is switched off.
        m_view.setComputerFirstEnabled(false);
        recordComputerMove(*game);
        if (game->isFinal()) {
            // When the computer's move ends the game, the computer wins.
            endGame(false);
        } else {
            showMessage(0, QStringLiteral("please move ... "));
            m_playState = stPlayerMove;
            game->wrongMoveReset();
            m_view.boardChanged();
        }
        break;
    case evComputerFirst:
        // While the player's own move is still animated (a ball in flight) the turn has not passed yet.
        if (m_playState != stPlayerMove || !game || m_host.animating())
            break;
        m_playState = stComputerMove;
        dropHint();
        showMessage(0, QStringLiteral("computer moving ..."));
        m_view.resetPlayerInput();
        m_view.boardChanged();
        game->computerMove();
        break;
    case evMenu:
        if (m_playState == stPlayerMove) {
            dropHint();
            // Leaving during the player's turn is recorded as left and costs a level, and that
            // result is stored. During the computer's move the event is ignored.
            m_record.finish(GameEnd::left);
            levelDown();
            record();
            enterMenu();
        } else if (m_playState == stGameOver) {
            // After a game is over the menu opens with no penalty.
            enterMenu();
        }
        break;
    default:
        break;  // codes beyond evMenu are ignored
    }
}
