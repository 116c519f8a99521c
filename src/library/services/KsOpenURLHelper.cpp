#include "library/services/KsOpenURLHelper.h"

#include "base/foundation/AtomicWrite.h"
#include "base/foundation/FileOperations.h"
#include "base/foundation/FilePath.h"
#include "base/foundation/FolderList.h"
#include "base/foundation/PlainFileName.h"
#include "base/foundation/QxClock.h"
#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxNotificationCenter.h"
#include "base/foundation/QxProgress.h"
#include "base/foundation/QxXML.h"
#include "document/label/KsLabel.h"
#include "library/services/KsLabelHelper.h"
#include "printer/engine/PrinterNotifications.h"
#include "printer/facade/QxPrinterHelper.h"
#include "services/KsAlertHelper.h"
#include "services/KsBaseHelper.h"
#include "services/KsConfigHelper.h"
#include "services/KsNotificationHelper.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLoggingCategory>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcReceived, "kesto.library")

const QString inboxFolder = u"Inbox"_s;
// Received label files are unpacked here and go to Local only once the result opens as a label.
const QString stagingFolder = u"TempUnzip/Received"_s;
constexpr int loadSeconds = 10;
constexpr int connectWaitMsecs = 5000;

struct ReceivedState
{
    bool ready = false;
    std::optional<QString> keptURL;
    QString firmwarePath;
    QxTimer *connectTimer = nullptr;
    std::unique_ptr<QObject> connectionObserver;
    std::function<void(const QString &)> upgradeDevice;
};

ReceivedState &state()
{
    static ReceivedState shared;
    return shared;
}

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

// <name without extension>.<extension in lower case>: what is stored and announced.
QString storedName(const QString &name)
{
    return Qx::pathAddExtension(Qx::fileNameWithoutExtension(name), Qx::fileExtensionWithoutPoint(name).toLower());
}

// Moves the received file into the folder under its stored name; on failure the error shows and the file
// already there stays.
std::optional<QString> fileInto(const QString &path, const QString &folder)
{
    QxProgress::showLoad(loadSeconds);
    const QString name = storedName(Qx::fileNameWithExtension(path));
    const bool moved = Qx::createDire(folder) && Qx::moveFileToPath(path, Qx::pathAddComponent(folder, name));
    QxProgress::dismiss();
    if (!moved) {
        QxProgress::showError(text(u"文件保存失败！"_s));
        return std::nullopt;
    }
    return name;
}

void receiveSpreadsheet(const QString &path)
{
    if (const std::optional<QString> name = fileInto(path, u"Data"_s))
        KsNotificationHelper::sendDidRevicedExcelNotification(*name);
}

void receiveFont(const QString &path)
{
    if (fileInto(path, u"Font"_s))
        KsNotificationHelper::sendDidRevicedFontNotification();
}

void receivePicture(const QString &path, const QString &extension)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull()) {
        qCWarning(lcReceived).noquote() << u"无法读取文件：%1"_s.arg(path) << reader.errorString();
        QxProgress::showError(text(u"无法读取该文件！"_s));
        return;
    }
    KsNotificationHelper::sendDidRevicedImageNotification(image, extension, qint32(QFileInfo(path).size()));
}

bool opensAsLabel(const QString &content, const QString &path)
{
    std::unique_ptr<QxXMLElement> root = QxXML::elementWithXML(content);
    return root && KsLabel::initWithElement(*root, path);
}

// Unpacks the label aside, checks that the result opens, then moves its files into Local, replacing a
// label of that name with its pictures.
bool importLabel(const QString &content, const QString &name)
{
    const QString fileName = Qx::fileNameWithoutExtension(name);
    if (!Qx::removeDire(stagingFolder) || !Qx::createDire(stagingFolder))
        return false;
    const QString staged
        = KsLabelHelper::contentFromCloudContent(content, fileName, Qx::fullDocumentPath(stagingFolder));
    const QString stagedLabel = Qx::pathAddComponent(stagingFolder, name);
    if (!Qx::writeToFilePath(staged, stagedLabel) || !KsLabel::initWithPath(stagedLabel))
        return false;
    bool moved = true;
    for (const QString &file : Qx::arrayWithDirePath(stagingFolder).value_or(QStringList())) {
        if (file != name)
            moved
                = Qx::moveFileToPath(Qx::pathAddComponent(stagingFolder, file), Qx::pathAddComponent(u"Local"_s, file))
                && moved;
    }
    moved = moved && Qx::moveFileToPath(stagedLabel, Qx::pathAddComponent(u"Local"_s, name));
    static_cast<void>(Qx::removeDire(stagingFolder));
    return moved;
}

