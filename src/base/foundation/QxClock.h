#pragma once

#include <QDateTime>
#include <QObject>

#include <functional>
#include <memory>

// The one clock of the app. Dates and every timer go through it, so that a test can stop time and move it
// forward by hand instead of waiting out a time-out. Process-wide; GUI thread only while time is manual.
class QxClock
{
public:
    // The current local date and time.
    static QDateTime now();
    // Milliseconds on a steady clock, for measuring durations.
    static qint64 elapsed();

    // Stops time at the given moment; from now on only advance() moves it.
    static void setManual(const QDateTime &start);
    // Moves manual time forward, firing each timer that falls due on the way, in order.
    static void advance(qint64 msecs);
    // Returns to real time. Timers started in manual time are stopped.
    static void setReal();
    static bool isManual();
};

// A timer on QxClock, with the parts of QTimer's interface that the app uses.
class QxTimer : public QObject
{
    Q_OBJECT

public:
    explicit QxTimer(QObject *parent = nullptr);
    ~QxTimer() override;

    void setInterval(int msecs);
    int interval() const;
    void setSingleShot(bool singleShot);
    bool isSingleShot() const;
    bool isActive() const;

    void start();
    void start(int msecs);
    void stop();

    // Calls the function once after the delay, unless the context is destroyed first.
    static void singleShot(int msecs, const QObject *context, std::function<void()> function);

Q_SIGNALS:
    void timeout();

private:
    friend class QxClock;
    struct Private;
    std::unique_ptr<Private> d;
};
