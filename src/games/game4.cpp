// Game 5, two O and two X coins in a ring of 24 compartments: the ring's geometry, the drag of an X coin round the
// ring and the O coin's run, one degree per tick.
#include "games/game4.h"

#include "control/boardlayers.h"
#include "graphics/rounding.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

using namespace game4rules;

namespace {

constexpr double pi = std::numbers::pi;
constexpr int half = 20;   // half a coin's width
constexpr int degreesPerCompartment = 360 / compartments;

int wrapDegrees(int degrees)
{
    return ((degrees % 360) + 360) % 360;
}

int distanceFromCentre(int x, int y)
{
    const double dx = x - Game4::centreX;
    const double dy = y - Game4::centreY;
    return nearestInt(std::sqrt(dx * dx + dy * dy));
}

double degreesFromCentre(int x, int y)
{
    return Game4::pointAngle(0, 0, x - Game4::centreX, y - Game4::centreY) * 180 / pi;
}

TRect centredSquare(int cx, int cy)
{
    return {cx - half, cy - half, cx + half, cy + half};
}

} // namespace

Game4::Game4(GameHost& host) : DragPieces(host), m_drag(host, *this, false) {}

TRect Game4::compartmentRect(int i)
{
    const float a = float(i * pi / 12);
    return centredSquare(nearestInt(std::cos(double(a)) * ringRadius + centreX),
                         nearestInt(std::sin(double(a)) * ringRadius + centreY));
}

double Game4::pointAngle(int x1, int y1, int x2, int y2)
{
    if (x1 == x2)
        return y1 < y2 ? pi / 2 : 3 * pi / 2;
    double a = std::atan(double(y2 - y1) / double(x2 - x1));
    if (x2 < x1)
        a += pi;
    if (a < 0)
        a += 2 * pi;
    return a;
}

std::optional<int> Game4::compartmentAt(int x, int y)
{
    const int r = distanceFromCentre(x, y);
    // Shifted by half a compartment so that each compartment's zone starts at a multiple of 15.
    const int g = nearestInt(degreesFromCentre(x, y) + 7.5);
    const int within = g % degreesPerCompartment;
    if (r <= 180 || r >= 230 || within < 2 || within > 13)
        return std::nullopt;
    return g / degreesPerCompartment % compartments;
}

Game4::AngleRange Game4::dragRange(const Ring& ring, Coin coin)
{
    // A neighbour on compartment 0 puts the upper bound at 350, not -10: a bound below 0 would read as a range
    // across 0 degrees and open the whole way round to the neighbour's own compartment.
    return {wrapDegrees(degreesPerCompartment * ring[behind(coin)] + 9),
            wrapDegrees(degreesPerCompartment * ring[ahead(coin)] - 10)};
}

bool Game4::onRing(int x, int y, int radius, AngleRange range)
{
    const int g = nearestInt(degreesFromCentre(x, y));
    const bool inside = range.low < range.high ? range.low < g && g < range.high : g > range.low || g < range.high;
    return inside && std::abs(distanceFromCentre(x, y) - ringRadius) < radius;
}

TRect Game4::animationRect(int degrees)
{
    const double a = degrees * pi / 180;
    return centredSquare(nearestInt(std::cos(a) * ringRadius + centreX + 0.5),
                         nearestInt(std::sin(a) * ringRadius + centreY + 0.5));
}

int Game4::rectAngle(const TRect& r)
{
    const int cx = r.Left + (r.Right - r.Left) / 2;
    const int cy = r.Top + (r.Bottom - r.Top) / 2;
    return nearestInt(pointAngle(centreX, centreY, cx, cy) * 180 / pi);
}

void Game4::clearCompartment(int i)
{
    const TRect r = compartmentRect(i);
    // Only the middle is wiped: the square's corners reach over the ring's circles and the dividers.
    FillRect(m_host.board().boardLayer, TRect{r.Left + 3, r.Top + 2, r.Right - 3, r.Bottom - 2}, keyColourPixel);
    m_host.board().addBoardRect(r);
}

void Game4::drawAtCompartment(int i, const TXBitmap& sprite)
{
    const TRect r = compartmentRect(i);
    m_host.board().drawBoardSprite(sprite, r.Left, r.Top);
}

bool Game4::isFinal() const
{
    return game4rules::isFinal(m_ring);
}

void Game4::newGame()
{
    BoardLayers& layers = m_host.board();
    for (int compartment : m_ring) clearCompartment(compartment);
    m_drag.reset();
    if (m_animating)
        m_host.setTimer1Enabled(false);
    m_animating = false;
    m_ring = startRing(m_host.random());
    drawAtCompartment(m_ring[O1], layers.sprites.coinOSprite);
    drawAtCompartment(m_ring[O2], layers.sprites.coinOSprite);
    drawAtCompartment(m_ring[X1], layers.sprites.coinXSprite);
    drawAtCompartment(m_ring[X2], layers.sprites.coinXSprite);
    layers.showChanges();
}

