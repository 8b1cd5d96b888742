// The main window: board, game buttons, panels, name and password boxes; routes every input.
#include "control/unit1.h"

#include "graphics/fonts.h"
#include "control/boardmarks.h"
#include "control/flatbuttonstyle.h"
#include "control/paintarea.h"
#include "control/panels.h"
#include "graphics/screenplace.h"
#include "graphics/vekarraybtn.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShortcut>

#include <algorithm>
#include <variant>

namespace {

// The main window's default font.
QFont windowFont()
{
    return fontByHeight(11, false);
}

QPushButton* makeButton(QWidget* parent, const QString& text, const QRect& geometry, const QFont& font,
                        const QColor& colour, bool flat)
{
    auto* button = new QPushButton(text, parent);
    button->setGeometry(geometry);
    button->setFont(font);
    QPalette palette = button->palette();
    // The caption keeps its colour while the button works; disabled, it takes the platform's disabled text.
    palette.setColor(QPalette::Active, QPalette::ButtonText, colour);
    palette.setColor(QPalette::Inactive, QPalette::ButtonText, colour);
    button->setPalette(palette);
    if (flat)
        useFlatButtonStyle(*button);
    button->setFlat(flat);
    // Every button is a tab stop. The flat ones leave the keyboard where it was when clicked: "computer move1" is
    // disabled as soon as the computer has moved, and the keys must not then drift to another button.
    button->setFocusPolicy(flat ? Qt::TabFocus : Qt::StrongFocus);
    // A focused button takes Enter as well as Space.
    button->setAutoDefault(true);
    return button;
}

void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// A control's face: its character height in pixels and weight; no height: the window's font.
struct Face {
    int pixels = 0;
    bool bold = false;
};

// One of the window's controls: which member it is, where it stands (an empty size: its own size), its caption,
// face and colour (invalid: the platform's), and for a button whether it is flat.
struct ControlPlace {
    using Member = std::variant<PaintArea* TForm1::*, QLabel* TForm1::*, QPushButton* TForm1::*,
                                TVekArrayBtn* TForm1::*, QComboBox* TForm1::*, QLineEdit* TForm1::*>;
    ControlPlace(Member member, QRect place, const char* caption = "", Face face = {}, QColor colour = {},
                 bool flat = false)
        : member(member), place(place), caption(caption), face(face), colour(colour), flat(flat)
    {
    }

    Member member;
    QRect place;
    const char* caption;
    Face face;
    QColor colour;
    bool flat;
};

QFont fontOf(const Face& face)
{
    return fontByHeight(face.pixels, face.bold);
}

// Makes the control in its place and face.
template <typename Control>
void build(Control*& control, QWidget* parent, const ControlPlace& c)
{
    control = new Control(parent);
    if (c.face.pixels)
        control->setFont(fontOf(c.face));
    if (c.place.isEmpty())
        control->move(c.place.topLeft());
    else
        control->setGeometry(c.place);
}

// A label in its colour, just the size of its caption where its place gives no size.
void build(QLabel*& label, QWidget* parent, const ControlPlace& c)
{
    build<QLabel>(label, parent, c);
    label->setText(QString::fromLatin1(c.caption));
    if (c.colour.isValid())
        setTextColour(label, c.colour);
    if (c.place.isEmpty())
        label->adjustSize();
}

void build(QPushButton*& button, QWidget* parent, const ControlPlace& c)
{
    button = makeButton(parent, QString::fromLatin1(c.caption), c.place, fontOf(c.face), c.colour, c.flat);
}

bool isAsciiLetter(QChar c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isAsciiDigit(QChar c)
{
    return c >= '0' && c <= '9';
}

} // namespace

TForm1::TForm1(MainWindowSetup setup)
    : m_setup(std::move(setup)), m_store(m_setup.hallOfFameFile), m_random(std::move(m_setup.random))
{
    FormCreate();
}

TForm1::~TForm1()
{
    // The controls outlive this object's members: a game button that loses the keys as the window goes must not
    // paint its digit with faces that are gone.
    gameselbtn->onBtnPaint = {};
}

void TForm1::createControls()
{
    setWindowTitle(QStringLiteral("Nim games V1.1"));
    setFixedSize(860, 689);
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(windowFont());
    setAutoFillBackground(true);
    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::Window, windowPalette.color(QPalette::Button));
    setPalette(windowPalette);

