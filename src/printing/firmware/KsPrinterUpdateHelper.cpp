/*
 * Takes a firmware package from the server or from a local file, sends it to the current printer
 * and checks the version that the printer reports afterwards. Both ways ask the user first and
 * meet in loadVopaWithFilePath, which fills the shared state and starts the sending. From there
 * the print engine's callbacks drive the flow: didSendPackets ends the sending and begins the wait
 * for the printer, didCancelSending gives up, and checkUpgradeSuccess closes the wait once the
 * same printer is current again. Everything between these steps lives in the one UpdateState.
 */
#include "printing/firmware/KsPrinterUpdateHelper.h"

#include "base/foundation/FileOperations.h"
#include "base/foundation/FilePath.h"
#include "base/foundation/QxClock.h"
#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxProgress.h"
#include "printer/bluetooth/QxBLE.h"
#include "printer/facade/QxPrinterHelper.h"
#include "printing/firmware/FirmwarePackage.h"
#include "printing/firmware/FirmwareVersions.h"
#include "printing/printers/PrinterTexts.h"
#include "services/KsAlertHelper.h"
#include "services/KsBaseHelper.h"
#include "services/KsConfigHelper.h"
#include "services/KsWeb.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QPointer>
#include <QUrl>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcFirmware, "kesto.firmware")

const QString downloadFile = u"UpdateFile.vopa"_s;
constexpr int progressIntervalMsecs = 500;
// The printer reports its version with the connection; a moment later it has settled.
constexpr int resultDelayMsecs = 1000;

// The one update in progress. At most one of sending and awaitingResult is true: sending from
// upgradeDevice until a callback ends it, awaitingResult from the last packet until the printer is
// back.
struct UpdateState
{
    QString title;
    QList<QByteArray> packets;
    qint64 total = 0;
    // Outlives the packets, which are cleared after sending, because the check of the restarted
    // printer still needs it.
    QString expectedVersion;
    bool sending = false;
    bool awaitingResult = false;
    // Taken when the sending ends, to recognise the same printer when it is current again.
    QString printerIdentity;
    QPointer<QxTimer> progressTimer;
    // Each download counts up, so that the answer of an older one is not taken for this one's.
    int download = 0;
};

UpdateState &state()
{
    static UpdateState shared;
    return shared;
}

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

// Reads the title at the moment of the call, so the title must be set before: with 固件升级, the
// untranslated "%@中……" becomes "固件升级中……".
QString titled(const QString &format)
{
    return Ks::withValues(text(format), { state().title });
}

void failLoading(const QString &why)
{
    qCWarning(lcFirmware).noquote() << why;
    QxProgress::showError(text(u"升级文件内容出错！\n升级失败！"_s));
}

void showNotSupported()
{
    KsAlertHelper::showAlertWithTitle(
        text(u"提示"_s), text(u"您当前的打印机不支持更新到此固件版本！"_s), text(u"知道了"_s));
}

void showAppTooOld()
{
    QxAlert alert = KsAlertHelper::alertWithTitle(
        text(u"提示"_s), text(u"您当前的App版本过旧，无法使用此固件，请前往AppStore下载最新版本。"_s));
    alert.actions.append({ .title = text(u"知道了"_s), .style = QxAlertAction::Style::Cancel, .handler = {} });
    alert.actions.append(
        { .title = text(u"前往下载"_s), .style = QxAlertAction::Style::Default, .handler = [](const QStringList &) {
             const QUrl store(KsBaseHelper::myAppStoreURL());
             if (store.isEmpty() || !QDesktopServices::openUrl(store))
                 qCInfo(lcFirmware) << "没有可以打开的应用商店地址";
         } });
    KsAlertHelper::showAlert(alert);
}

// Nothing means an answer of the wrong shape; an empty list is a proper answer that offers no
// package. Entries that are not maps are left out without failing the rest.
std::optional<QList<KsVopa>> vopasOf(const QVariant &result)
{
    const QVariant items = result.toMap().value(u"items"_s);
    if (result.typeId() != QMetaType::QVariantMap || items.typeId() != QMetaType::QVariantList)
        return std::nullopt;
    QList<KsVopa> vopas;
    for (const QVariant &item : items.toList()) {
        if (item.typeId() == QMetaType::QVariantMap)
            vopas.append(KsVopa::vopaWithDictionary(item.toMap()));
    }
    return vopas;
}

// What a download reported last; complete only when every announced byte arrived and is in the file.
struct DownloadProgress
{
    // Stays -1 until the first progress report, so a download that never reported counts as
    // incomplete.
    qint64 received = -1;
    qint64 expected = -1;

