/*
 * Checks what the app tells the user, and what it keeps, when its disk is full. The command first
 * prints a page with room on the disk, takes a snapshot of the app's files and fills the disk. It
 * then saves in the editor, changes a stored value and prints two pages, while Shown collects the
 * messages. The files are compared with the snapshot before the filler is removed, and only then
 * does late check that the changes can still reach the disk. The order matters, since each step
 * builds on the files and records left by the one before.
 */
#include "FullDiskCommand.h"

#include "BenchCommand.h"
#include "BenchPrinting.h"
#include "KsPrinterSimulator.h"
#include "base/foundation/FileOperations.h"
#include "base/foundation/FilePath.h"
#include "base/foundation/QxAppHome.h"
#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxProgress.h"
#include "base/foundation/QxSettings.h"
#include "base/ui/KsBaseViewController.h"
#include "base/ui/QxMainWindow.h"
#include "document/label/KsLabel.h"
#include "document/label/KsLabelEnvironment.h"
#include "document/view/KsLabelEditor.h"
#include "document/view/KsLabelView.h"
#include "editor/screen/KsEditLabelViewController.h"
#include "printer/facade/QxPrinterHelper.h"
#include "printing/job/KsPrintLabelDetailViewController.h"
#include "printing/job/KsPrintLabelHelper.h"
#include "services/KsConfigHelper.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QTimer>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace Bench {

namespace {

// Two labels, so that the job's records and the editor's save go to different files.
const QString jobPath = u"Local/Full.kslb"_s;
const QString editPath = u"Local/Edit.kslb"_s;

// Flushed line by line, so that the output is complete up to the last step even if the process
// ends early.
void say(const char *what, const QString &line)
{
    std::printf("%s %s\n", what, qPrintable(line));
    std::fflush(stdout);
}

// Every message the user is shown, as the window would show it.
class Shown : public QxProgressPresenter
{
public:
    // The object is the presenter for as long as it lives, so it has to stay in scope while
    // messages are expected.
    Shown() { QxProgress::setPresenter(this); }
    ~Shown() override { QxProgress::setPresenter(nullptr); }
    void showSuccess(const QString &text) override { add(u"success: "_s + text); }
    void showError(const QString &text) override { add(u"error: "_s + text); }
    void showState(const QString &text) override { add(u"state: "_s + text); }
    // Progress and dismissal carry no text, so they are not recorded.
    void showLoad(double) override { }
    void dismiss() override { }
    void showMark(const QString &text) override { add(u"toast: "_s + text); }

