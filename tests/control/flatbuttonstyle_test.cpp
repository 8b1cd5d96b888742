// The flat buttons' look: their disabled caption etched, so that a person can tell they do not work.
#include "control/flatbuttonstyle.h"
#include "graphics/fonts.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>

namespace {

QImage drawnBy(const QStyle& style, const QFont& font, const QRect& rect, int flags, bool enabled, const QString& text)
{
    QImage image(180, 50, QImage::Format_RGB32);
    image.fill(QColor(240, 240, 240));
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::ButtonText, QColor(0, 0, 128));
    palette.setCurrentColorGroup(enabled ? QPalette::Active : QPalette::Disabled);
    QPainter p(&image);
    p.setFont(font);
    style.drawItemText(&p, rect, flags, palette, enabled, text, QPalette::ButtonText);
    return image;
}

} // namespace

// The flat buttons' disabled caption: a light copy one pixel down and right under the dimmed text.
TEST(FlatButtonStyle, FlatButtonsEtchTheirDisabledCaption)
{
    FlatButtonStyle flat;
    const QFont font = fontByHeight(16, true);
    const QRect rect(0, 0, 169, 30);
    const QImage disabled = drawnBy(flat, font, rect, Qt::AlignCenter, false, QStringLiteral("computer move1"));
    const QColor light = QApplication::palette().color(QPalette::Disabled, QPalette::Light);
    int lightPixels = 0;
    for (int y = 0; y < disabled.height(); ++y)
        for (int x = 0; x < disabled.width(); ++x) lightPixels += disabled.pixelColor(x, y) == light;
    EXPECT_GT(lightPixels, 20);
    EXPECT_NE(disabled, drawnBy(flat, font, rect, Qt::AlignCenter, true, QStringLiteral("computer move1")));
}
