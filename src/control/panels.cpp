// The pictures around the board: bevelled frames, arrows, the direction box, game texts, welcome and score panel.
#include "control/panels.h"

#include "control/boardlayers.h"
#include "graphics/fonts.h"
#include "graphics/rounding.h"

#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cmath>

namespace {

// Only red, green and blue carry over; alpha is dropped.
TColor toTColor(const QColor& c)
{
    return rgbColor(c.red(), c.green(), c.blue());
}

const QColor textBackground(255, 255, 240);

} // namespace

std::vector<QPoint> arrowPoints(const ArrowStyle& style, const Arrow& arrow)
{
    const int x1 = arrow.x1, y1 = arrow.y1, x2 = arrow.x2, y2 = arrow.y2;
    // The shaft's length; a zero-length arrow has no direction, so it gives no polygon.
    const double len = std::sqrt(double(x2 - x1) * (x2 - x1) + double(y1 - y2) * (y1 - y2));
    if (len == 0)
        return {};
    // The shaft's half-width: a tenth of the length held in 6..10, then halved, so 3..5 pixels;
    // the head is k long, a third of the length up to 40.
    const double h = std::clamp(len / 10, 6.0, 10.0) / 2;
    const double k = std::min(len / 3, 40.0);
    // (u, v) is the unit normal of the shaft and (v, -u) its direction, so n is the half-width
    // across and b2, b1 lie k back from the tip and k on from the start.
    const double u = (y1 - y2) / len;
    const double v = (x2 - x1) / len;
    const QPoint n(nearestInt(h * u), nearestInt(h * v));
    const QPoint b2(x2 - nearestInt(k * v), y2 + nearestInt(k * u));
    const QPoint b1(x1 + nearestInt(k * v), y1 - nearestInt(k * u));
    const QPoint tip(x2, y2), start(x1, y1);
    // Example, arrows::left (55,15)->(5,15): len 50, h 3, k 16.7, n (0,-3), b2 (22,15); the shaft
    // is 6 wide and each barb 3n reaches 9 from the axis.
    if (style.flags & 2)
        return {tip, b2 - 3 * n, b2 - n, b1 - n, b1 - 3 * n, start, b1 + 3 * n, b1 + n, b2 + n, b2 + 3 * n};
    return {tip, b2 - 3 * n, b2 - n, start - n, start + n, b2 + n, b2 + 3 * n};
}

void drawArrow(TXBitmap& target, const ArrowStyle& style, const Arrow& arrow)
{
    const std::vector<QPoint> points = arrowPoints(style, arrow);
    if (points.empty())
        return;
    target.SetPenColor(toTColor(style.penColour));
    target.SetPenWidth(style.penWidth);
    target.SetPenPriority(0);
    target.SetFillPriority(1);
    target.SetLineStyle(0);
    // Bit 0 of the style's flags decides the fill; a fill colour is set only then.
    target.Filled = style.flags & 1;
    if (target.Filled)
        target.SetFillColor(toTColor(style.fillColour));
    target.Polygon(points.data(), int(points.size()));
}

void paintDirections(TXBitmap& layer, int gameIndex)
{
    // The layer is cleared first, so the arrows of an earlier game never remain.
    fillKeyColour(layer);
    using namespace arrows;
    switch (gameIndex) {
    case 1:
        drawArrow(layer, directionStyle, left);
        drawArrow(layer, directionStyle, down);
        break;
    case 2:
        drawArrow(layer, directionStyle, left);
        drawArrow(layer, directionStyle, down);
        drawArrow(layer, directionStyle, downLeft);
        break;
    case 3: case 4: case 5: case 8:
        drawArrow(layer, twoWayStyle, leftRight);
        break;
    case 6: case 7:
        drawArrow(layer, directionStyle, left);
        break;
    // Game indexes without a case get the cleared layer with no arrows.
    default:
        break;
    }
}

