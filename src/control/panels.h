// The pictures around the board: bevelled frames, arrows, the direction box, game texts, welcome and score panel.
#pragma once

#include "graphics/frame.h"
#include "graphics/xbitmap.h"

#include <QColor>
#include <QImage>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

class LetteringFaces;

class BoardLayers;
class QPainter;

struct ArrowStyle {
    std::uint8_t flags;      // bit 0 filled, bit 1 a head at both ends
    std::uint8_t penWidth;
    QColor penColour;
    QColor fillColour;
};

struct Arrow {
    int x1, y1, x2, y2;      // from start to tip
};

namespace arrows {
inline const ArrowStyle welcomeStyle{1, 2, QColor(192, 192, 192), QColor(240, 240, 240)};
inline const ArrowStyle directionStyle{1, 2, QColor(255, 0, 0), QColor(255, 255, 0)};
inline const ArrowStyle twoWayStyle{3, 2, QColor(255, 0, 0), QColor(255, 255, 0)};
inline constexpr Arrow toGameButtons{525, 50, 625, 50};
inline constexpr Arrow toNameBox{525, 380, 625, 380};
inline constexpr Arrow left{55, 15, 5, 15};
inline constexpr Arrow down{60, 20, 60, 70};
inline constexpr Arrow downLeft{50, 25, 5, 70};
inline constexpr Arrow leftRight{5, 40, 75, 40};
} // namespace arrows

// The polygon of an arrow: 7 points with one head, 10 with two, none when it has no length.
std::vector<QPoint> arrowPoints(const ArrowStyle& style, const Arrow& arrow);
void drawArrow(TXBitmap& target, const ArrowStyle& style, const Arrow& arrow);

// Clears the direction layer to the key colour and draws the arrows of the game.
void paintDirections(TXBitmap& directionLayer, int gameIndex);

// The lines of the hidden info box: a "[n]" line opens the text of game n, "[10]" the general text.
const QStringList& infoboxLines();
// The lines of group `number` as paintGameText writes them.
QStringList gameTextLines(int number);
// The game text in "Arial" 13, with a face from `faces`.
void paintGameText(QPainter& painter, const QSize& boxSize, int number, LetteringFaces& faces);

// The welcome picture on sceneLayer; the caller has the board repainted.
void paintWelcome(BoardLayers& board);

// 16 x 16 orange star on pale yellow; the top-left pixel's colour is the transparent one.
const QImage& starPicture();
// The level and score panel; answers the total score for the caption of `totalscore`.
int paintScorePanel(QPainter& painter, int panelWidth, const std::array<std::uint8_t, 9>& levels,
                    const QColor& background);
