/*
 * Brings the application up, owns its window and passes on the files it is given until it quits.
 * didFinishLaunching() sets the launch values, runs initApp() for folders, caches, printers and
 * the network watch, then builds the window, fills the route tables and only after that makes the
 * root screen. Command-line arguments, dropped files and the open dialog all end in
 * KsOpenURLHelper. Quitting and suspend take the same path to the printer helper, and resume takes
 * the opposite one. Handlers that capture the delegate or its window sit in static helpers, so the
 * destructor takes them out again.
 */
#include "app/AppDelegate.h"

#include "app/KsAppRoutes.h"
#include "app/KsEditorRouting.h"
#include "app/KsMainViewController.h"
#include "base/foundation/AtomicWrite.h"
#include "base/foundation/FileOperations.h"
#include "base/foundation/FilePath.h"
#include "base/foundation/FolderList.h"
#include "base/foundation/QxCache.h"
#include "base/foundation/QxClock.h"
#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxNotificationCenter.h"
#include "base/foundation/QxProgress.h"
#include "base/foundation/QxWeb.h"
#include "base/platform/QxLog.h"
#include "base/spreadsheet/QxExcel.h"
#include "base/ui/KsBaseViewController.h"
#include "base/ui/QxBaseTableViewCell.h"
#include "base/ui/QxMainWindow.h"
#include "base/ui/QxNavigationItem.h"
#include "document/label/KsLabel.h"
#include "library/services/KsFontHelper.h"
#include "library/services/KsLabelHelper.h"
#include "library/services/KsLogoHelper.h"
#include "library/services/KsOpenURLHelper.h"
#include "printing/firmware/KsPrinterUpdateHelper.h"
#include "services/KsAlertHelper.h"
#include "services/KsBaseHelper.h"
#include "services/KsConfigHelper.h"
#include "services/KsPrinterHelper.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QMimeData>
#include <QSettings>
#include <QShortcut>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcApp, "kesto.app")

// The folders that hold what the user made or fetched; made at start when missing.
const QStringList keptFolders { u"Data"_s, u"Font"_s, u"Logo"_s, u"HistoryPerview"_s, u"HistoryPrint"_s };
// Work folders, emptied at every start.
const QStringList workFolders { u"Send"_s, u"TempUnzip"_s };
constexpr int firstStartNetworkDelayMsecs = 3000;

// The keys are the Chinese texts themselves, looked up in the KsCommon table at each call; nothing
// is kept here from an earlier language.
QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

void installCrashHook()
{
    // Worked out now: the crashing process should do no more than write the text.
    const QString crashPath = Qx::pathAddComponent(Qx::documentPath(), u"MyCrash.txt"_s);
    // The lambda holds its own copy of the path, as it runs long after this function has returned.
    QxLog::redirectCrash([crashPath](const QString &crashText) {
        static_cast<void>(Qx::writeFileAtomically(crashPath, crashText.toUtf8()));
    });
}

void makeFolders()
{
    // With no cloud folder to name, "Cloud" stands in for it, so the loop below goes over seven
    // names either way: Local, the cloud one and the five kept folders.
    const std::optional<QString> cloud = KsBaseHelper::cloudLabelFolder();
    for (const QString &folder : QStringList { u"Local"_s, cloud.value_or(u"Cloud"_s) } + keptFolders) {
        if (!Qx::createDire(folder))
            qCWarning(lcApp).noquote() << u"创建文件夹失败，原因：%1"_s.arg(folder);
    }
    for (const QString &folder : workFolders) {
        if (!Qx::removeDire(folder))
            qCWarning(lcApp).noquote() << u"删除文件夹失败，原因：%1"_s.arg(folder);
    }
}

void observeNetwork()
{
    // The application object is the context here, because initApp() is static and has no delegate
    // to offer.
    QxNotificationCenter::defaultCenter().observe(kChangedNetworkNotification, QCoreApplication::instance(),
        [](const QVariant &) { KsBaseHelper::handleChangedNetworkNotification(); });
}

