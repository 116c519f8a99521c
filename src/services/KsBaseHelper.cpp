/*
 * Holds the values set at launch in one process-wide state and offers the app's shared checks and
 * chores on top of it. Setters and getters pass through two small templates that lock the state
 * for one field at a time, and setLaunchValues fills the fields from settings and constants,
 * deriving some from others, so its order matters. The permission checks differ in what they ask
 * but end in the same answer step, which runs the block or shows an alert. The folder clean-up
 * lists a folder, lets staleFileNames choose and deletes what it returns.
 */
#include "services/KsBaseHelper.h"

#include "base/foundation/ColorFormat.h"
#include "base/foundation/FileOperations.h"
#include "base/foundation/FilePath.h"
#include "base/foundation/FolderList.h"
#include "base/foundation/PlainFileName.h"
#include "base/foundation/QxClock.h"
#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxSettings.h"
#include "base/foundation/QxWeb.h"
#include "base/platform/QxDeviceHelper.h"
#include "document/elements/KsImage.h"
#include "document/label/KsLabel.h"
#include "services/KsAlertHelper.h"
#include "services/KsConfigHelper.h"
#include "services/KsNotificationHelper.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QReadWriteLock>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcBase, "kesto.services")

struct LaunchValues
{
    // Until launch sets them the texts are null, the colours are invalid and both logo flags are
    // false, so a getter called too early gives those.
    QString httpHost;
    QString httpHostAPI;
    QString httpHostCrash;
    QString defaultFactoryName;
    QString appName;
    QString serverName;
    QString appURL;
    QString appStoreURL;
    QColor baseColor;
    QColor hightColor;
    QColor actionColor;
    bool showKaTong = false;
    bool showDongHua = false;
};

// The lock covers the launch values alone. The timer and the login handler are used without it and
// therefore belong to the GUI thread.
struct BaseState
{
    // Launch sets the values on the GUI thread; workers read them.
    mutable QReadWriteLock lock;
    LaunchValues values;
    // Null until startLabelTimeTimer creates it; a set pointer means that the clock has been
    // started.
    QxTimer *labelTimeTimer = nullptr;
    std::function<void()> checkLogin;
};

BaseState &state()
{
    // Built at the first call, which C++ guarantees to happen once even when several threads
    // arrive together.
    static BaseState shared;
    return shared;
}

// Takes a pointer to the wanted field and returns a copy made while the lock is held. A reference
// would let the caller read the text after the lock is gone, while a writer replaces it.
template<typename T> T read(T LaunchValues::*field)
{
    QReadLocker locker(&state().lock);
    return state().values.*field;
}

// Locks for this one field, so several writes in a row are not one change: a reader can run
// between them and see a new host beside the previous API address.
template<typename T> void write(T LaunchValues::*field, const T &value)
{
    QWriteLocker locker(&state().lock);
    state().values.*field = value;
}

// The key is the Chinese text itself, looked up in the KsCommon table, so a changed wording here
// needs the same change there.
QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

// A refused permission: the screen says where to allow it, and the request is dropped.
void answer(
    QxBaseViewController *screen, bool granted, const QString &message, const KsBaseHelper::PermissionBlock &block)
{
    if (granted) {
        // A caller may pass no block; calling an empty std::function would throw.
        if (block)
            block(true);
        return;
    }
    KsAlertHelper::showAlertWithTitle(text(u"提示"_s), message, text(u"知道了"_s), screen);
}

bool isLabelFileName(const QString &name)
{
    // Letter case is ignored because a file copied from elsewhere may carry its extension in
    // capitals and is a label all the same.
    return Qx::fileExtensionWithoutPoint(name).compare(KsFileLabel::fileExtension, Qt::CaseInsensitive) == 0;
}

// Collects the file names that one opened label depends on: its own file, its background, its data
// file and the contents of its image elements. A new kind of file kept beside a label must be
// added here, or the clean-up deletes it.
QSet<QString> usedNames(const KsLabel &label)
{
    QSet<QString> names { Qx::pathAddExtension(label.fileName(), KsFileLabel::fileExtension) };
    if (!label.background().isEmpty())
        names.insert(label.background());
    // dataFile() tells only whether there is one. The name on disk is built from the label's file
    // name and the extension data.
    if (!label.dataFile().isEmpty())
        names.insert(Qx::pathAddExtension(label.fileName(), u"data"_s));
    for (const KsPrintedObject *element : label.elements()) {
        if (const auto *image = qobject_cast<const KsImage *>(element))
            names.insert(image->content());
    }
    return names;
}

} // namespace

QString KsBaseHelper::myHttpHost()
{
    return read(&LaunchValues::httpHost);
}

void KsBaseHelper::setMyHttpHost(const QString &host)
{
    write(&LaunchValues::httpHost, host);
}

QString KsBaseHelper::myHttpHostAPI()
{
    return read(&LaunchValues::httpHostAPI);
}

void KsBaseHelper::setMyHttpHostAPI(const QString &api)
{
    write(&LaunchValues::httpHostAPI, api);
}

