// The marks the program draws over the board without changing it: the orange outline around a can, a selection
// or a target. They live on sceneLayer alone and are wiped by copying the board back.
#include "control/boardmarks.h"

#include "control/boardlayers.h"

void drawOutline(BoardLayers& layers, const TRect& rect)
{
    paintOutline(layers.sceneLayer, rect);
    layers.showSceneRect(rect);
}

void paintOutline(TXBitmap& scene, const TRect& rect)
{
    scene.SetPenWidth(3);
    scene.SetPenPriority(0);
    scene.SetPenColor(rgbColor(255, 128, 0));
    scene.SetLineStyle(0);
    scene.Filled = false;
    scene.RoundRect(rect.Left + 2, rect.Top + 2, rect.Right - 3, rect.Bottom - 3, 5);
}

void wipeOutline(BoardLayers& layers, const TRect& rect)
{
    layers.copyToScreen(rect);
}
