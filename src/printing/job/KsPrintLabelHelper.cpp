#include "printing/job/KsPrintLabelHelper.h"

#include "base/foundation/Background.h"
#include "base/foundation/QxClock.h"
#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxNotificationCenter.h"
#include "base/foundation/QxProgress.h"
#include "base/foundation/QxXML.h"
#include "base/foundation/QxXMLElement.h"
#include "base/ui/QxBaseViewController.h"
#include "base/ui/QxMainWindow.h"
#include "base/ui/QxSheet.h"
#include "base/ui/QxSheetHost.h"
#include "document/label/KsLabel.h"
#include "printer/engine/PrinterNotifications.h"
#include "printer/facade/QxPrinterHelper.h"
#include "printer/protocol/BitmapPackage.h"
#include "printing/job/KsPrintLabelDetailViewController.h"
#include "printing/job/KsPrintProgressView.h"
#include "printing/job/KsPrintSheetView.h"
#include "printing/job/PrintHistoryFiles.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QPointer>
#include <QPushButton>
#include <QThreadPool>
#include <QtConcurrent>

#include <atomic>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcJob, "kesto.printing")

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

// Labels and print marks follow a job this often, and at its end.
constexpr qint64 followIntervalMs = 1000;
// A save during a job is followed by at least this many times its length without one.
constexpr qint64 saveSpacing = 10;

struct PreparedPage
{
    int page = 0;
    QList<QByteArray> packets;
    QImage printed;
    QImage preview;
};

// One job: its pages, what it draws from, and what it has handed over but the printer has not yet taken.
struct Job
{
    // The label's own copy, moved from page to page on the workers, one step at a time; null for an image.
    std::unique_ptr<KsLabel> copy;
    QImage image;
    BitmapPackage::Settings settings;
    KsPageList pages;
    qint64 total = 0;
    // The entry to hand over next, and the pages the printer has taken.
    qint64 next = 0;
    qint64 done = 0;
    bool history = false;
    bool ended = false;
    bool endedByDisconnect = false;
    int returnPage = 0;
    // The last page handed over, to send again as it was for a copy of it.
    std::optional<PreparedPage> lastSent;
    QList<int> historyRows;
    QList<std::pair<QImage, QImage>> historyImages;
    int unmarkedPages = 0;
    bool recordsChanged = false;
    // Set by the history writer at its first failure of the job, so that a full disk is told once.
    std::shared_ptr<std::atomic<bool>> historyFailed = std::make_shared<std::atomic<bool>>(false);
    qint64 lastFollowMs = 0;
    qint64 nextSaveMs = 0;
    QElapsedTimer sincePageDone;
};

struct State
{
    KsPrintLabelHelper::MarkHandler markHandler;
    KsPrintLabelHelper::PageTimingHandler timingHandler;
    QPointer<QxBaseViewController> host;
    QPointer<KsLabel> jobLabel;
    QImage jobImage;
    uint jobImageGapType = 0;
    int jobImageGapLength = 0;
    uint jobImagePrintSpeed = 0;
    QPointer<KsPrintSheetView> sheet;
    QPointer<KsPrintProgressView> progress;
    std::shared_ptr<Job> job;
    std::unique_ptr<QObject> disconnectObserver;
};

State &state()
{
    static State shared;
    return shared;
}

// History pictures are written one after the other, so that the later of two pages of one second wins. The
// application owns the writer, whose destructor waits for the pictures still being written: quitting loses
// none, and no writer outlives the libraries it uses.
QThreadPool &historyWriter()
{
    static QPointer<QThreadPool> pool;
    if (!pool) {
        pool = new QThreadPool(QCoreApplication::instance());
        pool->setMaxThreadCount(1);
    }
    return *pool;
}

// The pages whose pictures wait for the writer. A printer faster than the writer would otherwise pile up the
// pictures of the whole job in memory; at the bound the next page waits until the writer has caught up.
std::atomic<int> &pendingHistoryPages()
{
    static std::atomic<int> pending = 0;
    return pending;
}
constexpr int maxPendingHistoryPages = 8;
constexpr int historyWaitMsecs = 20;

QString progressText(qint64 page, qint64 total)
{
    QString line = text(u"正在打印：%d/%d"_s);
    const qsizetype first = line.indexOf(u"%d"_s);
    if (first >= 0)
        line.replace(first, 2, QString::number(page));
    const qsizetype second = line.indexOf(u"%d"_s);
    if (second >= 0)
        line.replace(second, 2, QString::number(total));
    return line;
}

