// A plain widget whose picture comes from its owner's paint handler (the framework's paint box).
#pragma once

#include "control/gamemodule.h"

#include <QWidget>

#include <functional>

class QPainter;

class PaintArea : public QWidget {
public:
    explicit PaintArea(QWidget* parent = nullptr) : QWidget(parent) {}
    std::function<void(QPainter&)> onPaint;
    std::function<void(QMouseEvent&, MouseKind kind)> onMouse;
    // A key while the area has the focus; false lets it go on to the window.
    std::function<bool(QKeyEvent&)> onKey;
    // The area took or lost the keyboard, and why.
    std::function<void(bool focused, Qt::FocusReason reason)> onFocus;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};
