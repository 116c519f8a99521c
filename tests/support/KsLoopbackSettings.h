#pragma once

#include "base/foundation/QxSettings.h"
#include "support/KsTest.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

// The test program's settings.ini that keeps every link of the app on the loopback, for the tests that start
// the app or its networking. A fixture writes it in its set-up and removes it in its tear-down.
namespace KsLoopbackSettings {

inline QString path()
{
    return QDir(KsTest::appHome()).filePath(QStringLiteral("settings.ini"));
}

// The file, with more settings after the loopback's, read by the app at once.
[[nodiscard]] inline bool write(const QByteArray &more = {})
{
    QFile settings(path());
    if (!settings.open(QIODevice::WriteOnly) || settings.write("[network]\nloopbackOnly=true\n" + more) < 0)
        return false;
    settings.close();
    QxSettings::reload();
    return true;
}

// For a test that launches the app: the file, and no system bus, so that no Bluetooth service is found.
[[nodiscard]] inline bool writeForLaunch()
{
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent");
    return write();
}

inline void remove()
{
    QFile::remove(path());
    QxSettings::reload();
}

} // namespace KsLoopbackSettings
