// The look of the main window's flat buttons: a raised edge under the pointer, a sunken one while pressed, and the
// caption etched and lighter while disabled, so that a person can tell when such a button works.
#pragma once

#include <QProxyStyle>

class QPushButton;

class FlatButtonStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& pal, bool enabled,
                      const QString& text, QPalette::ColorRole textRole = QPalette::NoRole) const override;
};

// Gives a flat push button this look; the style lives as long as the button.
void useFlatButtonStyle(QPushButton& button);
