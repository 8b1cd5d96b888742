// Starts one window and ends the process at its first painted frame: "main" for the game, "bare" for a plain
// window, "text" for a plain window with one line of text (what the font system costs on its own).
#include "control/paintarea.h"
#include "control/unit1.h"
#include "games/allgames.h"

#include <QApplication>
#include <QLabel>
#include <QEvent>
#include <QMetaObject>

#include <cstring>
#include <memory>

namespace {

// Ends the event loop once the watched widget has been painted.
class FirstPaint : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    FirstPaint firstPaint;
    const char* mode = argc > 1 ? argv[1] : "main";
    std::unique_ptr<QWidget> window;
    if (std::strcmp(mode, "main") != 0) {
        window = std::make_unique<QWidget>();
        window->setWindowTitle(QStringLiteral("Nim games V1.1"));
        window->setFixedSize(860, 689);
        if (std::strcmp(mode, "text") == 0)
            (new QLabel(QStringLiteral("Welcome at Nim-games 1..9, select game, name..."), window.get()))->move(16, 648);
        window->installEventFilter(&firstPaint);
    } else {
        MainWindowSetup setup;
        setup.makeGames = makeAllGames;
        auto form = std::make_unique<TForm1>(std::move(setup));
        form->box1->installEventFilter(&firstPaint);
        window = std::move(form);
    }
    window->show();
    return app.exec();
}