bool isRunning()
{
    const std::shared_ptr<Job> &job = state().job;
    return job && !job->ended;
}

// The job's own copy of the label, which never saves itself and never asks for a redraw.
std::unique_ptr<KsLabel> jobCopy(const KsLabel &label)
{
    std::unique_ptr<QxXMLElement> root = QxXML::elementWithXML(label.info());
    std::unique_ptr<KsLabel> copy = root ? KsLabel::initWithElement(*root, label.labelPath()) : nullptr;
    if (!copy)
        return nullptr;
    copy->loadExcel();
    copy->setNeedSave(true);
    copy->setNeedShowJumping(false);
    // The clock must not change the copy on the GUI thread while a worker draws it; each page takes the
    // time when it is drawn instead.
    copy->stopRefreshTime();
    if (copy->maxPageNumber() > 1)
        copy->jumpToPage(label.currentPageNumber(), {});
    return copy;
}

// Runs on a worker: the copy and the image are the job's alone while the step runs.
PreparedPage preparePage(KsLabel *copy, const QImage &image, const BitmapPackage::Settings &settings, int page)
{
    PreparedPage prepared;
    prepared.page = page;
    if (copy) {
        if (copy->maxPageNumber() > 1)
            copy->jumpToPage(page, {});
        copy->handleRefreshLabelTimeNotification();
        prepared.printed = copy->printedImage();
        prepared.preview = copy->previewImage();
        prepared.packets = BitmapPackage::arrayWithImage(prepared.printed, settings);
    } else {
        prepared.packets = BitmapPackage::arrayWithImage(image, settings);
    }
    return prepared;
}

void endPrinting();
void printLabel();

void bufferHistory(Job &job, const PreparedPage &page)
{
    if (!job.copy)
        return;
    if (!job.copy->dataFile().isEmpty())
        job.historyRows.append(page.page);
    if (page.printed.isNull() || page.preview.isNull()) {
        qCWarning(lcJob).noquote() << u"图片出错！！！！！！！"_s;
        // A place in the queue all the same, so that the pictures of later pages stay with their pages.
        job.historyImages.append(std::pair<QImage, QImage> {});
        return;
    }
    job.historyImages.append({ page.printed, page.preview });
}

void handOver(const std::shared_ptr<Job> &job, const PreparedPage &page)
{
    ++job->next;
    if (job->ended || !QxPrinterHelper::needPrinting()) {
        endPrinting();
        return;
    }
    bufferHistory(*job, page);
    job->lastSent = page;
    if (job->done > 0 && state().timingHandler)
        state().timingHandler(job->done, job->sincePageDone.nsecsElapsed());
    QxPrinterHelper::printDatas(page.packets, true);
}

void printLabel()
{
    const std::shared_ptr<Job> job = state().job;
    if (!job || job->ended || job->next >= job->total || !QxPrinterHelper::needPrinting()
        || !QxPrinterHelper::currentConnectingPrinter())
        return;
    if (job->history && pendingHistoryPages() >= maxPendingHistoryPages) {
        QxTimer::singleShot(historyWaitMsecs, &KsPrintLabelHelper::shared(), [] { printLabel(); });
        return;
    }
    const int page = job->pages.at(job->next);
    // A copy of the page before, and every copy of an image, goes again as it was packed.
    if (job->lastSent && (!job->copy || job->lastSent->page == page)) {
        handOver(job, *job->lastSent);
        return;
    }
    KsLabel *copy = job->copy.get();
    Qx::runInBackground(
        &KsPrintLabelHelper::shared(),
        [copy, image = job->image, settings = job->settings, page] { return preparePage(copy, image, settings, page); },
        [job](const PreparedPage &prepared) {
            // A page of a job that is over is dropped.
            if (job == state().job)
                handOver(job, prepared);
        });
}

// Writes the label's records; a failure (a full disk, say) is told, and the old file stays whole.
void saveJobLabel(KsLabel &label)
{
    if (label.saveInfoByExistingFile())
        return;
    qCWarning(lcJob).noquote() << u"标签保存失败：%1"_s.arg(label.labelPath());
    QxProgress::showError(text(u"标签保存失败！"_s));
}

void saveRowHistory(Job &job)
{
    if (job.historyRows.isEmpty())
        return;
    const int row = job.historyRows.takeFirst();
    if (KsLabel *label = state().jobLabel) {
        label->recordPrint(row, QxClock::now());
        job.recordsChanged = true;
    }
}