    bool isComplete(const QString &path) const
    {
        const QFileInfo file(path);
        if (!file.isFile() || received <= 0 || file.size() != received)
            return false;
        // A negative expected length means that it was not announced; then the file's size alone
        // decides. 5000 bytes received of 8000 are incomplete, 5000 of -1 are complete if the file
        // holds 5000.
        return expected < 0 || received == expected;
    }
};

// The path below the server root, escaped once: what is already escaped stays as it is.
QString escapedPath(const QString &path)
{
    // Tolerant parsing keeps valid escapes, so "a b%20c" becomes "a%20b%20c" and not
    // "a%20b%2520c".
    return QUrl(path, QUrl::TolerantMode).toString(QUrl::FullyEncoded);
}

} // namespace

// Calls the completion on success and on failure alike: with nothing after a failure, for which
// the user has already seen a message. Without a printer that happens before this method returns,
// otherwise when the server's answer comes.
void KsPrinterUpdateHelper::loadVopas(VopasCompletion completion)
{
    const std::optional<QxPrinter> printer = QxPrinterHelper::currentConnectingPrinter();
    if (!printer) {
        QxProgress::showMarkWithDismiss(text(u"获取固件升级文件列表失败！"_s));
        completion(std::nullopt);
        return;
    }
    const QString query = KsWeb::query({ { u"loginID"_s, KsConfigHelper::loginId() },
        { u"hardwareFlags"_s, printer->hardwareFlags() }, { u"softwareVersion"_s, printer->softVersion() } });
    KsWeb().getAsync(u"vopa?"_s + query, [completion = std::move(completion)](int statusCode, const QVariant &result) {
        // Status 0 is the success code here; with another one the result is not looked at.
        const std::optional<QList<KsVopa>> vopas = statusCode == 0 ? vopasOf(result) : std::nullopt;
        if (!vopas) {
            qCWarning(lcFirmware).noquote() << u"获取固件升级文件列表失败，代码：%1"_s.arg(statusCode);
            QxProgress::showMarkWithDismiss(text(u"获取固件升级文件列表失败！"_s));
        }
        completion(vopas);
    });
}

void KsPrinterUpdateHelper::upgradeDeviceWithVopa(const KsVopa &vopa)
{
    // Tested before the printer, so a package that this app cannot handle leads to the store
    // message even when nothing is connected.
    if (vopa.upgradeVersion >= 3) {
        showAppTooOld();
        return;
    }
    const std::optional<QxPrinter> printer = QxPrinterHelper::currentConnectingPrinter();
    if (!printer) {
        QxProgress::showError(text(u"当前未连接打印机，\n不能进行固件更新！"_s));
        return;
    }
    const QString current = printer->softVersion();
    // A printer at 1.4.0 is turned away by the limit 1.3.9; an empty limit lets it through.
    if (!Ks::isWithinFirmwareLimit(current, vopa.maxCurrSoftVersion)) {
        showNotSupported();
        return;
    }
    QString message;
    QString action;
    // Besides the texts, the choice sets the shared title, which confirm and the later progress
    // and result messages use. From 1.9.0, a package 1.10.0 is an upgrade, 1.9.0 a refresh and
    // 1.8.5 refused.
    switch (Ks::firmwareChoice(current, vopa.softwareVersion)) {
    case Ks::FirmwareChoice::Refused:
        showNotSupported();
        return;
    case Ks::FirmwareChoice::Upgrade:
        state().title = text(u"固件升级"_s);
        message = text(u"固件升级过程不可中断，\n请勿在升级过程中操作手机及打印机！"_s);
        action = text(u"升级"_s);
        break;
    case Ks::FirmwareChoice::Refresh:
        state().title = text(u"固件刷新"_s);
        message = text(
            u"固件刷新过程不可中断，\n请勿在刷新过程中操作手机及打印机！\n\n⚠️刷新后固件版本号不变。"_s);
        action = text(u"刷新"_s);
        break;
    }
    // The handler runs after this method has returned, when the reference to vopa may no longer
    // hold, so it keeps its own copy of the address.
    const QString downloadURL = vopa.downloadURL;
    confirm(message, action, [downloadURL] {
        QxProgress::showState(titled(u"%@中……"_s));
        loadVopaWithURL(downloadURL);
    });
}

// A received package goes over Bluetooth only: the current printer must be the Bluetooth one, its link up. A
// Wi-Fi printer, current whenever it is connected, cannot take one.
bool KsPrinterUpdateHelper::isBluetoothPrinterCurrent()
{
    return QxPrinterHelper::currentConnectingPrinter() && !QxPrinterHelper::currentConnectingWiFiPrinter()
        && QxPrinterHelper::currentConnectingBLEPrinter() && QxBLE::isConnected();
}

