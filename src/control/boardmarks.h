// The marks the program draws over the board without changing it: the orange outline around a can, a selection
// or a target. They live on sceneLayer alone and are wiped by copying the board back.
#pragma once

#include "graphics/xbitmap.h"

class BoardLayers;

// An orange rounded outline 3 pixels wide just inside `rect`, shown at once.
void drawOutline(BoardLayers& layers, const TRect& rect);
// The keyboard's selection: the orange outline with a dark blue line inside it, which shows on orange pieces too.
void drawSelection(BoardLayers& layers, const TRect& rect);
// The board as it is under `rect`, shown at once: an outline drawn there is gone.
void wipeOutline(BoardLayers& layers, const TRect& rect);