QString KsBaseHelper::myHttpHostCrash()
{
    return read(&LaunchValues::httpHostCrash);
}

void KsBaseHelper::setMyHttpHostCrash(const QString &crash)
{
    write(&LaunchValues::httpHostCrash, crash);
}

QString KsBaseHelper::myDefaultFactoryName()
{
    return read(&LaunchValues::defaultFactoryName);
}

void KsBaseHelper::setMyDefaultFactoryName(const QString &name)
{
    write(&LaunchValues::defaultFactoryName, name);
}

QString KsBaseHelper::myAppName()
{
    return read(&LaunchValues::appName);
}

void KsBaseHelper::setMyAppName(const QString &name)
{
    write(&LaunchValues::appName, name);
}

QString KsBaseHelper::myServerName()
{
    return read(&LaunchValues::serverName);
}

void KsBaseHelper::setMyServerName(const QString &name)
{
    write(&LaunchValues::serverName, name);
}

QString KsBaseHelper::myAppURL()
{
    return read(&LaunchValues::appURL);
}

void KsBaseHelper::setMyAppURL(const QString &url)
{
    write(&LaunchValues::appURL, url);
}

QString KsBaseHelper::myAppStoreURL()
{
    return read(&LaunchValues::appStoreURL);
}

void KsBaseHelper::setMyAppStoreURL(const QString &url)
{
    write(&LaunchValues::appStoreURL, url);
}

QColor KsBaseHelper::myBaseColor()
{
    return read(&LaunchValues::baseColor);
}

void KsBaseHelper::setMyBaseColor(const QColor &color)
{
    write(&LaunchValues::baseColor, color);
}

QColor KsBaseHelper::myHightColor()
{
    return read(&LaunchValues::hightColor);
}

void KsBaseHelper::setMyHightColor(const QColor &color)
{
    write(&LaunchValues::hightColor, color);
}

QColor KsBaseHelper::myActionColor()
{
    return read(&LaunchValues::actionColor);
}

void KsBaseHelper::setMyActionColor(const QColor &color)
{
    write(&LaunchValues::actionColor, color);
}

bool KsBaseHelper::logo_ShowKaTong()
{
    return read(&LaunchValues::showKaTong);
}

void KsBaseHelper::setLogo_ShowKaTong(bool show)
{
    write(&LaunchValues::showKaTong, show);
}

bool KsBaseHelper::logo_ShowDongHua()
{
    return read(&LaunchValues::showDongHua);
}

void KsBaseHelper::setLogo_ShowDongHua(bool show)
{
    write(&LaunchValues::showDongHua, show);
}

void KsBaseHelper::setLaunchValues()
{
    // The server is https on port 3643 at the root path; the host is the administrator's setting.
    const QString host = QxSettings::string(QxSettings::Key::CloudRootUrl);
    setMyHttpHost(host);
    // Without a host the API address stays empty, so that no address is built from a bare path.
    setMyHttpHostAPI(host.isEmpty() ? QString() : Qx::pathAddComponent(host, u"api/"_s));
    // Crash reports may go to a server of their own; without one, and only with a server, to the API's.
    const QString crash = QxSettings::string(QxSettings::Key::CloudCrashUrl);
    // Reads back the API address stored just above, so it must follow that call. Without a host
    // the result is empty even when a crash address is configured.
    setMyHttpHostCrash(host.isEmpty() ? QString() : crash.isEmpty() ? myHttpHostAPI() : crash);
    // The translated text is stored, not its key, so a later change of language does not reach it
    // until it is set again.
    setMyAppName(QxLanguage::stringForKey(u"CFBundleDisplayName"_s, u"InfoPlist"_s));
    setMyDefaultFactoryName(QString());
    // KsConfigHelper saves and looks up the Wi-Fi password under this service name. A different
    // name would no longer find a password saved before.
    setMyServerName(u"com.quorvex.kesto@label"_s);
    setMyAppURL(u"com.quorvex.kesto.label://"_s);
    setMyAppStoreURL(QxSettings::string(QxSettings::Key::AppStoreUrl));
    setMyBaseColor(Qx::colorWithHex(u"3bb3c3"_s));
    setMyHightColor(Qx::colorWithHex(u"26587D"_s));
    setMyActionColor(Qx::colorWithHex(u"20D81F"_s));
    setLogo_ShowKaTong(true);
    setLogo_ShowDongHua(true);
}

std::optional<QString> KsBaseHelper::cloudLabelFolder()
{
    // KsConfigHelper::userId() falls back to the factory's id, so the folder may be named after
    // the factory when no user id is stored.
    const QString account = KsConfigHelper::userId();
    if (account.isEmpty() || !Qx::isPlainFileName(account))
        return std::nullopt;
    return Qx::pathAddComponent(u"Cloud"_s, account);
}

void KsBaseHelper::startLabelTimeTimer()
{
    BaseState &shared = state();
    // A second timer would send each refresh twice.
    if (shared.labelTimeTimer)
        return;
    shared.labelTimeTimer = new QxTimer(QCoreApplication::instance());
    // Being shorter than a second, the interval skips no second: ticks at 0.8, 1.6, 2.4, 3.2 and
    // 4.0 s fall in seconds 0, 1, 2, 3 and 4.
    shared.labelTimeTimer->setInterval(800);
    QObject::connect(shared.labelTimeTimer, &QxTimer::timeout, [] { sendRefreshLabelTimeNotification(); });
    shared.labelTimeTimer->start();
}

