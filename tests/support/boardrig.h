// A rig for one game's board: a fake host, the painted menu picture, mouse events, copied areas and pixel probes.
#pragma once

#include "control/boardlayers.h"
#include "support/fakehost.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <vector>

// Pixels of the whole board where the image differs from `expected(x, y)`.
template <typename Expected>
inline int differingPixels(const QImage& image, Expected expected)
{
    int wrong = 0;
    for (int y = 0; y < BoardLayers::height; ++y)
        for (int x = 0; x < BoardLayers::width; ++x) wrong += (image.pixel(x, y) & 0xFFFFFFu) != expected(x, y);
    return wrong;
}

// The two pictures are the same pixel for pixel; otherwise says how many pixels differ and where.
inline ::testing::AssertionResult sameImage(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return ::testing::AssertionFailure() << "the sizes differ";
    int count = 0;
    QRect where;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if ((a.pixel(x, y) & 0xFFFFFFu) != (b.pixel(x, y) & 0xFFFFFFu)) {
                ++count;
                where |= QRect(x, y, 1, 1);
            }
    if (count == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << count << " pixels differ, within (" << where.left() << ", " << where.top()
                                         << ") to (" << where.right() << ", " << where.bottom() << ")";
}

template <typename Game>
class BoardRig : public ::testing::Test {
public:   // open to the shared checks of the games' tests
    FakeHost host;
    Game game{host};
    std::vector<int> areas;   // pixels copied to the screen by each copy

    void SetUp() override
    {
        game.paintGame();
        host.screen.onShown = [this](const QRect& r) { areas.push_back(r.width() * r.height()); };
    }

    void mouse(MouseKind kind, int x, int y) { game.mouseEvent(MouseRecord{kind, x, y}); }

    // Hover at (x, y), press there and lift the piece with a one-pixel movement down.
    QPoint grabAt(int x, int y)
    {
        mouse(mouseMove, x, y);
        mouse(mouseDown, x, y);
        mouse(mouseMove, x, y + 1);
        return QPoint(x, y);
    }
    // With the piece grabbed at offset (20, 20): drag so that its top-left corner is at (px, py), then let go there.
    void dragTo(int px, int py) { mouse(mouseMove, px + 20, py + 20); }
    void dropAt(int px, int py)
    {
        dragTo(px, py);
        mouse(mouseUp, px + 20, py + 20);
    }

    QRgb screenPixel(int x, int y) const { return host.screenPixel(x, y); }
    static QRgb spritePixel(const TXBitmap& sprite, int x, int y) { return sprite.image().pixel(x, y) & 0xFFFFFFu; }

    // The coin's picture shows on the screen with its top-left corner at (x, y) (probed at its silver middle and
    // near its top, so that a coin partly covered still counts as elsewhere).
    bool coinShownAt(int x, int y) const
    {
        const TXBitmap& coin = host.layers.sprites.coinSprite;
        return screenPixel(x + 20, y + 20) == spritePixel(coin, 20, 20) &&
               screenPixel(x + 20, y + 7) == spritePixel(coin, 20, 7);
    }
    // Every visible pixel of the sprite shows on the screen with its top-left corner at (x, y), clipped to the board.
    bool spriteShownAt(const TXBitmap& sprite, int x, int y) const
    {
        const QRect board(0, 0, BoardLayers::width, BoardLayers::height);
        for (int sy = 0; sy < sprite.Height(); ++sy)
            for (int sx = 0; sx < sprite.Width(); ++sx) {
                const QRgb p = spritePixel(sprite, sx, sy);
                if (p != keyColourPixel && board.contains(x + sx, y + sy) && screenPixel(x + sx, y + sy) != p)
                    return false;
            }
        return true;
    }

    // Pixels of the rectangle where the screen differs from the layer.
    int screenOff(const TXBitmap& layer, const TRect& r) const
    {
        int wrong = 0;
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x)
                wrong += screenPixel(x, y) != (layer.image().pixel(x, y) & 0xFFFFFFu);
        return wrong;
    }
    // Pixels where the screen differs from boardLayer: none once nothing moves.
    int screenOffBoard(const TRect& r = wholeBoard) const { return screenOff(host.layers.boardLayer, r); }
    // Pixels where the screen differs from sceneLayer: none once a step is over.
    int screenOffScene() const { return screenOff(host.layers.sceneLayer, wholeBoard); }

    // Runs Timer1 until the game stops it, calling `check` after every tick with the areas that tick copied.
    // Answers how many ticks that took.
    int tickByTick(const std::function<void(int tick)>& check, int limit = 1000)
    {
        int tick = 0;
        while (host.timerOn && tick < limit) {
            ++tick;
            areas.clear();
            game.timerTick();
            SCOPED_TRACE(tick);
            check(tick);
            if (::testing::Test::HasFatalFailure())
                break;
        }
        return tick;
    }

    // Runs the computer's slide that has just started until the timer stops, and answers how many ticks it took.
    // On every tick before the last: no report yet, `sprite` shown at `start` moved by (dx, dy) pixels per tick, and
    // only the rectangle spanning its old and new place copied to the screen.
    int runSlide(const TXBitmap& sprite, const TRect& start, int dx, int dy)
    {
        const int stepArea = (40 + std::abs(dx)) * (40 + std::abs(dy));
        return tickByTick([&](int tick) {
            if (!host.timerOn)
                return;   // the landing is the caller's to check
            ASSERT_TRUE(host.events.empty());
            ASSERT_TRUE(spriteShownAt(sprite, start.Left + dx * tick, start.Top + dy * tick));
            ASSERT_EQ(areas, std::vector<int>{stepArea});
        });
    }

    static constexpr TRect wholeBoard{0, 0, BoardLayers::width, BoardLayers::height};
};
