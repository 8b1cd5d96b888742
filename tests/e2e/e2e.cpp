// End-to-end support: Xvfb and nimgames as child processes, XTest input, XGetImage screen reads, ink-shape text checks.
#include "e2e.h"

#include "graphics/fonts.h"
#include "halloffame/playerstore.h"

#include <QDir>
#include <QPainter>
#include <QSysInfo>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <stdexcept>
#include <thread>

#ifndef NIM_PROGRAM
#error "NIM_PROGRAM must name the nimgames binary"
#endif

// The test process's own environment; childEnvironment copies from it, and execve then hands each
// child only the list built there, never this one directly.
extern char** environ;

namespace e2e {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// How often waitFor and Child::waitForExit check their condition again; at 25 ms a five-second
// wait checks about two hundred times.
constexpr Millis pollInterval = 25ms;

// Every setup failure becomes a std::runtime_error prefixed "e2e: ", so the running test ends on
// an exception that carries the reason.
[[noreturn]] void fail(const std::string& what)
{
    throw std::runtime_error("e2e: " + what);
}

// The environment of the test, less what would point a child at another display or platform, with `extra`
// in place of what it names.
std::vector<std::string> childEnvironment(const std::vector<std::string>& extra)
{
    // Prefixes end in '=' so that only exactly these names match: "DISPLAY=" drops "DISPLAY=:0"
    // but keeps a variable whose name merely starts with DISPLAY.
    std::vector<std::string> dropped = {"DISPLAY=", "XAUTHORITY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM=",
                                        "QT_SCALE_FACTOR=", "QT_SCREEN_SCALE_FACTORS=", "QT_QPA_PLATFORMTHEME="};
    // Each extra entry, taken as NAME=value, also drops the inherited variable of that name:
    // "DISPLAY=:3" adds the prefix "DISPLAY=".
    for (const std::string& e : extra) dropped.push_back(e.substr(0, e.find('=') + 1));
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        bool drop = false;
        // rfind with position 0 can only match at the start, so this is a starts-with test against
        // every dropped prefix.
        for (const std::string& d : dropped) drop = drop || entry.rfind(d, 0) == 0;
        if (!drop)
            env.push_back(entry);
    }
    // The extra entries go in after the filtering, so they are the only values of their names the
    // child sees.
    env.insert(env.end(), extra.begin(), extra.end());
    return env;
}

// mkdtemp replaces the trailing XXXXXX in place and creates the folder, so the returned path is
// the one actually made; an unset or empty TMPDIR falls back to /tmp.
fs::path freshFolder()
{
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = (fs::path(tmp && *tmp ? tmp : "/tmp") / "nim-e2e-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        fail("cannot make a temporary folder: " + std::string(std::strerror(errno)));
    return pattern;
}

// Reads the whole log and keeps its last `bytes` bytes, marked with a leading "...", for failure
// messages; a file that cannot be opened gives an empty string.
std::string tail(const fs::path& file, std::size_t bytes = 1500)
{
    FILE* f = std::fopen(file.c_str(), "rb");
    if (!f)
        return {};
    std::string text;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) text.append(buf, n);
    std::fclose(f);
    return text.size() > bytes ? "..." + text.substr(text.size() - bytes) : text;
}

// Writes the given players to a hall of fame file before the program starts, so that it finds them
// when it reads the file.
void writeScores(const fs::path& file, const std::vector<StoredPlayer>& players)
{
    PlayerStore store(QString::fromStdString(file.string()));
    for (const StoredPlayer& p : players) {
        std::uint32_t packed = 0;
        // Nine levels, three bits each, packed from game 0 upwards: levels 2 for game 0 and 5 for
        // game 2 give 2 | 5 << 6 = 322. A level must stay within 0 to 7 or it spills into the next
        // game's bits.
        for (int g = 0; g < 9; ++g) packed |= std::uint32_t(p.levels[g]) << (3 * g);
        store.storePlayer(p.name, p.password, packed, currentOleDateTime());
    }
    // The file is saved once, after all players are stored.
    const FileStatus status = store.saveHallOfFame();
    if (!status.ok)
        fail("cannot write the hall of fame: " + status.error.toStdString());
}

