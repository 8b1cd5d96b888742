// TVekArrayBtn: a self-painted grid of up to 48 radio buttons that reports presses by button number.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>

class QPainter;

enum TBtnStatus : std::uint8_t { stHidden = 0, stFlat = 1, stDown = 2, stHI = 3 };
enum TBtnShape : std::uint8_t { bsFlat = 0, bs3D = 1 };

class TVekArrayBtn;

// The owner draws captions itself: the painter is the control's canvas, its font set from the
// control's font, and the button's place comes from sender.BtnRect(btnNr).
using TBtnChangeProc =
    std::function<void(TVekArrayBtn& sender, std::uint8_t btnNr, TBtnStatus status, Qt::MouseButton button)>;
using TBtnPaintProc =
    std::function<void(TVekArrayBtn& sender, QPainter& canvas, std::uint8_t btnNr, TBtnStatus status)>;
using TNotifyProc = std::function<void(TVekArrayBtn& sender)>;

class TVekArrayBtn : public QWidget
{
    Q_OBJECT

public:
    // Number that stands for "no button" wherever a button number is expected.
    static constexpr std::uint8_t noBtn = 48;
    static constexpr int maxBtns = 48;

    explicit TVekArrayBtn(QWidget* owner = nullptr);

    std::uint8_t Border() const { return m_border; }
    void setBorder(std::uint8_t value);
    std::uint8_t BtnHeight() const { return m_btnHeight; }
    void setBtnHeight(std::uint8_t value);
    std::uint8_t BtnSpacing() const { return m_btnSpacing; }
    void setBtnSpacing(std::uint8_t value);
    TBtnShape BtnShape() const { return m_btnShape; }
    void setBtnShape(TBtnShape value);
    std::uint8_t BtnWidth() const { return m_btnWidth; }
    void setBtnWidth(std::uint8_t value);
    std::uint8_t BtnEdge() const { return m_btnEdge; }
    void setBtnEdge(std::uint8_t value);
    QColor Color() const { return m_color; }
    void setColor(const QColor& value);
    std::uint8_t Columns() const { return m_columns; }
    void setColumns(std::uint8_t value);
    std::uint8_t Rows() const { return m_rows; }
    void setRows(std::uint8_t value);

    // Rectangle of a button in control coordinates (QRect: right() and bottom() are inclusive).
    QRect BtnRect(std::uint8_t btnNr) const;
    // Stored status of a button; stHI is never stored, numbers outside the grid are stHidden.
    TBtnStatus BtnStatus(std::uint8_t btnNr) const;

    // The name a screen reader gives button `btnNr` (none: its number from 1).
    std::function<QString(std::uint8_t btnNr)> btnName;
    // The button the keyboard's highlight is on, noBtn before the control first had the keys.
    std::uint8_t keyBtn() const { return m_keyBtn; }

    TBtnChangeProc onBtnChange;
    TBtnPaintProc onBtnPaint;
    TNotifyProc OnEnter;
    TNotifyProc OnLeave;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    // From the keyboard: Tab reaches the control, the arrows move a highlight over the buttons, Space or Enter
    // presses the highlighted one as a click does.
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void resetBtnTable();
    void recomputeSize();
    void setStatus(std::uint8_t btnNr, TBtnStatus status);
    std::uint8_t hitTest(int x, int y) const;
    void setHover(std::uint8_t btnNr);
    void pressBtn(std::uint8_t btnNr, Qt::MouseButton button);
    void setKeyBtn(std::uint8_t btnNr);
    // How a button looks when the pointer is not on it: down, highlighted for the keyboard, or flat.
    TBtnStatus restingStatus(std::uint8_t btnNr) const;

    // Painting goes to a retained canvas at once, as on a windowless control's canvas; the
    // widget only shows that canvas. A full paint is deferred to the next paint event.
    void invalidate();
    void paintControl();
    void paintBtn(std::uint8_t btnNr, TBtnStatus status);
    void drawBtn(QPainter& painter, std::uint8_t btnNr, TBtnStatus status);
    bool canvasFits() const;

    std::uint8_t m_border = 10;
    std::uint8_t m_btnHeight = 30;
    std::uint8_t m_btnSpacing = 5;
    TBtnShape m_btnShape = bs3D;
    std::uint8_t m_btnWidth = 40;
    std::uint8_t m_btnEdge = 1;
    QColor m_color;
    std::uint8_t m_columns = 2;
    std::uint8_t m_rows = 2;

    // Per button: bits 6-7 status, bits 4-5 kind (1 = radio), bits 0-3 group.
    std::array<std::uint8_t, maxBtns + 1> m_btnTable{};
    std::uint8_t m_hoverBtn = noBtn;
    std::uint8_t m_keyBtn = noBtn;    // the keyboard's highlight while the control has the focus
    const std::array<QColor, 5>& m_edgeColours;

    QImage m_canvas;
    bool m_fullPaintPending = true;
};