const QStringList& infoboxLines()
{
    // Built once on first call; the "[]" line ends the general text, so the empty lines after it
    // belong to no group.
    static const QStringList lines = {
        "[0]",
        "Move by removing an arbitrary number of blocks from one column.",
        "The winner removes the last block(s).",
        "Score: 1 point per game.",
        "[1]",
        "Move by shifting the coin an arbitrary number of squares left or down.",
        "The winner places the coin in the green square at the left bottom.",
        "Score : 2 points per game.",
        "[2]",
        "Move by shifting the coin an arbitrary number of squares left, down of diagonally towards left bottom.",
        "The winner places the coin in the green square at the left bottom.",
        "Score: 3 points per game.",
        "[3]",
        "Shift an ' X ' coin an arbitrary number of squares left or right.",
        "Only one coin per square is allowed, coins cannot pass.",
        "The winner clasps it's  opponent, which is unable to move.",
        "Score: 4 points per game.",
        "[4]",
        "Shift an  ' X ' coin an arbitrary number of compartments.",
        "Only one coin per compartement, coins cannot pass.",
        "The winner clamps it's  opponent, which is unable to move.",
        "Score: 5 points per game.",
        "[5]",
        "Shift an 'X ' coin an arbitrary number of squares left or right.",
        "Only one coin per square, coins cannot pass.",
        "The winner clamps it's  opponent, which is unable to move.",
        "Score: 6 points per game.",
        "[6]",
        "Shift a coin an arbitrary number of squares to the left.",
        "Only one coin per square, coins cannot pass.",
        "The winner does the last move.",
        "All coins are now sequentially placed at the left side.",
        "Score: 7 points per game.",
        "[7]",
        "Shift a coin an arbitrary number of squares to the left.",
        "Only one coin per square, coins cannot pass.",
        "Coins at the most left square fall out of the game.",
        "The winner shifts the golden euro coin out of the game.",
        "Score: 8 points per game.",
        "[8]",
        "Hit one can or two adjacent cans, removing them from the game.",
        "The winner removes the last can(s).",
        "Score: 9 points per game.",
        "[10]",
        "9 Nim games, easy(1) to difficult(9) , but the math behind is the same.",
        "Player and Computer move alternatively. The winner makes the final board state.",
        "strategy:",
        "A board state is either \"good\" of \"wrong\". A state is \"wrong\" if the next move may make a \"good\" state.",
        "A state is is \"good\" if it is the final state or if all possible moves produce \"wrong\" states.",
        "The player may win each game by having the computer do the first move in case of a \"good\" state at start.",
        "[]",
        "",
        "",
    };
    return lines;
}

QStringList gameTextLines(int number)
{
    QStringList out;
    const QStringList& lines = infoboxLines();
    const QString wanted = QString::number(number);
    qsizetype i = 0;
    for (; i < lines.size(); ++i) {
        const QString& line = lines[i];
        // A header matches when the text between its first and last character is the number, so 3
        // finds "[3]"; with no match i ends at the list's end and the result is empty.
        if (line.startsWith('[') && line.size() >= 2 && line.mid(1, line.size() - 2) == wanted) {
            ++i;
            break;
        }
    }
    for (; i < lines.size(); ++i) {
        // The group ends at the next line starting with '[', so "[10]" stops at "[]".
        if (!lines[i].isEmpty() && lines[i].startsWith('['))
            break;
        out << lines[i];
    }
    return out;
}

void paintGameText(QPainter& p, const QSize& size, int number, LetteringFaces& faces)
{
    const QRawFont& face = faces.byHeight(13, false);
    p.save();
    p.fillRect(QRect(QPoint(0, 0), size), textBackground);
    p.setPen(QPen(QColor(192, 0, 0), 1));
    p.setBrush(Qt::NoBrush);
    // The frame runs along the box's outer pixels, hence the width and height less one.
    p.drawRect(0, 0, size.width() - 1, size.height() - 1);
    // Black on the box's own background: the lines never reach the frame.
    const QStringList lines = gameTextLines(number);
    // Lines are 16 pixels apart from 5 down, 20 in from the left: the fourth line is at 53.
    for (int k = 0; k < lines.size(); ++k) drawLettering(p, face, Qt::black, 20, 5 + 16 * k, lines[k]);
    p.restore();
}

