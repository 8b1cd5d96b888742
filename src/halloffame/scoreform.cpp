// The hall-of-fame window: the ranked players, drawn row by row, 25 at a time with a scroll bar.
#include "halloffame/scoreform.h"

#include "graphics/fonts.h"
#include "halloffame/playerstore.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

namespace {

// Shows the kept picture of the rows; the window draws into it one row at a time.
class ScoreBox : public QWidget {
public:
    ScoreBox(const QImage& rows, QWidget* parent) : QWidget(parent), m_rows(rows)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter p(this);
        p.drawImage(event->rect(), m_rows, event->rect());
    }

private:
    const QImage& m_rows;
};

} // namespace

Tscoreform::Tscoreform(const PlayerStore& store, QWidget* parent)
    : FramedDialog(QStringLiteral("Nim : Ere - Galerij"), QSize(538, 683), parent), m_store(store)
{
    scorebox = new ScoreBox(m_rows, this);
    setFramedBox(scorebox);
    scorebox->setGeometry(24, 40, 450, 625);
    scorebox->setFont(fontByHeight(15));

    const auto label = [this](const char* text, int x) {
        auto* l = new QLabel(QString::fromLatin1(text), this);
        l->move(x, 8);
        l->adjustSize();
        return l;
    };
    Label1 = label("rank", 40);
    Label2 = label("name", 128);
    Label3 = label("date", 296);
    Label4 = label("score", 424);

    ScrollBar1 = new QScrollBar(Qt::Vertical, this);
    ScrollBar1->setGeometry(496, 40, 19, 625);
    // Rows 1..25 show ranks 1 + position .. 25 + position, so the last player (rank 100) needs position 75.
    ScrollBar1->setRange(0, PlayerStore::maxPlayers - rowsShown);
    // A click in the trough moves one row, and the thumb keeps its smallest size (no page proportion).
    ScrollBar1->setPageStep(1);
    ScrollBar1->setFocusPolicy(Qt::NoFocus);
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this] { restartRows(); });

    Timer1.setInterval(40);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
}

int Tscoreform::showHallOfFame()
{
    const int result = exec();
    Timer1.stop();
    return result;
}

// The picture of the rows (1.1 MB) is made when the window first needs it, not at start.
QImage& Tscoreform::rowsPicture()
{
    if (m_rows.isNull()) {
        m_rows = QImage(scorebox->size(), QImage::Format_RGB32);
        m_rows.fill(palette().color(QPalette::Window));
    }
    return m_rows;
}

void Tscoreform::restartRows()
{
    m_drawRow = 1;
    Timer1.start();
}

void Tscoreform::Timer1Timer()
{
    const int a = m_drawRow;
    if (a < 1 || a > rowsShown) {
        Timer1.stop();
        return;
    }
    QImage& rows = rowsPicture();
    const QRect band(0, rowHeight * (a - 1), rows.width(), rowHeight);
    {
        QPainter p(&rows);
        p.fillRect(band, a % 2 == 1 ? oddBand : evenBand);
        const int rank = a + ScrollBar1->value();
        if (rank <= m_store.playerCount()) {
            const PlayerRecord& player = m_store.rankedPlayer(rank - 1);
            p.setFont(scorebox->font());
            p.setPen(Qt::black);
            const QFontMetrics metrics(p.font());
            const int top = band.top() + 5;
            const auto write = [&](int x, const QString& text) {
                p.drawText(QRect(x, top, 1000, rowHeight), Qt::AlignLeft | Qt::AlignTop, text);
            };
            const QString rankText = QString::number(rank);
            write(30 - metrics.horizontalAdvance(rankText), rankText);
            write(100, QString::fromLatin1(player.nameText().c_str()));
            const QString score = QString::number(totalScore(player.packedLevels));
            write(420 - metrics.horizontalAdvance(score), score);
            write(250, formatOleDate(player.dateTime));
        }
    }
    scorebox->update(band);
    m_drawRow = a + 1;
    if (a > rowsShown - 1)
        Timer1.stop();
}

void Tscoreform::showEvent(QShowEvent* event)
{
    FramedDialog::showEvent(event);
    rowsPicture();  // the score box is opaque: it must have a picture before its first paint
    restartRows();
}

void Tscoreform::hideEvent(QHideEvent* event)
{
    Timer1.stop();
    QDialog::hideEvent(event);
}

