// The marks the program draws over the board without changing it: the orange outline around a can, a selection
// or a target, a hint's blue one. They live on sceneLayer alone and are wiped by copying the board back.
#pragma once

#include "graphics/xbitmap.h"

#include <array>
#include <vector>

class BoardLayers;

// An orange rounded outline 3 pixels wide just inside `rect`, shown at once.
void drawOutline(BoardLayers& layers, const TRect& rect);
// The same outline on `scene` alone, for a caller that copies its changes to the screen itself.
void paintOutline(TXBitmap& scene, const TRect& rect);

// The marks that stand over the board, by kind, drawn in order: a hint's (the blue outline with a white line inside)
// under the keyboard's selection (the orange outline with a dark blue line inside, which shows on orange pieces too).
// A kind is set as a whole; a change wipes what it replaces and draws every standing mark again, so that one kind's
// wipe never takes another's mark away.
class BoardMarks {
public:
    enum class Kind { hint, selection };

    explicit BoardMarks(BoardLayers& board) : m_board(board) {}

    // The same marks again are drawn again, nothing wiped: a piece shown over them (the keyboard's, taken up)
    // stays.
    void set(Kind kind, std::vector<TRect> rects);
    const std::vector<TRect>& marks(Kind kind) const { return m_marks[std::size_t(kind)]; }
    // Every standing mark drawn again, over whatever a repaint of the board or the pointer's own marks put there.
    void redraw();

private:
    BoardLayers& m_board;
    std::array<std::vector<TRect>, 2> m_marks;
};
