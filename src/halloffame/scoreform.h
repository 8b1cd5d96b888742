// The hall-of-fame window: the ranked players, drawn row by row, 25 at a time with a scroll bar.
#pragma once

#include "graphics/frameddialog.h"

#include <QImage>
#include <QTimer>

class PlayerStore;
class QLabel;
class QScrollBar;

class Tscoreform : public FramedDialog {
public:
    static constexpr int rowsShown = 25;
    static constexpr int rowHeight = 25;

    explicit Tscoreform(const PlayerStore& store, QWidget* parent = nullptr);

    // Shows the window modally; its timer is off again when it has closed.
    int showHallOfFame();

    QWidget* scorebox = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QScrollBar* ScrollBar1 = nullptr;
    QTimer Timer1;

    int drawRow() const { return m_drawRow; }
    // What the score box shows.
    const QImage& rows() { return rowsPicture(); }
    // Draws the next row; the timer calls it every 40 ms.
    void Timer1Timer();
    // Starts drawing the rows again from the top.
    void restartRows();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QImage& rowsPicture();

    const PlayerStore& m_store;
    QImage m_rows;
    int m_drawRow = 1;
};
