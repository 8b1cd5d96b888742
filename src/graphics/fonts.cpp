// The program's fonts: "Arial" and "MS Sans Serif" by character height or by cell height, on free faces.
#include "graphics/fonts.h"

#include <QFontMetrics>
#include <QStringList>

#include <algorithm>
#include <cmath>

QFont fontByHeight(const QString& family, int pixels, bool bold)
{
    QFont font;
    font.setFamilies(QStringList{family, QStringLiteral("Liberation Sans")});
    font.setPixelSize(std::max(1, pixels));
    font.setBold(bold);
    return font;
}

QFont fontByCellHeight(const QString& family, int pixels, bool bold)
{
    QFont font = fontByHeight(family, pixels, bold);
    const int cell = QFontMetrics(font).height();
    if (cell > 0 && cell != pixels)
        font.setPixelSize(std::max(1, int(std::lround(double(pixels) * pixels / cell))));
    return font;
}
