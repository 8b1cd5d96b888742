// The help window: pages of built-in help with a contents page of links.
#pragma once

#include "help/helppage.h"

#include <QDialog>
#include <QStringList>

#include <optional>

class QLabel;
class QTimer;
class QToolButton;
class QWidget;

class Thelpform : public QDialog {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 833;
    static constexpr int kClientHeight = 693;
    static constexpr int kRepeatMs = 400;
    static constexpr int kNext = 1;
    static constexpr int kPrevious = 2;
    static constexpr int kRepeat = 0;
    static constexpr int kEscResult = 1;

    // Shows the built-in help text.
    explicit Thelpform(QWidget* parent = nullptr);
    // Shows the given lines, 25 to a page.
    explicit Thelpform(const QStringList& lines, QWidget* parent = nullptr);

    // Opens the window modally on page 1; returns when it closes (1 after Esc).
    int showHelp();

    // d = kNext, kPrevious, or kRepeat for the last direction; stops at the first and last page.
    void turnPage(int d);
    void firstPage();
    // Line 0 of a page is its title; the others go onto the page surface.
    void drawLine(int k, const QString& text);

    int currentPage() const { return m_currentPage; }
    int pageCount() const { return m_pageCount; }
    int pageDirection() const { return m_pageDirection; }
    int hoverLine() const { return m_hoverLine; }
    // The page surface; it is made when the window first shows.
    const HelpPage& page() { return surface(); }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    HelpPage& surface();
    void FormShow();
    void helpboxPaint();
    void clearPage();
    void drawPage();
    void showPageNumber();
    void helpboxMouseMove(int y);
    void helpboxMouseDown();
    void pageNrdisplayMouseDown(Qt::MouseButton button);
    void pageNrdisplayMouseUp();
    void Timer1Timer();

    QStringList m_lines;
    std::optional<HelpPage> m_page;  // 1.9 MB, so only once the window opens
    int m_currentPage = 1;
    int m_pageCount = 1;
    int m_pageDirection = 0;
    int m_hoverLine = 0;

    QWidget* helpbox = nullptr;
    QLabel* subtitle = nullptr;
    QToolButton* page1Btn = nullptr;
    QLabel* pageNrdisplay = nullptr;
    QTimer* Timer1 = nullptr;
};
