// The board's two off-screen layers, their pending regions and the screen they are copied to.
#include "control/boardlayers.h"

namespace {

// The whole 641 by 481 layer. It is used to clip the area reported to onShown and for whole-board
// copies.
constexpr TRect wholeBoard{0, 0, BoardLayers::width, BoardLayers::height};

} // namespace

ImageScreen::ImageScreen() : m_image(BoardLayers::width, BoardLayers::height, QImage::Format_RGB32)
{
    // The image starts white, so the widget has something to paint before the first scene is
    // shown.
    m_image.fill(Qt::white);
}

void ImageScreen::showScene(const TXBitmap& scene, const TRect& rect)
{
    CopyRect(m_image, rect.Left, rect.Top, scene.image(), rect);
    // The rectangle is clipped to the board first. A sprite drawn partly off the board therefore
    // never asks for a repaint outside the image.
    if (onShown)
        onShown(toQRect(RectIntersect(rect, wholeBoard)));
}

BoardLayers::BoardLayers()
{
    for (TXBitmap* layer : {&boardLayer, &sceneLayer}) {
        layer->SetWidth(width);
        layer->SetHeight(height);
    }
}

void BoardLayers::addBoardRect(const TRect& rect)
{
    // The first rectangle after a refresh replaces the old region rather than joining it. The old
    // region still holds its stale value once the pending flag has been cleared.
    m_boardRegion = m_boardPending ? RectUnion(m_boardRegion, rect) : rect;
    m_boardPending = true;
}

void BoardLayers::setBoardRegion(const TRect& rect)
{
    m_boardRegion = rect;
    m_boardPending = true;
}

void BoardLayers::addScreenRect(const TRect& rect)
{
    m_screenRegion = m_screenPending ? RectUnion(m_screenRegion, rect) : rect;
    m_screenPending = true;
}

void BoardLayers::addDirtyRect(const TRect& rect)
{
    addBoardRect(rect);
    addScreenRect(rect);
}

void BoardLayers::refreshScene()
{
    if (!m_boardPending)
        return;
    m_boardPending = false;
    // The copy wipes any sprite drawn on sceneLayer inside the region. The region then joins the
    // screen region so that the next flush shows the wipe. This is why showChanges refreshes
    // before it flushes.
    CopyRect(sceneLayer, boardLayer, m_boardRegion);
    addScreenRect(m_boardRegion);
}

void BoardLayers::flushToScreen()
{
    if (!m_screenPending)
        return;
    m_screenPending = false;
    // The pending flag is cleared even when no screen is set, so those changes are not shown by a
    // later flush.
    if (m_screen)
        m_screen->showScene(sceneLayer, m_screenRegion);
}

void BoardLayers::showChanges()
{
    refreshScene();
    flushToScreen();
}

void BoardLayers::forgetPending()
{
    m_boardPending = false;
    m_screenPending = false;
}

void BoardLayers::showWholeBoard()
{
    CopyRect(sceneLayer, boardLayer, wholeBoard);
    showWholeScene();
    // Everything that was pending has just been shown in full, so it is dropped rather than shown
    // a second time.
    forgetPending();
}

void BoardLayers::showWholeScene()
{
    showSceneRect(wholeBoard);
}

void BoardLayers::showSceneRect(const TRect& rect)
{
    if (m_screen)
        m_screen->showScene(sceneLayer, rect);
}

void BoardLayers::copyToScreen(const TRect& rect)
{
    CopyRect(sceneLayer, boardLayer, rect);
    showSceneRect(rect);
}

void BoardLayers::drawSprite(const TXBitmap& sprite, int x, int y)
{
    DrawTransparent(sceneLayer, x, y, sprite, keyColourPixel);
    addDirtyRect(TRect{x, y, x + sprite.Width(), y + sprite.Height()});
}

void BoardLayers::drawBoardSprite(const TXBitmap& sprite, int x, int y)
{
    DrawTransparent(boardLayer, x, y, sprite, keyColourPixel);
    addBoardRect(TRect{x, y, x + sprite.Width(), y + sprite.Height()});
}
