// TVekArrayBtn: geometry, hit test, radio behaviour and painting of the button grid.
#include "graphics/vekarraybtn.h"

#include "graphics/vekarraybtn_access.h"

#include <QAccessible>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Face and edge colours, indexed as the paint code names them.
const std::array<QColor, 5> kEdgeColours = {
    QColor(0xC0, 0xC0, 0xC0), // 0 face of flat and highlighted buttons
    QColor(0xF0, 0xF0, 0xF0), // 1 face of down buttons
    QColor(0x80, 0x80, 0x80), // 2 flat edges, frame shadow
    QColor(0xFF, 0xFF, 0xFF), // 3 light edge
    QColor(0x20, 0x20, 0x20), // 4 dark edge
};

constexpr std::uint8_t kStatusShift = 6;
constexpr std::uint8_t kGroupMask = 0x0F;
// Status stFlat, kind 1 (radio), group 0: every visible button joins one radio group.
constexpr std::uint8_t kResetEntry = 0x50;

// One-pixel axis-aligned lines that leave out their end point, so that a chain of lineTo calls
// covers each corner exactly once.
class EdgePen
{
public:
    explicit EdgePen(QPainter& painter) : m_painter(painter) {}
    void setColor(const QColor& color) { m_color = color; }
    void moveTo(int x, int y) { m_pos = QPoint(x, y); }
    void lineTo(int x, int y)
    {
        const QPoint end(x, y);
        if (end.y() == m_pos.y() && end.x() != m_pos.x()) {
            const int step = end.x() > m_pos.x() ? 1 : -1;
            const int last = end.x() - step;
            m_painter.fillRect(QRect(QPoint(std::min(m_pos.x(), last), y), QPoint(std::max(m_pos.x(), last), y)),
                               m_color);
        } else if (end.x() == m_pos.x() && end.y() != m_pos.y()) {
            const int step = end.y() > m_pos.y() ? 1 : -1;
            const int last = end.y() - step;
            m_painter.fillRect(QRect(QPoint(x, std::min(m_pos.y(), last)), QPoint(x, std::max(m_pos.y(), last))),
                               m_color);
        }
        m_pos = end;
    }

private:
    QPainter& m_painter;
    QColor m_color;
    QPoint m_pos;
};

std::uint8_t clampDimension(std::uint8_t value)
{
    return std::clamp<std::uint8_t>(value, 1, TVekArrayBtn::maxBtns);
}

} // namespace

TVekArrayBtn::TVekArrayBtn(QWidget* owner)
    : QWidget(owner)
    , m_color(palette().color(QPalette::Window))
    , m_edgeColours(kEdgeColours)
{
    // The whole area is always covered by the canvas, and moves without a button drive the hover.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setCursor(Qt::ArrowCursor);
    // Reached with Tab; a click chooses without taking the keyboard from where it was.
    setFocusPolicy(Qt::TabFocus);
    // Screen readers see the buttons, not one picture.
    static const bool accessible = (QAccessible::installFactory(vekArrayBtnAccessible), true);
    Q_UNUSED(accessible);
    resetBtnTable();
    recomputeSize();
}

void TVekArrayBtn::setBorder(std::uint8_t value)
{
    m_border = value;
    recomputeSize();
}

void TVekArrayBtn::setBtnHeight(std::uint8_t value)
{
    m_btnHeight = std::max<std::uint8_t>(value, 10);
    recomputeSize();
}

void TVekArrayBtn::setBtnSpacing(std::uint8_t value)
{
    m_btnSpacing = value;
    recomputeSize();
}

void TVekArrayBtn::setBtnShape(TBtnShape value)
{
    m_btnShape = value;
    invalidate();
}

void TVekArrayBtn::setBtnWidth(std::uint8_t value)
{
    m_btnWidth = std::max<std::uint8_t>(value, 10);
    recomputeSize();
}

void TVekArrayBtn::setBtnEdge(std::uint8_t value)
{
    m_btnEdge = std::clamp<std::uint8_t>(value, 1, 2);
    for (int n = 0; n < maxBtns; ++n) {
        const TBtnStatus status = BtnStatus(n);
        if (status != stHidden)
            paintBtn(n, status);
    }
}

