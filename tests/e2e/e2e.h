// End-to-end support: the real nimgames program under an X server of its own, driven by real key presses and mouse
// moves (XTest) and read back from the screen (XGetImage).
//
// A game's end-to-end test is a few lines:
//
//     e2e::Session s;                                    // Xvfb + nimgames in a fresh folder, window shown and active
//     s.click(e2e::gameButton(3));                       // game 4
//     s.click(e2e::actionBtn);                           // "start"
//     ASSERT_TRUE(s.waitForMessage("move or let computer do 1st move", e2e::blue));
//     s.drag(e2e::onBoard({100, 60}), e2e::onBoard({20, 60}));   // press, move with the button held, release
//     ASSERT_TRUE(s.waitFor("the computer's answer", [&] { return s.pixel(e2e::onBoard({300, 200})) == ...; }));
//
// Every point is in the main window's client coordinates (the positions the window's layout uses); `onBoard` turns
// board pixels into them. Both processes are ended when the session ends, also when a test fails or throws, and
// they die with the test process if it is killed.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <gtest/gtest.h>

#include <sys/types.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct _XDisplay;
class TXBitmap;
struct Sprites;

namespace e2e {

using namespace std::chrono_literals;
using Millis = std::chrono::milliseconds;

// How long a condition may take on a loaded two-core machine before a test gives up on it.
constexpr Millis defaultTimeout = 20s;

// Where the main window keeps its controls (client coordinates).
inline constexpr QRect box1{16, 144, 641, 481};
inline constexpr QRect smallmsgbox{16, 648, 641, 25};
inline constexpr QRect namebox{680, 488, 169, 24};
inline constexpr QRect passwordEdit{680, 536, 153, 24};
inline constexpr QRect galleryBtn{680, 568, 169, 30};
inline constexpr QRect compstartBtn{680, 608, 169, 30};
inline constexpr QRect actionBtn{680, 648, 97, 33};
inline constexpr QRect stopBtn{784, 648, 65, 33};
inline constexpr QRect BitBtn1{768, 64, 75, 25};
inline constexpr QRect scoreBox{736, 155, 105, 270};
inline constexpr QRect totalscore{784, 437, 58, 33};
// The face of game button `index` 0..8 in the game-choice control.
QRect gameButton(int index);
// A board pixel as a client point.
inline QPoint onBoard(QPoint boardPixel) { return boardPixel + box1.topLeft(); }

// The message line's colours.
inline const QColor blue{0, 0, 240}, red{255, 0, 0}, grey{96, 96, 96}, green{0, 192, 0}, magenta{255, 0, 255};

// A player written into the hall-of-fame file before the program starts.
struct StoredPlayer {
    std::string name;
    std::string password;
    std::array<int, 9> levels{};
};

// A process this test started: ended (TERM, then KILL) when the object goes, killed with the test process.
class Child {
public:
    Child() = default;
    Child(const std::string& program, const std::vector<std::string>& args, const std::vector<std::string>& env,
          const std::filesystem::path& workDir, const std::filesystem::path& log, int keepFd = -1);
    Child(Child&& other) noexcept;
    Child& operator=(Child&& other) noexcept;
    ~Child();

    bool running();
    // Sends `sig` to the process.
    void signal(int sig);
    // Waits for the process to end by itself; true when it did within the time.
    bool waitForExit(Millis timeout);
    int exitStatus() const { return m_status; }   // as waitpid reports it
    pid_t pid() const { return m_pid; }
    void stop();

private:
    pid_t m_pid = -1;
    int m_status = 0;
};

// Xvfb on a display number that no other server uses.
class XServer {
public:
    explicit XServer(const std::filesystem::path& log);
    const std::string& display() const { return m_display; }

private:
    std::string m_display;
    Child m_process;
};

class Session {
public:
    struct Options {
        std::vector<StoredPlayer> players;   // written to NimScores in the fresh folder before the start
        bool start = true;                   // false: the test calls start() itself
        // The folder the program runs in, when it is not a fresh one of its own: another session's, so that two
        // copies of the program share one hall of fame. The session leaves it in place.
        std::filesystem::path folder = {};
        std::vector<std::string> args = {};  // the program's arguments
        std::vector<std::string> env = {};   // added to its environment, "NAME=value"
    };
    Session();
    explicit Session(Options options);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Starts nimgames in the session's folder and waits until its main window is painted and has the focus.
    void start();
    // Closes the main window as a window manager's close button does, and waits for the program to end.
    ::testing::AssertionResult close();
    bool programRunning();
    // Sends `sig` to the program and waits for it to end: its status as waitpid reports it, or none.
    std::optional<int> endBySignal(int sig);
    // Where the program runs (its current folder).
    const std::filesystem::path& folder() const { return m_workFolder; }
    std::filesystem::path scoresFile() const { return m_workFolder / "NimScores"; }

