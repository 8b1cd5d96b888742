// The computer's piece sliding 2 pixels per tick towards its square, then snapped onto it and reported.
#pragma once

#include "control/gamemodule.h"
#include "graphics/xbitmap.h"

#include <functional>

class Slide {
public:
    static constexpr int step = 2;

    // The piece leaves `from` (the caller has taken it off boardLayer) and moves (dx, dy) steps per tick, each -1, 0 or 1.
    // Starts Timer1.
    void start(GameHost& host, const TRect& from, int dx, int dy, const TXBitmap& sprite);
    // One tick: wipes the last frame, moves, draws and shows the sprite. When `arrived` holds for the new rectangle the
    // timer stops, `land` puts the piece into the model and onto boardLayer, the board is shown and the move reported.
    void tick(GameHost& host, const std::function<bool(const TRect&)>& arrived, const std::function<void()>& land);

    // Drops an unfinished slide (a new game): later ticks do nothing, the timer is stopped if this slide ran it, and
    // its last frame goes with the next changes shown.
    void cancel(GameHost& host);

    bool running() const { return m_sprite != nullptr; }
    const TRect& rect() const { return m_rect; }

private:
    TRect m_rect{};
    int m_dx = 0;
    int m_dy = 0;
    const TXBitmap* m_sprite = nullptr;
};

// The sprite's centre, which the coin games test against the target's inner zone.
inline int centreX(const TRect& r) { return r.Left + (r.Right - r.Left) / 2; }
inline int centreY(const TRect& r) { return r.Top + (r.Bottom - r.Top) / 2; }
