// The sprites' art: the coins, the golden coin, the can, the ball and the lift mark, and the program's icon.
#pragma once

#include "graphics/xbitmap.h"

#include <QImage>

// The colour that marks transparent pixels of sprites and of the direction layer.
inline constexpr std::uint32_t keyColourPixel = pixelWord(255, 255, 243);
inline constexpr TColor keyColour = rgbColor(255, 255, 243);

void fillKeyColour(TXBitmap& bitmap);
// Channels one step off the key colour (left so by the smoothing shrink) are set back to it.
void snapToKey(TXBitmap& bitmap);

struct Sprites {
    TXBitmap coinSprite, coinOSprite, coinXSprite, goldCoinSprite, canSprite, ballSprite;
    // The dashed grey circle left on the square a dragged piece was lifted from.
    TXBitmap liftMarkSprite;
};
// Paints the seven sprites, each at three times its size shrunk to 40 x 40 (the can 40 x 60).
void makeSprites(Sprites& sprites);

// The program's icon, size x size on a transparent background: the computer's O coin behind the player's X coin,
// drawn like the sprite coins.
QImage gameIcon(int size);
