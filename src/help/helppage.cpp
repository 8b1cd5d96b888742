// The help page surface: the line markup renderer, the bevel and the link highlight.
#include "help/helppage.h"

#include "graphics/fonts.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int kTextPixels = 16;  // 12 points on a 96-dpi screen
constexpr int kLargePixels = 19; // 14 points
constexpr int kLoweredOffset = 7;
constexpr int kRaisedOffset = -5;
constexpr int kFrameAbove = 5;  // frame edges run from y - 5 to y + 25
constexpr int kFrameBelow = 25;
constexpr int kFrameGap = 5;    // room left after a frame's side
constexpr int kFrameWidth = 2;
constexpr int kMaxX = 0x7fff;   // x keeps growing on long lines; everything past the page is clipped
constexpr int kMaxLink = 9999;  // digits beyond this cannot name a page anyway

// Everything a line carries from one character to the next.
struct LineState {
    int x = HelpPage::kLeft;
    int y = 0;
    int offset = 0;
    bool escape = false;
    bool frameOpen = false;
    int frameStart = 0;
    bool opaque = false;
    int pixelSize = kTextPixels;
    bool bold = false;
};

// A pen 2 pixels wide covers the line's row (or column) and the one before it, and
// reaches one pixel past each end, so the corners of a frame close.
void frameHorizontal(QPainter& painter, int x1, int x2, int y)
{
    if (x2 > x1)
        painter.fillRect(QRect(QPoint(x1 - 1, y - 1), QPoint(x2, y)), HelpPage::framePen);
}

void frameVertical(QPainter& painter, int x, int y1, int y2)
{
    painter.fillRect(QRect(QPoint(x - 1, y1 - 1), QPoint(x, y2)), HelpPage::framePen);
}

void extendFrame(QPainter& painter, LineState& s)
{
    frameHorizontal(painter, s.frameStart, s.x, s.y - kFrameAbove);
    frameHorizontal(painter, s.frameStart, s.x, s.y + kFrameBelow);
    s.frameStart = s.x;
}

void frameMark(QPainter& painter, LineState& s)
{
    if (s.frameOpen)
        extendFrame(painter, s);
    frameVertical(painter, s.x, s.y - kFrameAbove, s.y + kFrameBelow);
    s.frameOpen = true;
    s.frameStart = s.x;
    s.x = std::min(s.x + kFrameGap, kMaxX);
}

// Value of the decimal digits starting at text[from]; 0 when there are none.
int digitsAt(const QString& text, qsizetype from)
{
    int value = 0;
    for (qsizetype i = from; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
        value = std::min(value * 10 + (text[i].unicode() - u'0'), kMaxLink + 1);
    return value;
}

} // namespace

void mergePenNot(QImage& image, const QRect& rect, const QColor& pen)
{
    const QRect area = rect.intersected(image.rect());
    const QRgb penBits = pen.rgb() & 0x00ffffff;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x)
            row[x] = 0xff000000u | ((~row[x] | penBits) & 0x00ffffffu);
    }
}

HelpPage::HelpPage() : m_image(kWidth, kHeight, QImage::Format_RGB32)
{
    paintSurface();
}

QRect HelpPage::innerRect()
{
    return QRect(QPoint(kMargin, kMargin), QPoint(kWidth - kMargin - 1, kHeight - kMargin - 1));
}

QRect HelpPage::highlightRect(int k)
{
    return QRect(kLeft, k * kLineHeight, kWidth - 2 * kLeft, kLineHeight);
}

void HelpPage::paintSurface()
{
    m_image.fill(surfaceColor);
    // Each ring: dark along the top and left, light along the bottom and right (the
    // light edge starts one pixel below the dark top-right corner), so the page looks sunk.
    QPainter painter(&m_image);
    const int w = kWidth;
    const int h = kHeight;
    for (int i = 0; i < kBevel; ++i) {
        painter.fillRect(QRect(QPoint(i + 1, i), QPoint(w - i - 1, i)), bevelDark);
        painter.fillRect(QRect(QPoint(i, i), QPoint(i, h - i - 2)), bevelDark);
        painter.fillRect(QRect(QPoint(i, h - i - 1), QPoint(w - i - 2, h - i - 1)), bevelLight);
        painter.fillRect(QRect(QPoint(w - i - 1, i + 1), QPoint(w - i - 1, h - i - 1)), bevelLight);
    }
    m_highlighted = 0;
}

