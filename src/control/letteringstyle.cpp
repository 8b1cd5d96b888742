// Captions of the main window's buttons and labels drawn as lettering.
#include "control/letteringstyle.h"

#include "graphics/fonts.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>

namespace {

// Placement flags that lettering handles: one line, aligned left or centred across, top or centred down. The
// others here change nothing for a line of plain ASCII without tabs or ampersands.
constexpr int handledFlags = Qt::AlignLeft | Qt::AlignHCenter | Qt::AlignTop | Qt::AlignVCenter | Qt::AlignAbsolute |
                             Qt::TextShowMnemonic | Qt::TextHideMnemonic | Qt::TextForceLeftToRight |
                             Qt::TextExpandTabs | Qt::TextSingleLine;

bool isPlainLine(const QString& text)
{
    for (const QChar c : text)
        if (c == u'&' || c == u'\n' || c == u'\t' || c.unicode() < 0x20 || c.unicode() > 0x7E)
            return false;
    return true;
}

} // namespace

const QRawFont* LetteringStyle::faceFor(const QFont& font, int flags, const QString& text) const
{
    // Any flag outside handledFlags, or left and centred alignment together, sends the text back
    // to the painter, as does any text that is not one plain line.
    if ((flags & ~handledFlags) != 0 || (flags & Qt::AlignLeft && flags & Qt::AlignHCenter) || !isPlainLine(text))
        return nullptr;
    // A font sized in points, not pixels, reports a pixel size of -1 and is left to the painter.
    if (font.pixelSize() <= 0)
        return nullptr;
    // The program's font of the same pixel height and boldness is the reference: the painter's
    // font must share its family and weight and carry no italic, underline or strike-out, or the
    // face would not give the same pixels.
    const QFont ours = fontByHeight(QString(), font.pixelSize(), font.bold());
    if (font.family() != ours.family() || font.italic() || font.underline() || font.strikeOut() ||
        font.weight() != ours.weight())
        return nullptr;
    const QRawFont& face = m_faces.byHeight(font.pixelSize(), font.bold());
    // A face that failed to load counts as no face, so the caller falls back to the painter.
    return face.isValid() ? &face : nullptr;
}

void LetteringStyle::drawCaption(QPainter* painter, const QRect& rect, int flags, const QString& text) const
{
    const QRawFont* face = faceFor(painter->font(), flags, text);
    if (!face) {
        painter->drawText(rect, flags, text);
        return;
    }
    // As the painter lays out one line: the line's height is ascent + descent, and both offsets stay fractional.
    const qreal width = letteringAdvance(*face, text);
    const qreal height = face->ascent() + face->descent();
    const qreal xoff = (flags & Qt::AlignHCenter) ? (rect.width() - width) / 2 : 0;
    const qreal yoff = (flags & Qt::AlignVCenter) ? (rect.height() - height) / 2 : 0;
    painter->save();
    // The clip is set only when the text would reach past `rect`; save and restore keep it from
    // outlasting this caption.
    if (!QRectF(rect).contains(QRectF(rect.x() + xoff, rect.y() + yoff, width, height)))
        painter->setClipRect(rect, Qt::IntersectClip);
    // The point given is the baseline: the line's top plus the ascent.
    drawLetteringAt(*painter, *face, painter->pen().color(), QPointF(rect.x() + xoff, rect.y() + yoff + face->ascent()),
                    text);
    painter->restore();
}

void LetteringStyle::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& pal, bool enabled,
                                  const QString& text, QPalette::ColorRole textRole) const
{
    // Empty text draws nothing on either path.
    if (text.isEmpty())
        return;
    if (!faceFor(painter->font(), flags, text)) {
        QProxyStyle::drawItemText(painter, rect, flags, pal, enabled, text, textRole);
        return;
    }
    const QPen saved = painter->pen();
    // With a role, that role's brush replaces the pen only while drawing, keeping the pen's width;
    // with NoRole the painter's own pen colour draws.
    if (textRole != QPalette::NoRole)
        painter->setPen(QPen(pal.brush(textRole), saved.widthF()));
    drawCaption(painter, rect, flags, text);
    painter->setPen(saved);
}

bool LetteringStyle::letters(const QFont& font, int flags, const QString& text) const
{
    return faceFor(font, flags, text) != nullptr;
}

QSize LetteringStyle::captionSize(const QFont& font, const QString& text) const
{
    const int flags = Qt::AlignLeft | Qt::AlignTop;
    if (const QRawFont* face = faceFor(font, flags, text))
        return QSize(int(std::ceil(letteringAdvance(*face, text))), int(std::ceil(face->ascent() + face->descent())));
    // Text that lettering does not draw is measured by the font's metrics in a large box with the
    // same flags.
    return QFontMetrics(font).boundingRect(QRect(0, 0, 2000, 2000), flags, text).size();
}