// The background is the most common colour; ink is every pixel clearly apart from it.
QRgb backgroundOf(const QImage& image)
{
    // The alpha byte is forced to opaque so that the same colour is counted once whatever alpha
    // the image holds.
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y) | 0xFF000000u];
    // The map iterates in ascending colour order and only a strictly larger count replaces the
    // best, so on a tie the lowest colour value wins.
    QRgb best = 0;
    int most = -1;
    for (const auto& [colour, n] : counts)
        if (n > most) {
            best = colour;
            most = n;
        }
    return best;
}

// Summed absolute channel differences, from 0 for equal colours to 765 for black against white.
int distance(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// The ink of an image, cropped to the pixels at least half covered. Each pixel is clear, faint (a quarter to three
// quarters covered: anti-aliasing may put it either way) or ink.
struct InkMask {
    // Levels are 0, 1 and 2, so a difference of exactly 2 between two masks means ink against
    // clear; showsText counts only that as a miss.
    enum Level : std::uint8_t { clear, faint, ink };
    int width = 0, height = 0;
    std::vector<Level> levels;
    int count = 0;   // pixels at least half covered
    Level at(int x, int y) const
    {
        // Positions outside the mask read as clear, which lets shifted comparisons run a pixel
        // past either mask's edges.
        return x >= 0 && y >= 0 && x < width && y < height ? levels[std::size_t(y * width + x)] : clear;
    }
};

InkMask inkMask(const QImage& image)
{
    const QRgb background = backgroundOf(image);
    // Coverage is measured against the solid ink, so that the mask is the same for any text colour on any
    // background. The solid ink is what most marked pixels reach (a few blended pixels may overshoot it).
    std::vector<int> marked;
    // A pixel at least 60 away from the background counts as marked; fainter pixels do not take
    // part in finding the solid ink.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const int d = distance(image.pixel(x, y), background); d >= 60)
                marked.push_back(d);
    if (marked.empty())
        return {};
    // nth_element only places the element at the three-quarter position, enough to read that one
    // value: with 100 marked pixels, the 76th smallest distance becomes `solid`.
    std::nth_element(marked.begin(), marked.begin() + marked.size() * 3 / 4, marked.end());
    const int solid = marked[marked.size() * 3 / 4];
    // Comparing 4 × distance against multiples of solid compares the coverage fraction with
    // quarters without division. With solid 400, a pixel at distance 250 gives 1000: above 800
    // (half), below 1200 (three quarters), so it is faint yet counted.
    const auto coverage = [&](int x, int y) { return 4 * distance(image.pixel(x, y), background); };  // × solid/4
    // The bounding box of the pixels more than half covered; fainter pixels outside it are cropped
    // away.
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (coverage(x, y) > 2 * solid) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    InkMask mask;
    // No pixel passed half coverage: the mask stays 0 × 0 with a count of 0.
    if (right < 0)
        return mask;
    mask.width = right - left + 1;
    mask.height = bottom - top + 1;
    mask.levels.resize(std::size_t(mask.width * mask.height));
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            const int c = coverage(x, y);
            const auto level = c > 3 * solid ? InkMask::ink : c > solid ? InkMask::faint : InkMask::clear;
            mask.levels[std::size_t((y - top) * mask.width + (x - left))] = level;
            // count covers faint pixels past half coverage as well as ink, the same threshold as
            // the crop.
            mask.count += c > 2 * solid;
        }
    return mask;
}

// The keycode and whether Shift is needed for a keysym on the server's keyboard.
std::pair<KeyCode, bool> keyFor(Display* display, KeySym sym)
{
    // XKeysymToKeycode gives 0 when no key of the server's keyboard carries the keysym.
    const KeyCode code = XKeysymToKeycode(display, sym);
    if (code == 0)
        fail("no key types keysym " + std::to_string(sym));
    // In group 0, shift level 0 is the plain key and level 1 the key with Shift; keysyms on any
    // other level are refused.
    if (XkbKeycodeToKeysym(display, code, 0, 0) == sym)
        return {code, false};
    if (XkbKeycodeToKeysym(display, code, 0, 1) == sym)
        return {code, true};
    // fail never returns, so the function needs no return after it.
    fail("keysym " + std::to_string(sym) + " is on no plain or shifted level");
}

// Xlib's own handler ends the process on any error (a grab off the screen, a window gone); a failed call is
// reported by its result instead.
int ignoreXError(Display*, XErrorEvent*)
{
    // Xlib ignores the handler's return value; returning at all keeps the process alive.
    return 0;
}

