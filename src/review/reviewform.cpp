// The review of a finished game: its course as a strip of squares and a list of moves, the board of the chosen
// position and, for the games of one coin on squares, the map of good squares with the coin's path.
#include "review/reviewform.h"

#include "control/boardmarks.h"
#include "control/paintarea.h"
#include "graphics/fonts.h"

#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

constexpr int windowWidth = 700;
constexpr int windowHeight = 676;
// An arrow zone at each end with stripColumns squares between; the strip is then right-aligned 24
// pixels from the window edge.
constexpr int stripWidth = 2 * Treviewform::arrowZone + Treviewform::stripColumns * Treviewform::squarePitch;
constexpr int stripHeight = 60;
const QRect stripPlace(windowWidth - 24 - stripWidth, 30, stripWidth, stripHeight);
const QRect boardPlace(24, 150, 320, 240);
constexpr QPoint mapPlace(376, 150);
// Nine hall-of-fame rows high, with the same 24-pixel side margins as the summary.
const QRect listPlace(24, 420, windowWidth - 48, 9 * Treviewform::rowHeight);

// pixelWord values feed FillRect; the TColor values from rgbColor feed pens and fills.
constexpr std::uint32_t stripGround = pixelWord(255, 255, 255);
constexpr std::uint32_t goodColour = pixelWord(0, 192, 0);
constexpr std::uint32_t wrongColour = pixelWord(255, 0, 0);
constexpr std::uint32_t symbolColour = pixelWord(255, 255, 255);
constexpr std::uint32_t hintColour = pixelWord(255, 255, 0);
constexpr std::uint32_t inkColour = pixelWord(0, 0, 0);
constexpr std::uint32_t gridColour = pixelWord(192, 192, 192);
constexpr std::uint32_t plainSquare = pixelWord(248, 248, 240);
constexpr std::uint32_t goodSquare = pixelWord(0, 112, 0);
constexpr TColor pathColour = rgbColor(0, 0, 255);

// Pens and fills of the review's pictures write over whatever lies below.
void prepare(TXBitmap& picture, int penWidth, TColor pen)
{
    picture.SetPenWidth(penWidth);
    picture.SetPenPriority(0);
    picture.SetPenColor(pen);
    picture.SetFillPriority(0);
    picture.SetLineStyle(0);
}

// Pen width 0 in the fill colour, so the disc has no outline in another colour; it spans cx -
// radius to cx + radius each way.
void fillDisc(TXBitmap& picture, int cx, int cy, int radius, TColor colour)
{
    prepare(picture, 0, colour);
    picture.SetFillColor(colour);
    picture.Filled = true;
    picture.Ellipse(cx - radius, cy - radius, cx + radius, cy + radius);
}

void fillTriangle(TXBitmap& picture, QPoint a, QPoint b, QPoint c, TColor colour)
{
    prepare(picture, 0, colour);
    picture.SetFillColor(colour);
    picture.Filled = true;
    const QPoint corners[] = {a, b, c};
    picture.Polygon(corners);
}

// The symbol of a move's verdict, white on its square, so that the strip reads without colour: a dot for a good
// move, "!" for a mistake, a cross where no good move existed.
void drawVerdict(TXBitmap& picture, const QRect& square, Verdict verdict)
{
    const int x = square.left();
    const int y = square.top();
    switch (verdict) {
    case Verdict::good: fillDisc(picture, x + 7, y + 7, 3, rgbColor(255, 255, 255)); break;
    case Verdict::mistake:
        // A bar from y + 2 to y + 9 and a dot from y + 10 to y + 12 make the "!".
        FillRect(picture, {x + 6, y + 2, x + 8, y + 9}, symbolColour);
        FillRect(picture, {x + 6, y + 10, x + 8, y + 12}, symbolColour);
        break;
    case Verdict::noGoodMove:
        // Two 2-pixel diagonals, from (x + 3, y + 3) to (x + 10, y + 10) and across, form the
        // cross.
        prepare(picture, 2, rgbColor(255, 255, 255));
        picture.Line(x + 3, y + 3, x + 10, y + 10);
        picture.Line(x + 10, y + 3, x + 3, y + 10);
        break;
    }
}