void TVekArrayBtn::setColor(const QColor& value)
{
    m_color = value;
    invalidate();
}

void TVekArrayBtn::setColumns(std::uint8_t value)
{
    m_columns = clampDimension(value);
    if (m_columns * m_rows > maxBtns)
        m_rows = 1;
    resetBtnTable();
    recomputeSize();
}

void TVekArrayBtn::setRows(std::uint8_t value)
{
    m_rows = clampDimension(value);
    if (m_rows * m_columns > maxBtns)
        m_columns = 1;
    resetBtnTable();
    recomputeSize();
}

QRect TVekArrayBtn::BtnRect(std::uint8_t btnNr) const
{
    const int column = btnNr % m_columns;
    const int row = btnNr / m_columns;
    const int left = column * (m_btnWidth + m_btnSpacing) + m_border;
    const int top = row * (m_btnHeight + m_btnSpacing) + m_border;
    return QRect(left, top, m_btnWidth, m_btnHeight);
}

TBtnStatus TVekArrayBtn::BtnStatus(std::uint8_t btnNr) const
{
    if (btnNr > noBtn)
        return stHidden;
    return static_cast<TBtnStatus>(m_btnTable[btnNr] >> kStatusShift);
}

void TVekArrayBtn::resetBtnTable()
{
    const int count = m_rows * m_columns;
    for (int n = 0; n <= noBtn; ++n)
        m_btnTable[n] = n < count ? kResetEntry : 0;
}

void TVekArrayBtn::recomputeSize()
{
    m_rows = clampDimension(m_rows);
    m_columns = clampDimension(m_columns);
    const int width = (m_btnWidth + m_btnSpacing) * m_columns + 2 * m_border - m_btnSpacing;
    const int height = (m_btnHeight + m_btnSpacing) * m_rows + 2 * m_border - m_btnSpacing;
    setFixedSize(width, height);
    // The layout may change while the size stays the same (and a reset releases every button),
    // so always paint afresh.
    invalidate();
}

void TVekArrayBtn::setStatus(std::uint8_t btnNr, TBtnStatus status)
{
    m_btnTable[btnNr] = static_cast<std::uint8_t>((m_btnTable[btnNr] & 0x3F) | (status << kStatusShift));
}

std::uint8_t TVekArrayBtn::hitTest(int x, int y) const
{
    x -= m_border;
    y -= m_border;
    const int cellWidth = m_btnWidth + m_btnSpacing;
    const int cellHeight = m_btnHeight + m_btnSpacing;
    if (x >= cellWidth * m_columns || y >= cellHeight * m_rows)
        return noBtn;
    // C++ remainders keep the sign of x and y, so positions left of or above the grid fall out here.
    const int fx = x % cellWidth;
    const int fy = y % cellHeight;
    if (!(m_btnEdge < fx && fx < m_btnWidth - m_btnEdge && m_btnEdge < fy && fy < m_btnHeight - m_btnEdge))
        return noBtn;
    const auto btnNr = static_cast<std::uint8_t>((y / cellHeight) * m_columns + x / cellWidth);
    return BtnStatus(btnNr) == stHidden ? noBtn : btnNr;
}

void TVekArrayBtn::setHover(std::uint8_t btnNr)
{
    if (btnNr == m_hoverBtn)
        return;
    setCursor(btnNr == noBtn ? Qt::ArrowCursor : Qt::PointingHandCursor);
    if (m_hoverBtn != noBtn && BtnStatus(m_hoverBtn) != stDown)
        paintBtn(m_hoverBtn, restingStatus(m_hoverBtn));
    if (btnNr != noBtn && BtnStatus(btnNr) != stDown)
        paintBtn(btnNr, stHI);
    m_hoverBtn = btnNr;
}

void TVekArrayBtn::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    const QPointF pos = event->position();
    setHover(hitTest(static_cast<int>(std::floor(pos.x())), static_cast<int>(std::floor(pos.y()))));
}

void TVekArrayBtn::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    // The button under the pointer is the one the last move found; the press position is not tested.
    pressBtn(m_hoverBtn, event->button());
}

