// The help window: page turning, the contents links and the window's controls.
#include "help/help_unit.h"

#include "graphics/fonts.h"
#include "graphics/screenplace.h"

#include "help/helptext.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <functional>

namespace {

// The page surface on screen: shows the page image and passes the pointer on.
class HelpBox : public QWidget {
public:
    // Holds a reference to the form's optional page, so it paints whichever surface the form holds
    // at paint time and nothing before one is made.
    HelpBox(const std::optional<HelpPage>& page, QWidget* parent) : QWidget(parent), m_page(page)
    {
        setMouseTracking(true); // hovering highlights links without a button held
    }
    // The form sets both callbacks right after making the box; mouseMove gets y in box pixels,
    // which the form divides into 20-pixel lines.
    std::function<void(int y)> mouseMove;
    std::function<void()> mouseDown;

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (m_page)
            QPainter(this).drawImage(0, 0, m_page->image());
    }
    void mouseMoveEvent(QMouseEvent* event) override { mouseMove(int(event->position().y())); }
    void mousePressEvent(QMouseEvent*) override { mouseDown(); }

private:
    const std::optional<HelpPage>& m_page;
};

// The page number, which turns pages while a mouse button is held on it.
class PageNumberBox : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void(Qt::MouseButton)> mouseDown;
    std::function<void()> mouseUp;

protected:
    // Passes the button on so the form can tell right (previous page) from any other (next page).
    void mousePressEvent(QMouseEvent* event) override { mouseDown(event->button()); }
    void mouseReleaseEvent(QMouseEvent*) override { mouseUp(); }
};

QLabel* addLabel(QWidget* parent, const char* name, const QString& text, int left, int top)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->move(left, top);
    label->adjustSize();
    return label;
}

} // namespace

Thelpform::Thelpform(QWidget* parent) : Thelpform(helpLines(), parent) {}

