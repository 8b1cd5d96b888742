// A plain widget whose picture comes from its owner's paint handler (the framework's paint box).
#include "control/paintarea.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

void PaintArea::paintEvent(QPaintEvent*)
{
    // Without a paint handler no painter is opened and nothing is drawn.
    if (!onPaint)
        return;
    QPainter painter(this);
    onPaint(painter);
}

void PaintArea::mousePressEvent(QMouseEvent* event)
{
    // Press, move and release all go to the one mouse handler, told apart by their kind; without a
    // handler they are dropped.
    if (onMouse) onMouse(*event, mouseDown);
}

void PaintArea::mouseMoveEvent(QMouseEvent* event)
{
    if (onMouse) onMouse(*event, mouseMove);
}

void PaintArea::mouseReleaseEvent(QMouseEvent* event)
{
    if (onMouse) onMouse(*event, mouseUp);
}

void PaintArea::keyPressEvent(QKeyEvent* event)
{
    // A key the handler takes is accepted; otherwise QWidget's default ignores it, so it passes on
    // to the parent.
    if (onKey && onKey(*event))
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

void PaintArea::focusInEvent(QFocusEvent* event)
{
    // The base class handles the focus change before the handler hears of it.
    QWidget::focusInEvent(event);
    if (onFocus) onFocus(true, event->reason());
}

void PaintArea::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    if (onFocus) onFocus(false, event->reason());
}