void savePictureHistory(Job &job)
{
    if (job.historyImages.isEmpty())
        return;
    const auto [printed, preview] = job.historyImages.takeFirst();
    const KsLabel *label = state().jobLabel;
    if (!label || (printed.isNull() && preview.isNull()))
        return;
    const QDateTime now = QxClock::now();
    const QString name = Ks::printHistoryFileName(*label, now);
    const QString day = Ks::printHistoryDay(now);
    ++pendingHistoryPages();
    // Named copies: clang 14, which builds the fuzz targets, cannot capture structured bindings.
    (void)QtConcurrent::run(&historyWriter(),
        [printed = printed, preview = preview, day, name, failed = job.historyFailed,
            message = text(u"文件保存失败！"_s)] {
            const bool written = Ks::writePrintHistory(printed, preview, day, name);
            --pendingHistoryPages();
            if (written)
                return;
            qCWarning(lcJob).noquote() << u"打印记录写入失败：%1"_s.arg(name);
            if (!failed->exchange(true))
                QxProgress::showError(message);
        });
}

// The label's records and the print marks catch up with the job: at most once a second, and at its end.
void followJob(Job &job, bool atEnd)
{
    const qint64 now = QxClock::elapsed();
    if (!atEnd && now - job.lastFollowMs < followIntervalMs)
        return;
    job.lastFollowMs = now;
    KsLabel *label = state().jobLabel;
    // An image job counts without a label; a label job whose label has gone counts no more.
    if (job.unmarkedPages > 0 && state().markHandler && (label || !job.copy))
        state().markHandler(job.copy ? label : nullptr, job.unmarkedPages);
    job.unmarkedPages = 0;
    // At the end the closing page move saves the label. A save writes every record of the job so far, so it
    // waits at least ten times its last length: the job's pages keep nine tenths of the GUI thread however
    // long the job.
    if (!atEnd && job.recordsChanged && label && !label->needSave() && now >= job.nextSaveMs) {
        QElapsedTimer saving;
        saving.start();
        saveJobLabel(*label);
        job.recordsChanged = false;
        job.nextSaveMs = now + saveSpacing * saving.elapsed();
    }
}

// The page after the last one printed: the next data row or serial value.
int pageAfter(const KsLabel *label, int page)
{
    if (!label)
        return page;
    if (!label->dataFile().isEmpty())
        return page + 1;
    if (label->pageObject())
        return page + label->pageObject()->degreeOffset();
    return page;
}

void didPrintPage(const std::shared_ptr<Job> &job)
{
    if (job != state().job || job->ended)
        return;
    job->sincePageDone.start();
    if (job->history) {
        saveRowHistory(*job);
        savePictureHistory(*job);
    }
    ++job->unmarkedPages;
    ++job->done;
    job->returnPage = job->done < job->total ? job->pages.at(job->done) : pageAfter(state().jobLabel, job->returnPage);
    if (job->done >= job->total) {
        QxProgress::showMarkWithDismiss(text(u"打印完成"_s));
        endPrinting();
        return;
    }
    printLabel();
    if (state().progress)
        state().progress->setText(progressText(job->done + 1, job->total));
    followJob(*job, false);
}

void didCancelPrinting(const std::shared_ptr<Job> &job, const QString &message)
{
    if (job != state().job || (job->ended && !job->endedByDisconnect))
        return;
    QxProgress::showMark(message.isEmpty() ? text(u"打印取消"_s) : message);
    endPrinting();
}

void endPrinting()
{
    State &s = state();
    const std::shared_ptr<Job> job = s.job;
    if (!job || job->ended)
        return;
    job->ended = true;
    if (s.progress) {
        s.progress->hide();
        s.progress->deleteLater();
    }
    // The sheet stays for the next job: the focus goes back to its Print button, not to the screen beneath.
    if (s.sheet && s.sheet->isVisible())
        s.sheet->printButton()->setFocus(Qt::OtherFocusReason);
    QxPrinterHelper::setNeedPrinting(false);
    followJob(*job, true);
    QPointer<KsLabel> label = s.jobLabel;
    if (!label || !job->copy)
        return;
    label->jumpToPage(job->returnPage, [label] {
        if (!label)
            return;
        // Also when the label stays on its page: the last page's record is in the file then too.
        if (!label->needSave())
            saveJobLabel(*label);
        if (state().sheet && state().jobLabel == label)
            state().sheet->panel()->endPrintLabel(label);
    });
}

QWidget *jobWindow()
{
    State &s = state();
    if (s.host && s.host->mainWindow())
        return s.host->mainWindow();
    return QxMainWindow::currentWindow();
}

