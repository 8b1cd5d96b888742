// The review of a finished game: its course as a strip of squares and a list of moves, the board of the chosen
// position and, for the games of one coin on squares, the map of good squares with the coin's path.
#pragma once

#include "control/gamerecord.h"
#include "graphics/frameddialog.h"
#include "graphics/xbitmap.h"

#include <QImage>

class PaintArea;
class QLabel;
class QListWidget;

class Treviewform : public FramedDialog {
public:
    // The strip: one column a move, the player's squares over the computer's.
    static constexpr int squareSize = 14;
    static constexpr int squarePitch = 16;      // a 2-pixel gap between columns
    static constexpr int arrowZone = 12;        // each end, where the arrows show that more moves lie beyond
    static constexpr int stripColumns = 35;
    static constexpr int playerRowTop = 14;     // room above for the mark of the first wrong move
    static constexpr int computerRowTop = 40;
    // The map: one cell a square of the board, with room round it for the chosen square's outline.
    static constexpr int mapCell = 12;
    static constexpr int mapMargin = 5;
    static constexpr int rowHeight = 25;

    explicit Treviewform(QWidget* parent = nullptr);

    // Fills the window from `record`, shows it modally and returns when it has closed (1 after Esc).
    int showReview(const GameRecord& record);
    // Fills the window from `record`. The list has the focus, on the player's first wrong move where there is one
    // (the line to look at first), else on the last move.
    void setRecord(const GameRecord& record);

    QLabel* summaryLabel = nullptr;
    QLabel* youLabel = nullptr;
    QLabel* computerLabel = nullptr;
    PaintArea* strip = nullptr;
    QLabel* stripLegend = nullptr;
    QLabel* boardCaption = nullptr;
    PaintArea* board = nullptr;
    PaintArea* map = nullptr;
    QLabel* mapLegend = nullptr;
    QListWidget* list = nullptr;

    // The list's chosen line: 0 the start, i + 1 the position after move i.
    int chosenLine() const;
    const QImage& stripPicture() const { return m_strip.image(); }
    // Move `move`'s square on the strip; empty while it is scrolled out of sight.
    QRect stripSquare(int move) const;
    const QImage& mapPicture() const { return m_map.image(); }
    // The board's square (column, row) on the map, row 0 at the bottom.
    QRect mapSquare(int column, int row) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showLine(int line);
    void clickStrip(QPoint at);
    void scrollStripTo(int move);
    void drawStrip();
    void drawMap();
    QString stripDescription() const;
    QString mapDescription() const;

    GameRecord m_record;
    TXBitmap m_strip;
    TXBitmap m_map;
    QImage m_board;
    int m_firstColumn = 0;
};