void HelpPage::clearPage()
{
    QPainter painter(&m_image);
    painter.fillRect(innerRect(), surfaceColor);
    m_highlighted = 0;
}

void HelpPage::clearLinks()
{
    m_pageLinks.fill(0);
    m_highlighted = 0;
}

int HelpPage::pageLink(int k) const
{
    return k >= 1 && k <= kLinesPerPage ? m_pageLinks[k] : 0;
}

void HelpPage::drawLine(int k, const QString& text)
{
    if (k < 1 || k >= kLinesPerPage)
        return;
    QPainter painter(&m_image);
    // Lines never touch the bevel, so clearing the inner area always wipes a page clean.
    painter.setClipRect(innerRect());
    painter.setPen(Qt::black);

    LineState s;
    s.y = k * kLineHeight;
    QFont font = fontByHeight(s.pixelSize);
    const auto applyFont = [&] {
        font.setPixelSize(s.pixelSize);
        font.setBold(s.bold);
    };

    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\\') {
            s.escape = true;
            continue;
        }
        if (s.escape) {
            s.escape = false;
            switch (c.toLower().unicode()) {
            case u'b': s.pixelSize = kTextPixels; s.offset = kLoweredOffset; break;
            case u'f': s.bold = true; break;
            case u'i': {
                const int target = digitsAt(text, i + 1);
                m_pageLinks[k] = target >= 1 && target <= m_lastPage ? target : 0;
                break;
            }
            case u'l': s.pixelSize = kLargePixels; s.offset = 0; break;
            case u'm': s.opaque = true; break;
            case u'n':
                s.pixelSize = kTextPixels;
                s.bold = false;
                s.offset = 0;
                s.frameOpen = false;
                break;
            case u'p': s.pixelSize = kTextPixels; s.offset = kRaisedOffset; break;
            case u's': s.pixelSize = kTextPixels; s.offset = 0; break;
            case u't': s.x = std::min((s.x / kTabStep) * kTabStep + kTabStep, kMaxX); break;
            case u'[': frameMark(painter, s); break;
            default: break; // unknown codes draw nothing
            }
            applyFont();
            continue;
        }

        // A surrogate pair is one character on the screen.
        QString glyph(c);
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            glyph += text[++i];

        painter.setFont(font);
        const QFontMetrics metrics(font);
        const int advance = metrics.horizontalAdvance(glyph);
        const int top = s.y + s.offset;
        if (s.opaque)
            painter.fillRect(QRect(s.x, top, advance, metrics.height()), markBackground);
        painter.drawText(QPoint(s.x, top + metrics.ascent()), glyph);
        if (s.frameOpen)
            extendFrame(painter, s);
        s.x = std::min(s.x + advance + 1, kMaxX);
    }
}

void HelpPage::highlightLine(int k)
{
    removeHighlight();
    if (k < 1 || k >= kLinesPerPage)
        return;
    const QRect band = highlightRect(k);
    m_underHighlight = m_image.copy(band);
    mergePenNot(m_image, band, highlightPen);
    m_highlighted = k;
}

void HelpPage::removeHighlight()
{
    if (m_highlighted == 0)
        return;
    QPainter painter(&m_image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(highlightRect(m_highlighted).topLeft(), m_underHighlight);
    m_highlighted = 0;
}

QString plainHelpLine(const QString& line)
{
    // As drawLine reads it: a backslash starts a code, the next character that is not one ends it.
    QString plain;
    bool escape = false;
    for (const QChar c : line) {
        if (c == u'\\') {
            escape = true;
            continue;
        }
        if (escape) {
            escape = false;
            if (c.toLower() == u't')
                plain += u' ';
            continue;
        }
        plain += c;
    }
    return plain.simplified();
}