void TVekArrayBtn::pressBtn(std::uint8_t pressed, Qt::MouseButton button)
{
    if (pressed == noBtn || BtnStatus(pressed) != stFlat)
        return;
    setStatus(pressed, stDown);
    paintBtn(pressed, stDown);
    const std::uint8_t group = m_btnTable[pressed] & kGroupMask;
    for (int n = 0; n < maxBtns; ++n) {
        if (n != pressed && (m_btnTable[n] & kGroupMask) == group && BtnStatus(n) == stDown) {
            setStatus(n, stFlat);
            paintBtn(n, restingStatus(n));
        }
    }
    QAccessible::State checked;
    checked.checked = true;
    QAccessibleStateChangeEvent change(this, checked);
    change.setChild(pressed);
    QAccessible::updateAccessibility(&change);
    if (onBtnChange)
        onBtnChange(*this, pressed, stDown, button);
}

TBtnStatus TVekArrayBtn::restingStatus(std::uint8_t btnNr) const
{
    if (BtnStatus(btnNr) == stDown)
        return stDown;
    return btnNr == m_keyBtn && hasFocus() ? stHI : stFlat;
}

void TVekArrayBtn::setKeyBtn(std::uint8_t btnNr)
{
    const std::uint8_t old = m_keyBtn;
    m_keyBtn = btnNr;
    if (old != noBtn && old != m_hoverBtn)
        paintBtn(old, restingStatus(old));
    if (btnNr != noBtn && btnNr != m_hoverBtn)
        paintBtn(btnNr, restingStatus(btnNr));
    update();
    if (btnNr != noBtn && hasFocus()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(btnNr);
        QAccessible::updateAccessibility(&focus);
    }
}

void TVekArrayBtn::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // The highlight starts on the button that is down, else on the first.
    std::uint8_t start = 0;
    for (int n = 0; n < m_rows * m_columns; ++n)
        if (BtnStatus(std::uint8_t(n)) == stDown) start = std::uint8_t(n);
    setKeyBtn(m_keyBtn != noBtn ? m_keyBtn : start);
}

void TVekArrayBtn::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    const std::uint8_t old = m_keyBtn;
    m_keyBtn = noBtn;
    if (old != noBtn && old != m_hoverBtn)
        paintBtn(old, restingStatus(old));
    m_keyBtn = old;   // remembered for the next time the control has the keys
    update();
}

void TVekArrayBtn::keyPressEvent(QKeyEvent* event)
{
    const int count = m_rows * m_columns;
    const int at = m_keyBtn == noBtn ? 0 : m_keyBtn;
    int next = at;
    switch (event->key()) {
    case Qt::Key_Left: next = at % m_columns > 0 ? at - 1 : at; break;
    case Qt::Key_Right: next = at % m_columns + 1 < m_columns && at + 1 < count ? at + 1 : at; break;
    case Qt::Key_Up: next = at >= m_columns ? at - m_columns : at; break;
    case Qt::Key_Down: next = at + m_columns < count ? at + m_columns : at; break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        pressBtn(std::uint8_t(at), Qt::NoButton);
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    setKeyBtn(std::uint8_t(next));
}

void TVekArrayBtn::mouseReleaseEvent(QMouseEvent* event)
{
    // A radio button stays down when the mouse button comes up.
    event->accept();
}

void TVekArrayBtn::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    if (OnEnter)
        OnEnter(*this);
}

void TVekArrayBtn::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    if (m_hoverBtn != noBtn) {
        if (BtnStatus(m_hoverBtn) != stDown)
            paintBtn(m_hoverBtn, restingStatus(m_hoverBtn));
        m_hoverBtn = noBtn;
        // The cursor follows the hovered button, so a later entry over the border shows the arrow.
        setCursor(Qt::ArrowCursor);
    }
    if (OnLeave)
        OnLeave(*this);
}

void TVekArrayBtn::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Captions depend on the enabled state and the font, so both need fresh faces.
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::FontChange)
        invalidate();
}

void TVekArrayBtn::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Qt may deliver a pending resize after the first paint; only a real change needs a new canvas.
    if (!canvasFits())
        invalidate();
}

void TVekArrayBtn::invalidate()
{
    m_fullPaintPending = true;
    update();
}

