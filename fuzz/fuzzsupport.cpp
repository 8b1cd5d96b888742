// What the fuzz targets share: reading typed values from the input bytes, a check that stops the run, a Qt app.
#include "fuzzsupport.h"

#include <QGuiApplication>

#include <climits>

void ensureGuiApplication()
{
    if (QCoreApplication::instance())
        return;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}

int FuzzInput::anyInt()
{
    static constexpr int edges[] = {INT_MIN, INT_MIN + 1, -65536, -1, 0, 1, 640, 641, 65535, 65536, INT_MAX - 1, INT_MAX};
    const std::uint8_t kind = byte();
    switch (kind & 3) {
    case 0: return int(std::int8_t(byte()));                              // near the origin
    case 1: return int(byte() | byte() << 8) - 100;                      // on and around a board
    case 2: return int(word());                                          // anywhere
    default: return edges[(kind >> 2) % (sizeof edges / sizeof edges[0])];
    }
}
