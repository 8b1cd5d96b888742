// The board's two off-screen layers, their pending regions, the screen they are copied to, and the sprites.
#pragma once

#include "control/sprites.h"
#include "graphics/xbitmap.h"

#include <functional>

// Where flushToScreen sends the changed part of the scene: the board widget in the program, an image in tests.
class Screen {
public:
    virtual ~Screen() = default;
    virtual void showScene(const TXBitmap& scene, const TRect& rect) = 0;
};

// A screen that keeps what was last shown: the board widget paints it, tests read its pixels.
class ImageScreen : public Screen {
public:
    ImageScreen();
    void showScene(const TXBitmap& scene, const TRect& rect) override;
    const QImage& image() const { return m_image; }
    std::function<void(const QRect&)> onShown;   // e.g. ask the widget to repaint that area

private:
    QImage m_image;
};

class BoardLayers {
public:
    static constexpr int width = 641;
    static constexpr int height = 481;

    BoardLayers();

    TXBitmap boardLayer;
    TXBitmap sceneLayer;
    Sprites sprites;

    void setScreen(Screen* screen) { m_screen = screen; }

    bool boardPending() const { return m_boardPending; }
    const TRect& boardRegion() const { return m_boardRegion; }
    bool screenPending() const { return m_screenPending; }
    const TRect& screenRegion() const { return m_screenRegion; }

    // A change of boardLayer, to be copied to sceneLayer by the next refreshScene.
    void addBoardRect(const TRect& rect);
    // Replaces whatever was pending on boardLayer by exactly this rectangle.
    void setBoardRegion(const TRect& rect);
    // A change made on sceneLayer alone, which the next refreshScene must not wipe.
    void addScreenRect(const TRect& rect);
    // A piece drawn on sceneLayer: shown by the next flush, wiped by the next refreshScene.
    void addDirtyRect(const TRect& rect);
    void refreshScene();
    void flushToScreen();
    // refreshScene then flushToScreen: the usual end of a visible step.
    void showChanges();
    void forgetPending();
    // boardLayer whole onto sceneLayer and the screen, nothing left pending.
    void showWholeBoard();
    // sceneLayer whole onto the screen.
    void showWholeScene();
    // One rectangle of sceneLayer straight onto the screen, leaving the pending regions alone.
    void showSceneRect(const TRect& rect);
    // One rectangle from boardLayer to sceneLayer and straight on to the screen, leaving the pending regions alone.
    void copyToScreen(const TRect& rect);
    // A sprite on sceneLayer with the key colour transparent; its rectangle becomes dirty.
    void drawSprite(const TXBitmap& sprite, int x, int y);
    // A sprite on boardLayer with the key colour transparent; its rectangle goes to the next refreshScene.
    void drawBoardSprite(const TXBitmap& sprite, int x, int y);

private:
    Screen* m_screen = nullptr;
    bool m_boardPending = false;
    TRect m_boardRegion{};
    bool m_screenPending = false;
    TRect m_screenRegion{};
};