    // Made in this order, which is also the order of the window's focus chain and of their stacking.
    const ControlPlace controls[] = {
        {&TForm1::largemsgbox, QRect(16, 8, 641, 121)},
        {&TForm1::box1, QRect(16, 144, BoardLayers::width, BoardLayers::height)},
        {&TForm1::smallmsgbox, QRect(16, 648, 641, 25), "", {13, true}},
        {&TForm1::Label4, QRect(680, 24, 0, 0), "directions"},
        {&TForm1::directionbox, QRect(680, 40, 75, 75)},
        {&TForm1::BitBtn1, QRect(768, 64, 75, 25), "help", {16, true}, QColor(0, 128, 0)},
        {&TForm1::Label2, QRect(680, 128, 0, 0), "Nim game"},
        {&TForm1::Label3, QRect(736, 128, 0, 0), "level           /    score"},
        // The digits four fifths of a button's height.
        {&TForm1::gameselbtn, QRect(680, 150, 0, 0), "", {20, false}},
        {&TForm1::scoreBox, QRect(736, 155, 105, 270)},
        {&TForm1::Label6, QRect(712, 440, 0, 0), "totalscore", {13, true}, QColor(128, 0, 0)},
        {&TForm1::totalscore, QRect(784, 437, 58, 33), "0", {19, true}, QColor(128, 128, 0)},
        {&TForm1::Label5, QRect(680, 472, 0, 0), "name"},
        {&TForm1::namebox, QRect(680, 488, 169, 24), "", {13, true}},
        {&TForm1::Label1, QRect(680, 520, 0, 0), "password (option)"},
        {&TForm1::passwordEdit, QRect(680, 536, 153, 24), "", {13, true}},
        {&TForm1::galleryBtn, QRect(680, 568, 169, 30), "hall of fame", {16, true},
         QColor(128, 0, 128), true},
        {&TForm1::compstartBtn, QRect(680, 608, 169, 30), "computer move1", {16, true},
         QColor(128, 128, 128), true},
        {&TForm1::actionBtn, QRect(680, 648, 97, 33), "play", {16, true}, QColor(0, 0, 128)},
        {&TForm1::stopBtn, QRect(784, 648, 65, 33), "menu", {16, true}, QColor(255, 0, 0)},
    };
    for (const ControlPlace& c : controls)
        std::visit([&](auto member) { build(this->*member, this, c); }, c.member);

    largemsgbox->onPaint = [this](QPainter& p) {
        const int index = m_control ? m_control->gameIndex() : -1;
        paintGameText(p, largemsgbox->size(), index < 0 ? 10 : index, m_lettering);
    };
    box1->setMouseTracking(true);
    box1->setAttribute(Qt::WA_OpaquePaintEvent);
    // The board is played from the keyboard too: Tab reaches it, and "start" hands it the keys.
    box1->setFocusPolicy(Qt::StrongFocus);
    box1->setAccessibleName(QStringLiteral("board"));
    box1->setToolTip(QStringLiteral("Keys: arrows choose, Enter or Space takes up and puts down, Escape puts back; "
                                    "H: a hint, R: the review of a finished game"));
    smallmsgbox->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The mouse's way to a hint and to the review: a click on the line that tells them.
    smallmsgbox->setToolTip(QStringLiteral("Click here (or press H) for a hint while it is your move; after a game, "
                                           "click here (or press R) to see where it was won or lost"));
    smallmsgbox->installEventFilter(this);
    directionbox->onPaint = [this](QPainter& p) { p.drawImage(0, 0, m_directionPicture); };

    gameselbtn->setRows(9);
    gameselbtn->setColumns(1);
    gameselbtn->setBtnWidth(40);
    gameselbtn->setBtnHeight(25);
    gameselbtn->setBtnEdge(2);
    gameselbtn->setBorder(5);
    gameselbtn->onBtnPaint = [this](TVekArrayBtn& sender, QPainter& canvas, std::uint8_t nr, TBtnStatus status) {
        gameselbtnBtnPaint(sender, canvas, nr, status);
    };
    gameselbtn->btnName = [](std::uint8_t nr) { return QStringLiteral("Nim game %1").arg(nr + 1); };
    gameselbtn->setAccessibleName(QStringLiteral("Nim games"));
    largemsgbox->setAccessibleName(QStringLiteral("game text"));
    directionbox->setAccessibleName(QStringLiteral("directions"));
    scoreBox->setAccessibleName(QStringLiteral("levels"));
    smallmsgbox->setAccessibleName(QStringLiteral("message"));
    totalscore->setAccessibleName(QStringLiteral("totalscore"));
    totalscore->setAccessibleDescription(totalscore->text());
    namebox->setAccessibleName(QStringLiteral("name"));
    passwordEdit->setAccessibleName(QStringLiteral("password (option)"));
    gameselbtn->onBtnChange = [this](TVekArrayBtn&, std::uint8_t nr, TBtnStatus status, Qt::MouseButton) {
        if (status != stDown || nr >= gameCount)
            return;
        m_control->setGameIndex(nr);
        controllerEvent(evGameSelected);
    };

