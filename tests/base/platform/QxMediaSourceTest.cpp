/*
 * Checks the conversion of microphone sound, the playback of raw samples in blocks, and the camera
 * and voice checks with sources installed by the test. The clock and the source factories are
 * shared by the whole process, so a test that replaces them puts them back at its end.
 */
#include "base/platform/QxDeviceHelper.h"
#include "base/platform/QxImageFrameSource.h"
#include "base/platform/QxMicrophoneSampleSource.h"
#include "base/platform/QxRawSampleSource.h"

#include <QAudioFormat>

#include <gtest/gtest.h>

namespace {

// Copies instead of casting the pointer, as the bytes need not be aligned for 16-bit values. An
// odd last byte is dropped by the division.
QList<qint16> samplesOf(const QByteArray &bytes)
{
    QList<qint16> samples(bytes.size() / qsizetype(sizeof(qint16)));
    std::memcpy(samples.data(), bytes.constData(), size_t(samples.size()) * sizeof(qint16));
    return samples;
}

template<typename T> QByteArray bytesOf(const QList<T> &values)
{
    return QByteArray(reinterpret_cast<const char *>(values.constData()), values.size() * qsizetype(sizeof(T)));
}

} // namespace

TEST(Microphone, SoundIsMixedDownAndResampledAcrossBlocks)
{
    QAudioFormat stereo48k;
    stereo48k.setSampleRate(48000);
    stereo48k.setChannelCount(2);
    stereo48k.setSampleFormat(QAudioFormat::Float);
    // Frame f carries f / 100 on the left and -f / 100 / 2 on the right: the mean is f / 400.
    QList<float> frames;
    for (int frame = 0; frame < 10; ++frame)
        frames << float(frame) / 100.0f << -float(frame) / 200.0f;
    // Updated by convert and passed on to the next call, so the step of three frames continues
    // over the block border instead of starting again at 0.
    double position = 0;
    // Every third frame of 48 kHz makes 16 kHz: frames 0, 3, 6, 9 of the first block, then the next block's
    // frame 2 (frame 12 of the whole).
    const QList<qint16> first = samplesOf(QxMicrophoneSampleSource::convert(bytesOf(frames), stereo48k, position));
    // Frame 3 has 0.03 and -0.015, the mean is 0.0075, and times 32767 that rounds to 246.
    const QList<qint16> expected { 0, qint16(std::lround(3 / 400.0 * 32767)), qint16(std::lround(6 / 400.0 * 32767)),
        qint16(std::lround(9 / 400.0 * 32767)) };
    EXPECT_EQ(first, expected);
    const QList<qint16> second = samplesOf(QxMicrophoneSampleSource::convert(bytesOf(frames), stereo48k, position));
    ASSERT_FALSE(second.isEmpty());
    // After frame 9 comes frame 12 of the whole, which is 12 - 10 = 2 in the second block.
    EXPECT_EQ(second.first(), qint16(std::lround(2 / 400.0 * 32767)));
}

TEST(Microphone, ARawFilePlaysInBlocksAndEnds)
{
    // Set before the source starts, so that advance drives the playback and the test does not have
    // to wait for real time.
    QxClock::setManual(QDateTime::currentDateTime());
    // A quarter of a second: two blocks of a tenth and the rest.
    const QByteArray sound(qsizetype(QxSampleSource::sampleRate) / 4 * 2, '\x01');
    QxRawSampleSource source(sound);
    QList<qsizetype> blocks;
    int finished = 0;
    QObject::connect(&source, &QxSampleSource::samplesAvailable, [&](const QByteArray &b) { blocks << b.size(); });
    QObject::connect(&source, &QxSampleSource::finished, [&] { ++finished; });
    ASSERT_TRUE(source.start());
    QxClock::advance(1000);
    // At 16000 samples a second a tenth is 1600 samples or 3200 bytes; the 8000 bytes leave 1600
    // for the last block.
    EXPECT_EQ(blocks, (QList<qsizetype> { 3200, 3200, 1600 }));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(source.isActive());
    QxRawSampleSource empty({});
    // Without any samples the source refuses to start.
    EXPECT_FALSE(empty.start());
    QxClock::setReal();
}

TEST(Devices, TheChecksAskTheInstalledSources)
{
    // The answer can be returned right away because the check calls the block before it returns.
    const auto granted = [](void (*check)(const QxDeviceHelper::PermissionBlock &)) {
        bool answer = false;
        check([&](bool given) { answer = given; });
        return answer;
    };
    QxFrameSource::setFactory(
        [] { return std::make_unique<QxImageFrameSource>(QList<QImage> { QImage(4, 4, QImage::Format_RGB32) }); });
    // This factory exists but yields a null source, which must count as no microphone.
    QxSampleSource::setFactory([] { return std::unique_ptr<QxSampleSource>(); });
    EXPECT_TRUE(granted(QxDeviceHelper::checkCameraWithBlock));
    EXPECT_FALSE(granted(QxDeviceHelper::checkVoiceWithBlock));
    // Empty factories remove the ones installed above, so later tests do not meet them.
    QxFrameSource::setFactory({});
    QxSampleSource::setFactory({});
}
