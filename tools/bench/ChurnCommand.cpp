/*
 * Changes labels, configuration and cloud templates without end, and checks afterwards what those
 * writes left on disk. churnCommand prepares the simulators, the job's label and the window; start
 * then arms three timers and logs in, and the rest happens in callbacks of the event loop. They
 * share one Churn, which churnCommand owns until exec returns. Saves, configuration changes and
 * syncs each take the next generation number, which ends up in the stored name, so journal and
 * folder can be compared. inspectCommand needs none of that state: it walks the folder and turns
 * unreadable files into the exit status.
 */
#include "ChurnCommand.h"

#include "BenchCommand.h"
#include "BenchPrinting.h"
#include "KsCloudSim.h"
#include "KsCloudSimAccounts.h"
#include "KsCloudSimTemplates.h"
#include "KsPrinterSimulator.h"
#include "base/foundation/FileOperations.h"
#include "base/foundation/FilePath.h"
#include "base/foundation/PropertyList.h"
#include "base/foundation/QxAppHome.h"
#include "base/foundation/QxSettings.h"
#include "base/ui/KsBaseViewController.h"
#include "base/ui/QxMainWindow.h"
#include "document/label/KsLabel.h"
#include "document/label/KsLabelEnvironment.h"
#include "library/services/KsLabelHelper.h"
#include "library/services/KsLoginHelper.h"
#include "printer/facade/QxPrinterHelper.h"
#include "printing/job/KsPrintLabelDetailViewController.h"
#include "printing/job/KsPrintLabelHelper.h"
#include "services/KsBaseHelper.h"
#include "services/KsConfigHelper.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QRegularExpression>
#include <QTimer>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace Bench {