void receiveLabel(const QString &path)
{
    QxProgress::showLoad(loadSeconds);
    const QString name = storedName(Qx::fileNameWithExtension(path));
    QFile file(path);
    const QString content = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    const QString localPath = Qx::pathAddComponent(u"Local"_s, name);
    if (!opensAsLabel(content, localPath) || !importLabel(content, name)) {
        qCWarning(lcReceived).noquote() << u"标签文件无法打开：%1"_s.arg(name);
        QxProgress::showError(text(u"标签文件无法打开！"_s));
        return;
    }
    QxProgress::dismiss();
    KsNotificationHelper::sendDidRevicedLabelNotification(localPath);
}

void receiveFirmware(const QString &path)
{
    ReceivedState &shared = state();
    if (!shared.upgradeDevice) {
        QxProgress::showError(text(u"不支持的文件格式！"_s));
        return;
    }
    // Packages go over Bluetooth only: a connected Bluetooth printer takes it at once (the update itself
    // refuses while a Wi-Fi printer is the current one), a remembered one is waited for.
    if (QxPrinterHelper::currentConnectingBLEPrinter()) {
        shared.upgradeDevice(path);
        return;
    }
    if (KsConfigHelper::lastConnectedPrinterUUID().isEmpty()) {
        QxProgress::showError(text(u"当前未连接打印机，\n不能进行固件更新！"_s));
        return;
    }
    shared.firmwarePath = path;
    KsOpenURLHelper::startConnectPrinterTimeout();
    shared.connectionObserver = std::make_unique<QObject>();
    QxNotificationCenter::defaultCenter().observe(QString(kDidConnectedPrinterNotification),
        shared.connectionObserver.get(),
        [](const QVariant &printer) { KsOpenURLHelper::handleDidConnectedPrinterNotification(printer); });
    QxProgress::showState(text(u"等待打印机连接……"_s));
}

struct Filing
{
    QStringList extensions;
    void (*receive)(const QString &path);
};

const Filing filings[] = {
    { { u"xls"_s, u"xlsx"_s, u"csv"_s }, receiveSpreadsheet },
    { { u"ttf"_s }, receiveFont },
    { { u"kslb"_s }, receiveLabel },
    { { u"vopa"_s }, receiveFirmware },
};

const QStringList pictureExtensions { u"png"_s, u"jpg"_s, u"heic"_s };

} // namespace

void KsOpenURLHelper::recivedFile(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    QFile source(path);
    const QString inboxPath = Qx::pathAddComponent(Qx::fullDocumentDirePath(inboxFolder), name);
    if (!Qx::isPlainFileName(name) || !source.open(QIODevice::ReadOnly)
        || !Qx::writeFileAtomically(inboxPath, source.readAll())) {
        qCWarning(lcReceived).noquote() << u"无法读取文件：%1"_s.arg(path);
        QxProgress::showError(text(u"无法读取该文件！"_s));
        return;
    }
    recivedURL(QUrl::fromLocalFile(inboxPath));
}

void KsOpenURLHelper::recivedArgument(const QString &argument, const QString &workingDirectory)
{
    const QUrl url(argument);
    if (argument.startsWith(KsBaseHelper::myAppURL(), Qt::CaseInsensitive)) {
        recivedURLText(argument);
        return;
    }
    const QString path = url.isLocalFile() ? url.toLocalFile() : QDir(workingDirectory).absoluteFilePath(argument);
    recivedFile(path);
}

void KsOpenURLHelper::recivedURL(const QUrl &url)
{
    recivedURLText(url.toString());
}

void KsOpenURLHelper::recivedURLText(const QString &url)
{
    if (state().ready)
        handleRecivedURLText(url);
    else
        state().keptURL = url;
}

void KsOpenURLHelper::beginHandleRecivedURL()
{
    state().ready = true;
    if (const std::optional<QString> kept = std::exchange(state().keptURL, std::nullopt))
        handleRecivedURLText(*kept);
}

void KsOpenURLHelper::handleRecivedURL(const QUrl &url)
{
    handleRecivedURLText(url.toString());
}