Thelpform::Thelpform(const QStringList& lines, QWidget* parent) : QDialog(parent), m_lines(lines)
{
    setWindowTitle(QStringLiteral("Velto help"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(kClientWidth, kClientHeight);
    setFont(fontByHeight(11));

    auto* box = new HelpBox(m_page, this);
    box->setObjectName(QStringLiteral("helpbox"));
    box->setAccessibleName(QStringLiteral("help page"));
    // The box at (16, 64) takes the exact page image size, so box pixels and page pixels coincide.
    box->setGeometry(16, 64, HelpPage::kWidth, HelpPage::kHeight);
    box->mouseMove = [this](int y) { helpboxMouseMove(y); };
    box->mouseDown = [this] { helpboxMouseDown(); };
    helpbox = box;

    subtitle = addLabel(this, "subtitle", QString(), 16, 16);
    subtitle->setFont(fontByHeight(19, true));
    subtitle->setFixedSize(553, 30);
    subtitle->setAlignment(Qt::AlignLeft | Qt::AlignTop);  // the title starts at the label's top, not its middle

    page1Btn = new QToolButton(this);
    page1Btn->setObjectName(QStringLiteral("page1Btn"));
    page1Btn->setText(QStringLiteral("1"));
    page1Btn->setToolTip(QStringLiteral("page 1"));
    page1Btn->setFont(fontByHeight(19));
    page1Btn->setAutoRaise(true);
    page1Btn->setGeometry(720, 16, 33, 30);
    connect(page1Btn, &QToolButton::clicked, this, &Thelpform::firstPage);

    addLabel(this, "Label1", QStringLiteral("page UP/Down"), 592, 16);
    addLabel(this, "Label2", QStringLiteral("or click on page Nr"), 592, 32);
    addLabel(this, "Label3", QStringLiteral("ESC: close page"), 16, 672);

    auto* number = new PageNumberBox(QStringLiteral("1"), this);
    number->setObjectName(QStringLiteral("pageNrdisplay"));
    number->setGeometry(760, 16, 49, 30);
    number->setAlignment(Qt::AlignCenter);
    number->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    number->setToolTip(QStringLiteral("click for next page"));
    number->setFont(fontByHeight(19, true));
    number->setAutoFillBackground(true);
    QPalette numberColours = number->palette();
    numberColours.setColor(QPalette::WindowText, QColor(0, 0, 128));
    number->setPalette(numberColours);
    number->mouseDown = [this](Qt::MouseButton button) { pageNrdisplayMouseDown(button); };
    number->mouseUp = [this] { pageNrdisplayMouseUp(); };
    pageNrdisplay = number;

    // While a button is held on the page number, each timeout turns one page in the last
    // direction.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(kRepeatMs);
    connect(Timer1, &QTimer::timeout, this, &Thelpform::Timer1Timer);

    // The window reads every key itself, so none of its controls takes the focus.
    for (QWidget* child : findChildren<QWidget*>())
        child->setFocusPolicy(Qt::NoFocus);
}

int Thelpform::showHelp()
{
    return exec();
}

void Thelpform::showEvent(QShowEvent* event)
{
    // FormShow builds the surface and page 1 before the base class shows the window, so the window
    // opens on a drawn page.
    FormShow();
    QDialog::showEvent(event);
    // On the screen's centre, not over the main window, wherever that has been moved.
    centreOnScreen(*this);
}

void Thelpform::hideEvent(QHideEvent* event)
{
    // A button still held on the page number when the window closes must not keep turning pages.
    Timer1->stop();
    QDialog::hideEvent(event);
}

HelpPage& Thelpform::surface()
{
    // Made on first use, whether from showing the window or from page(); later calls reuse it.
    if (!m_page)
        m_page.emplace();
    return *m_page;
}

void Thelpform::FormShow()
{
    m_currentPage = 1;
    // Whole pages of 25 lines, and a last page for any lines left over.
    m_pageCount = std::clamp(int((m_lines.size() + HelpPage::kLinesPerPage - 1) / HelpPage::kLinesPerPage), 1, 255);
    // The count clamps to 1..255: 60 lines give (60 + 24) / 25 = 3 pages, and an empty list still
    // gives 1. drawLine then drops links past this count.
    surface().setLastPage(m_pageCount);
    showPageNumber();
    QPalette numberColours = pageNrdisplay->palette();
    numberColours.setColor(QPalette::Window, QColor(240, 240, 192));
    pageNrdisplay->setPalette(numberColours);
    helpboxPaint();
}

void Thelpform::helpboxPaint()
{
    surface().paintSurface();
    drawPage();
}

void Thelpform::clearPage()
{
    surface().clearPage();
}

void Thelpform::drawPage()
{
    // Links of the previous page are cleared first, since a line without a link leaves its entry
    // alone; the hover line goes with them. Pixels are not cleared here, so callers wipe the page
    // first.
    surface().clearLinks();
    m_hoverLine = 0;
    const qsizetype first = qsizetype(m_currentPage - 1) * HelpPage::kLinesPerPage;
    QStringList heard;
    for (int k = 0; k < HelpPage::kLinesPerPage && first + k < m_lines.size(); ++k) {
        drawLine(k, m_lines[first + k]);
        if (k > 0 && !m_lines[first + k].isEmpty())
            heard << plainHelpLine(m_lines[first + k]);
    }
    // The page is a picture: a screen reader is told its lines.
    helpbox->setAccessibleDescription(heard.join(QLatin1Char('\n')));
    helpbox->update();
}

void Thelpform::drawLine(int k, const QString& text)
{
    if (k == 0)
        subtitle->setText(text);
    else
        surface().drawLine(k, text);
}

void Thelpform::showPageNumber()
{
    pageNrdisplay->setText(QString::number(m_currentPage));
}

void Thelpform::turnPage(int d)
{
    // kRepeat keeps the stored direction; before any page turn that is 0, which matches neither
    // branch and turns nothing.
    if (d != kRepeat)
        m_pageDirection = d;
    // At the first or last page the call returns before anything is redrawn, e.g. kNext on page 3
    // of 3.
    if (m_pageDirection == kNext && m_currentPage < m_pageCount)
        ++m_currentPage;
    else if (m_pageDirection == kPrevious && m_currentPage >= 2)
        --m_currentPage;
    else
        return;
    clearPage();
    showPageNumber();
    drawPage();
}

void Thelpform::firstPage()
{
    // Redraws even when the window is already on page 1.
    clearPage();
    m_currentPage = 1;
    showPageNumber();
    drawPage();
}

void Thelpform::keyPressEvent(QKeyEvent* event)
{
    // No key is passed on to QDialog's own handling, so Esc ends with kEscResult rather than the
    // dialog's reject result.
    switch (event->key()) {
    case Qt::Key_Escape: done(kEscResult); break;
    case Qt::Key_PageUp: turnPage(kPrevious); break;
    case Qt::Key_PageDown: turnPage(kNext); break;
    case Qt::Key_Home: firstPage(); break;
    default: break;
    }
}

void Thelpform::pageNrdisplayMouseDown(Qt::MouseButton button)
{
    // The right button goes back and any other goes forward. One page turns at once, then the
    // timer repeats every kRepeatMs until release or hide.
    turnPage(button == Qt::RightButton ? kPrevious : kNext);
    Timer1->start();
}

void Thelpform::pageNrdisplayMouseUp()
{
    Timer1->stop();
}

void Thelpform::Timer1Timer()
{
    turnPage(kRepeat);
}

void Thelpform::helpboxMouseMove(int y)
{
    const int k = y < 0 ? -1 : y / HelpPage::kLineHeight;
    if (k == m_hoverLine)
        return;
    if (m_hoverLine != 0) {
        surface().removeHighlight();
        m_hoverLine = 0;
    }
    if (k >= 1 && k < HelpPage::kLinesPerPage && surface().pageLink(k) != 0) {
        surface().highlightLine(k);
        m_hoverLine = k;
    }
    helpbox->update();
}

void Thelpform::helpboxMouseDown()
{
    // A press away from a link line does nothing; otherwise the target is already limited by
    // drawLine to 1..page count.
    if (m_hoverLine == 0)
        return;
    m_currentPage = surface().pageLink(m_hoverLine);
    // Clearing before drawPage wipes the old lines and the highlight pixels; drawPage then resets
    // the link table and the hover line.
    clearPage();
    drawPage();
    showPageNumber();
}