    scoreBox->onPaint = [this](QPainter& p) {
        paintScorePanel(p, scoreBox->width(), m_control->gameLevels(), palette().color(QPalette::Window));
    };
    totalscore->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    totalscore->setAlignment(Qt::AlignCenter);

    namebox->setEditable(true);
    namebox->setInsertPolicy(QComboBox::NoInsert);
    namebox->setCompleter(nullptr);
    namebox->setFocusPolicy(Qt::StrongFocus);
    namebox->lineEdit()->setMaxLength(10);
    // Pasted text and edits before the first letter cannot bring in what the key filter keeps out.
    const QRegularExpression nameRule(QStringLiteral("([A-Za-z][A-Za-z0-9]{0,9})?"));
    namebox->lineEdit()->setValidator(new QRegularExpressionValidator(nameRule, namebox));
    // Typed keys reach the combo box, which hands them to its line edit by a direct call: filter them here.
    namebox->installEventFilter(this);
    connect(namebox->lineEdit(), &QLineEdit::textEdited, this, [this] { nameboxChange(); });
    connect(namebox, &QComboBox::activated, this, [this] { nameboxSelect(); });

    passwordEdit->setMaxLength(10);
    passwordEdit->setEchoMode(QLineEdit::Password);
    // The file keeps passwords in a form anyone who can read it can turn back.
    passwordEdit->setToolTip(QStringLiteral("The password guards your name in the hall of fame. It is not kept "
                                            "secret: do not use a password you use anywhere else."));
    passwordEdit->setFocusPolicy(Qt::StrongFocus);
    passwordEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z0-9]{0,10}")), passwordEdit));
    passwordEdit->installEventFilter(this);

    compstartBtn->setToolTip(QStringLiteral("laat computer 1e zet doen"));


    // Wherever the keys are, except in the name and password boxes, which take letters as text.
    connect(new QShortcut(QKeySequence(Qt::Key_H), this), &QShortcut::activated, this, [this] { askHint(); });
    connect(new QShortcut(QKeySequence(Qt::Key_R), this), &QShortcut::activated, this, [this] { openReview(); });
    connect(actionBtn, &QPushButton::clicked, this, [this] { controllerEvent(evAction); });
    connect(compstartBtn, &QPushButton::clicked, this, [this] { controllerEvent(evComputerFirst); });
    connect(stopBtn, &QPushButton::clicked, this, [this] { controllerEvent(evMenu); });
    connect(galleryBtn, &QPushButton::clicked, this, [this] { galleryBtnClick(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });

    Timer1.setInterval(10);
    Timer1.setTimerType(Qt::PreciseTimer);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
}