std::string toString(const QColor& c)
{
    return "(" + std::to_string(c.red()) + ", " + std::to_string(c.green()) + ", " + std::to_string(c.blue()) + ")";
}

} // namespace

// Index 0 gives the button at (685, 155); each further index is 30 lower, so index 2 starts at y
// 215.
QRect gameButton(int index)
{
    // The control sits at (680, 150) with a border of 5; buttons are 40 × 25, 5 apart.
    return QRect(680 + 5, 150 + 5 + 30 * index, 40, 25);
}

QFont messageFont()
{
    return fontByHeight(13, true);
}

QFont boxFont()
{
    return fontByHeight(13, true);
}

// Renders the text itself with Qt in the given font, black on white, and compares the ink shapes,
// so colours and backgrounds do not affect the match.
bool showsText(const QImage& area, const QString& text, const QFont& font)
{
    const InkMask seen = inkMask(area);
    const QFontMetrics metrics(font);
    // A 10-pixel margin all round keeps anti-aliased edges inside the picture; inkMask crops the
    // margin away again.
    QImage drawn(metrics.horizontalAdvance(text) + 20, metrics.height() + 20, QImage::Format_RGB32);
    drawn.fill(Qt::white);
    {
        QPainter p(&drawn);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(10, 10 + metrics.ascent(), text);
    }
    const InkMask expected = inkMask(drawn);
    // With no ink on either side the answer is whether both are empty; a blank expected text
    // matches only a blank area.
    if (expected.count == 0 || seen.count == 0)
        return expected.count == seen.count;
    // The cropped shapes may differ by at most two pixels in width and in height before any pixel
    // is compared.
    if (std::abs(seen.width - expected.width) > 2 || std::abs(seen.height - expected.height) > 2)
        return false;
    // The same text may sit a pixel apart and blend its edges a little differently: try the alignments a pixel
    // either way and count the pixels that are ink in one picture and clear in the other.
    int best = expected.count + seen.count;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            int misses = 0;
            // The loops run from -1 to the larger size so that a one-pixel shift in either
            // direction still compares every ink pixel of both masks.
            for (int y = -1; y <= std::max(expected.height, seen.height); ++y)
                for (int x = -1; x <= std::max(expected.width, seen.width); ++x)
                    misses += std::abs(int(expected.at(x, y)) - int(seen.at(x + dx, y + dy))) == 2;
            best = std::min(best, misses);
        }
    // One changed character changes several pixels however long the text; one stray pixel is tolerated.
    return best <= 1;
}

// The most common exact colour other than the background: anti-aliased edge shades are spread over
// many values, so the solid ink colour wins. With no such pixel the background itself is returned.
QColor inkColour(const QImage& area)
{
    const QRgb background = backgroundOf(area);
    std::map<QRgb, int> counts;
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x) {
            const QRgb c = area.pixel(x, y) | 0xFF000000u;
            if (c != background)
                ++counts[c];
        }
    QRgb best = background;
    int most = 0;
    for (const auto& [colour, n] : counts)
        if (n > most) {
            best = colour;
            most = n;
        }
    return QColor(best);
}

// Child

