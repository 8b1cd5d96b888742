// The whole program's windows, wired together: the main window, the hall-of-fame window and the help window.
#include "app/program.h"

#include "control/appidentity.h"
#include "control/lightpalette.h"
#include "games/allgames.h"
#include "graphics/fonts.h"

#include <QApplication>
#include <QEvent>
#include <QMetaObject>

#include <functional>
#include <utility>

namespace {

// Runs a job once, when the event loop is next free after the watched widget's first paint: the frame is on the
// screen by then.
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(QWidget& widget, std::function<void()> job) : QObject(&widget), m_job(std::move(job))
    {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && m_job) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(this, std::exchange(m_job, {}), Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> m_job;
};

// What comes before the main window: the program's name and icon, its default font, the main window's setup.
MainWindowSetup programSetup(QApplication& app, const QString& scoresFile)
{
    identifyApplication(app);
    useLightPalette();
    // Every window sets its own fonts; the default is the windows' face for what Qt shows by itself (tooltips,
    // message boxes, a box's menu).
    QApplication::setFont(fontByHeight(11));
    MainWindowSetup setup;
    setup.hallOfFameFile = scoresFile;
    setup.makeGames = makeAllGames;
    return setup;
}

} // namespace

NimProgram::NimProgram(QApplication& app, const QString& scoresFile) : form(programSetup(app, scoresFile))
{
    new AfterFirstPaint(form, [] { QApplication::setWindowIcon(gameWindowIcon()); });
    form.showHallOfFame = [this] {
        if (!scores)
            scores.emplace(form.store(), &form);
        scores->showHallOfFame();
    };
    form.showHelp = [this] {
        if (!help)
            help.emplace(&form);
        help->showHelp();
    };
    form.showReview = [this](const GameRecord& record) {
        if (!review)
            review.emplace(&form);
        review->showReview(record);
    };
}