namespace {

// storedGenerations and saveNextLabel both go over churn-0 to churn-3 by this count. With a lower
// one, the generations in the files beyond it would no longer be found at the next start.
constexpr int labelCount = 4;
// Enough elements that a label file takes a while to write.
constexpr int elementsPerLabel = 400;
constexpr int jobRows = 100000;
constexpr int pagesPerJob = 3;

void journal(const char *what, const QString &subject, qlonglong generation)
{
    std::printf("%s %s %lld\n", what, qPrintable(subject), generation);
    // Standard output into a pipe is buffered in blocks. Without the flush a kill would take along
    // lines about writes already begun or finished.
    std::fflush(stdout);
}

// A label of that name with many texts, as a file of the app would hold it.
QString labelText(const QString &name)
{
    QString text = u"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n<Ovrin version=\"1.2\">\r\n"
                   "    <labelName>%1</labelName>\r\n    <labelWidth>50.000</labelWidth>\r\n"
                   "    <labelHeight>30.000</labelHeight>\r\n    <Page>\r\n"_s.arg(name);
    // The remainders keep each text inside the 50 x 30 label: x reaches at most 39, plus 10 of
    // width, and y at most 25, plus 4 of height. Text 41 lands at x 1, y 15.
    for (int n = 0; n < elementsPerLabel; ++n)
        text += u"        <Text>\r\n            <x>%1.000</x>\r\n            <y>%2.000</y>\r\n"
                "            <width>10.000</width>\r\n            <height>4.000</height>\r\n"
                "            <content>text %3</content>\r\n        </Text>\r\n"_s.arg(n % 40)
                    .arg(n % 26)
                    .arg(n);
    return text + u"    </Page>\r\n</Ovrin>\r\n"_s;
}

// The generation in a name "WHAT GEN"; -1 for any other.
qlonglong generationOf(const QString &name)
{
    const qsizetype blank = name.lastIndexOf(u' ');
    bool ok = false;
    // ok stays false without a blank and turns false for a tail that is no number: "config 12"
    // gives 12, "config" and "config x" give -1.
    const qlonglong generation = blank < 0 ? -1 : name.mid(blank + 1).toLongLong(&ok);
    return ok ? generation : -1;
}

QString localLabel(int n)
{
    return u"Local/churn-%1.kslb"_s.arg(n);
}

[[nodiscard]] bool writeJobLabel()
{
    if (Qx::isExistFile(u"Local/Job.kslb"_s))
        return true;
    const QString csv = numberedRows(jobRows);
    const QString label = u"<?xml version=\"1.0\"?>\n<Ovrin version=\"1.2\"><labelName>Job</labelName>"
                          "<labelWidth>50.000</labelWidth><labelHeight>30.000</labelHeight>"
                          "<dataFile>job.csv</dataFile><dataSheet>1</dataSheet><Page><Text><x>2</x><y>2</y>"
                          "<width>26</width><height>5</height><content>x</content><contentType>2</contentType>"
                          "<dataColumn>1</dataColumn></Text></Page></Ovrin>"_s;
    // The sheet goes first and the label last, because the early return tests for the label. A
    // kill between the two leaves no label, and the next run writes both again.
    return Qx::writeToFilePath(csv, u"Data/job.csv"_s) && Qx::writeToFilePath(label, u"Local/Job.kslb"_s);
}

// The workload's state: the simulators and the next generation of each thing it changes.
struct Churn
{
    // Members are destroyed from the last to the first: the timers stop before the window goes,
    // the window before the label it prints, and the simulators go at the end.
    KsCloudSim cloud;
    KsPrinterSimulator printer;
    std::unique_ptr<KsLabel> jobLabel;
    QxMainWindow window;
    KsBaseViewController *screen = nullptr;
    // These three hold the last number handed out, since a change increments before it uses the
    // number: after a start at 7 the first save is 8.
    qlonglong labelGeneration = 0;
    qlonglong configGeneration = 0;
    qlonglong cloudGeneration = 0;
    int nextLabel = 0;
    QTimer saveTimer;
    QTimer configTimer;
    QTimer printTimer;
};

// The highest generation the folder holds, so that a new run goes on counting.
qlonglong storedGenerations()
{
    // With "config 15" stored and labels up to "churn 12" this gives 15. A label that does not
    // open is passed over, and -1 comes back when no name carries a number.
    qlonglong highest = generationOf(KsConfigHelper::lastKeyinName());
    for (int n = 0; n < labelCount; ++n) {
        if (const std::unique_ptr<KsLabel> label = KsLabel::initWithPath(localLabel(n)))
            highest = std::max(highest, generationOf(label->labelName()));
    }
    return highest;
}

void saveNextLabel(Churn &churn)
{
    // The labels take turns: in an empty folder generations 1, 5 and 9 go to label 0. A number is
    // spent even when its write fails, and then "begin" stays without a "saved".
    const int n = churn.nextLabel++ % labelCount;
    const qlonglong generation = ++churn.labelGeneration;
    std::unique_ptr<KsLabel> label = KsLabel::initWithPath(localLabel(n));
    if (!label) {
        // The first run, or a label the check has already reported.
        journal("begin", localLabel(n), generation);
        if (Qx::writeToFilePath(labelText(u"churn %1"_s.arg(generation)), localLabel(n)))
            journal("saved", localLabel(n), generation);
        return;
    }
    label->setLabelName(u"churn %1"_s.arg(generation));
    journal("begin", localLabel(n), generation);
    if (label->saveInfoByExistingFile())
        journal("saved", localLabel(n), generation);
}

void changeConfig(Churn &churn)
{
    const qlonglong generation = ++churn.configGeneration;
    journal("begin", u"config"_s, generation);
    KsConfigHelper::setLastKeyinName(u"config %1"_s.arg(generation));
    journal("saved", u"config"_s, generation);
}

void syncNext(Churn &churn)
{
    const qlonglong generation = ++churn.cloudGeneration;
    // Both templates get the new generation before the sync is asked for, so that each round has
    // something changed to fetch.
    for (const QString &id : { u"T1"_s, u"T2"_s })
        churn.cloud.templates().addTemplate(id, id, labelText(u"cloud %1"_s.arg(generation)));
    journal("begin", u"cloud"_s, generation);
    KsLabelHelper::loadCloudLabels([&churn, generation] {
        journal("synced", u"cloud"_s, generation);
        // The next round waits for a fresh turn of the event loop, so rounds do not nest inside
        // each other's callbacks. With the window as context, a pending call is dropped once the
        // window is gone.
        QTimer::singleShot(0, &churn.window, [&churn] { syncNext(churn); });
    });
}

void printNext(Churn &churn)
{
    // The timer ticks far more often than jobs can start: a tick does nothing while a job is
    // running or before a printer is connected.
    if (KsPrintLabelHelper::isPrinting() || !QxPrinterHelper::currentConnectingPrinter())
        return;
    if (!KsPrintLabelHelper::isShown())
        KsPrintLabelHelper::showInViewController(churn.screen, churn.jobLabel.get(), false);
    if (KsPrintLabelDetailViewController *panel = KsPrintLabelHelper::panel()) {
        panel->editPrintPages(pagesPerJob);
        // The last field here is the label's current page, not a generation.
        journal("printing", churn.jobLabel->labelPath(), churn.jobLabel->currentPageNumber());
        KsPrintLabelHelper::touchUpInsidePrintButton();
    }
}

[[nodiscard]] bool pointAtCloud(Churn &churn)
{
    QString error;
    if (!churn.cloud.start(0, &error))
        return false;
    const QString authority = QDir(Qx::appHome()).filePath(u"cloud-ca.pem"_s);
    const QString settings
        = u"[network]\nloopbackOnly=true\n[cloud]\nrootUrl=%1\ncrashUrl=%2\ncaCertificate=%3\n"_s.arg(
            churn.cloud.rootUrl(), churn.cloud.crashUrl(), authority);
    // These two are the run's own and are not what the check looks at.
    QFile ca(authority);
    QFile ini(QDir(Qx::appHome()).filePath(u"settings.ini"_s));
    // QFile buffers what it is given, so a failed write may show only at the flush, which is why
    // that is tested too.
    if (!ca.open(QIODevice::WriteOnly) || ca.write(churn.cloud.caCertificatePem()) < 0 || !ca.flush()
        || !ini.open(QIODevice::WriteOnly) || ini.write(settings.toUtf8()) < 0 || !ini.flush())
        return false;
    ca.close();
    ini.close();
    // The reload comes after both files are closed, and the launch values are set after it, so
    // that they can follow the new addresses.
    QxSettings::reload();
    KsBaseHelper::setLaunchValues();
    churn.cloud.accounts().addCompany(u"Acme"_s, u"acme-pw"_s);
    return true;
}

void start(Churn &churn)
{
    churn.saveTimer.callOnTimeout([&churn] { saveNextLabel(churn); });
    // At 7 and 5 ms the save and configuration ticks keep shifting against each other and meet
    // only about every 35 ms. The timers' handlers run in turn on this thread, so they need no
    // lock.
    churn.saveTimer.start(7);
    churn.configTimer.callOnTimeout([&churn] { changeConfig(churn); });
    churn.configTimer.start(5);
    churn.printTimer.callOnTimeout([&churn] { printNext(churn); });
    churn.printTimer.start(20);
    // A stored catalogue version that a new simulator happens to repeat would keep the sync from fetching.
    KsConfigHelper::setTemplateVersion(QString());
    // This callback starts the first sync; from then on syncNext calls itself again.
    KsLoginHelper::loginWithUsername(u"Acme"_s, QString(), u"acme-pw"_s, {}, [&churn] { syncNext(churn); });
}

} // namespace

