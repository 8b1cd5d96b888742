// TXBitmap shapes: ellipses, arcs (the shared arc tracer), polygons with ear-clipping fill, rounded rectangles.
#include "graphics/xbitmap.h"
#include "graphics/xbitmap_internal.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

using namespace xbitmap_internal;

namespace {

// Centre and half axes of the ellipse in a box; boxes that are flat or absurdly large draw nothing.
struct EllipseBox {
    long long cx, cy, a, b;
    EllipseBox(int x1, int y1, int x2, int y2)
        : cx(((long long)x1 + x2) / 2), cy(((long long)y1 + y2) / 2), a(std::llabs((long long)x2 - x1) / 2),
          b(std::llabs((long long)y2 - y1) / 2)
    {
    }
    bool drawable() const { return a != 0 && b != 0 && a <= 1000 && b <= 1000; }
};

// Position on the ellipse outline: one of four segments and the parameter that runs along it.
struct ArcPos {
    int seg = 0;
    long long param = 0;
    bool operator==(const ArcPos&) const = default;
};

double cross(double ax, double ay, double bx, double by)
{
    return ax * by - ay * bx;
}

// Solves P + s·D = Q + t·E; false for parallel lines.
bool solveLines(const Vec& p, const Vec& d, const Vec& q, const Vec& e, double& s, double& t)
{
    const double den = cross(double(d.x), double(d.y), double(e.x), double(e.y));
    if (den == 0)
        return false;
    const double wx = double(q.x - p.x);
    const double wy = double(q.y - p.y);
    s = cross(wx, wy, double(e.x), double(e.y)) / den;
    t = cross(wx, wy, double(d.x), double(d.y)) / den;
    return true;
}

bool segmentsMeet(const Vec& p, const Vec& d, const Vec& q, const Vec& e)
{
    double s = 0;
    double t = 0;
    return solveLines(p, d, q, e, s, t) && s >= 0 && s <= 1 && t >= 0 && t <= 1;
}

} // namespace

void TXBitmap::traceArc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    setChangedRect(x1, y1, x2, y2, m_penWidth / 2 + 2);
    const EllipseBox box(x1, y1, x2, y2);
    if (!box.drawable())
        return;
    // Plain names rather than a structured binding: the lambdas below capture them, which Clang
    // before version 16 refuses for bindings.
    const long long cx = box.cx, cy = box.cy, a = box.a, b = box.b;
    const double s = std::sqrt(double(a * a + b * b));
    const long long X = (long long)(double(a * a) / s + 0.5);
    const long long Y = (long long)(double(b * b) / s + 0.5);
    if (X == 0 && Y == 0)
        return;

    const auto place = [&](long long u, long long v) {
        // A ray point at the centre stands for the ray to the right. Any u > 0 names it, but X does
        // not: it rounds to 0 in a narrow box. With (u, v) != (0, 0) and the axes a box may have,
        // t is finite and the projected point lies within the box.
        if (u == 0 && v == 0)
            u = 1;
        const double bu = double(b) * double(u);
        const double av = double(a) * double(v);
        const double t = double(a * b) / std::sqrt(bu * bu + av * av);
        const long long px = (long long)(double(u) * t + 0.5);
        const long long py = (long long)(double(v) * t + 0.5);
        // Rounding may put a side point just beyond its segment's run; clamping keeps every
        // position on the traced cycle, so the trace always comes back to its end.
        if (std::llabs(px) > X)
            return ArcPos{u >= 0 ? 3 : 1, std::clamp(py, -Y, Y)};
        return ArcPos{v >= 1 ? 2 : 0, px};
    };
    const auto normalise = [&](ArcPos& p) {
        for (int i = 0; i < 8; ++i) {
            if (p.seg == 0 && p.param == -X)
                p = {1, -Y};
            else if (p.seg == 1 && p.param == Y)
                p = {2, -X};
            else if (p.seg == 2 && p.param == X)
                p = {3, Y};
            else if (p.seg == 3 && p.param == -Y)
                p = {0, X};
            else
                return;
        }
    };

    ArcPos cur = place((long long)x3 - cx, (long long)y3 - cy);
    ArcPos end = place((long long)x4 - cx, (long long)y4 - cy);
    normalise(cur);
    normalise(end);
    // One full turn has 4(X + Y) positions; the bound is only a second line of defence.
    const long long limit = 4 * (X + Y) + 4;
    const double da = double(a);
    const double db = double(b);
    long long k = 0;
    Trail trail;
    do {
        long long px = 0;
        long long py = 0;
        const double p = double(cur.param);
        if (cur.seg == 0 || cur.seg == 2) {
            px = cur.param;
            const long long h = (long long)(std::sqrt(std::max(0.0, da * da - p * p)) * db / da + 0.25);
            py = cur.seg == 0 ? -h : h;
        } else {
            py = cur.param;
            const long long h = (long long)(std::sqrt(std::max(0.0, db * db - p * p)) * da / db + 0.25);
            px = cur.seg == 1 ? -h : h;
        }
        if (dashPasses(k))
            stampAfter(cx + px, cy + py, trail);
        cur.param += (cur.seg == 0 || cur.seg == 3) ? -1 : 1;
        normalise(cur);
        ++k;
    } while (!(cur == end) && k < limit);
}

