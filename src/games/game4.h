// Game 5, two O and two X coins in a ring of 24 compartments: the ring's geometry, the drag of an X coin round the
// ring and the O coin's run, one degree per tick.
#pragma once

#include "control/gamemodule.h"
#include "games/game4rules.h"
#include "games/shared/piecedrag.h"
#include "graphics/xbitmap.h"

#include <optional>

class Game4 : public GameModule, private DragPieces {
public:
    static constexpr int centreX = 320;
    static constexpr int centreY = 240;
    static constexpr int ringRadius = 205;   // the compartments' centres
    // How far from the middle of the ring band a dragged coin's centre may stray.
    static constexpr int dragBand = 25;

    explicit Game4(GameHost& host);

    bool isFinal() const override;
    void newGame() override;
    void computerMove() override;
    void paintGame() override;
    void mouseEvent(const MouseRecord& mouse) override;
    void timerTick() override;

    // The 40 x 40 square centred on compartment i, its angle worked in single precision.
    static TRect compartmentRect(int i);
    // Direction from (x1, y1) to (x2, y2) in radians, 0 <= angle < 2 pi, clockwise on the screen from the x axis.
    static double pointAngle(int x1, int y1, int x2, int y2);
    // The compartment whose inner zone holds (x, y): the band 181..229 pixels from the centre, less the zones along
    // the dividers.
    static std::optional<int> compartmentAt(int x, int y);
    // The angles a dragged coin's centre may take, whole degrees, both ends excluded; low > high spans 0 degrees.
    struct AngleRange {
        int low = 0;
        int high = 0;
    };
    // From 9 degrees past the coin behind to 10 degrees short of the coin ahead.
    static AngleRange dragRange(const game4rules::Ring& ring, game4rules::Coin coin);
    // (x, y) lies inside the angle range and less than `radius` off the middle of the ring band.
    static bool onRing(int x, int y, int radius, AngleRange range);
    // Where the moving O coin is drawn at a whole-degree angle: up to a pixel right of and below its compartment.
    static TRect animationRect(int degrees);
    // The whole-degree angle of a square's centre seen from the ring's centre.
    static int rectAngle(const TRect& r);

    const game4rules::Ring& ring() const { return m_ring; }
    // Puts a position on the model alone, for tests and benchmarks; the board is not redrawn.
    void setRing(const game4rules::Ring& ring) { m_ring = ring; }
    const DragCycle& drag() const { return m_drag; }
    // The computer's move under way (or last made).
    const game4rules::Move& move() const { return m_move; }
    bool animating() const { return m_animating; }
    int currentAngle() const { return m_currentAngle; }
    int targetAngle() const { return m_targetAngle; }
    const TRect& animRect() const { return m_animRect; }

private:
    std::optional<int> pieceAt(int x, int y) const override;
    TRect pieceRect(int piece) const override;
    const TXBitmap& pieceSprite(int piece) const override;
    bool onTrack(int piece, int x, int y) const override;
    void clearSquareOf(int piece) override;
    bool dropPiece(int piece, int cx, int cy) override;

    void clearCompartment(int i);
    void drawAtCompartment(int i, const TXBitmap& sprite);

    game4rules::Ring m_ring{};   // every coin on compartment 0 before the first game
    game4rules::Move m_move{};
    bool m_animating = false;
    int m_currentAngle = 0;
    int m_targetAngle = 0;
    TRect m_animRect{};
    DragCycle m_drag;
};