// The whole URL is tested for the app's own scheme, so a file whose path contains it is still a file.
void KsOpenURLHelper::handleRecivedURLText(const QString &whole)
{
    state().keptURL.reset();
    const QString appURL = KsBaseHelper::myAppURL();
    if (!appURL.isEmpty() && whole.startsWith(appURL, Qt::CaseInsensitive)) {
        QxProgress::showSuccess(QUrl::fromPercentEncoding(whole.mid(appURL.size()).toUtf8()));
        return;
    }
    const QUrl url(whole);
    const QString path = url.isLocalFile() ? url.toLocalFile() : url.path();
    const QString extension = Qx::fileExtensionWithoutPoint(path).toLower();
    if (pictureExtensions.contains(extension)) {
        receivePicture(path, Qx::fileExtensionWithoutPoint(path));
        return;
    }
    for (const Filing &filing : filings) {
        if (filing.extensions.contains(extension)) {
            filing.receive(path);
            return;
        }
    }
    QxProgress::showError(text(u"不支持的文件格式！"_s));
}

void KsOpenURLHelper::setUpgradeDeviceHandler(std::function<void(const QString &path)> handler)
{
    state().upgradeDevice = std::move(handler);
}

void KsOpenURLHelper::handleDidConnectedPrinterNotification(const QVariant &)
{
    ReceivedState &shared = state();
    shared.connectionObserver.reset();
    endConnectPrinterTimeout();
    QxProgress::dismiss();
    if (!shared.firmwarePath.isEmpty() && shared.upgradeDevice)
        shared.upgradeDevice(shared.firmwarePath);
}

void KsOpenURLHelper::startConnectPrinterTimeout()
{
    endConnectPrinterTimeout();
    ReceivedState &shared = state();
    shared.connectTimer = new QxTimer(QCoreApplication::instance());
    shared.connectTimer->setSingleShot(true);
    QObject::connect(shared.connectTimer, &QxTimer::timeout, [] { connectPrinterTimeout(); });
    shared.connectTimer->start(connectWaitMsecs);
}

void KsOpenURLHelper::connectPrinterTimeout()
{
    endConnectPrinterTimeout();
    state().firmwarePath.clear();
    QxProgress::showError(text(u"当前没有连接的打印机！"_s));
}

void KsOpenURLHelper::endConnectPrinterTimeout()
{
    ReceivedState &shared = state();
    if (!shared.connectTimer)
        return;
    shared.connectTimer->stop();
    shared.connectTimer->deleteLater();
    shared.connectTimer = nullptr;
}

void KsOpenURLHelper::showReviceDataFileInViewController(
    QxBaseViewController *screen, bool hasLabel, std::function<void()> didBindHandler)
{
    if (!hasLabel) {
        KsAlertHelper::showAlertWithTitle(
            text(u"提示"_s), text(u"已经将Excel文件复制到本地Data目录下"_s), text(u"知道了"_s), screen);
        return;
    }
    QxAlert alert = KsAlertHelper::alertWithTitle(
        text(u"提示"_s), text(u"已经将Excel文件复制到本地Data目录下\n是否要将此文件绑定到当前标签？"_s));
    alert.actions.append({ .title = text(u"以后再说"_s), .style = QxAlertAction::Style::Cancel, .handler = {} });
    alert.actions.append({ .title = text(u"绑定"_s),
        .style = QxAlertAction::Style::Default,
        .handler = [didBindHandler = std::move(didBindHandler)](const QStringList &) {
            if (didBindHandler)
                didBindHandler();
        } });
    KsAlertHelper::showAlert(alert, screen);
}

void KsOpenURLHelper::showReviceImageInViewController(QxBaseViewController *screen, bool hasLabel,
    std::function<void()> didBindBackgroundHandler, std::function<void()> didInsertImageHandler)
{
    if (!hasLabel)
        return;
    const auto run = [](std::function<void()> handler) {
        return [handler = std::move(handler)](const QStringList &) {
            if (handler)
                handler();
        };
    };
    QxAlert alert = KsAlertHelper::alertWithTitle(
        text(u"成功复制图片"_s), text(u"是否要将此图片作为当前标签背景？\n或者作为新对象插入到当前标签中？"_s));
    alert.actions.append({ .title = text(u"以后再说"_s), .style = QxAlertAction::Style::Cancel, .handler = {} });
    alert.actions.append({ .title = text(u"作为背景图片"_s),
        .style = QxAlertAction::Style::Default,
        .handler = run(std::move(didBindBackgroundHandler)) });
    alert.actions.append({ .title = text(u"作为图片对象插入标签"_s),
        .style = QxAlertAction::Style::Default,
        .handler = run(std::move(didInsertImageHandler)) });
    KsAlertHelper::showAlert(alert, screen);
}
