// The signals that end a desktop program politely (TERM, HUP, INT) turned into a normal close of the main window.
#pragma once

#include <QObject>

#include <functional>
#include <memory>

class QSocketNotifier;

// Installs handlers for SIGTERM, SIGHUP and SIGINT that only write a byte to a pipe; the event loop reads it and
// calls `close`, so every bit of work (the save above all) runs as it does for a click on the close box.
class CloseOnSignal : public QObject {
public:
    explicit CloseOnSignal(std::function<void()> close);
    ~CloseOnSignal() override;

private:
    void signalled();

    std::function<void()> m_close;
    std::unique_ptr<QSocketNotifier> m_notifier;
};