QString verdictName(Verdict verdict)
{
    switch (verdict) {
    case Verdict::good: return QStringLiteral("good");
    case Verdict::mistake: return QStringLiteral("mistake");
    case Verdict::noGoodMove: return QStringLiteral("no good move");
    }
    return {};
}

// List lines are at least a hall-of-fame row high; a long line wraps and its row grows.
class RowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // Adds 6 pixels of padding to the style's own height before the floor applies.
        size.setHeight(std::max(size.height() + 6, Treviewform::rowHeight));
        return size;
    }
};

} // namespace

Treviewform::Treviewform(QWidget* parent)
    : FramedDialog(QStringLiteral("Nim : review"), QSize(windowWidth, windowHeight), parent)
{
    // Every label is top-left aligned and wraps, so longer text runs downward inside its given
    // rectangle.
    const auto label = [this](const QString& text, const QRect& place) {
        auto* l = new QLabel(text, this);
        l->setGeometry(place);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->setWordWrap(true);
        return l;
    };
    summaryLabel = label({}, {24, 8, windowWidth - 48, 16});
    // The row labels sit at the same offsets as the strip's two square rows, so each names the row
    // beside it.
    youLabel = label(QStringLiteral("you"), {24, stripPlace.top() + playerRowTop, 60, 14});
    computerLabel = label(QStringLiteral("computer"), {24, stripPlace.top() + computerRowTop, 60, 14});
    stripLegend = label(QStringLiteral("green dot: good move; red \"!\": mistake; red cross: no good move existed; "
                                       "triangle: where the game was lost; yellow corner: after a hint"),
                        {24, stripPlace.bottom() + 4, windowWidth - 48, 16});
    boardCaption = label({}, {24, 120, windowWidth - 48, 28});

    // The strip picture has one fixed size; only what is painted on it changes per record.
    m_strip.SetWidth(stripWidth);
    m_strip.SetHeight(stripHeight);
    strip = new PaintArea(this);
    strip->setGeometry(stripPlace);
    strip->setAccessibleName(QStringLiteral("course of the game"));
    strip->onPaint = [this](QPainter& p) { p.drawImage(0, 0, m_strip.image()); };
    // Only a left press chooses a move; releases, moves and other buttons are ignored.
    strip->onMouse = [this](QMouseEvent& event, MouseKind kind) {
        if (kind == mouseDown && event.button() == Qt::LeftButton)
            clickStrip(event.position().toPoint());
    };

    board = new PaintArea(this);
    board->setGeometry(boardPlace);
    board->setAccessibleName(QStringLiteral("board"));
    board->onPaint = [this](QPainter& p) {
        // The window colour goes down first, since m_board need not cover the whole board area.
        p.fillRect(board->rect(), this->palette().color(QPalette::Window));
        p.drawImage(0, 0, m_board);
    };

    map = new PaintArea(this);
    // Only placed here; setRecord sizes it to the record's map.
    map->move(mapPlace);
    map->setAccessibleName(QStringLiteral("map of the good squares"));
    map->onPaint = [this](QPainter& p) { p.drawImage(0, 0, m_map.image()); };
    // Given y 0 for now; setRecord moves it 8 pixels under the map once the map's height is known.
    mapLegend = label(QStringLiteral("good squares: the side to move loses from there\n"
                                     "the line: the coin's path from its start (the dot); orange: the position "
                                     "chosen"),
                      {mapPlace.x(), 0, windowWidth - 24 - mapPlace.x(), 48});

    list = new QListWidget(this);
    list->setGeometry(listPlace);
    list->setAccessibleName(QStringLiteral("moves"));
    list->setFont(fontByHeight(15));
    list->setFrameShape(QFrame::NoFrame);
    list->setWordWrap(true);
    list->setAlternatingRowColors(true);
    list->setItemDelegate(new RowDelegate(list));
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette bands = list->palette();
    bands.setColor(QPalette::Base, oddBand);
    bands.setColor(QPalette::AlternateBase, evenBand);
    bands.setColor(QPalette::Text, Qt::black);
    list->setPalette(bands);
    // Every change of the current row, whether by keys, clicks or the strip, ends in showLine.
    connect(list, &QListWidget::currentRowChanged, this, [this](int line) { showLine(line); });
    // Focus given to the dialog goes to the list, so arrow keys step through the moves.
    setFocusProxy(list);
    setFramedBox(list);
}