// The first start waits a little before watching the network.
void startNetworkWatch()
{
    // The stored value means that a first start has already taken place. It is missing on the
    // first run, which sets it and registers after 3000 ms; later runs read true and register at
    // once.
    QSettings &defaults = QxCache::userDefaults();
    if (defaults.value(u"firstStart"_s).toBool()) {
        QxWeb::registerNetworkChangedNotification();
        return;
    }
    defaults.setValue(u"firstStart"_s, true);
    QxTimer::singleShot(
        firstStartNetworkDelayMsecs, QCoreApplication::instance(), [] { QxWeb::registerNetworkChangedNotification(); });
}

void startPrinters()
{
    // Both handlers are in place before initHelper() runs, so whatever it sets going finds them.
    KsPrinterHelper::setCheckUpgradeHandler([] { KsPrinterUpdateHelper::checkUpgradeSuccess(); });
    KsOpenURLHelper::setUpgradeDeviceHandler(
        [](const QString &path) { KsPrinterUpdateHelper::upgradeDeviceWithFilePath(path); });
    KsPrinterHelper::initHelper();
    KsPrinterHelper::setPrinterUUID(KsConfigHelper::lastConnectedPrinterUUID());
    KsPrinterHelper::setPrinterName(KsConfigHelper::lastConnectedPrinterName());
}

// The pointers are borrowed and good only while the labels' owners live. The clean-up methods
// therefore use the result within the same expression and do not store it.
QList<const KsLabel *> labelsOf(const QList<KsLabelHelper::Label> &labels)
{
    QList<const KsLabel *> plain;
    for (const KsLabelHelper::Label &label : labels)
        plain.append(label.get());
    return plain;
}

// The screen named by the caller wins. Without one the alert goes to the window's visible screen,
// and with neither it is dropped silently, so both pointers may be null.
void showAlertOn(QxMainWindow *window, QxBaseViewController *screen, const QxAlert &alert)
{
    QxBaseViewController *target = screen ? screen : (window ? window->visibleViewController() : nullptr);
    if (target)
        target->showAlert(alert);
}

// Files dropped on the window are received like files given on the command line.
class DropFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::DragEnter) {
            auto *drag = static_cast<QDragEnterEvent *>(event);
            // One local file is enough to accept the drag. Of a web link and two files dropped
            // together, the drop branch below passes on just the two files.
            if (hasLocalFiles(drag->mimeData()))
                drag->acceptProposedAction();
            // The event stops here even when the drag was not accepted, so the window's own drag
            // handling is not asked.
            return true;
        }
        if (event->type() == QEvent::Drop) {
            auto *drop = static_cast<QDropEvent *>(event);
            for (const QUrl &url : drop->mimeData()->urls()) {
                if (url.isLocalFile())
                    KsOpenURLHelper::recivedFile(url.toLocalFile());
            }
            drop->acceptProposedAction();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static bool hasLocalFiles(const QMimeData *data)
    {
        const QList<QUrl> urls = data->urls();
        return std::any_of(urls.cbegin(), urls.cend(), [](const QUrl &url) { return url.isLocalFile(); });
    }
};

} // namespace

AppDelegate::AppDelegate(QObject *parent)
    : QObject(parent)
{ }

// The printer helpers end with the delegate, before the application object goes.
AppDelegate::~AppDelegate()
{
    // The save handler captures this delegate and must not outlive it. The window goes next, so
    // its screens are gone before the printer helper is released.
    KsAlertHelper::setPresenter({});
    KsLabelHelper::setSaveCopyHandler({});
    mainWindow.reset();
    KsPrinterHelper::releaseHelper();
}