void KsPrinterUpdateHelper::upgradeDeviceWithFilePath(const QString &path)
{
    if (!QFileInfo(path).isFile()) {
        QxProgress::showError(text(u"文件不存在！"_s));
        return;
    }
    if (!isBluetoothPrinterCurrent()) {
        QxProgress::showError(text(u"当前未连接打印机，\n不能进行固件更新！"_s));
        return;
    }
    state().title = text(u"固件更新"_s);
    confirm(
        text(
            u"发现一个固件更新文件，是否要对当前连接的打印机进行固件更新？\n\n固件更新过程不可中断，\n请勿在升级过程中操作手机及打印机！"_s),
        text(u"更新"_s), [path] {
            // The hardware flags, which the package is checked against, come with the extended read.
            QxPrinterHelper::readMoreProperty([path] {
                QxProgress::showState(titled(u"%@中……"_s));
                loadVopaWithFilePath(path);
            });
        });
}

// Only the action button runs the start block; cancelling leaves nothing to undo but the title.
// Callers set state().title first, as it heads the alert.
void KsPrinterUpdateHelper::confirm(const QString &message, const QString &action, std::function<void()> start)
{
    QxAlert alert = KsAlertHelper::alertWithTitle(state().title, message);
    alert.actions.append({ .title = text(u"取消"_s), .style = QxAlertAction::Style::Cancel, .handler = {} });
    alert.actions.append({ .title = action,
        .style = QxAlertAction::Style::Default,
        .handler = [start = std::move(start)](const QStringList &) { start(); } });
    KsAlertHelper::showAlert(alert);
}

void KsPrinterUpdateHelper::loadVopaWithURL(const QString &downloadURL)
{
    const QString path = Qx::fullDocumentPath(downloadFile);
    // An older file must not be left behind, or it could be taken for the result of this download.
    if (!Qx::removeFile(path)) {
        failLoading(u"旧的升级文件无法删除"_s);
        return;
    }
    const int download = ++state().download;
    // Shared by both callbacks: the first writes the latest counts, the second judges by them, and
    // the record lives as long as either callback does.
    auto progress = std::make_shared<DownloadProgress>();
    KsWeb().downloadAsync(
        escapedPath(downloadURL), path, {},
        [progress](qint64 received, qint64 expected, const QString &) {
            progress->received = received;
            progress->expected = expected;
        },
        [progress, path, download](const QString &, const QVariant &) {
            // If download 1 ends after download 2 has begun, 1 differs from 2 and nothing happens:
            // the file at this path then belongs to the second one and must be neither read nor
            // removed.
            if (download != state().download)
                return;
            if (progress->isComplete(path))
                loadVopaWithFilePath(path);
            else
                failLoading(u"升级文件下载不完整：%1 / %2"_s.arg(progress->received).arg(progress->expected));
            // The file can go even while packets are still being sent, because loading has read
            // all of it into memory.
            if (!Qx::removeFile(path))
                qCWarning(lcFirmware) << "升级文件无法删除";
        });
}

void KsPrinterUpdateHelper::loadVopaWithFilePath(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened and an empty one both end as empty data, with the same message.
    const QByteArray data = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (data.isEmpty()) {
        failLoading(u"升级文件为空或无法读取：%1"_s.arg(path));
        return;
    }
    if (loadVopaWithData(data))
        upgradeDevice();
}

// Replaces the shared packets, total and expected version, and returns whether there is something
// to send. The old values go first, so a failed load leaves no packets of an earlier package
// behind.
bool KsPrinterUpdateHelper::loadVopaWithData(const QByteArray &data)
{
    UpdateState &shared = state();
    shared.packets.clear();
    shared.total = 0;
    shared.expectedVersion.clear();
    // Asked anew, since the printer may have changed during the confirmation or the download.
    // Without one the flags are empty, and a hardware line that names a printer then fails the
    // match.
    const std::optional<QxPrinter> printer = QxPrinterHelper::currentConnectingPrinter();
    Ks::FirmwarePackageRead read = Ks::readFirmwarePackage(data, printer ? printer->hardwareFlags() : QString());
    if (!read.package) {
        if (read.error == Ks::FirmwarePackageError::WrongPrinter) {
            qCWarning(lcFirmware) << "升级文件与打印机型号不匹配";
            QxProgress::showError(text(u"固件更新失败\n当前更新文件与打印机型号不匹配！"_s));
        } else {
            failLoading(u"升级文件内容出错"_s);
        }
        return false;
    }
    shared.packets = std::move(read.package->packets);
    shared.total = read.package->total;
    shared.expectedVersion = read.package->expectedVersion;
    return true;
}

// Sends the loaded packets. The flag and the handlers are set before the data is handed over,
// because a callback that finds sending false is ignored and the update would never reach its
// result.
void KsPrinterUpdateHelper::upgradeDevice()
{
    UpdateState &shared = state();
    shared.sending = true;
    shared.awaitingResult = false;
    QxPrinterHelper::didPrintPageHandler([] { didSendPackets(); }, [](const QString &) { didCancelSending(); });
    startCheckProgress();
    QxPrinterHelper::preparePrint();
    QxPrinterHelper::printDatas(shared.packets, false);
}