int Treviewform::showReview(const GameRecord& record)
{
    setRecord(record);
    return exec();
}

void Treviewform::setRecord(const GameRecord& record)
{
    m_record = record;
    summaryLabel->setText(record.summary());

    const std::optional<SquareMap>& squares = record.map();
    // Map and legend show only for records that have a square map; for other records both are
    // hidden.
    map->setVisible(squares.has_value());
    mapLegend->setVisible(squares.has_value());
    if (squares) {
        // A 5 by 4 map takes 5 * mapCell + 2 * mapMargin by 4 * mapCell + 2 * mapMargin pixels.
        m_map.SetWidth(squares->columns * mapCell + 2 * mapMargin);
        m_map.SetHeight(squares->rows * mapCell + 2 * mapMargin);
        map->resize(m_map.Width(), m_map.Height());
        mapLegend->move(mapPlace.x(), mapPlace.y() + m_map.Height() + 8);
        map->setAccessibleDescription(mapDescription());
    }

    // Signals stay blocked while the list is emptied and refilled, so no showLine runs for rows
    // passed through during the refill; it is called once below.
    const QSignalBlocker quiet(list);
    list->clear();
    if (!record.positions().empty())
        list->addItem(QStringLiteral("start: ") + record.positions().front().words);
    for (int i = 0; i < int(record.moves().size()); ++i)
        list->addItem(record.moveLine(i));
    // The strip scroll restarts at the first move before showLine scrolls it to the chosen one.
    m_firstColumn = 0;
    const int wrong = record.firstWrongMove();
    const int line = wrong >= 0 ? wrong + 1 : list->count() - 1;
    // The row is set before showLine, because drawStrip and drawMap read the chosen line from the
    // list.
    list->setCurrentRow(line);
    showLine(line);
    list->setFocus();
}

int Treviewform::chosenLine() const
{
    return list->currentRow();
}

void Treviewform::showLine(int line)
{
    // Line n is position n: 0 is the start, and n is the position after move n.
    const auto& positions = m_record.positions();
    if (line < 0 || line >= int(positions.size()))
        return;
    const QString& words = positions[std::size_t(line)].words;
    boardCaption->setText(line == 0 ? QStringLiteral("start: ") + words
                                    : QStringLiteral("after move %1: %2").arg(line).arg(words));
    m_board = m_record.picture(line);
    board->setAccessibleDescription(boardCaption->text());
    board->update();
    // The strip follows only moves, so the start line leaves the scroll alone.
    if (line > 0)
        scrollStripTo(line - 1);
    drawStrip();
    drawMap();
}

void Treviewform::scrollStripTo(int move)
{
    // Scrolls only as far as needed: a move left of the view becomes the first column, and a move
    // right of it the last. From first column 0, move stripColumns makes the first column 1.
    if (move < m_firstColumn)
        m_firstColumn = move;
    else if (move >= m_firstColumn + stripColumns)
        m_firstColumn = move - stripColumns + 1;
}

QRect Treviewform::stripSquare(int move) const
{
    // Moves outside the record or outside the visible columns get an empty rectangle.
    if (move < 0 || move >= int(m_record.moves().size()) || move < m_firstColumn ||
        move >= m_firstColumn + stripColumns)
        return {};
    // The mover picks the row, and x skips the left arrow zone, so with first column 0, move 2
    // starts at arrowZone + 2 * squarePitch + 1.
    const int top = m_record.moves()[std::size_t(move)].mover == Mover::player ? playerRowTop : computerRowTop;
    return {arrowZone + (move - m_firstColumn) * squarePitch + 1, top, squareSize, squareSize};
}

