// The look of the main window's flat buttons: hover edge, pressed edge, etched disabled caption.
#include "control/flatbuttonstyle.h"

#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <qdrawutil.h>

void FlatButtonStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const
{
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (element == CE_PushButtonBevel && button && (button->features & QStyleOptionButton::Flat)) {
        // A flat button has no face of its own: only the edge a flat tool button shows, raised under the pointer
        // and sunken while it is held down.
        const bool enabled = option->state & State_Enabled;
        const bool down = option->state & (State_Sunken | State_On);
        if (enabled && (down || (option->state & State_MouseOver)))
            qDrawShadePanel(painter, option->rect, option->palette, down, 1);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void FlatButtonStyle::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& pal, bool enabled,
                                   const QString& text, QPalette::ColorRole textRole) const
{
    // Disabled text as the classic desktop draws it: a light copy one pixel down and right, the dimmed text on top.
    if (!enabled && !text.isEmpty()) {
        const QPen saved = painter->pen();
        painter->setPen(pal.color(QPalette::Disabled, QPalette::Light));
        painter->drawText(rect.translated(1, 1), flags, text);
        painter->setPen(saved);
    }
    QProxyStyle::drawItemText(painter, rect, flags, pal, enabled, text, textRole);
}

void useFlatButtonStyle(QPushButton& button)
{
    auto* style = new FlatButtonStyle;
    style->setParent(&button);
    button.setStyle(style);
    button.setAttribute(Qt::WA_Hover);
}