bool TVekArrayBtn::canvasFits() const
{
    const qreal ratio = devicePixelRatioF();
    return !m_canvas.isNull() && m_canvas.devicePixelRatio() == ratio
        && m_canvas.size() == (QSizeF(size()) * ratio).toSize();
}

void TVekArrayBtn::paintEvent(QPaintEvent* /*event*/)
{
    if (m_fullPaintPending || !canvasFits())
        paintControl();
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_canvas);
}

void TVekArrayBtn::paintControl()
{
    m_fullPaintPending = false;
    if (!canvasFits()) {
        const qreal ratio = devicePixelRatioF();
        m_canvas = QImage((QSizeF(size()) * ratio).toSize(), QImage::Format_RGB32);
        m_canvas.setDevicePixelRatio(ratio);
    }
    // A full paint forgets the hovered button: the next press only counts after the mouse moved.
    m_hoverBtn = noBtn;
    setCursor(Qt::ArrowCursor);

    QPainter painter(&m_canvas);
    painter.fillRect(rect(), m_color);
    if (m_border > 0) {
        const int right = width() - 1;
        const int bottom = height() - 1;
        EdgePen pen(painter);
        pen.setColor(m_edgeColours[m_btnShape == bs3D ? 3 : 2]);
        pen.moveTo(right, 0);
        pen.lineTo(0, 0);
        pen.lineTo(0, bottom);
        pen.setColor(m_edgeColours[2]);
        pen.lineTo(right, bottom);
        pen.lineTo(right, 0);
    }
    const int count = m_rows * m_columns;
    for (int n = 0; n < count; ++n) {
        const TBtnStatus status = BtnStatus(n);
        if (status != stHidden)
            drawBtn(painter, n, status);
    }
}

void TVekArrayBtn::paintBtn(std::uint8_t btnNr, TBtnStatus status)
{
    // A canvas that no longer fits is replaced by the pending full paint anyway.
    if (!canvasFits())
        return;
    QPainter painter(&m_canvas);
    drawBtn(painter, btnNr, status);
    painter.end();
    update(BtnRect(btnNr));
}

void TVekArrayBtn::drawBtn(QPainter& painter, std::uint8_t btnNr, TBtnStatus status)
{
    const QRect r = BtnRect(btnNr);
    if (status == stHidden) {
        painter.fillRect(r, m_color);
        return;
    }
    const int left = r.left();
    const int top = r.top();
    const int right = left + r.width();   // exclusive
    const int bottom = top + r.height();  // exclusive

    int face = 0, topLeft = 2, bottomRight = 2;
    if (status == stDown) {
        face = 1;
        topLeft = 4;
        bottomRight = 3;
    } else if (status == stHI) {
        topLeft = 3;
        bottomRight = 4;
    }

    painter.save();
    if (m_btnShape == bs3D) {
        painter.fillRect(r, m_edgeColours[face]);
        EdgePen pen(painter);
        for (int i = 0; i < m_btnEdge; ++i) {
            pen.setColor(m_edgeColours[topLeft]);
            pen.moveTo(right - 1 - i, top + i);
            pen.lineTo(left + i, top + i);
            pen.lineTo(left + i, bottom - 1 - i);
            pen.setColor(m_edgeColours[bottomRight]);
            pen.lineTo(right - 1 - i, bottom - 1 - i);
            pen.lineTo(right - 1 - i, top + i);
        }
    } else {
        // The corner size is the full width and height of the corner ellipse.
        const int corner = std::clamp(m_btnHeight / 2, 10, 40);
        QPen outline(m_edgeColours[topLeft]);
        outline.setWidth(m_btnEdge);
        painter.setPen(outline);
        painter.setBrush(m_edgeColours[face]);
        painter.drawRoundedRect(QRect(left + 1, top + 1, right - left - 2, bottom - top - 2), corner / 2.0,
                                corner / 2.0);
    }
    painter.restore();

    if (onBtnPaint) {
        painter.save();
        painter.setFont(font());
        painter.setPen(palette().color(QPalette::WindowText));
        painter.setBrush(Qt::NoBrush);
        onBtnPaint(*this, painter, btnNr, status);
        painter.restore();
    }
}
