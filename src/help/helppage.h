// The help page surface: draws help lines written in the page markup and highlights link lines.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

#include <array>

class HelpPage {
public:
    static constexpr int kWidth = 800;
    static constexpr int kHeight = 600;
    static constexpr int kLinesPerPage = 25;
    static constexpr int kLineHeight = 20;
    static constexpr int kBevel = 3;
    static constexpr int kMargin = 7; // bevel plus a little space; the lines draw inside it
    static constexpr int kLeft = 10;  // x of every line's first character
    static constexpr int kTabStep = 100;

    static inline const QColor surfaceColor{255, 255, 224};
    static inline const QColor bevelDark{0, 0, 0};
    static inline const QColor bevelLight{128, 128, 128};
    static inline const QColor framePen{96, 96, 96};
    static inline const QColor highlightPen{0, 0, 160};
    static inline const QColor markBackground{216, 216, 216};

    HelpPage();

    const QImage& image() const { return m_image; }

    // Whole surface in the page colour with a sunken 3-pixel bevel.
    void paintSurface();
    // Erases everything inside the bevel, which is all that lines and highlights ever touch.
    void clearPage();
    // Forgets the links of the lines drawn so far (and any highlight, which a redraw covers).
    void clearLinks();

    // Links to pages above this one are dropped, so a stray page number never leads nowhere.
    void setLastPage(int lastPage) { m_lastPage = lastPage; }

    // Draws text line k (1..24) at y = 20k and records its page link; other k draw nothing.
    void drawLine(int k, const QString& text);
    // Target page of line k, 0 when the line has no link.
    int pageLink(int k) const;

    // Marks line k with pen OR (NOT old) over its 20 rows; at most one line is highlighted.
    void highlightLine(int k);
    // Puts back exactly the pixels that the highlight covered.
    void removeHighlight();
    int highlightedLine() const { return m_highlighted; }

    // The rectangle a line's highlight covers.
    static QRect highlightRect(int k);
    // The area inside the bevel.
    static QRect innerRect();

private:
    QImage m_image;
    std::array<int, kLinesPerPage + 1> m_pageLinks{};
    int m_lastPage = 255;
    int m_highlighted = 0;
    QImage m_underHighlight;
};

// A line of markup as it reads: every code gone, a tab a space (what a screen reader is told of the page).
QString plainHelpLine(const QString& line);

// new = pen OR (NOT old), per colour channel, over the part of rect that lies on the image.
void mergePenNot(QImage& image, const QRect& rect, const QColor& pen);
