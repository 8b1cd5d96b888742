// The bevelled frame that windows paint around a control.
#pragma once

#include "graphics/xbitmap.h"

#include <QColor>

class QPainter;
class QWidget;

// (control left - margin, control top - margin, right + margin - 1, bottom + margin - 1) in its window.
TRect frameRect(const QWidget& control, int margin);
TRect frameRect(const QRect& controlGeometry, int margin);

// A frame `width` rings wide along the inside of `rect`; style 0 grey, 1 A/B, 2 split, 3 bevelled blend.
void paintFrame(QPainter& painter, const TRect& rect, const QColor& colourA, const QColor& colourB, int style,
                int width);