Child::Child(const std::string& program, const std::vector<std::string>& args, const std::vector<std::string>& env,
             const fs::path& workDir, const fs::path& log, int keepFd)
{
    // Everything the child needs is prepared before the fork: after it only system calls run.
    std::vector<std::string> argStrings{program};
    // argv[0] is the program path itself, and execve runs that path, not a PATH lookup.
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    std::vector<char*> argv, envp;
    // argv and envp point into argStrings and envStrings, which must stay unchanged until execve.
    for (std::string& a : argStrings) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> envStrings = env;
    for (std::string& e : envStrings) envp.push_back(e.data());
    envp.push_back(nullptr);
    const std::string dir = workDir.string(), logName = log.string();
    // The parent's pid is taken before the fork so the child can tell whether its parent already
    // died.
    const pid_t parent = getpid();

    m_pid = fork();
    if (m_pid < 0)
        fail("fork: " + std::string(std::strerror(errno)));
    if (m_pid == 0) {
        // Dies with the test process, however that ends.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // A parent that died before prctl took effect would never send the death signal; the
        // changed parent pid shows that, and the child quits.
        if (getppid() != parent)
            _exit(127);
        // Its own process group keeps signals sent to the test's group, such as an interrupt, from
        // reaching the child directly.
        setpgid(0, 0);
        // The log is opened for appending, so a program started again in the same session adds to
        // the same file.
        const int out = open(logName.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        const int in = open("/dev/null", O_RDONLY);
        if (out < 0 || in < 0 || chdir(dir.c_str()) != 0)
            _exit(127);
        dup2(in, 0);
        dup2(out, 1);
        dup2(out, 2);
        // Inherited descriptors from 3 to 1023 are closed, except keepFd, which Xvfb needs for
        // -displayfd.
        for (int fd = 3; fd < 1024; ++fd)
            if (fd != keepFd)
                close(fd);
        // execve returns only on failure; exit status 127 then marks a child that never ran.
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
}

// The moved-from object is left with pid -1, so its destructor stops nothing.
Child::Child(Child&& other) noexcept : m_pid(other.m_pid), m_status(other.m_status)
{
    other.m_pid = -1;
}

Child& Child::operator=(Child&& other) noexcept
{
    if (this != &other) {
        // Assigning a new Child first stops the running one; Session::start relies on this to
        // replace the program.
        stop();
        m_pid = other.m_pid;
        m_status = other.m_status;
        other.m_pid = -1;
    }
    return *this;
}

Child::~Child()
{
    stop();
}

bool Child::running()
{
    if (m_pid <= 0)
        return false;
    // WNOHANG returns 0 while the child runs; its pid once it has ended, with the status stored;
    // -1 when there is nothing to wait for. Either end clears m_pid, so no later kill reaches a
    // reused pid.
    const pid_t r = waitpid(m_pid, &m_status, WNOHANG);
    if (r == m_pid || r < 0) {
        m_pid = -1;
        return false;
    }
    return true;
}

void Child::signal(int sig)
{
    if (m_pid > 0)
        kill(m_pid, sig);
}

// True once the child has ended, false if it is still running when the timeout passes.
bool Child::waitForExit(Millis timeout)
{
    const auto end = Clock::now() + timeout;
    while (running()) {
        if (Clock::now() >= end)
            return false;
        std::this_thread::sleep_for(pollInterval);
    }
    return true;
}

void Child::stop()
{
    if (!running())
        return;
    // SIGTERM first, with five seconds to end, then SIGKILL and a blocking wait that reaps the
    // process.
    kill(m_pid, SIGTERM);
    if (waitForExit(5s))
        return;
    kill(m_pid, SIGKILL);
    waitpid(m_pid, &m_status, 0);
    m_pid = -1;
}

// XServer

XServer::XServer(const fs::path& log)
{
    // Xvfb gets the write end of this pipe and reports its display number on it.
    int fds[2];
    if (pipe(fds) != 0)
        fail("pipe: " + std::string(std::strerror(errno)));
    // -displayfd: the server picks a free display number itself and writes it here once it accepts clients.
    m_process = Child("/usr/bin/Xvfb",
                      {"-displayfd", std::to_string(fds[1]), "-screen", "0", "1024x768x24", "-dpi", "96",
                       "-nolisten", "tcp", "-noreset"},
                      childEnvironment({}), log.parent_path(), log, fds[1]);
    // Closing the parent's copy of the write end means read returns 0 once Xvfb closes or dies,
    // instead of blocking.
    close(fds[1]);
    std::string number;
    const auto end = Clock::now() + 30s;
    // Reads one byte at a time until the newline, checking every 100 ms for up to 30 s; output
    // "1\n" becomes the display ":1".
    while (Clock::now() < end) {
        pollfd p{fds[0], POLLIN, 0};
        if (poll(&p, 1, 100) > 0) {
            char c;
            const ssize_t n = read(fds[0], &c, 1);
            if (n <= 0 || c == '\n')
                break;
            number += c;
        } else if (!m_process.running()) {
            break;
        }
    }
    close(fds[0]);
    if (number.empty())
        fail("Xvfb did not start (is the xvfb package installed?): " + tail(log));
    m_display = ":" + number;
}

// Session

Session::Session() : Session(Options{}) {}

Session::Session(Options options)
    : m_folder(freshFolder()), m_workFolder(options.folder.empty() ? m_folder : options.folder),
      m_args(std::move(options.args)), m_env(std::move(options.env))
{
    // A constructor that throws runs no destructor, so failures after the folder exists are
    // cleaned up here before rethrowing.
    try {
        if (!options.players.empty())
            writeScores(scoresFile(), options.players);
        m_server = std::make_unique<XServer>(m_folder / "xvfb.log");
        // The handler is process-wide and set before the connection opens, so every later X call
        // on this display uses it.
        XSetErrorHandler(ignoreXError);
        m_display = XOpenDisplay(m_server->display().c_str());
        if (!m_display)
            fail("cannot connect to " + m_server->display());
        int event, error, major, minor;
        // All clicks, drags and keys go through XTEST's fake events, so a server without it cannot
        // run any test.
        if (!XTestQueryExtension(m_display, &event, &error, &major, &minor))
            fail("the X server has no XTEST extension");
        // With start off, a test can prepare files or arguments before calling start itself.
        if (options.start)
            start();
    } catch (...) {
        cleanUp();
        throw;
    }
}

Session::~Session()
{
    cleanUp();
}

void Session::cleanUp()
{
    // The program stops before the display and the server it draws on; m_folder is cleared at the
    // end, so a second call, from the destructor after the constructor's catch, removes nothing
    // twice.
    m_program.stop();
    if (m_display) {
        XCloseDisplay(m_display);
        m_display = nullptr;
    }
    m_server.reset();
    std::error_code ignored;
    if (!m_folder.empty())
        fs::remove_all(m_folder, ignored);
    m_folder.clear();
}

void Session::start()
{
    // Any earlier program is stopped and m_window cleared, so findWindow looks for the new
    // program's window.
    m_program.stop();
    m_window = 0;
    std::vector<std::string> extra = {"DISPLAY=" + m_server->display(), "QT_QPA_PLATFORM=xcb",
                                      "QT_ENABLE_HIGHDPI_SCALING=0", "QT_ACCESSIBILITY=0", "NO_AT_BRIDGE=1"};
    // Under the sanitizers: what system libraries keep until exit is not the program's leak.
    if (!std::getenv("LSAN_OPTIONS"))
        extra.push_back("LSAN_OPTIONS=suppressions=" NIM_LSAN_SUPPRESSIONS);
    // The test's own variables win over these defaults.
    for (const std::string& e : m_env) {
        // The test's variable name with its '='; any default of the same name is removed before
        // the test's own entries are appended.
        const std::string name = e.substr(0, e.find('=') + 1);
        std::erase_if(extra, [&](const std::string& x) { return x.rfind(name, 0) == 0; });
    }
    extra.insert(extra.end(), m_env.begin(), m_env.end());
    // The program runs in the work folder, while its log always goes to the session folder that
    // cleanUp removes.
    m_program = Child(NIM_PROGRAM, m_args, childEnvironment(extra), m_workFolder, m_folder / "nimgames.log");
    findWindow();
    // The board's frame is drawn last of all; once it is there the window has been painted.
    const auto framePainted = [this] {
        // The pixel five to the left of and above box1's corner is read; it counts as painted when
        // red is full, blue is zero and green is at least 128.
        const QColor c = pixel(box1.topLeft() - QPoint(5, 5));
        return c.red() == 255 && c.blue() == 0 && c.green() >= 128;
    };
    if (auto painted = waitFor("the main window painted", framePainted); !painted)
        fail(painted.message());
    // No window manager gives the new window the keyboard: a click on the bare form does, as a person's would.
    const auto focused = [this] {
        Window focus;
        int revert;
        XGetInputFocus(m_display, &focus, &revert);
        return focus == m_window;
    };
    // (855, 5) is a point of the main window's own surface, in window coordinates.
    click(QPoint(855, 5));
    if (auto active = waitFor("the main window to take the keyboard focus", focused); !active)
        fail(active.message());
}

void Session::findWindow()
{
    const Atom netName = XInternAtom(m_display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(m_display, "UTF8_STRING", False);
    const auto titleOf = [&](Window w) {
        Atom type;
        int format;
        unsigned long count, after;
        unsigned char* data = nullptr;
        std::string title;
        // Reads up to 256 32-bit units of _NET_WM_NAME as UTF-8; a missing property leaves the
        // title empty.
        if (XGetWindowProperty(m_display, w, netName, 0, 256, False, utf8, &type, &format, &count, &after, &data) ==
                Success &&
            data) {
            title.assign(reinterpret_cast<char*>(data), count);
            XFree(data);
        }
        return title;
    };
    const auto found = [&] {
        Window root = DefaultRootWindow(m_display), parent, *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(m_display, root, &root, &parent, &children, &count))
            return false;
        // The first viewable top-level window with this exact title is taken; the loop ends once
        // m_window is set.
        for (unsigned int i = 0; i < count && !m_window; ++i) {
            XWindowAttributes attributes;
            if (XGetWindowAttributes(m_display, children[i], &attributes) && attributes.map_state == IsViewable &&
                titleOf(children[i]) == "Nim games V1.1")
                m_window = children[i];
        }
        if (children)
            XFree(children);
        if (!m_window)
            return false;
        Window child;
        int x, y;
        // The window's position on the root window; grab, otherWindow and saveScreen convert
        // between window and screen coordinates through it.
        XTranslateCoordinates(m_display, m_window, root, 0, 0, &x, &y, &child);
        m_origin = QPoint(x, y);
        return true;
    };
    if (auto shown = waitFor("the main window \"Nim games V1.1\" to be shown", found); !shown)
        fail(shown.message());
}

::testing::AssertionResult Session::close()
{
    if (!m_window)
        return ::testing::AssertionFailure() << "no main window to close";
    // With no window manager running, the program gets the same WM_DELETE_WINDOW message a window
    // manager would send for the close box.
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = m_window;
    event.xclient.message_type = XInternAtom(m_display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(m_display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(m_display, m_window, False, NoEventMask, &event);
    sync();
    m_window = 0;
    if (!m_program.waitForExit(defaultTimeout))
        return ::testing::AssertionFailure() << "the program did not end after its window was closed";
    const int status = m_program.exitStatus();
    // Only a normal exit with status 0 passes; a signal death or any other status fails with the
    // log's end.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return ::testing::AssertionFailure() << "the program ended with status " << status << ": "
                                             << tail(m_folder / "nimgames.log");
    return ::testing::AssertionSuccess();
}

// Returns the raw wait status, to be read with WIFSIGNALED and the like, or nothing if the program
// did not end in time.
std::optional<int> Session::endBySignal(int sig)
{
    m_program.signal(sig);
    m_window = 0;
    if (!m_program.waitForExit(defaultTimeout))
        return std::nullopt;
    return m_program.exitStatus();
}

bool Session::programRunning()
{
    return m_program.running();
}

// Scans the program's /proc maps for the name as a substring, for example part of a shared
// library's file name.
bool Session::programUses(std::string_view name)
{
    std::ifstream maps("/proc/" + std::to_string(m_program.pid()) + "/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find(name) != std::string::npos)
            return true;
    return false;
}

void Session::sync()
{
    XSync(m_display, False);
}

void Session::moveTo(QPoint at)
{
    const QPoint root = toRoot(at);
    // Screen -1 means the current screen; the point is converted to root coordinates first.
    XTestFakeMotionEvent(m_display, -1, root.x(), root.y(), CurrentTime);
    sync();
}

void Session::press(QPoint at, int button)
{
    moveTo(at);
    XTestFakeButtonEvent(m_display, unsigned(button), True, CurrentTime);
    sync();
}

void Session::release(QPoint at, int button)
{
    moveTo(at);
    XTestFakeButtonEvent(m_display, unsigned(button), False, CurrentTime);
    sync();
}

void Session::click(QPoint at, int button)
{
    press(at, button);
    release(at, button);
}

void Session::drag(QPoint from, QPoint to, int steps)
{
    press(from);
    // Moves in `steps` equal steps with integer division: from (0, 0) to (100, 0) in 4 steps
    // passes x 25, 50, 75 and 100.
    for (int i = 1; i <= steps; ++i) moveTo(from + (to - from) * i / steps);
    release(to);
}

void Session::type(std::string_view text)
{
    // The Shift key's code is looked up once, for the characters that need it.
    const auto [shiftCode, unused] = keyFor(m_display, XK_Shift_L);
    for (const char c : text) {
        // char may be signed, so bytes above 0x7F are negative and fail the first test as well.
        if (c < 0x20 || c > 0x7E)
            fail("type() takes printable ASCII only");
        // Keysyms of printable ASCII are the characters' own codes.
        const auto [code, shifted] = keyFor(m_display, KeySym(c));
        if (shifted)
            XTestFakeKeyEvent(m_display, shiftCode, True, CurrentTime);
        XTestFakeKeyEvent(m_display, code, True, CurrentTime);
        XTestFakeKeyEvent(m_display, code, False, CurrentTime);
        if (shifted)
            XTestFakeKeyEvent(m_display, shiftCode, False, CurrentTime);
    }
    sync();
}

void Session::key(const char* keysymName)
{
    const KeySym sym = XStringToKeysym(keysymName);
    if (sym == NoSymbol)
        fail(std::string("unknown key name ") + keysymName);
    const auto [code, shifted] = keyFor(m_display, sym);
    // Shift is never pressed here, so a key name that needs Shift still types its plain level.
    XTestFakeKeyEvent(m_display, code, True, CurrentTime);
    XTestFakeKeyEvent(m_display, code, False, CurrentTime);
    sync();
}

::testing::AssertionResult Session::startGame(int gameIndex)
{
    // Picks the game, presses the action button, then waits for the blue prompt that a new game
    // shows.
    click(gameButton(gameIndex));
    click(actionBtn);
    return waitForMessage("move or let computer do 1st move", blue);
}

void Session::chooseListedName(int index, int count)
{
    // The window open before the click is remembered so that the list is told apart from it.
    const QRect before = otherWindow();
    click(QPoint(namebox.right() - 8, namebox.center().y()));   // the arrow
    QRect list;
    const auto open = [&] {
        list = otherWindow();
        return !list.isNull() && list != before;
    };
    if (auto shown = waitFor("the name list to open", open); !shown)
        fail(shown.message());
    // Clicks the middle of row `index` of `count` equal rows: index 1 of 4 lands at top + height ×
    // 3/8.
    click(QPoint(list.center().x(), list.top() + list.height() * (2 * index + 1) / (2 * count)));
}

int Session::levelShown(int gameIndex)
{
    // Stars 16 pixels wide stand 15 apart from the row's left edge; rows are 30 high from y 5.
    const QColor background = pixel(scoreBox.topLeft());
    int stars = 0;
    // Star n is tested at x 15n + 8 and y 30 × gameIndex + 14 from the score box's corner: game
    // 2's second star at (23, 74). Counting stops at the first background pixel or at 5.
    while (stars < 5 && pixel(scoreBox.topLeft() + QPoint(15 * stars + 8, 30 * gameIndex + 5 + 9)) != background)
        ++stars;
    return stars;
}

QImage Session::grab(const QRect& area)
{
    const QPoint root = toRoot(area.topLeft());
    // Reading from the root window gives what is on screen there, including any window lying over
    // the program's.
    XImage* image = XGetImage(m_display, DefaultRootWindow(m_display), root.x(), root.y(), unsigned(area.width()),
                              unsigned(area.height()), AllPlanes, ZPixmap);
    if (!image)
        fail("XGetImage failed");
    QImage out(area.size(), QImage::Format_RGB32);
    // Xvfb's 24-bit visual keeps red, green and blue in the low three bytes, red highest: QImage's own layout when
    // the words are 32 bits in the host's byte order.
    const bool sameLayout = image->bits_per_pixel == 32 && image->byte_order == LSBFirst &&
                            QSysInfo::ByteOrder == QSysInfo::LittleEndian;
    for (int y = 0; y < area.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        if (sameLayout) {
            std::memcpy(row, image->data + std::ptrdiff_t(y) * image->bytes_per_line, std::size_t(area.width()) * 4);
            // The top byte is forced to 0xFF so the pixels are opaque QRgb values that compare
            // equal to qRgb colours.
            for (int x = 0; x < area.width(); ++x) row[x] |= 0xFF000000u;
        } else {
            for (int x = 0; x < area.width(); ++x) {
                // The per-pixel path assumes red in bits 16 to 23, green in 8 to 15 and blue in 0
                // to 7.
                const unsigned long p = XGetPixel(image, x, y);
                row[x] = qRgb(int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF));
            }
        }
    }
    XDestroyImage(image);
    return out;
}

QColor Session::pixel(QPoint at)
{
    return grab(QRect(at, QSize(1, 1))).pixelColor(0, 0);
}

QRect Session::otherWindow()
{
    Window root = DefaultRootWindow(m_display), parent, *children = nullptr;
    unsigned int count = 0;
    QRect result;
    if (!XQueryTree(m_display, root, &root, &parent, &children, &count))
        return result;
    // The last mapped child is the topmost.
    for (unsigned int i = count; i-- > 0 && result.isNull();) {
        XWindowAttributes a;
        if (children[i] != m_window && XGetWindowAttributes(m_display, children[i], &a) && a.map_state == IsViewable &&
            a.width > 1 && a.height > 1)
            result = QRect(QPoint(a.x, a.y) - m_origin, QSize(a.width, a.height));
    }
    if (children)
        XFree(children);
    return result;
}

std::vector<QSize> Session::windowIconSizes()
{
    // The property is a list of icons, each its width, its height and then width x height pixels.
    std::vector<QSize> sizes;
    Atom type;
    int format;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // Asks for up to 2^24 32-bit items so that large icon lists are read whole; no property
    // returns an empty list.
    if (XGetWindowProperty(m_display, m_window, XInternAtom(m_display, "_NET_WM_ICON", False), 0, 1L << 24, False,
                           XA_CARDINAL, &type, &format, &count, &after, &data) != Success || !data)
        return sizes;
    // Xlib hands 32-bit items over as longs.
    const auto* items = reinterpret_cast<const unsigned long*>(data);
    for (unsigned long i = 0; format == 32 && i + 2 <= count;) {
        const unsigned long w = items[i], h = items[i + 1];
        // Stops at a zero size or a size larger than what remains: one 16 × 16 icon needs 2 + 256
        // = 258 items.
        if (w == 0 || h == 0 || w * h > count - i - 2)
            break;
        sizes.emplace_back(int(w), int(h));
        i += 2 + w * h;
    }
    XFree(data);
    return sizes;
}

::testing::AssertionResult Session::waitFor(const std::string& what, const std::function<bool()>& condition,
                                            Millis timeout)
{
    const auto end = Clock::now() + timeout;
    for (;;) {
        // The condition is checked before the program's state, so a condition already true
        // succeeds even if the program has just ended.
        if (condition())
            return ::testing::AssertionSuccess();
        if (!m_program.running())
            return ::testing::AssertionFailure()
                   << "waiting for " << what << ", the program ended: " << tail(m_folder / "nimgames.log");
        // On timeout the whole screen is saved and its path put in the failure message.
        if (Clock::now() >= end)
            return ::testing::AssertionFailure() << describeFailure(what);
        std::this_thread::sleep_for(pollInterval);
    }
}

std::string Session::describeFailure(const std::string& what)
{
    return "gave up waiting for " + what + "; the screen is in " + saveScreen(what);
}

bool Session::showsMessage(const QString& text, const QColor& colour)
{
    const QImage line = grab(smallmsgbox);
    // A blank message passes only when the line holds no pixel more than half covered.
    if (text.trimmed().isEmpty())
        return inkMask(line).count == 0;
    // The colour must equal the line's most common ink colour exactly, and the shape must match
    // the text drawn in messageFont.
    return inkColour(line) == colour && showsText(line, text, messageFont());
}

::testing::AssertionResult Session::waitForMessage(const QString& text, const QColor& colour, Millis timeout)
{
    auto result = waitFor("the message \"" + text.toStdString() + "\" in " + toString(colour),
                          [&] { return showsMessage(text, colour); }, timeout);
    if (!result)
        result << " (the line's ink is " << toString(inkColour(grab(smallmsgbox))) << ")";
    return result;
}

::testing::AssertionResult Session::waitForText(const QRect& area, const QString& text, const QFont& font,
                                                Millis timeout)
{
    return waitFor("\"" + text.toStdString() + "\" at (" + std::to_string(area.x()) + ", " + std::to_string(area.y()) +
                       ")",
                   [&] { return showsText(grab(area), text, font); }, timeout);
}

std::string Session::saveScreen(const std::string& name)
{
    std::string file;
    // Each character that is not a letter or digit becomes '_', and the name is cut to 80
    // characters, so equal descriptions overwrite the same file.
    for (const char c : name) file += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    const fs::path dir = fs::current_path() / "e2e-screens";
    std::error_code ignored;
    fs::create_directories(dir, ignored);
    const fs::path path = dir / (file.substr(0, 80) + ".png");
    XWindowAttributes root;
    XGetWindowAttributes(m_display, DefaultRootWindow(m_display), &root);
    // The rectangle starting at minus the origin, in window coordinates, is the root window's (0,
    // 0), so the whole screen is grabbed.
    grab(QRect(-m_origin, QSize(root.width, root.height))).save(QString::fromStdString(path.string()));
    return path.string();
}

} // namespace e2e