void TForm1::FormCreate()
{
    createControls();

    auto screen = std::make_unique<ImageScreen>();
    screen->onShown = [this](const QRect& rect) { box1->update(rect); };
    const ImageScreen* shown = screen.get();
    box1->onPaint = [this, shown](QPainter& p) { p.drawImage(QPoint(0, 0), shown->image()); };
    box1->onMouse = [this](QMouseEvent& e, MouseKind kind) { box1Mouse(kind, e.position().toPoint()); };
    box1->onKey = [this](QKeyEvent& e) { return box1Key(e); };
    // The board shows that it has the keys when they brought it there (Tab, or a key on it); a click or "start"
    // pressed with the mouse changes nothing a mouse player sees.
    box1->onFocus = [this](bool focused, Qt::FocusReason reason) {
        const bool shown = focused && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason);
        if (shown != m_boardFocusShown || !focused)
            showBoardFocus(shown);
    };
    m_board.setScreen(screen.get());
    m_screen = std::move(screen);
    m_marks = std::make_unique<BoardMarks>(m_board);
    m_keys = std::make_unique<KeyboardPlay>(*m_marks);

    m_directionLayer.SetWidth(directionbox->width());
    m_directionLayer.SetHeight(directionbox->height());
    const QColor background = palette().color(QPalette::Window);
    FillRect(m_directionLayer, TRect{0, 0, m_directionLayer.Width(), m_directionLayer.Height()},
             pixelWord(background.red(), background.green(), background.blue()));
    m_directionPicture = TransparentImage(m_directionLayer, keyColourPixel);

    makeSprites(m_board.sprites);

    if (!m_random)
        m_random = std::make_unique<ClockSeededRandom>();

    m_control = std::make_unique<GameControl>(*this, m_store, *this, *m_random);
    if (m_setup.makeGames)
        m_games = m_setup.makeGames(m_control->host());
    std::array<GameModule*, gameCount> games{};
    for (int g = 0; g < gameCount; ++g) games[g] = m_games[g].get();
    m_control->setGames(games);

    m_store.onNameList = [this](const std::vector<std::string>& names) { fillNameList(names); };
    m_control->controllerStart();
    if (!m_store.lastLoadStatus().ok)
        reportError(m_store.lastLoadStatus().error);
}

void TForm1::FormDestroy()
{
    if (m_saved)
        return;
    m_saved = true;
    Timer1.stop();
    saveScores(true);
}

void TForm1::saveScores(bool closing)
{
    const FileStatus status = m_store.saveHallOfFame();
    // A save that keeps failing (a folder that may not be written) is reported once, not after every game; the
    // last chance, at close, is always reported.
    if (!status.ok && (closing || status.error != m_lastSaveError))
        reportError(status.error);
    m_lastSaveError = status.ok ? QString() : status.error;
}

void TForm1::resultRecorded()
{
    saveScores(false);
}

void TForm1::resetPlayerInput()
{
    if (m_keys)
        m_keys->clear(m_control ? m_control->currentGame() : nullptr);
}

void TForm1::focusBoard()
{
    box1->setFocus(Qt::OtherFocusReason);
}

void TForm1::boardChanged()
{
    if (!m_control || !box1)
        return;
    const int index = m_control->gameIndex();
    GameModule* game = m_control->currentGame();
    const PlayState state = m_control->playState();
    // What the computer did is told once it has landed: silence on the opponent's move leaves a listener guessing.
    const bool computerMoved = m_describedState == stComputerMove && state != stComputerMove;
    m_describedState = state;
    QStringList parts;
    if (index >= 0)
        parts << QStringLiteral("Nim game %1").arg(index + 1);
    if (game && (state == stPlayerMove || state == stComputerMove || state == stGameOver)) {
        if (computerMoved)
            parts << game->computerMoveInWords();
        parts << game->positionInWords();
        if (state == stPlayerMove)
            parts << QStringLiteral("your move");
        else if (state == stComputerMove)
            parts << QStringLiteral("the computer is moving");
        else
            parts << smallmsgbox->text();
        if (state == stPlayerMove && m_control->hintStep() > 0)
            parts << m_control->hintText();
        const QString selected = m_keys->selectionInWords();
        if (!selected.isEmpty())
            parts << QStringLiteral("selected: %1").arg(selected);
    }
    box1->setAccessibleDescription(parts.join(QStringLiteral("; ")));
    // The message line answers a click while a hint or a review is to be had: the hand says so.
    const bool clickable = state == stPlayerMove || m_control->reviewAvailable();
    smallmsgbox->setCursor(clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TForm1::keepFocusOffDisabled(QWidget* control)
{
    QWidget* focus = QApplication::focusWidget();
    if (focus && (focus == control || control->isAncestorOf(focus)))
        focus->clearFocus();
}

void TForm1::reportError(const QString& text)
{
    if (m_setup.reportError)
        m_setup.reportError(text);
    else
        QMessageBox::critical(this, windowTitle(), text);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    FormDestroy();
    event->accept();
}

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_centred)
        return;
    m_centred = true;
    centreOnScreen(*this);
}

void TForm1::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintFrame(painter, frameRect(*box1, 10), QColor(255, 255, 0), QColor(255, 128, 0), 3, 10);
    if (m_boardFocusShown) {
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        painter.drawRect(boardFocusRect().adjusted(0, 0, -1, -1));
    }
}

