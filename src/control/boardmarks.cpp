// The marks the program draws over the board without changing it: the orange outline around a can, a selection
// or a target. They live on sceneLayer alone and are wiped by copying the board back.
#include "control/boardmarks.h"

#include "control/boardlayers.h"

#include <utility>

namespace {

void paintRoundOutline(TXBitmap& scene, const TRect& rect, TColor colour)
{
    scene.SetPenWidth(3);
    scene.SetPenPriority(0);
    scene.SetPenColor(colour);
    scene.SetLineStyle(0);
    scene.Filled = false;
    scene.RoundRect(rect.Left + 2, rect.Top + 2, rect.Right - 3, rect.Bottom - 3, 5);
}

// A thin line inside the outline, so that the mark shows on pieces of the outline's own colour too.
void drawLinedOutline(BoardLayers& layers, const TRect& rect, TColor outer, TColor inner)
{
    TXBitmap& scene = layers.sceneLayer;
    paintRoundOutline(scene, rect, outer);
    scene.SetPenWidth(1);
    scene.SetPenColor(inner);
    scene.RoundRect(rect.Left + 5, rect.Top + 5, rect.Right - 6, rect.Bottom - 6, 3);
    layers.showSceneRect(rect);
}

} // namespace

void drawOutline(BoardLayers& layers, const TRect& rect)
{
    paintOutline(layers.sceneLayer, rect);
    layers.showSceneRect(rect);
}

void paintOutline(TXBitmap& scene, const TRect& rect)
{
    paintRoundOutline(scene, rect, rgbColor(255, 128, 0));
}

void BoardMarks::set(Kind kind, std::vector<TRect> rects)
{
    std::vector<TRect>& standing = m_marks[std::size_t(kind)];
    if (rects != standing) {
        // The board as it is under each old mark, shown at once.
        for (const TRect& rect : standing) m_board.copyToScreen(rect);
        standing = std::move(rects);
    }
    redraw();
}

void BoardMarks::redraw()
{
    for (const TRect& rect : marks(Kind::hint))
        drawLinedOutline(m_board, rect, rgbColor(0, 0, 240), rgbColor(255, 255, 255));
    for (const TRect& rect : marks(Kind::selection))
        drawLinedOutline(m_board, rect, rgbColor(255, 128, 0), rgbColor(0, 0, 128));
}