    void add(const QString &line)
    {
        lines.append(line);
        say("shown", line);
    }
    QStringList lines;
};

// The binding goes in as XML before the page, and an empty one leaves the label without a data
// file. Neither argument is escaped, so the name must hold no markup. Both are filled in by one
// arg call, so a percent sign in the name is not taken for a place marker.
QString label(const QString &name, const QString &binding)
{
    return u"<?xml version=\"1.0\"?>\n<Ovrin version=\"1.2\"><labelName>%1</labelName><labelWidth>50.000</labelWidth>"
           "<labelHeight>30.000</labelHeight>%2<Page><Qrcode><x>2</x><y>2</y><width>20</width><height>20</height>"
           "<content>x</content><contentType>2</contentType><dataColumn>1</dataColumn></Qrcode></Page></Ovrin>"_s.arg(
               name, binding);
}

[[nodiscard]] bool writeLabels()
{
    QString csv = u"code,name\r\n"_s;
    for (int row = 1; row <= 20; ++row)
        csv += u"ROW-%1,Item %1\r\n"_s.arg(row);
    return Qx::writeToFilePath(csv, u"Data/full.csv"_s)
        && Qx::writeToFilePath(label(u"Full"_s, u"<dataFile>full.csv</dataFile><dataSheet>1</dataSheet>"_s), jobPath)
        && Qx::writeToFilePath(label(u"before"_s, QString()), editPath);
}

// Every file of the app's folder with its bytes.
QMap<QString, QByteArray> snapshot()
{
    // Keyed by the path below the app's folder. Hidden files are included, so that a temporary
    // file left behind shows up in the comparison. The filler is left out: it is no file of the
    // app and may be very large.
    QMap<QString, QByteArray> files;
    QDirIterator all(Qx::appHome(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (all.hasNext()) {
        QFile file(all.next());
        if (file.fileName().endsWith(u"/filler"_s) || !file.open(QIODevice::ReadOnly))
            continue;
        files.insert(QDir(Qx::appHome()).relativeFilePath(file.fileName()), file.readAll());
    }
    return files;
}

// Writes one file until the file system takes no more byte; the bytes it took.
qint64 fill(const QString &path)
{
    QFile filler(path);
    // Unbuffered, so that each write returns what the file system took rather than what a buffer
    // took.
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return 0;
    qint64 total = 0;
    // The pieces shrink from 1 MiB to 64 KiB, 4 KiB, 256, 16 and 1 byte, so that the last free
    // bytes go too. A write that falls short ends its size and is not added to the total. This
    // uses up whatever file system the path is on.
    for (qint64 chunk = qint64(1) << 20; chunk > 0; chunk /= 16) {
        const QByteArray bytes(chunk, 'x');
        while (filler.write(bytes) == chunk)
            total += chunk;
    }
    return total;
}

// Counts the files that are gone, differ by a byte or are new. With the disk full no file should
// have changed, so a new one is reported as well.
int compare(const QMap<QString, QByteArray> &before, const QMap<QString, QByteArray> &after)
{
    int lost = 0;
    for (auto file = before.cbegin(); file != before.cend(); ++file) {
        if (after.value(file.key(), "<missing>") != file.value()) {
            say("lost", file.key());
            ++lost;
        }
    }
    for (auto file = after.cbegin(); file != after.cend(); ++file) {
        if (!before.contains(file.key())) {
            say("lost", file.key() + u" (new, half written?)"_s);
            ++lost;
        }
    }
    return lost;
}

// The label is declared last and so is destroyed first, while the window and the printer still
// exist.
struct FullDisk
{
    KsPrinterSimulator printer;
    QxMainWindow window;
    KsBaseViewController *root = nullptr;
    std::unique_ptr<KsLabel> jobLabel;
};

// Prints that many pages from the label's current one on: the first call prints row 1, the next
// one rows 2 and 3. It holds only when the printer has the pages and the job has ended.
[[nodiscard]] bool print(FullDisk &disk, int pages)
{
    KsPrintLabelHelper::showInViewController(disk.root, disk.jobLabel.get(), false);
    KsPrintLabelDetailViewController *panel = KsPrintLabelHelper::panel();
    if (!panel)
        return false;
    panel->editPrintPages(pages);
    // The simulator counts from its start, so the pages of earlier calls have to be taken off.
    const int before = disk.printer.printer().pagesPrinted();
    KsPrintLabelHelper::touchUpInsidePrintButton();
    const bool printed = runUntil(
        [&] { return disk.printer.printer().pagesPrinted() >= before + pages && !KsPrintLabelHelper::isPrinting(); });
    // The history writer runs behind the job.
    runUntil([] { return false; }, 500);
    // Closed, so that the next call opens a sheet of its own.
    KsPrintLabelHelper::dismiss();
    return printed;
}

[[nodiscard]] bool connect(FullDisk &disk)
{
    // Only the number of pages is used here, so no image is kept.
    disk.printer.printer().setPagesKept(0);
    if (!disk.printer.listen(KsPrinterSimulator::Role::Printer, 0, 0))
        return false;
    QxPrinterHelper::setWiFiPorts({ disk.printer.discoveryPort(), 0, 0 });
    QxPrinterHelper::initHelper();
    if (!runUntil([] { return !QxPrinterHelper::scanedWiFiPrinters().isEmpty(); }))
        return false;
    QxPrinterHelper::connectWiFiPrinter(QxPrinterHelper::scanedWiFiPrinters().first());
    return runUntil([] { return QxPrinterHelper::printerWidth() > 0; });
}

// Saves the edited label through the editor's own Save; whether it was written.
bool saveInEditor(FullDisk &disk, const QString &name)
{
    // Each call opens the label afresh from its file, so an edit that could not be saved earlier
    // is made again.
    auto *editor = new KsEditLabelViewController;
    disk.root->pushViewController(editor);
    editor->editLabelWithPath(editPath);
    // Once the screen is on show with the label drawn, as a user finds it.
    if (!runUntil([editor] {
            const KsLabelView *canvas = editor->labelEditor() ? editor->labelEditor()->labelView() : nullptr;
            return editor->editLabel() && canvas && canvas->isVisible() && canvas->scale() > 0;
        }))
        return false;
    runUntil([] { return false; }, 300);
    editor->editLabel()->setLabelName(name);
    editor->editLabel()->setNeedSave(true);
    // Empty until the editor answers, which tells a save still running from one that failed. If
    // the wait runs out, the result counts as not saved.
    std::optional<bool> saved;
    editor->saveKSLB([&saved](bool written) { saved = written; });
    runUntil([&saved] { return saved.has_value(); });
    // Closed as it stands: after a failed save the editor's own Back would ask about the edits first.
    editor->QxBaseViewController::pop();
    runUntil([] { return false; }, 300);
    return saved.value_or(false);
}

// What the disk must hold once it has room again: the stored value, the label's records and the edit.
int late(FullDisk &disk)
{
    int missing = 0;
    const auto expect = [&missing](bool holds, const QString &what) {
        if (!holds) {
            say("late", what);
            ++missing;
        }
    };
    // Sets a different value from the one changed while the disk was full. The file must then hold
    // the earlier change too, which shows that the store kept it and wrote it along.
    KsConfigHelper::setLastConnectedPrinterName(u"after the disk had room"_s);
    QFile config(Qx::fullDocumentPath(u"config.plist"_s));
    expect(config.open(QIODevice::ReadOnly) && config.readAll().contains("changed while full"),
        u"config.plist lacks the value changed while the disk was full"_s);
    expect(disk.jobLabel->saveInfoByExistingFile(), u"the job's label could not be saved"_s);
    // Opened again from the file, so that the check is on what was written and not on the label in
    // memory. The three records are one from the first page and two from the pages printed on the
    // full disk.
    const std::unique_ptr<KsLabel> reopened = KsLabel::initWithPath(jobPath);
    expect(reopened && reopened->printDataHistories().size() == 3, u"the job's label lacks the records of rows 2-3"_s);
    expect(saveInEditor(disk, u"edited while full"_s), u"the editor could not save"_s);
    const std::unique_ptr<KsLabel> edited = KsLabel::initWithPath(editPath);
    expect(edited && edited->labelName() == u"edited while full"_s, u"the edited label was not saved"_s);
    return missing;
}

} // namespace

int fullDiskCommand(const QStringList &arguments)
{
    if (!arguments.isEmpty())
        return refuse(u"usage: kesto-bench fulldisk"_s);
    QFile settings(QDir(Qx::appHome()).filePath(u"settings.ini"_s));
    if (!settings.open(QIODevice::WriteOnly) || settings.write("[network]\nloopbackOnly=true\n") < 0)
        return refuse(u"fulldisk: no settings"_s);
    settings.close();
    QxSettings::reload();
    // The messages are counted by their English text below, so the language must not depend on the
    // system.
    QxLanguage::setPreferredLanguages({ u"en-GB"_s });
    KsLabelEnvironment::install(std::make_unique<BenchPrinter>());
    if (!writeLabels())
        return refuse(u"fulldisk: the labels could not be written"_s);
    auto disk = std::make_unique<FullDisk>();
    if (!connect(*disk))
        return refuse(u"fulldisk: the simulated printer did not connect"_s);
    disk->window.resize(820, 720);
    disk->window.show();
    disk->root = new KsBaseViewController;
    disk->window.setRootViewController(disk->root);
    disk->jobLabel = KsLabel::initWithPath(jobPath);
    if (!disk->jobLabel)
        return refuse(u"fulldisk: the job's label does not open"_s);
    disk->jobLabel->loadExcel();
    disk->jobLabel->checkMaxPage();
    // Set while there is room, so that the snapshot has a stored value that a failed write could
    // damage.
    KsConfigHelper::setLastKeyinName(u"before"_s);
    if (!print(*disk, 1))
        return refuse(u"fulldisk: the first page did not print"_s);

    // Installed after the first page, so only messages from here on are counted.
    const Shown shown;
    const QMap<QString, QByteArray> before = snapshot();
    // In the app's folder, so that it takes the space of the file system the app writes to.
    const QString filler = QDir(Qx::appHome()).filePath(u"filler"_s);
    say("filled", QString::number(fill(filler)));
    const bool editorSaved = saveInEditor(*disk, u"edited while full"_s);
    KsConfigHelper::setLastKeyinName(u"changed while full"_s);
    const bool printed = print(*disk, 2);
    // Compared while the disk is still full, before a later write could repair a damaged file.
    const int lost = compare(before, snapshot());
    // The messages are counted before late runs, whose own saves may show some too.
    const qsizetype messages = shown.lines.size();
    say("told",
        u"%1 messages; the editor %2; %3 pages printed"_s.arg(messages)
            .arg(editorSaved ? u"saved"_s : u"did not save"_s)
            .arg(printed ? 2 : 0));
    // The editor and the job each tell of their label; the store and the history each of their file.
    const bool toldAll = shown.lines.count(u"error: The label could not be saved!"_s) >= 2
        && shown.lines.count(u"error: The file could not be stored"_s) >= 2;

    // fill has closed the file by now, so removing it gives the space back.
    QFile::remove(filler);
    const int missing = late(*disk);
    KsPrintLabelHelper::dismiss();
    QxPrinterHelper::releaseHelper();
    // The save must fail and the pages must still print: a full disk may cost the records for a
    // while, but not the job.
    return toldAll && !editorSaved && printed && lost == 0 && missing == 0 ? 0 : 1;
}

} // namespace Bench