void Treviewform::clickStrip(QPoint at)
{
    const int moves = int(m_record.moves().size());
    // Only x matters: the arrow zones step one move past each edge of the view, and a column picks
    // its move in whichever row that move sits.
    int move = -1;
    if (at.x() < arrowZone)
        move = m_firstColumn - 1;  // an arrow steps to the next move out of sight
    else if (at.x() >= arrowZone + stripColumns * squarePitch)
        move = m_firstColumn + stripColumns;
    else
        move = m_firstColumn + (at.x() - arrowZone) / squarePitch;
    // Moves past either end are ignored; the row change then reaches showLine through the list's
    // signal, which also scrolls the strip.
    if (move >= 0 && move < moves)
        list->setCurrentRow(move + 1);
}

void Treviewform::drawStrip()
{
    // The strip is rebuilt on a blank ground each time, and nothing of the last drawing is kept.
    FillRect(m_strip, {0, 0, m_strip.Width(), m_strip.Height()}, stripGround);
    const int moves = int(m_record.moves().size());
    const int wrong = m_record.firstWrongMove();
    for (int i = m_firstColumn; i < std::min(moves, m_firstColumn + stripColumns); ++i) {
        const RecordedMove& move = m_record.moves()[std::size_t(i)];
        const QRect square = stripSquare(i);
        // The colour comes from leavesGood and the symbol from the verdict, so both read on one
        // square.
        FillRect(m_strip, toTRect(square), move.leavesGood ? goodColour : wrongColour);
        drawVerdict(m_strip, square, move.verdict());
        if (move.hintSteps > 0)
            FillRect(m_strip, {square.right() - 2, square.top(), square.right() + 1, square.top() + 3}, hintColour);
        if (i == wrong)  // a black triangle above points at where the game was lost
            fillTriangle(m_strip, {square.left() + 1, 1}, {square.right() - 1, 1}, {square.left() + 7, 8},
                         rgbColor(0, 0, 0));
    }
    // The vertical centre between the two rows, from their tops and squareSize; the arrows point
    // from there.
    const int middle = (playerRowTop + computerRowTop + squareSize) / 2;
    // An arrow shows only where moves lie out of view on that side.
    if (m_firstColumn > 0)
        fillTriangle(m_strip, {arrowZone - 3, middle - 6}, {arrowZone - 3, middle + 6}, {2, middle},
                     rgbColor(0, 0, 0));
    if (m_firstColumn + stripColumns < moves) {
        const int right = stripWidth - arrowZone;
        fillTriangle(m_strip, {right + 2, middle - 6}, {right + 2, middle + 6}, {stripWidth - 3, middle},
                     rgbColor(0, 0, 0));
    }
    const int line = chosenLine();
    if (line > 0) {
        // The chosen move's square is outlined 5 pixels out on every side.
        const QRect chosen = stripSquare(line - 1).adjusted(-5, -5, 5, 5);
        if (!chosen.isEmpty())
            paintOutline(m_strip, toTRect(chosen));
    }
    strip->setAccessibleDescription(stripDescription());
    strip->update();
}

QString Treviewform::stripDescription() const
{
    // Lists every move of the record, not only those in view, split by who made it, e.g. "you: 1
    // good, 3 mistake where the game was lost; computer: 2 good; chosen: move 3".
    QStringList player;
    QStringList computer;
    const int wrong = m_record.firstWrongMove();
    for (int i = 0; i < int(m_record.moves().size()); ++i) {
        const RecordedMove& move = m_record.moves()[std::size_t(i)];
        QString text = QStringLiteral("%1 %2").arg(i + 1).arg(verdictName(move.verdict()));
        if (move.hintSteps > 0)
            text += QStringLiteral(" after a hint");
        if (i == wrong)
            text += QStringLiteral(" where the game was lost");
        (move.mover == Mover::player ? player : computer) << text;
    }
    const int line = chosenLine();
    return QStringLiteral("you: %1; computer: %2; chosen: %3")
        .arg(player.isEmpty() ? QStringLiteral("no moves") : player.join(QStringLiteral(", ")),
             computer.isEmpty() ? QStringLiteral("no moves") : computer.join(QStringLiteral(", ")),
             line > 0 ? QStringLiteral("move %1").arg(line) : QStringLiteral("the start"));
}

