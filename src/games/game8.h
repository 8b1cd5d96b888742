// Game 9, a row of cans: cans clicked away or knocked off by a thrown ball, the computer's cans outlined and removed.
#pragma once

#include "control/gamemodule.h"
#include "games/game8rules.h"
#include "games/shared/animation.h"
#include "graphics/xbitmap.h"

class Game8 : public GameModule {
public:
    using Cans = game8rules::Cans;

    // What the pointer is doing with the ball; the numbers are the player's input stages in order.
    enum class Input { idle = 0, overBall = 1, offTrack = 2, dragging = 3, thrown = 4 };

    static constexpr int rowTop = 180;
    static constexpr int rowBottom = 240;
    static constexpr int trackTop = 350;     // the ball's top while it rests on its track
    static constexpr int ballSize = 40;
    static constexpr int ballSnap = 20;
    // The ball rises until its top passes the row's top edge, then waits this many ticks to vanish and to come back.
    static constexpr int vanishTick = 25;
    static constexpr int returnTick = 75;
    static constexpr int outlineTick = 30;
    static constexpr int removeTick = 60;

    explicit Game8(GameHost& host) : m_host(host), m_animation(host) {}

    bool isFinal() const override;
    void newGame() override;
    void computerMove() override;
    void paintGame() override;
    void mouseEvent(const MouseRecord& mouse) override;
    void timerTick() override;
    void wrongMoveReset() override;

    // The moves of the keyboard, which removes as a click does: none while the ball is held or in the air.
    std::vector<BoardMove> playerMoves() const override;
    void makePlayerMove(int index) override;
    // A removal takes nothing up.
    void liftPiece(int) override {}
    void putBackPiece() override {}
    QString positionInWords() const override;
    QString computerMoveInWords() const override;
    QString playerMoveInWords() const override;

    static TRect canRect(int place);
    // The rectangle of one can or of two neighbours together.
    static TRect cansRect(Cans cans);
    // The can or pair the pointer selects at (x, y), given the previous selection; 0 for none or a missing can.
    static Cans hoverCans(Cans cans, Cans previous, int x, int y);
    // The cans a ball standing with its left edge at `left` hits, among those present.
    static Cans ballTarget(Cans cans, int left);

    Cans cans() const { return m_canMask; }
    // Puts a position on the model and the board.
    void placeCans(Cans cans);
    Cans pendingMask() const { return m_pendingMask; }
    Cans computerMask() const { return m_computerMask; }
    Input input() const { return m_input; }
    const TRect& ballRect() const { return m_ballRect; }

private:
    void eraseCan(int place);
    void drawCan(int place);
    void removePending();
    // A click's removal, made with the pointer or the keys: the cans go at once, then the report.
    void takeCans(Cans cans);
    std::vector<Cans> openMoves() const;
    // Outlines the selected cans among the `changed` places and wipes the outline off the others there; each run of
    // neighbouring changed places goes to the screen as one rectangle.
    void outlineCans(Cans selected, Cans changed);
    void moveBall(int x, int y);
    void hover(int x, int y);
    void release();
    void throwBall();
    // One tick of the ball's flight, of the computer's move; each answers true when its animation is over.
    bool flightStep();
    bool computerStep();
    void resetInput();

    GameHost& m_host;
    Cans m_canMask = 0;
    Cans m_pendingMask = 0;    // selected by the pointer, or hit by the thrown ball
    Cans m_hoverMask = 0;      // the last hover test's answer, kept for the offsets between a can and a pair
    Cans m_computerMask = 0;
    Cans m_playerMask = 0;     // the player's last move, clicked or thrown at; 0 before the first of a game
    Input m_input = Input::idle;
    bool m_ballHover = false;
    TRect m_ballRect{0, trackTop, ballSize, trackTop + ballSize};
    int m_grabX = 0;
    int m_grabY = 0;
    int m_animTick = 0;
    Animation m_animation;
};
