// The one way a game animates: Timer1 runs a step each tick until the step is done, then the final state lands and only
// then does the controller hear of it; a new game or "menu" cancels it.
#pragma once

#include "control/gamemodule.h"

#include <functional>

class Animation : private RunningAnimation {
public:
    // One tick of the animation; answers true when it is over.
    using Step = std::function<bool()>;
    using Action = std::function<void()>;

    explicit Animation(GameHost& host) : m_host(host) {}
    Animation(const Animation&) = delete;
    Animation& operator=(const Animation&) = delete;

    // Turns Timer1 on. Each tick runs `step`; once it answers true Timer1 goes off, `land` puts the final state on the
    // model and the board, and `report` goes to the controller, last. `cancelled` runs if the animation ends early.
    void start(Step step, Action land, ControllerEvent report, Action cancelled = {});
    // The game's tick: nothing while no animation runs (a tick already on its way when one ended).
    void tick();
    // Ends an animation under way without landing or reporting it, and turns Timer1 off; nothing when none runs.
    void cancel() override;
    bool running() const { return m_running; }

private:
    GameHost& m_host;
    bool m_running = false;
    Step m_step;
    Action m_land;
    Action m_cancelled;
    ControllerEvent m_report = evComputerMoved;
};