bool AppDelegate::didFinishLaunching(const QStringList &arguments, const QString &workingDirectory)
{
    QxNotificationCenter::defaultCenter().observe(
        QString(kChangedLanguageNotification), this, [this](const QVariant &) { handleChangedLanguageNotification(); });
    KsBaseHelper::setLaunchValues();
    qtTranslation.apply();
    initApp();

    mainWindow = std::make_unique<QxMainWindow>();
    mainWindow->setObjectName(u"mainWindow"_s);
    mainWindow->setWindowTitle(KsBaseHelper::myAppName());
    // The presenter watches the window through a QPointer, which turns null when the window is
    // deleted; showAlertOn() copes with that.
    KsAlertHelper::setPresenter([window = QPointer<QxMainWindow>(mainWindow.get())](QxBaseViewController *screen,
                                    const QxAlert &alert) { showAlertOn(window, screen, alert); });
    installWindowInputs();
    // Both tables are filled before the root screen exists, so its first look at them finds the
    // ways. This call also gives KsBaseHelper its login check, which is why the network handler is
    // run by hand only afterwards.
    KsAppRoutes::installBuiltWays();
    KsEditorRouting::install();
    // A login stored by an earlier run becomes valid again without a network change, when there is a network.
    KsBaseHelper::handleChangedNetworkNotification();
    mainWindow->setRootViewController(makeRootScreen());
    mainWindow->show();

    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { applicationDidEnterBackground(); });
    observeSleep();
    // Files come last, when the window is shown and the routes and handlers they may need are
    // installed.
    openArguments(arguments, workingDirectory);
    return true;
}

QxMainWindow *AppDelegate::window() const
{
    return mainWindow.get();
}

// The crash hook goes first so that it covers the rest of the sequence. The folders are made
// before the clean-up and the default fonts and logos, which follow it.
void AppDelegate::initApp()
{
    installCrashHook();
    makeFolders();
    QxExcel::setUnzipDirePath(Qx::fullDocumentDirePath(u"TempUnzip"_s));
    cleanCaches();
    KsFontHelper::createDefaultFonts();
    KsLogoHelper::createDefaultLogos();
    QxBaseTableViewCell::setPublicTintColor(KsBaseHelper::myBaseColor());
    // The observer is registered ahead of startNetworkWatch(), so the first change reported by the
    // watch is not missed.
    observeNetwork();
    startPrinters();
    startNetworkWatch();
    KsBaseHelper::startLabelTimeTimer();
}

void AppDelegate::cleanCaches()
{
    cleanLocalFiles();
    cleanCloudFiles();
    // A folder that cannot be listed counts as empty. A file that cannot be removed is logged and
    // the loop goes on.
    for (const QString &name : Qx::arrayWithDirePath(u"Inbox"_s).value_or(QStringList())) {
        const QString path = Qx::pathAddComponent(u"Inbox"_s, name);
        if (Qx::isExistFile(path) && !Qx::removeFile(path))
            qCWarning(lcApp).noquote() << u"删除文件失败，原因：%1"_s.arg(path);
    }
}

void AppDelegate::cleanLocalFiles()
{
    // The list is read anew before cleaning because it decides which files stay; with an outdated
    // list, files of labels it lacks would count as unused.
    KsLabelHelper::reloadLocalLabelFiles();
    KsBaseHelper::cleanLabelFolder(u"Local"_s, labelsOf(KsLabelHelper::localLabels()));
}

void AppDelegate::cleanCloudFiles()
{
    // The cloud list is reloaded in any case, but nothing is cleaned without a cloud folder. The
    // "Cloud" fallback of makeFolders() is not used here.
    KsLabelHelper::reloadCloudLabelFiles();
    if (const std::optional<QString> folder = KsBaseHelper::cloudLabelFolder())
        KsBaseHelper::cleanLabelFolder(*folder, labelsOf(KsLabelHelper::cloudLabels()));
}

// The translation and the app name change first, because the title and the new root screen take
// their texts while they are being set up.
void AppDelegate::handleChangedLanguageNotification()
{
    qtTranslation.apply();
    KsBaseHelper::setMyAppName(QxLanguage::stringForKey(u"CFBundleDisplayName"_s, u"InfoPlist"_s));
    mainWindow->setWindowTitle(KsBaseHelper::myAppName());
    mainWindow->setRootViewController(makeRootScreen());
    mainWindow->show();
    mainWindow->activateWindow();
}

void AppDelegate::openURL(const QUrl &url)
{
    KsOpenURLHelper::recivedURL(url);
}

