// The program's fonts: "Arial" and "MS Sans Serif" by character height or by cell height, on free faces.
#include "graphics/fonts.h"

#include <QRawFont>

#include <algorithm>
#include <cmath>

namespace {

// Both faces the program names are drawn with Liberation Sans, Arial's metric twin (the old bitmap face has no
// free twin). Asking for it by its own name spares a failed search and a fallback for every font.
const QString& installedFamily()
{
    static const QString family = QStringLiteral("Liberation Sans");
    return family;
}

// Cell height per pixel of character height, from the face's own ascent and descent (a scalable face scales
// linearly). The face is reached through a size the windows use anyway; resizing a raw font reuses its face
// without a new font search.
double cellPerPixel(bool bold)
{
    static double ratios[2] = {0, 0};  // regular, bold; 0 until measured
    double& ratio = ratios[bold ? 1 : 0];
    if (ratio == 0) {
        constexpr int measuredPixels = 100;
        QRawFont face = QRawFont::fromFont(fontByHeight(QString(), 13, bold));
        face.setPixelSize(measuredPixels);
        const double measured = (face.ascent() + face.descent()) / measuredPixels;
        ratio = measured > 0 ? measured : 1.0;
    }
    return ratio;
}

} // namespace

QFont fontByHeight(const QString&, int pixels, bool bold)
{
    QFont font(installedFamily());
    font.setPixelSize(std::max(1, pixels));
    font.setBold(bold);
    return font;
}

QFont fontByCellHeight(const QString& family, int pixels, bool bold)
{
    return fontByHeight(family, int(std::lround(pixels / cellPerPixel(bold))), bold);
}
