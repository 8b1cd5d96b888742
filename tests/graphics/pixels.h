// Test helpers for reading TXBitmap pictures: surfaces of a given size and the set of drawn pixels.
#pragma once

#include "graphics/xbitmap.h"

#include <ostream>
#include <set>
#include <utility>

using PixelSet = std::set<std::pair<int, int>>;

inline void sizeSurface(TXBitmap& b, int w, int h)
{
    b.SetWidth(w);
    b.SetHeight(h);
}

// Every pixel whose word differs from the background word (white by default).
inline PixelSet inked(const TXBitmap& b, std::uint32_t background = 0xFFFFFF)
{
    PixelSet out;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            if (b.GetPixel(x, y) != background)
                out.insert({x, y});
    return out;
}

// Every pixel holding exactly the given word.
inline PixelSet pixelsOf(const TXBitmap& b, std::uint32_t word)
{
    PixelSet out;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            if (b.GetPixel(x, y) == word)
                out.insert({x, y});
    return out;
}

inline void PrintTo(const TRect& r, std::ostream* os)
{
    *os << "(" << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom << ")";
}

// A background whose pixels carry every priority 0..3 in a scattered pattern.
inline void paintMixedPriorities(TXBitmap& b)
{
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            b.SetPixel(x, y, pixelWord(200, 200, 200) | std::uint32_t((x * 7 + y * 3 + x / 5) & 3));
}

// The picture made by stamping the pen of the given width and priority once at every point,
// on the mixed-priority background: what a solid stroke through those points must look like.
inline QImage stampsAt(const PixelSet& points, int w, int h, int penWidth, int priority)
{
    TXBitmap b;
    b.SetWidth(w);
    b.SetHeight(h);
    paintMixedPriorities(b);
    b.SetPenWidth(penWidth);
    b.SetPenPriority(priority);
    for (auto [x, y] : points)
        b.StampPen(x, y);
    return b.image();
}
