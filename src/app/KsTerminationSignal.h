#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

// Ends the app as closing its window does when the session or a terminal asks it to (SIGTERM, SIGINT),
// instead of dying halfway: the signal handler only writes a byte into a socket pair, and the GUI thread
// reads it and runs the handler. One at a time in a process, made by main() and kept until it returns; the
// destructor puts the default actions back.
class KsTerminationSignal : public QObject
{
    Q_OBJECT

public:
    explicit KsTerminationSignal(std::function<void()> handler, QObject *parent = nullptr);
    ~KsTerminationSignal() override;

    // False when the socket pair or the signal actions could not be had; the signals then end the process.
    [[nodiscard]] bool install();

private:
    void receive();

    std::function<void()> handler;
    QSocketNotifier *notifier = nullptr;
};