QRect TForm1::boardFocusRect() const
{
    const TRect frame = frameRect(*box1, 10);
    return QRect(frame.Left - 3, frame.Top - 3, frame.Right - frame.Left + 6, frame.Bottom - frame.Top + 6);
}

void TForm1::showBoardFocus(bool shown)
{
    m_boardFocusShown = shown;
    update(boardFocusRect());
}

void TForm1::box1Mouse(MouseKind kind, const QPoint& position)
{
    if (m_control->playState() != stPlayerMove)
        return;
    GameModule* game = m_control->currentGame();
    if (!game)
        return;
    // The mouse wins over a keyboard selection: the selection goes, the press goes on as ever.
    if (kind == mouseDown && m_keys->step() != KeyboardPlay::Step::none) {
        m_keys->clear(game);
        boardChanged();
    }
    m_mouse = MouseRecord{kind, position.x(), position.y()};
    game->mouseEvent(m_mouse);
    // The pointer's own marks (game 9's outlined cans) and the board's repaints may have drawn over the hint's and
    // the keyboard's marks; they show on top again.
    if (m_control->playState() == stPlayerMove)
        m_marks->redraw();
}

void TForm1::showHintMarks(const std::vector<TRect>& marks)
{
    m_marks->set(BoardMarks::Kind::hint, marks);
}

void TForm1::askHint()
{
    m_control->hint();
}

void TForm1::openReview()
{
    if (m_control->reviewAvailable() && showReview)
        showReview(m_control->lastGame());
}

