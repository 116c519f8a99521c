/*
 * Settles the folder on the first call, creating it if needed, and returns the same path
 * afterwards.
 */
#include "base/foundation/QxAppHome.h"

#include <QDir>
#include <QStandardPaths>

namespace Qx {

QString appHome()
{
    static const QString home = [] {
        const QString fromEnvironment = qEnvironmentVariable("KESTO_HOME");
        const QString chosen = fromEnvironment.isEmpty()
            ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
            : fromEnvironment;
        QDir().mkpath(chosen);
        // A relative KESTO_HOME is resolved here against the current directory.
        return QDir(chosen).absolutePath();
    }();
    return home;
}

} // namespace Qx
