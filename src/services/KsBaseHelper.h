#pragma once

#include "base/platform/QxBaseHelper.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class KsLabel;
class QxBaseViewController;

// The app-wide values set once at launch (server addresses, names, colours, logo groups), the label-time
// clock, the permission checks, the re-login after a network change and the clean-up of files no label
// uses. Class operations over process-wide state; GUI thread unless said otherwise.
class KsBaseHelper : public QxBaseHelper
{
public:
    using PermissionBlock = std::function<void(bool granted)>;

    KsBaseHelper() = delete;

    // Launch values; the getters are safe from any thread once launch has set them.
    static QString myHttpHost();
    static void setMyHttpHost(const QString &host);
    static QString myHttpHostAPI();
    static void setMyHttpHostAPI(const QString &api);
    // The base of crash reports: [cloud] crashUrl, else the API base.
    static QString myHttpHostCrash();
    static void setMyHttpHostCrash(const QString &crash);
    static QString myDefaultFactoryName();
    static void setMyDefaultFactoryName(const QString &name);
    static QString myAppName();
    static void setMyAppName(const QString &name);
    static QString myServerName();
    static void setMyServerName(const QString &name);
    static QString myAppURL();
    static void setMyAppURL(const QString &url);
    static QString myAppStoreURL();
    static void setMyAppStoreURL(const QString &url);
    static QColor myBaseColor();
    static void setMyBaseColor(const QColor &color);
    static QColor myHightColor();
    static void setMyHightColor(const QColor &color);
    static QColor myActionColor();
    static void setMyActionColor(const QColor &color);
    static bool logo_ShowKaTong();
    static void setLogo_ShowKaTong(bool show);
    static bool logo_ShowDongHua();
    static void setLogo_ShowDongHua(bool show);

    // Sets every launch value to this installation's: the server from [cloud] rootUrl (empty: no server),
    // the store page from [app] storeUrl, the app name in the chosen language.
    static void setLaunchValues();

    // The folder of the account's cloud labels relative to Documents, "Cloud/<account>"; nothing when there
    // is no account or its id is no plain file name, so that nothing outside is made or cleaned.
    static std::optional<QString> cloudLabelFolder();

    // Starts the 0.8 s clock that refreshes date and time elements; later calls do nothing.
    static void startLabelTimeTimer();
    static void sendRefreshLabelTimeNotification();

    // Runs the installed re-login check when the network is reachable.
    static void handleChangedNetworkNotification();
    static void setCheckLoginHandler(std::function<void()> handler);

    // The block runs with true when the device may be used; otherwise the screen shows why, and the block
    // does not run.
    static void checkNetworkInViewController(QxBaseViewController *screen, const PermissionBlock &block);
    static void checkCameraInViewController(QxBaseViewController *screen, const PermissionBlock &block);
    static void checkPhotoInViewController(QxBaseViewController *screen, const PermissionBlock &block);
    static void checkVoiceInViewController(QxBaseViewController *screen, const PermissionBlock &block);
    static void checkSpeechInViewController(QxBaseViewController *screen, const PermissionBlock &block);

    // The names in a label folder that no label uses. Label files, in any letter case, are never stale; nor
    // is a file of a label file that did not open (its name begins with that label's file name and a point),
    // nor a name containing "image".
    static QStringList staleFileNames(const QStringList &names, const QList<const KsLabel *> &labels);
    // Deletes the stale files of the folder (relative to Documents); a file that cannot go is logged and
    // tried again at the next start.
    static void cleanLabelFolder(const QString &folder, const QList<const KsLabel *> &labels);

    // Does nothing: there is no store to ask.
    static void checkNewVersion();
};
