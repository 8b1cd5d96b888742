// The captions style: lettering in place of the platform style's text, pixel for pixel, and label sizes as QLabel
// gives them.
#include "control/flatbuttonstyle.h"
#include "control/letteringstyle.h"
#include "graphics/fonts.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QStyle>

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

// Captions of every size and weight the window uses, centred in rectangles of even and odd sizes, too narrow (so
// clipped), and aligned left and top or left and centred down, enabled and disabled.
TEST(LetteringStyle, CaptionsMatchThePlatformStylesText)
{
    LetteringFaces faces;
    LetteringStyle lettering(faces);
    QStyle& platform = *QApplication::style();
    struct Case {
        int pixels;
        bool bold;
        QString text;
        QRect rect;
        int flags;
    };
    const int centred = Qt::AlignCenter | Qt::TextShowMnemonic;
    const Case cases[] = {
        {16, true, QStringLiteral("help"), QRect(3, 2, 75, 25), centred},
        {16, true, QStringLiteral("computer move1"), QRect(0, 0, 169, 30), centred},
        {16, true, QStringLiteral("next game"), QRect(5, 4, 96, 33), centred},
        {16, true, QStringLiteral("hall of fame"), QRect(1, 1, 60, 21), centred},   // clipped
        {19, true, QStringLiteral("123"), QRect(2, 3, 54, 29), Qt::AlignCenter | Qt::TextForceLeftToRight},
        // As a label asks: its alignment made absolute for left-to-right text.
        {11, false, QStringLiteral("level           /    score"), QRect(0, 0, 150, 13),
         Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter | Qt::TextExpandTabs | Qt::TextForceLeftToRight},
        {13, true, QStringLiteral("Welcome at Nim-games 1..9, select game, name..."), QRect(1, 2, 178, 25),
         Qt::AlignLeft | Qt::AlignTop},
    };
    for (const Case& c : cases) {
        const QFont font = fontByHeight(QStringLiteral("Arial"), c.pixels, c.bold);
        EXPECT_TRUE(lettering.letters(font, c.flags, c.text)) << c.text.toStdString();
        for (const bool enabled : {true, false}) {
            const QImage expected = drawnBy(platform, font, c.rect, c.flags, enabled, c.text);
            EXPECT_EQ(drawnBy(lettering, font, c.rect, c.flags, enabled, c.text), expected)
                << c.text.toStdString() << (enabled ? "" : " disabled");
        }
    }
}

// What lettering cannot place alike is left to the platform style: an ampersand (a shortcut), word wrap.
TEST(LetteringStyle, LeavesShortcutsAndWrappedTextToThePlatformStyle)
{
    LetteringFaces faces;
    LetteringStyle lettering(faces);
    const QFont font = fontByHeight(QStringLiteral("Arial"), 16, true);
    for (const auto& [text, flags] : {std::pair{QStringLiteral("&help"), int(Qt::AlignCenter | Qt::TextShowMnemonic)},
                                      std::pair{QStringLiteral("a b c d e f"), int(Qt::AlignLeft | Qt::TextWordWrap)}}) {
        const QRect rect(0, 0, 40, 40);
        EXPECT_FALSE(lettering.letters(font, flags, text)) << text.toStdString();
        EXPECT_EQ(drawnBy(lettering, font, rect, flags, true, text),
                  drawnBy(*QApplication::style(), font, rect, flags, true, text))
            << text.toStdString();
    }
}

// The flat buttons' disabled caption: a light copy one pixel down and right under the dimmed text.
TEST(LetteringStyle, FlatButtonsEtchTheirDisabledCaption)
{
    LetteringFaces faces;
    FlatButtonStyle flat(faces);
    const QFont font = fontByHeight(QStringLiteral("MS Sans Serif"), 16, true);
    const QRect rect(0, 0, 169, 30);
    const QImage disabled = drawnBy(flat, font, rect, Qt::AlignCenter, false, QStringLiteral("computer move1"));
    const QColor light = QApplication::palette().color(QPalette::Disabled, QPalette::Light);
    int lightPixels = 0;
    for (int y = 0; y < disabled.height(); ++y)
        for (int x = 0; x < disabled.width(); ++x) lightPixels += disabled.pixelColor(x, y) == light;
    EXPECT_GT(lightPixels, 20);
    EXPECT_NE(disabled, drawnBy(flat, font, rect, Qt::AlignCenter, true, QStringLiteral("computer move1")));
}

// A label sized by the style is the size QLabel asks for.
TEST(LetteringStyle, CaptionSizeIsTheLabelsSizeHint)
{
    LetteringFaces faces;
    LetteringStyle lettering(faces);
    for (const auto& [pixels, bold] : {std::pair{11, false}, std::pair{13, true}}) {
        for (const QString& text : {QStringLiteral("directions"), QStringLiteral("level           /    score"),
                                    QStringLiteral("password (option)"), QStringLiteral("totalscore")}) {
            QLabel label(text);
            label.setFont(fontByHeight(QStringLiteral("Arial"), pixels, bold));
            EXPECT_EQ(lettering.captionSize(label.font(), text), label.sizeHint()) << text.toStdString() << pixels;
        }
    }
}
