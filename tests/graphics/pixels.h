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