KsPrintSheetView *madeSheet()
{
    State &s = state();
    QWidget *window = jobWindow();
    if (s.sheet && s.sheet->parentWidget() != window) {
        s.sheet->deleteLater();
        s.sheet = nullptr;
    }
    if (!s.sheet && window) {
        s.sheet = new KsPrintSheetView(window);
        QObject::connect(s.sheet, &KsPrintSheetView::cancelPressed, s.sheet, [] { KsPrintLabelHelper::dismiss(); });
        QObject::connect(
            s.sheet, &KsPrintSheetView::printPressed, s.sheet, [] { KsPrintLabelHelper::touchUpInsidePrintButton(); });
        QObject::connect(s.sheet, &KsPrintSheetView::morePressed, s.sheet, [] {
            if (state().sheet)
                state().sheet->panel()->moreSetting();
        });
    }
    // cppcheck-suppress CastIntegerToAddressAtReturn ; a QPointer, not an integer
    return s.sheet;
}

void observeDisconnect()
{
    State &s = state();
    if (s.disconnectObserver)
        return;
    s.disconnectObserver = std::make_unique<QObject>();
    QxNotificationCenter::defaultCenter().observe(
        kDidDisconnectedPrinterNotification, s.disconnectObserver.get(), [](const QVariant &) {
            // The job ends first, so that the label is not left on the printing path.
            if (const std::shared_ptr<Job> job = state().job; job && !job->ended) {
                job->endedByDisconnect = true;
                endPrinting();
            }
            KsPrintLabelHelper::dismiss();
        });
}

// Opens the sheet over the host's window; false without a printer.
bool open(QxBaseViewController *host)
{
    if (!QxPrinterHelper::currentConnectingPrinter())
        return false;
    State &s = state();
    s.host = host;
    // Another sheet (a new label's) gives way to the print sheet.
    if (QxSheetHost *sheets = QxSheetHost::of(host); sheets && sheets->currentSheet())
        sheets->currentSheet()->close();
    observeDisconnect();
    return madeSheet() != nullptr;
}

void show()
{
    State &s = state();
    s.sheet->resetFrame(s.jobLabel && !s.jobLabel->dataFile().isEmpty());
    s.sheet->show();
    s.sheet->bringToFront();
    s.sheet->printButton()->setFocus(Qt::OtherFocusReason);
}

// Whether a page of the list is a data row printed before.
bool printsRowsAgain(const KsLabel &label, const KsPageList &pages)
{
    const auto &histories = label.printDataHistories();
    return !histories.empty() && pages.anyPage([&histories](int page) { return histories.count(page) > 0; });
}

} // namespace

KsPrintLabelHelper::KsPrintLabelHelper()
{
    QxNotificationCenter::defaultCenter().observe(kChangedLanguageNotification, this, [](const QVariant &) {
        // The next opening makes the sheet and its panel anew, in the new language.
        if (state().sheet && !isRunning()) {
            KsPrintLabelHelper::dismiss();
            state().sheet->deleteLater();
            state().sheet = nullptr;
        }
    });
}

KsPrintLabelHelper &KsPrintLabelHelper::shared()
{
    static KsPrintLabelHelper *helper = new KsPrintLabelHelper;
    return *helper;
}

void KsPrintLabelHelper::setMarkPrintLabelHandler(MarkHandler handler)
{
    state().markHandler = std::move(handler);
}

void KsPrintLabelHelper::setPageTimingHandler(PageTimingHandler handler)
{
    state().timingHandler = std::move(handler);
}

void KsPrintLabelHelper::showInViewController(QxBaseViewController *host, KsLabel *label, bool needSaveSetting)
{
    shared();
    if (!label || isRunning() || !open(host))
        return;
    State &s = state();
    s.jobLabel = label;
    s.jobImage = {};
    s.sheet->panel()->showInViewController(host, label, needSaveSetting);
    show();
}

void KsPrintLabelHelper::showInViewController(
    QxBaseViewController *host, const QImage &image, uint gapType, int gapLength, uint printDarkness, uint printSpeed)
{
    shared();
    if (image.isNull() || isRunning() || !open(host))
        return;
    State &s = state();
    s.jobLabel = nullptr;
    s.jobImage = image;
    s.jobImageGapType = gapType;
    s.jobImageGapLength = gapLength;
    s.jobImagePrintSpeed = printSpeed;
    s.sheet->panel()->showInViewController(host, printDarkness);
    show();
}

