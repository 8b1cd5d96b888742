// Starts one window and ends the process once its first frame has reached the display server: "main" for the
// whole program, "bare" for a plain window of the same size, "text" for the same window with one line of text.
// The process ends right there, without closing anything: what closing costs (the program writes its hall of
// fame) is no part of starting.
#include "app/program.h"
#include "control/paintarea.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Once the watched widget has been painted, waits for the server to take the frame, then ends the process. That
// comes first among the jobs queued by then (the program sets its window icon after its first frame).
class FirstPaint : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::HighEventPriority);
        }
        return QObject::eventFilter(watched, event);
    }
    void customEvent(QEvent*) override
    {
        QGuiApplication::sync();
        std::_Exit(0);
    }

private:
    bool m_seen = false;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    FirstPaint firstPaint;
    const char* mode = argc > 1 ? argv[1] : "main";
    if (std::strcmp(mode, "main") == 0) {
        NimProgram program(app);
        program.form.box1->installEventFilter(&firstPaint);
        program.form.show();
        return app.exec();
    }
    QWidget window;
    window.setWindowTitle(QStringLiteral("Nim games V1.1"));
    window.setFixedSize(860, 689);
    if (std::strcmp(mode, "text") == 0)
        (new QLabel(QStringLiteral("Welcome at Nim-games 1..9, select game, name..."), &window))->move(16, 648);
    window.installEventFilter(&firstPaint);
    window.show();
    return app.exec();
}