void KsPrinterUpdateHelper::didSendPackets()
{
    UpdateState &shared = state();
    // Only the first callback of a sending counts; a repeated or late one would start the wait
    // again.
    if (!shared.sending)
        return;
    shared.sending = false;
    const std::optional<QxPrinter> printer = QxPrinterHelper::currentConnectingPrinter();
    shared.printerIdentity = printer ? printerIdentity(*printer) : QString();
    endCheckProgress();
    QxProgress::showState(titled(u"验证%@结果……"_s));
    // The total and the expected version stay.
    shared.packets.clear();
    shared.awaitingResult = true;
}

void KsPrinterUpdateHelper::didCancelSending()
{
    UpdateState &shared = state();
    // Once the last packet is out, sending is false, so a cancel reported after that is not shown
    // as a failure and the wait goes on.
    if (!shared.sending)
        return;
    shared.sending = false;
    endCheckProgress();
    qCWarning(lcFirmware).noquote() << u"固件发送中断"_s;
    QxProgress::showError(titled(u"%@失败！"_s));
    shared.packets.clear();
    shared.awaitingResult = false;
}

void KsPrinterUpdateHelper::startCheckProgress()
{
    // Stops the timer of an earlier sending, so that there is one at most.
    endCheckProgress();
    auto *timer = new QxTimer(QCoreApplication::instance());
    timer->setInterval(progressIntervalMsecs);
    QObject::connect(timer, &QxTimer::timeout, [] { checkProgress(); });
    state().progressTimer = timer;
    timer->start();
}

void KsPrinterUpdateHelper::checkProgress()
{
    const qint64 total = state().total;
    // 51200 of 204800 bytes show as 25. A total of 0 gives 0 instead of a division by zero, and
    // the display stops at 100.
    const double percent = total > 0 ? 100.0 * double(QxPrinterHelper::currentSentDataLength()) / double(total) : 0;
    QxProgress::showState(Ks::withValues(
        text(u"%@中……\n%.f %%"_s), { state().title, QString::number(std::min(percent, 100.0), 'f', 0) }));
}

void KsPrinterUpdateHelper::endCheckProgress()
{
    if (QxTimer *timer = state().progressTimer) {
        timer->stop();
        timer->deleteLater();
    }
    // Cleared at once, although the timer itself is deleted later by the event loop, so a second
    // call finds nothing to stop.
    state().progressTimer = nullptr;
}

// Does its work only during the wait and for the printer that took the packets. Another printer
// that is current meanwhile changes nothing, and the wait goes on.
void KsPrinterUpdateHelper::checkUpgradeSuccess()
{
    UpdateState &shared = state();
    const std::optional<QxPrinter> printer = QxPrinterHelper::currentConnectingPrinter();
    if (!shared.awaitingResult || !printer || printerIdentity(*printer) != shared.printerIdentity)
        return;
    // Cleared before the delay, so that a second call within it does not start a second check.
    shared.awaitingResult = false;
    QxTimer::singleShot(resultDelayMsecs, QCoreApplication::instance(), [] {
        // Read again after the delay: if the printer has gone, the version is empty and cannot
        // match, because a package without a version is never loaded.
        const std::optional<QxPrinter> back = QxPrinterHelper::currentConnectingPrinter();
        const QString version = back ? back->softVersion() : QString();
        // Compared as text, so "1.2.0" and "1.2.00" count as different.
        if (version == state().expectedVersion) {
            qCInfo(lcFirmware).noquote() << u"固件版本：%1"_s.arg(version);
            QxProgress::showSuccess(titled(u"%@成功！"_s));
        } else {
            qCWarning(lcFirmware).noquote() << u"固件版本为%1，应为%2"_s.arg(version, state().expectedVersion);
            QxProgress::showError(titled(u"%@失败！"_s));
        }
    });
}

// Empty again once the sending has ended or was cancelled, whereas total() keeps its value until
// the next load.
QList<QByteArray> KsPrinterUpdateHelper::packets()
{
    return state().packets;
}

qint64 KsPrinterUpdateHelper::total()
{
    return state().total;
}

bool KsPrinterUpdateHelper::isAwaitingResult()
{
    return state().awaitingResult;
}

// The UUID if there is one, else the MAC, else the name. A printer must have the same of these
// filled in before and after its restart to be recognised.
QString KsPrinterUpdateHelper::printerIdentity(const QxPrinter &printer)
{
    if (!printer.UUID().isEmpty())
        return printer.UUID();
    return printer.MAC().isEmpty() ? printer.name() : printer.MAC();
}