    // Input, at client points of the main window. Every call reaches the X server before it returns.
    void moveTo(QPoint at);
    void press(QPoint at, int button = 1);
    void release(QPoint at, int button = 1);
    void click(QPoint at, int button = 1);
    void click(const QRect& control) { click(control.center()); }
    // Press at `from`, move there in steps with the button held, release at `to`.
    void drag(QPoint from, QPoint to, int steps = 8);
    // Types printable ASCII characters, with Shift where the keyboard needs it.
    void type(std::string_view text);
    // Presses and releases a key by its X name: "Return", "BackSpace", "Home", "Down", "Escape" ...
    void key(const char* keysymName);

    // What a person does often: choose game `gameIndex` and press "start" (the name as it stands), until the game
    // has started; pick entry `index` of a name list holding `count` names with the mouse.
    ::testing::AssertionResult startGame(int gameIndex);
    void chooseListedName(int index, int count);
    // The level of a game as the score panel shows it: the number of stars in the game's row.
    int levelShown(int gameIndex);

    // The screen: a client rectangle of the main window as shown now, and one pixel.
    QImage grab(const QRect& area);
    QColor pixel(QPoint at);
    // Where the first top-level window other than the main window is shown (a popup list, a modal window).
    QRect otherWindow();
    // The sizes of the icons the main window gives the window manager (_NET_WM_ICON), as it stands now.
    std::vector<QSize> windowIconSizes();
    // The program has loaded a shared library whose file name contains `name` (a plugin, say).
    bool programUses(std::string_view name);

    // Polls `condition` until it holds or `timeout` passes (also ends early when the program has died).
    ::testing::AssertionResult waitFor(const std::string& what, const std::function<bool()>& condition,
                                       Millis timeout = defaultTimeout);
    // The message line shows exactly `text` in `colour` (" " is the empty line): now, and once it does.
    bool showsMessage(const QString& text, const QColor& colour);
    ::testing::AssertionResult waitForMessage(const QString& text, const QColor& colour,
                                              Millis timeout = defaultTimeout);
    // `area` shows `text` in `font`, the only ink in it.
    ::testing::AssertionResult waitForText(const QRect& area, const QString& text, const QFont& font,
                                           Millis timeout = defaultTimeout);
    // Saves the screen as a PNG under e2e-screens/ in the test's working folder; answers the file's path.
    std::string saveScreen(const std::string& name);

private:
    void findWindow();
    void cleanUp();
    QPoint toRoot(QPoint client) const { return client + m_origin; }
    void sync();
    std::string describeFailure(const std::string& what);

    std::filesystem::path m_folder;       // the session's own: logs, screens, and by default the program's
    std::filesystem::path m_workFolder;
    std::vector<std::string> m_args, m_env;
    std::unique_ptr<XServer> m_server;
    _XDisplay* m_display = nullptr;
    Child m_program;
    unsigned long m_window = 0;
    QPoint m_origin;
};

// The text shown in an image, judged by the shape of its ink: does `area` hold exactly `text` drawn in `font`?
// Position and colour do not matter; anti-aliasing may differ a little.
bool showsText(const QImage& area, const QString& text, const QFont& font);
// The colour most of an image's ink has (the background being its most common colour).
QColor inkColour(const QImage& area);
// The program's sprites, painted by its own code once: what a piece must look like wherever a game puts it.
const Sprites& sprites();
// `board` shows `sprite` whole with its top-left at `topLeft`: every pixel the sprite draws (all but its key colour)
// is there exactly, whatever shows through the rest.
bool showsSprite(const QImage& board, const TXBitmap& sprite, QPoint topLeft);
// The top-left corners of every place where `board` shows `sprite` whole, row by row.
std::vector<QPoint> findSprite(const QImage& board, const TXBitmap& sprite);

// The program's fonts, as its controls use them.
QFont messageFont();   // the message line
QFont boxFont();       // the name and password boxes

} // namespace e2e
