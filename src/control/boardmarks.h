// The marks the program draws over the board without changing it: the orange outline around a can, a selection
// or a target, a hint's blue one. They live on sceneLayer alone and are wiped by copying the board back.
#pragma once

#include "graphics/xbitmap.h"

class BoardLayers;

// An orange rounded outline 3 pixels wide just inside `rect`, shown at once.
void drawOutline(BoardLayers& layers, const TRect& rect);
// The same outline on `scene` alone, for a caller that copies its changes to the screen itself.
void paintOutline(TXBitmap& scene, const TRect& rect);
// The keyboard's selection: the orange outline with a dark blue line inside it, which shows on orange pieces too.
void drawSelection(BoardLayers& layers, const TRect& rect);
// A hint's mark: the outline in the blue of the message line's hint, with a white line inside it.
void drawHintMark(BoardLayers& layers, const TRect& rect);
// The board as it is under `rect`, shown at once: an outline drawn there is gone.
void wipeOutline(BoardLayers& layers, const TRect& rect);
