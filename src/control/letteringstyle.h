// Captions of the main window's buttons and labels drawn as lettering: the same pixels as the platform style's text,
// without a font engine for each caption size.
#pragma once

#include <QProxyStyle>
#include <QRawFont>

class LetteringFaces;

class LetteringStyle : public QProxyStyle {
public:
    // Draws with faces from `faces`, which must outlive the style's drawing.
    explicit LetteringStyle(LetteringFaces& faces) : m_faces(faces) {}
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& pal, bool enabled,
                      const QString& text, QPalette::ColorRole textRole = QPalette::NoRole) const override;

    // Whether `text` in `font` with `flags` is drawn as lettering (else the platform style draws it).
    bool letters(const QFont& font, int flags, const QString& text) const;
    // The size QLabel's size hint gives a label of `text` in `font` without frame, margin or indent.
    QSize captionSize(const QFont& font, const QString& text) const;

protected:
    // `text` in the painter's pen, placed in `rect` as QPainter::drawText places it with `flags`.
    void drawCaption(QPainter* painter, const QRect& rect, int flags, const QString& text) const;

private:
    // A face for the painter's font when it is one of the program's and the text and flags are a single line
    // that lettering places alike; null otherwise (the painter then draws the text itself).
    const QRawFont* faceFor(const QFont& font, int flags, const QString& text) const;

    LetteringFaces& m_faces;
};