QRect Treviewform::mapSquare(int column, int row) const
{
    const std::optional<SquareMap>& squares = m_record.map();
    // Off-map squares and records without a map give an empty rectangle.
    if (!squares || column < 0 || row < 0 || column >= squares->columns || row >= squares->rows)
        return {};
    // Row 0 is drawn at the bottom: with 5 rows, row 0 takes y = mapMargin + 4 * mapCell and row 4
    // takes y = mapMargin.
    return {mapMargin + column * mapCell, mapMargin + (squares->rows - 1 - row) * mapCell, mapCell, mapCell};
}

void Treviewform::drawMap()
{
    const std::optional<SquareMap>& squares = m_record.map();
    if (!squares)
        return;
    FillRect(m_map, {0, 0, m_map.Width(), m_map.Height()}, stripGround);
    // The grid runs from the top-left cell (column 0, top row) to the bottom-right one. Filled
    // grey one pixel larger, it leaves 1-pixel grid lines once each cell is inset at its top and
    // left.
    const QRect grid = mapSquare(0, squares->rows - 1).united(mapSquare(squares->columns - 1, 0));
    FillRect(m_map, toTRect(grid.adjusted(0, 0, 1, 1)), gridColour);
    for (int row = 0; row < squares->rows; ++row)
        for (int column = 0; column < squares->columns; ++column) {
            const QRect cell = mapSquare(column, row).adjusted(1, 1, 0, 0);
            const bool good = squares->isGood(column, row);
            FillRect(m_map, toTRect(cell), good ? goodSquare : plainSquare);
            if (good)  // not by colour alone
                FillRect(m_map, toTRect(QRect(cell.center() - QPoint(1, 1), QSize(3, 3))), symbolColour);
        }

    // The coin's path: a line through the centres of its squares, position by position.
    std::vector<QPoint> path;
    // Positions without a coin add no point to the path.
    for (const RecordedPosition& position : m_record.positions())
        if (position.coin)
            path.push_back(mapSquare(position.coin->x(), position.coin->y()).center() + QPoint(1, 1));
    prepare(m_map, 2, pathColour);
    for (std::size_t i = 1; i < path.size(); ++i)
        m_map.Line(path[i - 1].x(), path[i - 1].y(), path[i].x(), path[i].y());
    // The disc marks the first coin square, where the path starts.
    if (!path.empty())
        fillDisc(m_map, path.front().x(), path.front().y(), 3, pathColour);

    const int line = chosenLine();
    // Only a chosen position with a coin gets its square outlined, 4 pixels out to the left and
    // above and 5 to the right and below.
    if (line >= 0 && line < int(m_record.positions().size()))
        if (const auto& coin = m_record.positions()[std::size_t(line)].coin)
            paintOutline(m_map, toTRect(mapSquare(coin->x(), coin->y()).adjusted(-4, -4, 5, 5)));
    map->update();
}

QString Treviewform::mapDescription() const
{
    // Squares as the games and the list name them: counted from 1, from the left and from the bottom.
    const auto square = [](int column, int row) {
        // Column 2, row 3 from zero reads "column 3 row 4"; only column 0, row 0 gets the name of
        // the green square.
        return column == 0 && row == 0 ? QStringLiteral("the green square")
                                       : QStringLiteral("column %1 row %2").arg(column + 1).arg(row + 1);
    };
    // setRecord calls this only when the record has a map.
    const SquareMap& squares = *m_record.map();
    QStringList good;
    for (int row = 0; row < squares.rows; ++row)
        for (int column = 0; column < squares.columns; ++column)
            if (squares.isGood(column, row))
                good << square(column, row);
    QStringList path;
    for (const RecordedPosition& position : m_record.positions())
        if (position.coin)
            path << square(position.coin->x(), position.coin->y());
    return QStringLiteral("%1 columns, %2 rows; good squares: %3; the coin's path: %4")
        .arg(squares.columns)
        .arg(squares.rows)
        .arg(good.join(QStringLiteral(", ")), path.join(QStringLiteral(", ")));
}

void Treviewform::showEvent(QShowEvent* event)
{
    FramedDialog::showEvent(event);
    // Runs after the base show, so the list holds the focus when the window opens.
    list->setFocus();
}
