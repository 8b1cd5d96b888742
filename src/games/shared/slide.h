// The computer's piece sliding 2 pixels per tick towards its square, then snapped onto it and reported.
#pragma once

#include "games/shared/animation.h"
#include "graphics/xbitmap.h"

#include <functional>

class BoardLayers;

class Slide {
public:
    static constexpr int step = 2;

    // Starts `animation` with the piece leaving `from` (the caller has taken it off boardLayer) and moving (dx, dy)
    // steps per tick, each -1, 0 or 1. Each tick wipes the last frame, moves, draws and shows the sprite. When `arrived`
    // holds for the new rectangle, `land` puts the piece into the model and onto boardLayer, the board is shown and the
    // computer's move reported. Cancelled, the last frame goes with the next changes shown.
    void start(Animation& animation, BoardLayers& layers, const TRect& from, int dx, int dy, const TXBitmap& sprite,
               std::function<bool(const TRect&)> arrived, std::function<void()> land);

    const TRect& rect() const { return m_rect; }

private:
    BoardLayers* m_layers = nullptr;
    TRect m_rect{};
    int m_dx = 0;
    int m_dy = 0;
    const TXBitmap* m_sprite = nullptr;
};

// The sprite's centre, which the coin games test against the target's inner zone.
inline int centreX(const TRect& r) { return r.Left + (r.Right - r.Left) / 2; }
inline int centreY(const TRect& r) { return r.Top + (r.Bottom - r.Top) / 2; }
