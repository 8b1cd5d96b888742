// The main window: board, game buttons, panels, name and password boxes; routes every input.
#pragma once

#include "control/boardlayers.h"
#include "control/boardmarks.h"
#include "control/gamecontrol.h"
#include "control/gamemodule.h"
#include "control/keyboardplay.h"
#include "control/random.h"
#include "graphics/fonts.h"
#include "halloffame/playerstore.h"

#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class PaintArea;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TVekArrayBtn;

struct MainWindowSetup {
    QString hallOfFameFile = QString::fromLatin1(PlayerStore::defaultFileName);
    GameFactory makeGames;                              // the nine games; missing ones are never called
    std::unique_ptr<RandomSource> random;               // none: seeded from the clock
    std::function<void(const QString&)> reportError;    // none: a message box
};

class TForm1 : public QWidget, public ControllerView, public BoardWindow {
public:
    explicit TForm1(MainWindowSetup setup = {});
    ~TForm1() override;

    // Controls, by the names the rest of the program knows them by.
    PaintArea* largemsgbox = nullptr;
    PaintArea* box1 = nullptr;
    QLabel* smallmsgbox = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    PaintArea* directionbox = nullptr;
    QPushButton* BitBtn1 = nullptr;
    TVekArrayBtn* gameselbtn = nullptr;
    PaintArea* scoreBox = nullptr;
    QLabel* totalscore = nullptr;
    QComboBox* namebox = nullptr;
    QLineEdit* passwordEdit = nullptr;
    QPushButton* galleryBtn = nullptr;
    QPushButton* compstartBtn = nullptr;
    QPushButton* actionBtn = nullptr;
    QPushButton* stopBtn = nullptr;
    QTimer Timer1;

    GameControl& controller() { return *m_control; }
    PlayerStore& store() { return m_store; }
    // The two modal windows, created after this one by the program's start.
    std::function<void()> showHallOfFame;
    std::function<void()> showHelp;
    // The review of the last game, created by the program's start like the other windows.
    std::function<void(const GameRecord&)> showReview;
    // Writes the hall of fame once; closing the window calls it.
    void FormDestroy();
    // One tick of Timer1: the current game's animation step.
    void Timer1Timer();

    // BoardWindow
    BoardLayers& board() override { return m_board; }
    void setBoardCursor(Qt::CursorShape shape) override;
    void setTimer1Running(bool running) override;
    bool timer1Running() const override { return Timer1.isActive(); }

    // ControllerView
    void setMenuControlsEnabled(bool enabled) override;
    void setComputerFirstEnabled(bool enabled) override;
    void setActionCaption(const QString& caption) override;
    void setMessage(const QColor& colour, const QString& text) override;
    QString nameText() const override;
    QString passwordText() const override;
    bool nameChosenFromList() const override { return m_nameFromList; }
    void clearNameAndPassword() override;
    void focusPassword() override;
    void focusAction() override;
    void paintWelcome() override;
    void showDirections(int gameIndex) override;
    void forgetPending() override;
    void showGameText(int gameIndex) override;
    void repaintScores() override;
    void resultRecorded() override;
    void resetPlayerInput() override;
    void focusBoard() override;
    void boardChanged() override;
    void showHintMarks(const std::vector<TRect>& marks) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void createControls();
    // What the window's own controls report.
    void controllerEvent(ControllerEvent code) { m_control->controllerEvent(code); }
    void box1Mouse(MouseKind kind, const QPoint& position);
    void gameselbtnBtnPaint(TVekArrayBtn& sender, QPainter& canvas, std::uint8_t btnNr, int status);
    void nameboxChange();
    void nameboxSelect();
    void galleryBtnClick();
    void BitBtn1Click();
    void fillNameList(const std::vector<std::string>& names);
    bool keyFilter(QObject* watched, QKeyEvent* key);
    void reportError(const QString& text);
    void saveScores(bool closing);
    bool box1Key(const QKeyEvent& key);
    void askHint();
    void openReview();
    // A dotted line round the board's frame while the board has the keys and a key brought them there.
    QRect boardFocusRect() const;
    void showBoardFocus(bool shown);
    // Takes the keyboard focus off `control` before it is disabled, so that Qt does not hand it to the next tab
    // stop ("menu", where a stray Space would end the game).
    void keepFocusOffDisabled(QWidget* control);

    MainWindowSetup m_setup;
    PlayerStore m_store;
    std::unique_ptr<RandomSource> m_random;
    BoardLayers m_board;
    // The faces of the text the window draws as lettering: the game text and the game buttons' digits.
    LetteringFaces m_lettering;
    TXBitmap m_directionLayer;
    QImage m_directionPicture;
    std::unique_ptr<Screen> m_screen;
    std::unique_ptr<GameControl> m_control;
    GameSet m_games;
    MouseRecord m_mouse;
    // What stands over the board: a hint's marks and the keyboard's selection.
    std::unique_ptr<BoardMarks> m_marks;
    std::unique_ptr<KeyboardPlay> m_keys;
    PlayState m_describedState = stStartup;
    bool m_boardFocusShown = false;   // the play state the board's description last told
    bool m_nameFromList = false;
    bool m_saved = false;
    QString m_lastSaveError;
    bool m_centred = false;
};
