/*
 * Picks the origin of the sound: a process-wide factory, when one is set, else the default
 * microphone.
 */
#include "base/platform/QxSampleSource.h"

#include "base/platform/QxMicrophoneSampleSource.h"

namespace {

QxSampleSource::Factory &installedFactory()
{
    static QxSampleSource::Factory factory;
    return factory;
}

} // namespace

std::unique_ptr<QxSampleSource> QxSampleSource::create()
{
    if (const Factory &factory = installedFactory())
        return factory();
    return QxMicrophoneSampleSource::defaultMicrophone();
}

bool QxSampleSource::isAvailable()
{
    // The factory has to make a source to answer; it is destroyed at once, never started.
    if (const Factory &factory = installedFactory())
        return factory() != nullptr;
    return QxMicrophoneSampleSource::hasMicrophone();
}

void QxSampleSource::setFactory(Factory factory)
{
    installedFactory() = std::move(factory);
}
