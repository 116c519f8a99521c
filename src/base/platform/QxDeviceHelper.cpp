#include "base/platform/QxDeviceHelper.h"

#include "base/foundation/QxAppHome.h"
#include "base/foundation/QxCache.h"
#include "base/foundation/QxSettings.h"
#include "base/platform/QxFrameSource.h"
#include "base/platform/QxSampleSource.h"
#include "base/platform/QxSpeechModel.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSysInfo>
#include <QUuid>
#include <QWindow>

#include <algorithm>
#include <sys/utsname.h>

namespace {

constexpr int lowestSystemVersion = 11;
constexpr double lowestPanelHeight = 251.0;
constexpr double panelShareOfWindow = 0.4;

void answer(const QxDeviceHelper::PermissionBlock &block, bool granted)
{
    if (block)
        block(granted);
}

// The app's main window: the first visible ordinary top-level window, not a dialog, popup or tool.
const QWindow *mainWindow()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return nullptr;
    const auto windows = QGuiApplication::topLevelWindows();
    const auto found = std::find_if(windows.begin(), windows.end(), [](const QWindow *window) {
        return window->isVisible() && window->type() == Qt::Window && !window->transientParent();
    });
    return found == windows.end() ? nullptr : *found;
}

} // namespace

void QxDeviceHelper::checkCameraWithBlock(const PermissionBlock &block)
{
    answer(block, QxFrameSource::isAvailable());
}

void QxDeviceHelper::checkPhotoWithBlock(const PermissionBlock &block)
{
    answer(block, true);
}

void QxDeviceHelper::checkVoiceWithBlock(const PermissionBlock &block)
{
    answer(block, QxSampleSource::isAvailable());
}

void QxDeviceHelper::checkSpeechWithBlock(const PermissionBlock &block)
{
    answer(block, QxSpeechModel::fromSettings().has_value());
}

void QxDeviceHelper::checkNetworkWithBlock(const PermissionBlock &block)
{
    answer(block, false);
}

int QxDeviceHelper::deviceSystemVersion()
{
    // The distribution's version ("12" on Debian 12); the kernel's would say nothing about the system.
    static const int version = std::max(lowestSystemVersion, QSysInfo::productVersion().section(u'.', 0, 0).toInt());
    return version;
}

QString QxDeviceHelper::identifierForVendor()
{
    static const QString key = QStringLiteral("deviceIdentifier");
    QString identifier = QxCache::libraryValueForKey(key).toString();
    if (QUuid::fromString(identifier).isNull()) {
        identifier = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
        QxCache::setLibraryValue(identifier, key);
    }
    return identifier;
}

QString QxDeviceHelper::iPhoneMark()
{
    static const QString mark = [] {
        utsname names {};
        return uname(&names) == 0 ? QString::fromUtf8(names.machine) : QString();
    }();
    return mark;
}

double QxDeviceHelper::keyboardHeight()
{
    const QWindow *window = mainWindow();
    return window ? std::max(lowestPanelHeight, panelShareOfWindow * window->height()) : lowestPanelHeight;
}