int churnCommand(const QStringList &arguments)
{
    if (!arguments.isEmpty())
        return refuse(u"usage: kesto-bench churn"_s);
    auto churn = std::make_unique<Churn>();
    if (!pointAtCloud(*churn))
        return refuse(u"churn: no simulated cloud"_s);
    KsLabelEnvironment::install(std::make_unique<BenchPrinter>());
    if (!writeJobLabel())
        return refuse(u"churn: the job's label could not be written"_s);
    // An empty folder gives -1, which is raised to 0 so that the first generation is 1. All three
    // counters start from the one highest number, so none falls behind what is stored.
    const qlonglong stored = std::max<qlonglong>(storedGenerations(), 0);
    churn->labelGeneration = churn->configGeneration = stored;
    churn->cloudGeneration = stored;

    churn->printer.printer().setPagesKept(0);
    if (!churn->printer.listen(KsPrinterSimulator::Role::Printer, 0, 0))
        return refuse(u"churn: no simulated printer"_s);
    // The port is asked for after listen has succeeded, and handed over before initHelper.
    QxPrinterHelper::setWiFiPorts({ churn->printer.discoveryPort(), 0, 0 });
    QxPrinterHelper::initHelper();
    churn->jobLabel = KsLabel::initWithPath(u"Local/Job.kslb"_s);
    if (!churn->jobLabel)
        return refuse(u"churn: the job's label does not open"_s);
    churn->jobLabel->loadExcel();
    churn->jobLabel->checkMaxPage();
    churn->window.resize(820, 720);
    churn->window.show();
    churn->screen = new KsBaseViewController;
    churn->window.setRootViewController(churn->screen);
    // The printer is connected as soon as it is found.
    QTimer connect;
    // The timer goes on after the first connection, so a printer that is lost is connected again
    // once it is listed. Being a local is enough, since exec holds this frame until the
    // application quits.
    connect.callOnTimeout([] {
        if (!QxPrinterHelper::currentConnectingPrinter() && !QxPrinterHelper::scanedWiFiPrinters().isEmpty())
            QxPrinterHelper::connectWiFiPrinter(QxPrinterHelper::scanedWiFiPrinters().first());
    });
    connect.start(50);
    start(*churn);
    std::printf("churn started at %lld\n", stored);
    std::fflush(stdout);
    return QApplication::exec();
}

