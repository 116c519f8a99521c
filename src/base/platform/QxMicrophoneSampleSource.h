#pragma once

#include "base/platform/QxSampleSource.h"

#include <QAudioDevice>
#include <QAudioSource>

#include <memory>

// The default microphone through Qt Multimedia. It records in the device's preferred format and hands on
// the samples mixed down to one channel and resampled to sampleRate.
class QxMicrophoneSampleSource final : public QxSampleSource
{
    Q_OBJECT

public:
    // A source on the default microphone, or nullptr when none is connected.
    [[nodiscard]] static std::unique_ptr<QxSampleSource> defaultMicrophone();
    [[nodiscard]] static bool hasMicrophone();
    ~QxMicrophoneSampleSource() override;

    [[nodiscard]] bool start() override;
    void stop() override;
    [[nodiscard]] bool isActive() const override;

    // Mixes interleaved samples of the format down to one channel at sampleRate; `position` carries the
    // resampling phase from one block to the next.
    [[nodiscard]] static QByteArray convert(const QByteArray &block, const QAudioFormat &format, double &position);

private:
    explicit QxMicrophoneSampleSource(const QAudioDevice &device);
    void readAvailable();

    QAudioDevice m_device;
    std::unique_ptr<QAudioSource> m_audio;
    QIODevice *m_input = nullptr;
    double m_position = 0;
};
