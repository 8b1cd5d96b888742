// A modal window in the hall of fame's look, which the review of a game shares: the platform's button face and the
// 11-pixel font, a box of rows in two band colours inside the bevelled yellow-to-orange frame, centred on the screen,
// closed with Esc.
#pragma once

#include <QColor>
#include <QDialog>

class FramedDialog : public QDialog {
public:
    // The rows' bands: odd rows (counted from 1) and even ones.
    static const QColor oddBand;
    static const QColor evenBand;
    // What Esc closes the window with.
    static constexpr int escResult = 1;

protected:
    FramedDialog(const QString& title, const QSize& size, QWidget* parent);
    // The box the frame goes round.
    void setFramedBox(QWidget* box) { m_box = box; }

    void paintEvent(QPaintEvent* event) override;
    // Centres the window on the screen, not over the main window, wherever that has been moved.
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* m_box = nullptr;
};