void Game4::computerMove()
{
    m_move = computerChoice(m_ring, m_host.random());
    m_animRect = compartmentRect(m_move.from);
    m_currentAngle = rectAngle(m_animRect);
    m_targetAngle = rectAngle(compartmentRect(m_move.to));
    // The coin leaves boardLayer now but stays on the screen until the first tick moves it.
    clearCompartment(m_move.from);
    m_animating = true;
    m_host.setTimer1Enabled(true);
}

void Game4::timerTick()
{
    if (!m_animating)
        return;
    BoardLayers& layers = m_host.board();
    layers.refreshScene();
    // A shut-in computer has nothing to move: its coin lands where it stands on the first tick.
    if (m_currentAngle != m_targetAngle) {
        m_currentAngle = wrapDegrees(m_currentAngle + m_move.direction);
        m_animRect = animationRect(m_currentAngle);
        layers.drawSprite(layers.sprites.coinOSprite, m_animRect.Left, m_animRect.Top);
        layers.flushToScreen();
    }
    if (m_currentAngle != m_targetAngle)
        return;
    m_animating = false;
    m_host.setTimer1Enabled(false);
    m_ring[m_move.coin] = m_move.to;
    layers.refreshScene();
    drawAtCompartment(m_move.to, layers.sprites.coinOSprite);
    layers.showChanges();
    m_host.controllerEvent(evComputerMoved);
}

void Game4::paintGame()
{
    BoardLayers& layers = m_host.board();
    TXBitmap& b = layers.boardLayer;
    FillRect(b, TRect{0, 0, b.Width(), b.Height()}, pixelWord(255, 255, 211));
    b.SetPenWidth(2);
    b.SetLineStyle(0);
    b.SetPenColor(rgbColor(128, 0, 0));
    b.SetPenPriority(0);
    b.SetFillColor(rgbColor(255, 255, 243));
    b.SetFillPriority(0);
    b.Filled = true;
    b.Ellipse(85, 5, 555, 475);
    b.SetFillColor(rgbColor(255, 255, 211));
    b.Ellipse(145, 65, 495, 415);
    b.SetLineStyle(0);
    b.LineEnds = 0;
    // The dividers lie midway between the compartments' centres, mirrored into the four quadrants.
    for (int i = 0; i < 6; ++i) {
        const double a = (i + 0.5) * pi / 12;
        const int sv = nearestInt(std::sin(a) * 235);
        const int cv = nearestInt(std::cos(a) * 235);
        const int sw = nearestInt(std::sin(a) * 175);
        const int cw = nearestInt(std::cos(a) * 175);
        b.Line(centreX + sv, centreY + cv, centreX + sw, centreY + cw);
        b.Line(centreX - sv, centreY + cv, centreX - sw, centreY + cw);
        b.Line(centreX + sv, centreY - cv, centreX + sw, centreY - cw);
        b.Line(centreX - sv, centreY - cv, centreX - sw, centreY - cw);
    }
    layers.showWholeBoard();
}

void Game4::mouseEvent(const MouseRecord& mouse)
{
    m_drag.mouseEvent(mouse);
}

std::optional<int> Game4::pieceAt(int x, int y) const
{
    const std::optional<int> at = compartmentAt(x, y);
    if (at == m_ring[X1])
        return X1;
    if (at == m_ring[X2])
        return X2;
    return std::nullopt;
}

TRect Game4::pieceRect(int piece) const
{
    return compartmentRect(m_ring[piece]);
}

const TXBitmap& Game4::pieceSprite(int) const
{
    return m_host.board().sprites.coinXSprite;
}

bool Game4::onTrack(int piece, int x, int y) const
{
    // The drag cycle hands over the sprite's top-left corner; the ring test wants its centre.
    return onRing(x + half, y + half, dragBand, dragRange(m_ring, Coin(piece)));
}

void Game4::clearSquareOf(int piece)
{
    clearCompartment(m_ring[piece]);
}

bool Game4::dropPiece(int piece, int cx, int cy)
{
    const std::optional<int> drop = compartmentAt(cx, cy);
    // The release may come at another place than the last movement tested: the move rule has the last word.
    if (!drop || !canMoveTo(m_ring, Coin(piece), *drop))
        return false;
    BoardLayers& layers = m_host.board();
    drawAtCompartment(*drop, layers.sprites.coinXSprite);
    layers.addDirtyRect(compartmentRect(*drop));
    m_ring[piece] = *drop;
    return true;
}