namespace {

// A file that QSaveFile writes aside before it renames it: the target's name and six more characters.
bool isLeftAside(const QString &name)
{
    // "config.plist.aB3x9Z" matches, "config.plist" does not. Being static, the pattern is built
    // only once.
    static const QRegularExpression aside(u"\\.(kslb|plist|jpg|png|csv)\\.[A-Za-z0-9]{6}$"_s);
    return aside.match(name).hasMatch();
}

} // namespace

int inspectCommand(const QStringList &arguments)
{
    if (!arguments.isEmpty())
        return refuse(u"usage: kesto-bench inspect"_s);
    const QString documents = Qx::fullDocumentPath(QString());
    int unreadable = 0;
    // Hidden files are listed too, so a leftover whose name starts with a dot is not missed.
    QDirIterator files(documents, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString relative = QDir(documents).relativeFilePath(path);
        const auto line = [&](const char *what, const QString &rest) {
            std::printf("%s %s%s\n", what, qPrintable(relative), qPrintable(rest));
        };
        if (isLeftAside(files.fileName())) {
            // A stray is reported but not counted, so strays alone still give status 0.
            line("stray", QString());
        } else if (relative.endsWith(u".kslb"_s)) {
            const std::unique_ptr<KsLabel> label = KsLabel::initWithPath(relative);
            label ? line("label", u' ' + label->labelName()) : (++unreadable, line("unreadable", QString()));
        } else if (relative == u"config.plist"_s) {
            QFile file(path);
            const std::optional<QVariant> contents
                = file.open(QIODevice::ReadOnly) ? Qx::propertyListValue(file.readAll()) : std::nullopt;
            // A file that cannot be opened and one that cannot be parsed both arrive here as no
            // value. A property list whose root is not a map counts as unreadable too.
            if (!contents || contents->typeId() != QMetaType::QVariantMap) {
                ++unreadable;
                line("unreadable", QString());
            } else {
                std::printf("config %s\n", qPrintable(contents->toMap().value(u"lastKeyinName"_s).toString()));
            }
        } else if (relative.endsWith(u".jpg"_s) && !QImageReader(path).canRead()) {
            // Pictures get a line only when they fail. canRead is a quick test and does not decode
            // the whole picture.
            ++unreadable;
            line("unreadable", QString());
        }
    }
    std::fflush(stdout);
    return unreadable == 0 ? 0 : 1;
}

} // namespace Bench