void AppDelegate::openArguments(const QStringList &arguments, const QString &workingDirectory)
{
    // The working directory goes along with each argument, since a relative path may come from a
    // second start made in another folder. An empty list leaves the window where it is in the
    // stack.
    for (const QString &argument : arguments)
        KsOpenURLHelper::recivedArgument(argument, workingDirectory);
    if (!arguments.isEmpty() && mainWindow) {
        mainWindow->raise();
        mainWindow->activateWindow();
    }
}

void AppDelegate::applicationDidBecomeActive()
{
    KsPrinterHelper::appWillAppear();
}

void AppDelegate::applicationDidEnterBackground()
{
    KsPrinterHelper::appWillDisappear();
}

QxBaseViewController *AppDelegate::makeRootScreen()
{
    // Made without a parent; both callers hand it straight to the window's
    // setRootViewController().
    auto *root = new KsMainViewController;
    root->setObjectName(u"rootScreen"_s);
    return root;
}

// Without a login manager on the system bus the session is never suspended as far as the app knows.
void AppDelegate::observeSleep()
{
    // The slot is matched by its text at run time, so prepareForSleep(bool) must stay a slot with
    // this very name and parameter; a mismatch still compiles but leaves the signal unconnected.
    QDBusConnection::systemBus().connect(u"org.freedesktop.login1"_s, u"/org/freedesktop/login1"_s,
        u"org.freedesktop.login1.Manager"_s, u"PrepareForSleep"_s, this, SLOT(prepareForSleep(bool)));
}

void AppDelegate::prepareForSleep(bool sleeping)
{
    // The login manager sends true just before suspend and false after waking.
    if (sleeping)
        applicationDidEnterBackground();
    else
        applicationDidBecomeActive();
}

void AppDelegate::installWindowInputs()
{
    mainWindow->setAcceptDrops(true);
    // The filter and the shortcut are children of the window and are deleted with it.
    mainWindow->installEventFilter(new DropFilter(mainWindow.get()));
    auto *open = new QShortcut(QKeySequence::Open, mainWindow.get());
    open->setObjectName(u"openFileShortcut"_s);
    connect(open, &QShortcut::activated, this, &AppDelegate::showOpenFileDialog);
    KsLabelHelper::setSaveCopyHandler([this](const QString &path) { showSaveCopyDialog(path); });
}

// A shared file is saved as a copy where the user says; the one in Send goes at the next start.
void AppDelegate::showSaveCopyDialog(const QString &path)
{
    auto *dialog = new QFileDialog(mainWindow.get(), text(u"另存副本"_s));
    dialog->setObjectName(u"saveCopyDialog"_s);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->selectFile(QFileInfo(path).fileName());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // open() below returns at once, so the lambda keeps its own copy of the path for when the user
    // has chosen. Cancelling emits no fileSelected, and nothing is written.
    connect(dialog, &QFileDialog::fileSelected, this, [path](const QString &target) {
        QFile source(path);
        // A source that does not open ends the test before the write, so the target stays
        // untouched. Either failure shows the same message.
        if (!source.open(QIODevice::ReadOnly) || !Qx::writeFileAtomically(target, source.readAll()))
            QxProgress::showMarkWithDismiss(text(u"文件保存失败！"_s));
    });
    dialog->open();
}

void AppDelegate::showOpenFileDialog()
{
    auto *dialog = new QFileDialog(mainWindow.get(), text(u"打开文件"_s));
    dialog->setObjectName(u"openFileDialog"_s);
    dialog->setFileMode(QFileDialog::ExistingFiles);
    // The patterns stand outside the translated text, so a translation cannot change which files
    // are offered.
    dialog->setNameFilter(
        text(u"标签、表格、字体、图片和固件"_s) + u" (*.kslb *.xls *.xlsx *.csv *.ttf *.png *.jpg *.heic *.vopa)"_s);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QFileDialog::filesSelected, this, [](const QStringList &files) {
        for (const QString &file : files)
            KsOpenURLHelper::recivedFile(file);
    });
    dialog->open();
}