void TXBitmap::Ellipse(int x1, int y1, int x2, int y2)
{
    prepare();
    if (Filled) {
        const EllipseBox box(x1, y1, x2, y2);
        if (!box.drawable())
            return;
        const auto [cx, cy, a, b] = box;
        const double da = double(a);
        const double db = double(b);
        for (long long i = -b; i <= b; ++i) {
            const double di = double(i);
            const long long t = (long long)(std::sqrt(db * db - di * di) * da / db);
            hspan(cx - t, cy + i, cx + t, m_fillColor);
        }
    }
    traceArc(x1, y1, x2, y2, x1, y1, x1, y1);
}

void TXBitmap::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    prepare();
    traceArc(x1, y1, x2, y2, x3, y3, x4, y4);
}

void TXBitmap::Polygon(std::span<const QPoint> points)
{
    Polygon(points.data(), int(std::min<std::size_t>(points.size(), INT_MAX)));
}

void TXBitmap::Polygon(const QPoint* points, int n)
{
    if (points == nullptr || n <= 0)
        return; // no points, no bounding box: the last shape's rectangle stays
    prepare();
    if (n >= 3 && n <= 40) {
        if (Filled)
            fillPolygon(points, n);
        for (int i = 0; i < n; ++i) {
            const QPoint& p = points[i];
            const QPoint& q = points[(i + 1) % n];
            if (p == q)
                stamp(p.x(), p.y());
            else
                traceLine(p.x(), p.y(), q.x(), q.y(), false);
        }
    }
    int minX = points[0].x();
    int maxX = minX;
    int minY = points[0].y();
    int maxY = minY;
    for (int i = 1; i < n; ++i) {
        minX = std::min(minX, points[i].x());
        maxX = std::max(maxX, points[i].x());
        minY = std::min(minY, points[i].y());
        maxY = std::max(maxY, points[i].y());
    }
    setChangedRect(minX, minY, maxX, maxY, m_penWidth / 2 + 2);
}

void TXBitmap::fillPolygon(const QPoint* points, int n)
{
    // Edge k starts at vertex k and carries the vector to the next vertex.
    std::array<Vec, 40> start{};
    std::array<Vec, 40> vec{};
    for (int k = 0; k < n; ++k) {
        const QPoint& p = points[k];
        const QPoint& q = points[(k + 1) % n];
        start[k] = {p.x(), p.y()};
        vec[k] = {(long long)q.x() - p.x(), (long long)q.y() - p.y()};
    }
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (points[i] == points[j])
                return;
    for (int i = 0; i < n; ++i)
        for (int j = i + 2; j < n; ++j)
            if (!(i == 0 && j == n - 1) && segmentsMeet(start[i], vec[i], start[j], vec[j]))
                return;

    int count = n;
    const auto endOf = [&](int e) { return Vec{start[e].x + vec[e].x, start[e].y + vec[e].y}; };
    const auto isEar = [&](int s, int s2) {
        // (a) the extension of edge s beyond the tip runs into no other edge.
        for (int e = 0; e < count; ++e) {
            double t = 0;
            double u = 0;
            if (e != s && solveLines(start[s], vec[s], start[e], vec[e], t, u) && t > 1 && u >= 0 && u <= 1)
                return false;
        }
        // (b) no other vertex lies between the tip and the diagonal.
        const Vec tip = start[s2];
        const Vec from = start[s];
        const Vec to = endOf(s2);
        const Vec diagonal{to.x - from.x, to.y - from.y};
        const int third = (s2 + 1) % count;
        for (int i = 0; i < count; ++i) {
            if (i == s || i == s2 || i == third)
                continue;
            const Vec ray{start[i].x - tip.x, start[i].y - tip.y};
            double r = 0;
            double q = 0;
            if (solveLines(tip, ray, from, diagonal, r, q) && r >= 1 && q >= 0 && q <= 1)
                return false;
        }
        return true;
    };

    while (count > 2) {
        bool clipped = false;
        for (int s = 0; s < count && !clipped; ++s) {
            const int s2 = (s + 1) % count;
            if (!isEar(s, s2))
                continue;
            fillTriangle(start[s], start[s2], endOf(s2));
            vec[s] = {vec[s].x + vec[s2].x, vec[s].y + vec[s2].y};
            for (int e = s2; e + 1 < count; ++e) {
                start[e] = start[e + 1];
                vec[e] = vec[e + 1];
            }
            --count;
            clipped = true;
        }
        if (!clipped)
            return;
    }
}