bool TForm1::box1Key(const QKeyEvent& key)
{
    GameModule* game = m_control->currentGame();
    if (m_control->playState() != stPlayerMove || !game || key.modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    KeyboardPlay::Key action;
    switch (key.key()) {
    case Qt::Key_Left: action = KeyboardPlay::Key::left; break;
    case Qt::Key_Right: action = KeyboardPlay::Key::right; break;
    case Qt::Key_Up: action = KeyboardPlay::Key::up; break;
    case Qt::Key_Down: action = KeyboardPlay::Key::down; break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: action = KeyboardPlay::Key::take; break;
    case Qt::Key_Escape: action = KeyboardPlay::Key::back; break;
    default: return false;
    }
    if (!m_boardFocusShown)
        showBoardFocus(true);
    const bool used = m_keys->key(*game, action);
    // A move made from the keys has been reported by now, and the board described anew; a selection step changes
    // only what is selected.
    if (used && m_keys->step() != KeyboardPlay::Step::none)
        boardChanged();
    return used;
}

void TForm1::Timer1Timer()
{
    if (GameModule* game = m_control->currentGame())
        game->timerTick();
}

void TForm1::gameselbtnBtnPaint(TVekArrayBtn& sender, QPainter& canvas, std::uint8_t btnNr, int status)
{
    // The digit is placed by the regular face and drawn bold while its button is down or under the pointer.
    const int pixels = sender.font().pixelSize();
    const bool bold = status == stDown || status == stHI;
    const QRawFont& regular = m_lettering.byHeight(pixels, false);
    const QString text = QString::number(btnNr + 1);
    const QRect r = sender.BtnRect(btnNr);
    const int left = r.left() + (r.width() - letteringWidth(regular, text)) / 2;
    const int top = r.top() + (r.height() - letteringHeight(regular)) / 2;
    const QRawFont& face = m_lettering.byHeight(pixels, bold);
    drawLetteringAt(canvas, face, sender.isEnabled() ? QColor(192, 0, 0) : QColor(128, 128, 128),
                    QPointF(left, top + letteringAscent(face)), text);
}

void TForm1::nameboxChange()
{
    m_control->clearNameAccepted();
    m_nameFromList = false;
    passwordEdit->clear();
}

void TForm1::nameboxSelect()
{
    m_control->clearNameAccepted();
    m_nameFromList = true;
    passwordEdit->clear();
    controllerEvent(evNameEntered);
}

void TForm1::galleryBtnClick()
{
    const PlayState state = m_control->playState();
    if ((state == stMenu || state == stGameOver) && showHallOfFame)
        showHallOfFame();
}

void TForm1::BitBtn1Click()
{
    if (m_control->playState() != stComputerMove && showHelp)
        showHelp();
}

void TForm1::fillNameList(const std::vector<std::string>& names)
{
    QStringList items;
    for (const std::string& name : names) items << QString::fromLatin1(name.c_str(), qsizetype(name.size()));
    // The list is kept sorted, ignoring letter case, as the platform's sorted combo box does.
    std::stable_sort(items.begin(), items.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    const QString text = namebox->currentText();
    const QSignalBlocker block(namebox);
    namebox->clear();
    namebox->addItems(items);
    namebox->setCurrentIndex(-1);
    namebox->setEditText(text);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == smallmsgbox && event->type() == QEvent::MouseButtonPress) {
        if (m_control->playState() == stPlayerMove)
            askHint();
        else
            openReview();
        return true;
    }
    if (event->type() == QEvent::KeyPress && (watched == namebox || watched == passwordEdit))
        return keyFilter(watched, static_cast<QKeyEvent*>(event));
    return QWidget::eventFilter(watched, event);
}

bool TForm1::keyFilter(QObject* watched, QKeyEvent* key)
{
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        controllerEvent(evNameEntered);
        return true;
    }
    // Backspace edits; Tab moves the focus on and types nothing.
    if (key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
        return false;
    const QString text = key->text();
    // Keys that type nothing (cursor keys, Delete, Home ...) are editing, not characters.
    if (text.isEmpty() || key->key() == Qt::Key_Delete)
        return false;
    if (text.size() != 1)
        return true;
    const QChar c = text.front();
    if (isAsciiLetter(c))
        return false;
    if (isAsciiDigit(c)) {
        if (watched == passwordEdit)
            return false;
        return namebox->currentText().isEmpty();
    }
    return true;
}

// BoardWindow

void TForm1::setBoardCursor(Qt::CursorShape shape)
{
    box1->setCursor(shape);
}

void TForm1::setTimer1Running(bool running)
{
    if (running)
        Timer1.start();
    else
        Timer1.stop();
}

// ControllerView

void TForm1::setMenuControlsEnabled(bool enabled)
{
    if (!enabled)
        for (QWidget* control : {static_cast<QWidget*>(gameselbtn), static_cast<QWidget*>(namebox),
                                 static_cast<QWidget*>(passwordEdit)})
            keepFocusOffDisabled(control);
    gameselbtn->setEnabled(enabled);
    namebox->setEnabled(enabled);
    passwordEdit->setEnabled(enabled);
}

void TForm1::setComputerFirstEnabled(bool enabled)
{
    // The keys that pressed it go on to the board, where the game goes on.
    if (!enabled && compstartBtn->hasFocus())
        box1->setFocus(Qt::OtherFocusReason);
    compstartBtn->setEnabled(enabled);
}

void TForm1::setActionCaption(const QString& caption)
{
    actionBtn->setText(caption);
}

void TForm1::setMessage(const QColor& colour, const QString& text)
{
    setTextColour(smallmsgbox, colour);
    smallmsgbox->setText(text);
    smallmsgbox->setAccessibleDescription(text.trimmed());
}

QString TForm1::nameText() const
{
    return namebox->currentText();
}

QString TForm1::passwordText() const
{
    return passwordEdit->text();
}

void TForm1::clearNameAndPassword()
{
    namebox->setEditText(QString());
    passwordEdit->clear();
    m_nameFromList = false;
}

void TForm1::focusPassword()
{
    passwordEdit->setFocus();
}

void TForm1::focusAction()
{
    actionBtn->setFocus();
}

void TForm1::paintWelcome()
{
    ::paintWelcome(m_board);
    m_board.showWholeScene();
}

void TForm1::showDirections(int gameIndex)
{
    paintDirections(m_directionLayer, gameIndex);
    m_directionPicture = TransparentImage(m_directionLayer, keyColourPixel);
    directionbox->update();
}

void TForm1::forgetPending()
{
    m_board.forgetPending();
}

void TForm1::showGameText(int gameIndex)
{
    // A label with a name of its own is heard by that name alone: the text it shows goes in its description.
    largemsgbox->setAccessibleDescription(gameTextLines(gameIndex).join(QLatin1Char(' ')).simplified());
    largemsgbox->update();
}

void TForm1::repaintScores()
{
    QStringList levels;
    for (int g = 0; g < gameCount; ++g)
        levels << QStringLiteral("game %1 level %2").arg(g + 1).arg(m_control->gameLevel(g));
    scoreBox->setAccessibleDescription(levels.join(QStringLiteral(", ")));
    totalscore->setText(QString::number(m_control->totalScore()));
    totalscore->setAccessibleDescription(totalscore->text());
    scoreBox->update();
}