void KsBaseHelper::sendRefreshLabelTimeNotification()
{
    KsNotificationHelper::sendRefreshLabelTimeNotification();
}

void KsBaseHelper::handleChangedNetworkNotification()
{
    // Losing the network also counts as a change, and a login check would be pointless then.
    // Either kind of connection is enough.
    if (!QxWeb::isEnableWIFI() && !QxWeb::isEnableGPRS())
        return;
    if (state().checkLogin)
        state().checkLogin();
}

void KsBaseHelper::setCheckLoginHandler(std::function<void()> handler)
{
    // Replaces the earlier handler; an empty one turns the check off.
    state().checkLogin = std::move(handler);
}

void KsBaseHelper::checkNetworkInViewController(QxBaseViewController *screen, const PermissionBlock &block)
{
    // The state of the network is known at once, so the block or the alert runs before this
    // returns.
    answer(screen, QxWeb::isEnableWIFI() || QxWeb::isEnableGPRS(), text(u"请将本电脑连接到网络"_s), block);
}

void KsBaseHelper::checkCameraInViewController(QxBaseViewController *screen, const PermissionBlock &block)
{
    const QString message = text(u"请在本电脑上连接相机，并允许本程序使用它"_s);
    // The lambda copies the message and the block, so they still exist if the answer comes after
    // this function has returned.
    QxDeviceHelper::checkCameraWithBlock([=](bool granted) { answer(screen, granted, message, block); });
}

void KsBaseHelper::checkPhotoInViewController(QxBaseViewController *screen, const PermissionBlock &block)
{
    const QString message = text(u"请在本电脑上允许本程序读取图片文件夹"_s);
    QxDeviceHelper::checkPhotoWithBlock([=](bool granted) { answer(screen, granted, message, block); });
}

void KsBaseHelper::checkVoiceInViewController(QxBaseViewController *screen, const PermissionBlock &block)
{
    const QString message = text(u"请在本电脑上连接麦克风，并允许本程序使用它"_s);
    QxDeviceHelper::checkVoiceWithBlock([=](bool granted) { answer(screen, granted, message, block); });
}

void KsBaseHelper::checkSpeechInViewController(QxBaseViewController *screen, const PermissionBlock &block)
{
    const QString message = text(u"请在本电脑的设置文件中指定语音识别模型"_s);
    QxDeviceHelper::checkSpeechWithBlock([=](bool granted) { answer(screen, granted, message, block); });
}

// Works in two passes, because a label file may come after its companions in the list. Say label
// "a" opened, and the folder also holds the label file of "b", "b.data" and "c.data": "b" is not
// among the opened names, so the prefix "b." keeps "b.data", while "c.data" belongs to nobody and
// is returned.
QStringList KsBaseHelper::staleFileNames(const QStringList &names, const QList<const KsLabel *> &labels)
{
    QSet<QString> used;
    QSet<QString> opened;
    for (const KsLabel *label : labels) {
        used.unite(usedNames(*label));
        opened.insert(label->fileName());
    }
    // The files of a label that did not open stay until it opens again or the user deletes it.
    QStringList unopenedPrefixes;
    for (const QString &name : names) {
        const QString fileName = Qx::fileNameWithoutExtension(name);
        // The point ends the prefix, so an unopened label "b" protects "b.data" but not "b2.data".
        if (isLabelFileName(name) && !opened.contains(fileName))
            unopenedPrefixes.append(fileName + u'.');
    }
    QStringList stale;
    for (const QString &name : names) {
        const bool isUnopenedLabels = std::any_of(unopenedPrefixes.cbegin(), unopenedPrefixes.cend(),
            [&](const QString &prefix) { return name.startsWith(prefix); });
        // A name is stale only if all four tests agree. The search for "image" respects letter
        // case.
        if (!isLabelFileName(name) && !used.contains(name) && !isUnopenedLabels && !name.contains(u"image"_s))
            stale.append(name);
    }
    return stale;
}

// The list should hold every label opened from this folder. One left out counts as unopened: files
// with its prefix stay, but a background under another name would be deleted.
void KsBaseHelper::cleanLabelFolder(const QString &folder, const QList<const KsLabel *> &labels)
{
    const std::optional<QStringList> names = Qx::arrayWithDirePath(folder);
    // A folder that cannot be listed is left alone.
    if (!names)
        return;
    for (const QString &name : staleFileNames(*names, labels)) {
        const QString path = Qx::pathAddComponent(folder, name);
        // A file that has gone since the listing is no failure and is not logged.
        if (Qx::isExistFile(path) && !Qx::removeFile(path))
            qCWarning(lcBase).noquote() << u"删除文件失败，原因：%1"_s.arg(path);
    }
}

void KsBaseHelper::checkNewVersion()
{ }
