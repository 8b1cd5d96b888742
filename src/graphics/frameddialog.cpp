// A modal window in the hall of fame's look, which the review of a game shares: the platform's button face and the
// 11-pixel font, a box of rows in two band colours inside the bevelled yellow-to-orange frame, centred on the screen,
// closed with Esc.
#include "graphics/frameddialog.h"

#include "graphics/fonts.h"
#include "graphics/frame.h"
#include "graphics/screenplace.h"

#include <QKeyEvent>
#include <QPainter>

const QColor FramedDialog::oddBand(224, 255, 224);
const QColor FramedDialog::evenBand(255, 223, 224);

FramedDialog::FramedDialog(const QString& title, const QSize& size, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(title);
    setFixedSize(size);
    setFont(fontByHeight(11));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    setPalette(palette);
    setAutoFillBackground(true);
}

void FramedDialog::paintEvent(QPaintEvent*)
{
    if (!m_box)
        return;
    QPainter p(this);
    paintFrame(p, frameRect(*m_box, 15), QColor(255, 255, 0), QColor(255, 128, 0), 3, 15);
}

void FramedDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    centreOnScreen(*this);
}

void FramedDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        done(escResult);
    else
        event->ignore();
}