void KsPrintLabelHelper::dismiss()
{
    State &s = state();
    if (isRunning()) {
        QxPrinterHelper::setNeedPrinting(false);
        QxPrinterHelper::cancelPrinting();
        endPrinting();
    }
    // Later: this may run inside the observer's own handler.
    if (s.disconnectObserver)
        s.disconnectObserver.release()->deleteLater();
    s.jobLabel = nullptr;
    s.jobImage = {};
    s.host = nullptr;
    if (s.sheet) {
        s.sheet->panel()->dismiss();
        s.sheet->hide();
    }
}

void KsPrintLabelHelper::touchUpInsidePrintButton()
{
    State &s = state();
    if (!s.sheet || !s.sheet->isVisible() || isRunning())
        return;
    if (KsLabel *label = s.jobLabel) {
        QxPrinterHelper::preparePrint();
        const KsPageList pages = s.sheet->panel()->printRuleArrayFromLabel(label);
        if (!label->dataFile().isEmpty() && label->isRepeatRemind() && printsRowsAgain(*label, pages)) {
            s.sheet->panel()->showAlertViewWithTitle(text(u"提示"_s),
                text(u"当前选择的行数中存在已经打印过的行，是否需要再次打印这些行？"_s), text(u"取消"_s), {},
                text(u"确定"_s), [] { toPrintLabel(true); });
            return;
        }
        toPrintLabel(true);
    } else if (!s.jobImage.isNull()) {
        QxPrinterHelper::preparePrint();
        toPrintLabel(false);
    }
}

void KsPrintLabelHelper::toPrintLabel(bool history)
{
    State &s = state();
    const std::optional<QxPrinter> printer = QxPrinterHelper::currentConnectingPrinter();
    if (!s.sheet || isRunning() || !printer || (!s.jobLabel && s.jobImage.isNull()))
        return;
    auto job = std::make_shared<Job>();
    job->pages = s.sheet->panel()->printRuleArrayFromLabel(s.jobLabel);
    job->total = job->pages.count();
    if (job->total == 0)
        return;
    job->history = history && s.jobLabel;
    // The printer's own record may not know its width yet right after a connection.
    job->settings.printerWidth = QxPrinterHelper::printerWidth();
    job->settings.softwareFlags = printer->softwareFlags();
    if (KsLabel *label = s.jobLabel) {
        job->copy = jobCopy(*label);
        if (!job->copy) {
            qCWarning(lcJob).noquote() << u"标签无法打印：%1"_s.arg(label->labelPath());
            return;
        }
        job->settings.gapType = int(job->copy->gapType());
        // Rounded: 2.3 mm is 229.99... hundredths as a double, and the printer is told 230.
        job->settings.gapLength = qRound(job->copy->gapLength() * 100.0);
        job->settings.printDarkness = int(job->copy->printDarkness());
        job->settings.printSpeed = int(job->copy->printSpeed());
    } else {
        job->image = s.jobImage;
        job->settings.gapType = int(s.jobImageGapType);
        job->settings.gapLength = s.jobImageGapLength * 100;
        job->settings.printDarkness = int(s.sheet->panel()->printDarkness());
        job->settings.printSpeed = int(s.jobImagePrintSpeed);
        job->settings.times = 1;
    }
    job->returnPage = job->pages.at(0);
    job->lastFollowMs = QxClock::elapsed();
    s.job = job;
    QxPrinterHelper::didPrintPageHandler(
        [job] { didPrintPage(job); }, [job](const QString &message) { didCancelPrinting(job, message); });

    if (s.progress)
        s.progress->deleteLater();
    s.progress = new KsPrintProgressView(s.sheet->parentWidget());
    QObject::connect(s.progress, &KsPrintProgressView::cancelPressed, s.progress, [] { cancel(); });
    s.progress->setText(progressText(1, job->total));
    s.progress->show();
    s.progress->bringToFront();
    s.progress->cancelButton()->setFocus(Qt::OtherFocusReason);

    QxPrinterHelper::setNeedPrinting(true);
    printLabel();
}

void KsPrintLabelHelper::cancel()
{
    if (!isRunning())
        return;
    QxPrinterHelper::setNeedPrinting(false);
    QxPrinterHelper::cancelPrinting();
}

bool KsPrintLabelHelper::isShown()
{
    return state().sheet && state().sheet->isVisible();
}

bool KsPrintLabelHelper::isPrinting()
{
    return isRunning();
}

KsPrintSheetView *KsPrintLabelHelper::sheet()
{
    return state().sheet;
}

KsPrintLabelDetailViewController *KsPrintLabelHelper::panel()
{
    return state().sheet ? state().sheet->panel() : nullptr;
}

KsPrintProgressView *KsPrintLabelHelper::progress()
{
    return state().progress;
}
