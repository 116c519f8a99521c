#pragma once

#include "base/foundation/QxClock.h"
#include "base/platform/QxSampleSource.h"

// A microphone that plays a raw sound file of 16-bit mono samples at sampleRate: for tests, and for machines
// where a recording stands in for a microphone. It hands on one block a period (a tenth of a second of
// sound by default, as fast as real time) and signals finished() at the end of the file.
class QxRawSampleSource final : public QxSampleSource
{
    Q_OBJECT

public:
    explicit QxRawSampleSource(QByteArray samples, int periodMsecs = 100, QObject *parent = nullptr);
    // The file's samples, empty when it cannot be read.
    [[nodiscard]] static QByteArray readSamples(const QString &path);

    [[nodiscard]] bool start() override;
    void stop() override;
    [[nodiscard]] bool isActive() const override;

private:
    void sendNext();

    QByteArray m_samples;
    qsizetype m_next = 0;
    qsizetype m_blockBytes;
    QxTimer m_timer;
};