void TXBitmap::fillTriangle(const Vec& a, const Vec& b, const Vec& c)
{
    // Stable sort by row: corners that share a row keep their order.
    std::array<Vec, 3> v{a, b, c};
    for (int i = 1; i < 3; ++i)
        for (int j = i; j > 0 && v[j - 1].y > v[j].y; --j)
            std::swap(v[j - 1], v[j]);
    const Vec& top = v[0];
    const Vec& mid = v[1];
    const Vec& bot = v[2];
    const double longSlope = bot.y != top.y ? double(bot.x - top.x) / double(bot.y - top.y) : 0.0;
    const double upperSlope = mid.y != top.y ? double(mid.x - top.x) / double(mid.y - top.y) : 0.0;
    const double lowerSlope = bot.y != mid.y ? double(bot.x - mid.x) / double(bot.y - mid.y) : 0.0;
    double xl = double(top.x);
    double xs = mid.y != top.y ? double(top.x) : double(mid.x);

    if (clipEmpty())
        return;
    const long long clipTop = m_clipRect.Top;
    const long long last = std::min(bot.y, (long long)m_clipRect.Bottom - 1);
    long long y = top.y;
    while (y <= last) {
        if (y < clipTop) {
            // Far above the clip rectangle: jump instead of adding row by row (one slope piece at a time).
            const long long target = std::min(clipTop, y < mid.y ? mid.y : last + 1);
            const long long skip = target - y;
            if (skip > 65536) {
                xl += longSlope * double(skip);
                xs += (y < mid.y ? upperSlope : lowerSlope) * double(skip);
                y = target;
                continue;
            }
        }
        hspan(truncClamped(xl + 0.5), y, truncClamped(xs + 0.5), m_fillColor);
        xl += longSlope;
        xs += y < mid.y ? upperSlope : lowerSlope;
        ++y;
    }
}

void TXBitmap::RoundRect(int x1, int y1, int x2, int y2, std::uint8_t r)
{
    prepare();
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    setChangedRect(x1, y1, x2, y2, m_penWidth / 2 + 2);
    const long long L = x1;
    const long long T = y1;
    const long long R = x2;
    const long long B = y2;
    const long long rr = r;
    if (Filled && !clipEmpty()) {
        // Rows outside the clip rectangle write nothing, so they are not visited.
        const long long from = std::max(T, (long long)m_clipRect.Top);
        const long long to = std::min(B, (long long)m_clipRect.Bottom - 1);
        for (long long y = from; y <= to; ++y)
            hspan(L + rr, y, R - rr, m_fillColor);
        for (long long i = 0; i < rr; ++i) {
            const long long h = (long long)(std::sqrt(double(rr * rr - (rr - i) * (rr - i))) + 0.5);
            const long long d = rr - h;
            vspan(L + i, T + d, B - d, m_fillColor);
            vspan(R - i, T + d, B - d, m_fillColor);
        }
    }
    const long long p = m_penRadius;
    for (long long i = 0; i < m_penWidth; ++i) {
        hspan(L + rr, T + i - p, R - rr, m_penColor);
        hspan(L + rr, B + i - p, R - rr, m_penColor);
        vspan(L + i - p, T + rr, B - rr, m_penColor);
        vspan(R + i - p, T + rr, B - rr, m_penColor);
    }
    const long long n = (long long)(0.707 * double(rr) + 0.5);
    for (long long j = 0; j <= n; ++j) {
        const long long u = (long long)(std::sqrt(double(rr * rr - j * j)) + 0.5);
        stamp(L + rr - j, T + rr - u);
        stamp(L + rr - u, T + rr - j);
        stamp(L + rr - j, B - rr + u);
        stamp(L + rr - u, B - rr + j);
        stamp(R - rr + j, B - rr + u);
        stamp(R - rr + u, B - rr + j);
        stamp(R - rr + j, T + rr - u);
        stamp(R - rr + u, T + rr - j);
    }
}
