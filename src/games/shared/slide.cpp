// The computer's piece sliding 2 pixels per tick towards its square, then snapped onto it and reported.
#include "games/shared/slide.h"

#include "control/boardlayers.h"

void Slide::start(GameHost& host, const TRect& from, int dx, int dy, const TXBitmap& sprite)
{
    m_rect = from;
    m_dx = dx * step;
    m_dy = dy * step;
    m_sprite = &sprite;
    host.setTimer1Enabled(true);
}

void Slide::tick(GameHost& host, const std::function<bool(const TRect&)>& arrived, const std::function<void()>& land)
{
    if (!m_sprite)
        return;
    BoardLayers& layers = host.board();
    layers.addDirtyRect(m_rect);
    layers.refreshScene();
    m_rect = TRect{m_rect.Left + m_dx, m_rect.Top + m_dy, m_rect.Right + m_dx, m_rect.Bottom + m_dy};
    layers.drawSprite(*m_sprite, m_rect.Left, m_rect.Top);
    layers.flushToScreen();
    if (!arrived(m_rect))
        return;
    host.setTimer1Enabled(false);
    m_sprite = nullptr;
    layers.refreshScene();
    land();
    layers.showChanges();
    host.controllerEvent(evComputerMoved);
}

void Slide::cancel(GameHost& host)
{
    if (!m_sprite)
        return;
    m_sprite = nullptr;
    host.setTimer1Enabled(false);
    host.board().addDirtyRect(m_rect);   // the last frame goes with the next changes shown
}
