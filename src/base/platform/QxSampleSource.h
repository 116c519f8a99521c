#pragma once

#include <QByteArray>
#include <QObject>

#include <functional>
#include <memory>

// Sound from a microphone of this computer, as 16-bit signed mono samples in the machine's byte order at
// sampleRate. Speech input makes one for each recording, so the multimedia system starts on first use only.
// Tests install a factory of their own (QxRawSampleSource feeds a raw sound file). Samples arrive on the GUI
// thread; a source is used there only.
class QxSampleSource : public QObject
{
    Q_OBJECT

public:
    static constexpr int sampleRate = 16000;
    using Factory = std::function<std::unique_ptr<QxSampleSource>()>;

    // The installed factory's source, else the default microphone's; nullptr when there is no microphone.
    [[nodiscard]] static std::unique_ptr<QxSampleSource> create();
    // Whether create() would give a source, without starting the microphone.
    [[nodiscard]] static bool isAvailable();
    // Installs a factory for create() and isAvailable(); an empty one restores the microphone.
    static void setFactory(Factory factory);

    // Samples flow from a start that answers true until stop() or finished(). False: nothing started.
    [[nodiscard]] virtual bool start() = 0;
    virtual void stop() = 0;
    [[nodiscard]] virtual bool isActive() const = 0;

Q_SIGNALS:
    void samplesAvailable(const QByteArray &samples);
    // The sound ended by itself (the end of a file, a microphone unplugged).
    void finished();

protected:
    using QObject::QObject;
};
