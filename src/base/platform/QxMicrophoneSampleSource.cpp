#include "base/platform/QxMicrophoneSampleSource.h"

#include <QLoggingCategory>
#include <QMediaDevices>

#include <cmath>

Q_LOGGING_CATEGORY(lcMicrophone, "kesto.microphone")

std::unique_ptr<QxSampleSource> QxMicrophoneSampleSource::defaultMicrophone()
{
    const QAudioDevice device = QMediaDevices::defaultAudioInput();
    if (device.isNull())
        return nullptr;
    return std::unique_ptr<QxSampleSource>(new QxMicrophoneSampleSource(device));
}

bool QxMicrophoneSampleSource::hasMicrophone()
{
    return !QMediaDevices::audioInputs().isEmpty();
}

QxMicrophoneSampleSource::QxMicrophoneSampleSource(const QAudioDevice &device)
    : m_device(device)
{ }

QxMicrophoneSampleSource::~QxMicrophoneSampleSource()
{
    stop();
}

bool QxMicrophoneSampleSource::start()
{
    stop();
    m_audio = std::make_unique<QAudioSource>(m_device, m_device.preferredFormat());
    m_position = 0;
    m_input = m_audio->start();
    if (!m_input || m_audio->error() != QAudio::NoError) {
        qCWarning(lcMicrophone) << "麦克风无法启动" << m_audio->error();
        m_audio.reset();
        m_input = nullptr;
        return false;
    }
    connect(m_input, &QIODevice::readyRead, this, &QxMicrophoneSampleSource::readAvailable);
    connect(m_audio.get(), &QAudioSource::stateChanged, this, [this](QAudio::State state) {
        if (state == QAudio::StoppedState && m_audio && m_audio->error() != QAudio::NoError) {
            qCWarning(lcMicrophone) << "麦克风停止" << m_audio->error();
            stop();
            Q_EMIT finished();
        }
    });
    return true;
}

void QxMicrophoneSampleSource::stop()
{
    if (!m_audio)
        return;
    m_audio->disconnect(this);
    if (m_input)
        m_input->disconnect(this);
    m_audio->stop();
    m_audio.reset();
    m_input = nullptr;
}

bool QxMicrophoneSampleSource::isActive() const
{
    return m_audio != nullptr;
}

void QxMicrophoneSampleSource::readAvailable()
{
    if (!m_input || !m_audio)
        return;
    const QByteArray samples = convert(m_input->readAll(), m_audio->format(), m_position);
    if (!samples.isEmpty())
        Q_EMIT samplesAvailable(samples);
}

QByteArray QxMicrophoneSampleSource::convert(const QByteArray &block, const QAudioFormat &format, double &position)
{
    const int channels = std::max(format.channelCount(), 1);
    const int frameBytes = format.bytesPerFrame();
    if (frameBytes <= 0 || format.sampleRate() <= 0)
        return {};
    const qsizetype frames = block.size() / frameBytes;
    const double step = double(format.sampleRate()) / sampleRate;
    QByteArray out;
    out.reserve(qsizetype(double(frames) / step + 2) * qsizetype(sizeof(qint16)));
    // Nearest-frame resampling of the channels' mean: speech recognition needs no finer filter.
    for (; position < double(frames); position += step) {
        const char *frame = block.constData() + qsizetype(position) * frameBytes;
        float sum = 0;
        for (int channel = 0; channel < channels; ++channel)
            sum += format.normalizedSampleValue(frame + qsizetype(channel) * format.bytesPerSample());
        const auto value = qint16(std::lround(std::clamp(sum / float(channels), -1.0f, 1.0f) * 32767.0f));
        out.append(reinterpret_cast<const char *>(&value), sizeof(value));
    }
    position -= double(frames);
    return out;
}
