#pragma once

#include "printer/protocol/QxPrinter.h"
#include "services/KsTemplate.h"
#include "services/KsUser.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <optional>

class QObject;
class QxCache;

// The app's persistent settings: the signed-in cloud account, the account's cached user and template
// catalogues, the font and logo catalogues, the recent labels, the print counters of cloud templates, the
// recent printers, the favourite printer models and the company known for each model. It owns one document
// store over Documents/config.plist for the life of the process; start-up, the screens and the library and
// cloud services read and write it through these static functions.
//
// Each key's value is read from the file once, when it is first asked for; a key that is missing then gets
// its default, which is written at once. Every setter rewrites the whole file. The file holds the login id,
// so it is written readable by its owner only, and no value of it is ever logged.
//
// GUI thread only: every caller, label saving included, runs there, so the store takes no lock. The
// functions assert it.
class KsConfigHelper
{
public:
    KsConfigHelper() = delete;

    static QxCache &cache();

    // Sign-in. The company and user keys are written by setLoginInfo().
    static QString loginId();
    static void setLoginId(const QString &loginId);
    // 0 while none was stored.
    static qint64 loginType();
    static void setLoginType(quint64 loginType);
    static QString factoryId();
    static QString factoryName();
    static QString factoryPhone();
    static qint64 factoryFlag();
    static QString defaultUserId();
    // The stored user id, or the company id when there is none.
    static QString userId();
    static QString username();
    static QString userPhone();
    static qint64 userFlag();
    static bool hasManagePassword();
    // Null until one was set.
    static QString lastLoginName();
    static void setLastLoginName(const QString &lastLoginName);
    static QString lastKeyinName();
    static void setLastKeyinName(const QString &lastKeyinName);
    static bool isShowLabelGroups();
    static void setIsShowLabelGroups(bool isShowLabelGroups);

    static void setFactoryId(const QString &factoryId);
    static void setFactoryName(const QString &factoryName);
    static void setFactoryPhone(const QString &factoryPhone);
    static void setFactoryFlag(qint64 factoryFlag);
    static void setDefaultUserId(const QString &defaultUserId);
    static void setUserId(const QString &userId);
    static void setUsername(const QString &username);
    static void setUserPhone(const QString &userPhone);
    static void setUserFlag(qint64 userFlag);
    static void setHasManagePassword(bool hasManagePassword);
    // Stores the account of a login or account reply; an empty record signs out (empty texts, 0, false).
    // The next read of the per-account catalogues is that of the new account.
    static void setLoginInfo(const QVariantMap &info);

    // The catalogues of the current account, kept under keys that begin with the account (userId(), else
    // factoryId()). The versions are null until one was set.
    static QString userVersion();
    static void setUserVersion(const QString &userVersion);
    static QList<KsUser> userArray();
    static void setUserArray(const QList<KsUser> &userArray);
    static void setUserVersion(const QString &userVersion, const QList<KsUser> &userArray);
    static QString templateVersion();
    static void setTemplateVersion(const QString &templateVersion);
    static QList<KsTemplate> templateArray();
    static void setTemplateArray(const QList<KsTemplate> &templateArray);
    static void setTemplateVersion(const QString &templateVersion, const QList<KsTemplate> &templateArray);

    // Whether the app's version notice is still to be shown; shipAlertVersion() turns it off for good.
    static bool needAlertVersion();
    static void shipAlertVersion();

    // The logo catalogue: one-key dictionaries, the group name, download URL and flag joined by "*****" to
    // the logo's version.
    static QString logoVersion();
    static void setLogoVersion(const QString &logoVersion);
    static QVariantList logoArray();
    static void setLogoArray(const QVariantList &logoArray);
    static void setLogoVersion(const QString &logoVersion, const QVariantList &logoArray);
    // The font catalogue: one-key dictionaries, the group name to a list of one-key dictionaries from font
    // name to font version.
    static QVariantList fontArray();
    static void setFontArray(const QVariantList &fontArray);
    // The installed fonts: font name to its version and group, joined by "*****".
    static QVariantMap fontDictionary();
    // Records an installed font; no version removes the record.
    static void addFontName(
        const QString &fontName, const std::optional<QString> &fontVersion, const QString &fontGroup);

    // Recent labels, newest first, as paths relative to Documents. Null paths are ignored.
    static QStringList nearLabelPathArray();
    static void addNearLabelPath(const QString &path);
    static void removeNearLabelPath(const QString &path);

    // One dictionary for each printed cloud template: "templateId", "factoryId", "userId", "unmarkCount" (pages
    // since the last usage report) and "totalCount".
    static QVariantList printLabelMarkArray();
    static void addPrintLabelMark(
        const QString &templateId, const QString &factoryId, const QString &userId, qint32 count);
    static void zeroPrintLabelMark(const QString &templateId);

    // Favourite printer models, newest first; the company name known for each model.
    static QStringList favorPrinterModelArray();
    static void addFavorPrinterModel(const QString &printerModel);
    static QVariantMap printerConFactoryDictionary();
    static void addPrinterConFactoryWithPrinterModel(const QString &printerModel, const QString &factoryName);

    // The last printers; no value removes the key.
    static QString lastConnectedPrinterUUID();
    static void setLastConnectedPrinterUUID(const std::optional<QString> &UUID);
    static QString lastConnectedPrinterName();
    static void setLastConnectedPrinterName(const std::optional<QString> &name);

    // Recent printers, newest first: Bluetooth ones one for each UUID, Wi-Fi ones one for each name. The first
    // Bluetooth printer is the one whose resolution labels are drawn with. Cleaning keeps the three newest.
    static QList<QxPrinter> connectedBLEPrinterArray();
    static void addConnectedBLEPrinter(const QxPrinter &printer);
    static void removeConnectedBLEPrinter(const QxPrinter &printer);
    static void cleanConnectedBLEPrinters();
    static QList<QxPrinter> connectedWiFiPrinterArray();
    static void addConnectedWiFiPrinter(const QxPrinter &printer);
    static void removeConnectedWiFiPrinter(const QxPrinter &printer);
    static void cleanConnectedWiFiPrinters();

    // The Wi-Fi password last confirmed in the provisioning dialog, kept by the keychain under the app's
    // service name. The keychain answers later: the completion gets the password (a null text when there is
    // none) on the GUI thread, once, unless the context goes first. Read from the keychain once a process.
    static void lastKeyinWiFiPassword(QObject *context, std::function<void(const QString &password)> completion);
    // A null text is stored as the empty one.
    static void setLastKeyinWiFiPassword(const QString &password);
};