void paintWelcome(BoardLayers& board)
{
    TXBitmap& scene = board.sceneLayer;
    FillRect(scene, TRect{0, 0, scene.Width(), scene.Height()}, pixelWord(255, 255, 240));
    const QRawFont face = letteringByCellHeight(50, false);
    drawLettering(scene.image(), face, QColor(192, 192, 192), 250, 25, QStringLiteral("select game"));
    drawLettering(scene.image(), face, QColor(192, 192, 192), 375, 350, QStringLiteral("name"));
    drawArrow(scene, arrows::welcomeStyle, arrows::toGameButtons);
    drawArrow(scene, arrows::welcomeStyle, arrows::toNameBox);
    const Sprites& s = board.sprites;
    // Eleven columns at x = 50 to 550, with the golden coin in place of the X coin in the sixth
    // column.
    for (int i = 0; i <= 10; ++i) {
        const int x = 50 * (i + 1);
        DrawTransparent(scene, x, 100, s.canSprite, keyColourPixel);
        DrawTransparent(scene, x, 190, s.ballSprite, keyColourPixel);
        DrawTransparent(scene, x, 250, s.coinOSprite, keyColourPixel);
        DrawTransparent(scene, x, 300, i == 5 ? s.goldCoinSprite : s.coinXSprite, keyColourPixel);
    }
}

const QImage& starPicture()
{
    // Set pixel by pixel from the share of each pixel the star covers: a painter's outline leaves a 16-pixel star
    // lopsided, while this keeps both halves exact mirror images; a darker one-pixel rim keeps the points crisp.
    static const QImage star = [] {
        constexpr int size = 16, samples = 8;
        constexpr double outer = 8.6, inner = 3.8, centreY = 8.9, minCover = 0.45;
        QPolygonF points;
        // Ten vertices from straight up, 36 degrees apart, alternating outer and inner radius; the
        // centre sits a little below the middle.
        for (int k = 0; k < 10; ++k) {
            const double angle = -M_PI / 2 + k * M_PI / 5;
            const double r = k % 2 == 0 ? outer : inner;
            points << QPointF(size / 2.0 + r * std::cos(angle), centreY + r * std::sin(angle));
        }
        std::array<std::array<bool, size>, size> inside{};
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size / 2; ++x) {
                int covered = 0;
                for (int i = 0; i < samples; ++i)
                    for (int j = 0; j < samples; ++j)
                        covered += points.containsPoint(
                            QPointF(x + (i + 0.5) / samples, y + (j + 0.5) / samples), Qt::OddEvenFill);
                inside[y][x] = inside[y][size - 1 - x] = covered >= minCover * samples * samples;
            }
        const auto at = [&](int x, int y) { return x >= 0 && y >= 0 && x < size && y < size && inside[y][x]; };
        QImage img(size, size, QImage::Format_RGB32);
        img.fill(QColor(255, 255, 200));
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                if (!inside[y][x])
                    continue;
                // A star pixel is rim when any of its four neighbours is outside the star or off
                // the picture.
                const bool rim = !at(x - 1, y) || !at(x + 1, y) || !at(x, y - 1) || !at(x, y + 1);
                img.setPixel(x, y, rim ? qRgb(208, 96, 0) : qRgb(255, 160, 0));
            }
        return img;
    }();
    return star;
}

int paintScorePanel(QPainter& p, int panelWidth, const std::array<std::uint8_t, 9>& levels, const QColor& background)
{
    p.save();
    p.setFont(fontByHeight(13, true));
    p.setPen(Qt::black);
    p.setBackgroundMode(Qt::TransparentMode);
    int total = 0;
    for (int i = 0; i < 9; ++i) {
        // Row i spans 30 pixels from 5 + 30i and is filled first, clearing the previous stars and
        // score.
        const int y = 30 * i + 5;
        p.fillRect(QRect(0, y, panelWidth, 30), background);
        const int level = levels[i];
        if (level > 0) {
            // Made on first use: the menu at start-up shows no stars.
            static const QImage transparentStar =
                TransparentImage(starPicture(), starPicture().pixel(0, 0) & 0xFFFFFFu);
            for (int j = 0; j < level; ++j) p.drawImage(15 * j, y, transparentStar);
            // Stars go 15 pixels apart; the row's score, game number times level, is written from
            // x = 80, so game 3 at level 2 shows 6.
            p.drawText(QRect(80, y, panelWidth, 30), Qt::AlignLeft | Qt::AlignTop, QString::number((i + 1) * level));
        }
        // A level of 0 draws no stars or score and adds nothing to the total.
        total += (i + 1) * level;
    }
    p.restore();
    return total;
}
