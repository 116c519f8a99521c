#include "base/platform/QxBaseHelper.h"

#include <QLoggingCategory>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcBaseHelper, "kesto.platform")

struct SettingsProgram
{
    QLatin1StringView program;
    QStringList arguments;
};

// Tried in this order; the first one installed is started.
const SettingsProgram networkSettingsPrograms[] = {
    { "gnome-control-center"_L1, { u"wifi"_s } },
    { "systemsettings"_L1, { u"kcm_networkmanagement"_s } },
    { "nm-connection-editor"_L1, {} },
};

} // namespace

void QxBaseHelper::clean()
{ }

void QxBaseHelper::openConfig_WiFi()
{
    for (const SettingsProgram &candidate : networkSettingsPrograms) {
        const QString path = QStandardPaths::findExecutable(candidate.program);
        if (path.isEmpty())
            continue;
        if (!QProcess::startDetached(path, candidate.arguments))
            qCWarning(lcBaseHelper).noquote() << u"无法打开网络设置："_s << path;
        return;
    }
}
