// The one way a game animates: Timer1 runs a step each tick until the step is done, then the final state lands and only
// then does the controller hear of it; a new game or "menu" cancels it.
#include "games/shared/animation.h"

#include <utility>

void Animation::start(Step step, Action land, ControllerEvent report, Action cancelled)
{
    m_step = std::move(step);
    m_land = std::move(land);
    m_report = report;
    m_cancelled = std::move(cancelled);
    m_running = true;
    m_host.startTimer1(*this);
}

void Animation::tick()
{
    if (!m_running || !m_step())
        return;
    m_running = false;
    m_host.stopTimer1();
    // The report may start the next animation on this piece: nothing of this one is used after it.
    const Action land = std::exchange(m_land, {});
    const ControllerEvent report = m_report;
    if (land)
        land();
    m_host.controllerEvent(report);
}

void Animation::cancel()
{
    if (!m_running)
        return;
    m_running = false;
    m_host.stopTimer1();
    if (m_cancelled)
        m_cancelled();
}
