/*
 * Answers each lookup from a cached copy of settings.ini, falling back to the default in the key
 * table. The file is read on the first lookup, and again only on reload(). The table ties each Key
 * to its INI name, and both the reading and the lookups go through it, so a name that has no row
 * is ignored.
 */
#include "base/foundation/QxSettings.h"

#include "base/foundation/QxAppHome.h"

#include <QDir>
#include <QHash>
#include <QSettings>

using namespace Qt::StringLiterals;

namespace {

struct Row
{
    QxSettings::Key key;
    QLatin1StringView iniName;
    QVariant defaultValue;
};

// The README lists these same rows; keep the two in step.
const Row rows[] = {
    { QxSettings::Key::CloudRootUrl, "cloud/rootUrl"_L1, QString() },
    { QxSettings::Key::CloudCrashUrl, "cloud/crashUrl"_L1, QString() },
    { QxSettings::Key::CloudCaCertificate, "cloud/caCertificate"_L1, QString() },
    { QxSettings::Key::CloudPasswordSuffix, "cloud/passwordSuffix"_L1, u"#"_s },
    { QxSettings::Key::CloudNewUserPassword, "cloud/newUserPassword"_L1, u"807319"_s },
    { QxSettings::Key::PrinterNameCheckRule, "printer/nameCheckRule"_L1, QString() },
    { QxSettings::Key::PrinterHotspotSsid, "printer/hotspotSsid"_L1, u"172.20.10.1"_s },
    { QxSettings::Key::PrinterHotspotBssid, "printer/hotspotBssid"_L1, u"02:00:00:00:00:00"_s },
    { QxSettings::Key::PrinterHotspotPassword, "printer/hotspotPassword"_L1, u"52738164"_s },
    { QxSettings::Key::PrinterDiagnosticsDevices, "printer/diagnosticsDevices"_L1,
        u"6D1B3E90-C4A2-4F17-9E05-B2D8713C6A4F,A0C7E214-5B39-4D68-8F21-7E4A90D3C5B6"_s },
    { QxSettings::Key::NetworkLoopbackOnly, "network/loopbackOnly"_L1, false },
    { QxSettings::Key::AppStoreUrl, "app/storeUrl"_L1, QString() },
    { QxSettings::Key::AppQrDefaultHost, "app/qrDefaultHost"_L1, u"example.com"_s },
    { QxSettings::Key::AppSpeechModel, "app/speechModel"_L1, QString() },
};

// Every Key needs a row: a search that finds none ends in Q_UNREACHABLE(), which is undefined
// behaviour in a release build.
const Row &rowOf(QxSettings::Key key)
{
    for (const Row &row : rows) {
        if (row.key == key)
            return row;
    }
    Q_UNREACHABLE();
}

QHash<QString, QVariant> readFile()
{
    QHash<QString, QVariant> values;
    const QSettings file(QDir(Qx::appHome()).filePath(u"settings.ini"_s), QSettings::IniFormat);
    for (const Row &row : rows) {
        const QString name = row.iniName;
        // Only names present in the file are kept, so an empty value there overrides the default,
        // while a missing name or file leaves the default in force.
        if (file.contains(name))
            values.insert(name, file.value(name));
    }
    return values;
}

QHash<QString, QVariant> &values()
{
    static QHash<QString, QVariant> cached = readFile();
    return cached;
}

} // namespace

QString QxSettings::iniName(Key key)
{
    return rowOf(key).iniName;
}

QVariant QxSettings::defaultValue(Key key)
{
    return rowOf(key).defaultValue;
}

QString QxSettings::string(Key key)
{
    // For example, a line with a,b unquoted arrives as the list "a" and "b" and is joined to "a,b"
    // again.
    const QVariant value = values().value(iniName(key), defaultValue(key));
    // An INI value with commas outside quotes reads as a list of texts; it stands for what the file says.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(u',');
    return value.toString();
}

bool QxSettings::flag(Key key)
{
    // Values from the file are texts: QVariant reads "false", "0" and the empty text as false and
    // other texts, even "no", as true.
    return values().value(iniName(key), defaultValue(key)).toBool();
}

void QxSettings::reload()
{
    values() = readFile();
}
