// The marks the program draws over the board without changing it: the orange outline around a can, a selection
// or a target. They live on sceneLayer alone and are wiped by copying the board back.
#include "control/boardmarks.h"

#include "control/boardlayers.h"

void drawOutline(BoardLayers& layers, const TRect& rect)
{
    TXBitmap& scene = layers.sceneLayer;
    scene.SetPenWidth(3);
    scene.SetPenPriority(0);
    scene.SetPenColor(rgbColor(255, 128, 0));
    scene.SetLineStyle(0);
    scene.Filled = false;
    scene.RoundRect(rect.Left + 2, rect.Top + 2, rect.Right - 3, rect.Bottom - 3, 5);
    layers.showSceneRect(rect);
}

void wipeOutline(BoardLayers& layers, const TRect& rect)
{
    layers.copyToScreen(rect);
}

void drawSelection(BoardLayers& layers, const TRect& rect)
{
    drawOutline(layers, rect);
    TXBitmap& scene = layers.sceneLayer;
    scene.SetPenWidth(1);
    scene.SetPenColor(rgbColor(0, 0, 128));
    scene.RoundRect(rect.Left + 5, rect.Top + 5, rect.Right - 6, rect.Bottom - 6, 3);
    layers.showSceneRect(rect);
}
