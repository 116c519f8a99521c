#pragma once

#include <QString>
#include <QVariant>

// The administrator's settings in settings.ini of the app folder. Every key is optional; a missing key has
// the default of its row in the key table. Read once per process, never written by the app.
class QxSettings
{
public:
    enum class Key {
        CloudRootUrl,
        CloudCrashUrl,
        CloudCaCertificate,
        CloudPasswordSuffix,
        CloudNewUserPassword,
        PrinterNameCheckRule,
        PrinterHotspotSsid,
        PrinterHotspotBssid,
        PrinterHotspotPassword,
        PrinterDiagnosticsDevices,
        NetworkLoopbackOnly,
        AppStoreUrl,
        AppQrDefaultHost,
        AppSpeechModel,
    };

    static QString string(Key key);
    static bool flag(Key key);

    // "section/name" of the key in settings.ini.
    static QString iniName(Key key);
    static QVariant defaultValue(Key key);

    // Reads settings.ini again; for tests that write one.
    static void reload();
};
