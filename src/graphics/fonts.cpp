// The program's fonts: "Arial" and "MS Sans Serif" by character height or by cell height, on free faces.
#include "graphics/fonts.h"

#include <QFontMetricsF>
#include <QHash>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// The old bitmap face has no free twin; asking fontconfig for it only costs a fallback search.
QString installedFamily(const QString& family)
{
    if (family.compare(QStringLiteral("MS Sans Serif"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Sans");
    return family;
}

// Cell height per pixel of character height, measured once per face (scalable faces scale linearly).
double cellPerPixel(const QString& family, bool bold)
{
    static QHash<QString, double> ratios;
    const QString key = family + (bold ? QStringLiteral("/b") : QStringLiteral("/r"));
    if (const auto it = ratios.constFind(key); it != ratios.constEnd())
        return *it;
    const double ratio = QFontMetricsF(fontByHeight(family, 100, bold)).height() / 100.0;
    ratios.insert(key, ratio > 0 ? ratio : 1.0);
    return ratios.value(key);
}

} // namespace

QFont fontByHeight(const QString& family, int pixels, bool bold)
{
    QFont font;
    font.setFamilies(QStringList{installedFamily(family), QStringLiteral("Liberation Sans")});
    font.setPixelSize(std::max(1, pixels));
    font.setBold(bold);
    return font;
}

QFont fontByCellHeight(const QString& family, int pixels, bool bold)
{
    return fontByHeight(family, int(std::lround(pixels / cellPerPixel(family, bold))), bold);
}
