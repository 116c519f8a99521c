#include "base/platform/QxFrameSource.h"

#include "base/platform/QxCameraFrameSource.h"

namespace {

QxFrameSource::Factory &installedFactory()
{
    static QxFrameSource::Factory factory;
    return factory;
}

} // namespace

std::unique_ptr<QxFrameSource> QxFrameSource::create()
{
    if (const Factory &factory = installedFactory())
        return factory();
    return QxCameraFrameSource::defaultCamera();
}

bool QxFrameSource::isAvailable()
{
    if (const Factory &factory = installedFactory())
        return factory() != nullptr;
    return QxCameraFrameSource::hasCamera();
}

void QxFrameSource::setFactory(Factory factory)
{
    installedFactory() = std::move(factory);
}

void QxFrameSource::deliverFrame(const QImage &frame)
{
    m_latestFrame = frame;
    Q_EMIT frameAvailable(frame);
}
