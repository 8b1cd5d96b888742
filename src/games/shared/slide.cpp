// The computer's piece sliding 2 pixels per tick towards its square, then snapped onto it and reported.
#include "games/shared/slide.h"

#include "control/boardlayers.h"

// The tick and landing lambdas capture `this`, so the Slide must outlive the animation, whether it
// finishes or is cancelled.
void Slide::start(Animation& animation, BoardLayers& layers, const TRect& from, int dx, int dy, const TXBitmap& sprite,
                  std::function<bool(const TRect&)> arrived, std::function<void()> land)
{
    m_layers = &layers;
    m_rect = from;
    // Each unit of direction becomes `step` pixels, so dx = -1 moves the rectangle 2 pixels left
    // on every tick.
    m_dx = dx * step;
    m_dy = dy * step;
    m_sprite = &sprite;
    animation.start(
        [this, arrived = std::move(arrived)] {
            // Marking the old rectangle dirty before the refresh restores the scene under the
            // previous frame, so the sprite leaves no trail.
            m_layers->addDirtyRect(m_rect);
            m_layers->refreshScene();
            m_rect = TRect{m_rect.Left + m_dx, m_rect.Top + m_dy, m_rect.Right + m_dx, m_rect.Bottom + m_dy};
            m_layers->drawSprite(*m_sprite, m_rect.Left, m_rect.Top);
            m_layers->flushToScreen();
            return arrived(m_rect);
        },
        [this, land = std::move(land)] {
            m_layers->refreshScene();
            land();
            m_layers->showChanges();
        },
        evComputerMoved, [this] { m_layers->addDirtyRect(m_rect); });
}
