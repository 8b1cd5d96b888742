// The light colours every window of the program is drawn in, whatever the desktop's theme.
#include "control/lightpalette.h"

#include <QApplication>

QPalette lightPalette()
{
    // The face and the shades Qt's light look derives from it, so that on a desktop without a theme nothing
    // changes; disabled controls fade to grey.
    const QColor face(239, 239, 239), white(255, 255, 255), black(0, 0, 0), faded(190, 190, 190);
    const QColor mid = face.darker(130), dark = face.darker(150), shadow = dark.darker(135);
    const QColor highlight(48, 140, 198), tip(255, 255, 220), halfBlack(0, 0, 0, 128);
    struct Shade {
        QPalette::ColorRole role;
        QColor working;    // active and inactive windows alike
        QColor disabled;
    };
    const Shade shades[] = {
        {QPalette::Window, face, face},
        {QPalette::WindowText, black, faded},
        {QPalette::Button, face, face},
        {QPalette::ButtonText, black, faded},
        {QPalette::Base, white, face},
        {QPalette::AlternateBase, QColor(247, 247, 247), QColor(247, 247, 247)},
        {QPalette::Text, black, faded},
        {QPalette::PlaceholderText, halfBlack, halfBlack},
        {QPalette::BrightText, white, white},
        {QPalette::Light, white, white},
        {QPalette::Midlight, mid.lighter(110), mid.lighter(110)},
        {QPalette::Mid, mid, mid},
        {QPalette::Dark, dark, faded},
        {QPalette::Shadow, shadow, shadow.lighter(150)},
        {QPalette::Highlight, highlight, QColor(145, 145, 145)},
        {QPalette::HighlightedText, white, white},
        {QPalette::Link, QColor(0, 0, 255), QColor(0, 0, 255)},
        {QPalette::LinkVisited, QColor(255, 0, 255), QColor(255, 0, 255)},
        {QPalette::ToolTipBase, tip, tip},
        {QPalette::ToolTipText, black, black},
    };
    // Every role of every group is set, so none is left to the desktop's palette.
    QPalette palette;
    for (const Shade& shade : shades) {
        palette.setColor(QPalette::Active, shade.role, shade.working);
        palette.setColor(QPalette::Inactive, shade.role, shade.working);
        palette.setColor(QPalette::Disabled, shade.role, shade.disabled);
    }
    return palette;
}

void useLightPalette()
{
    QApplication::setPalette(lightPalette());
}
