#include "AppJourney.h"

#include "KsSimPage.h"
#include "KsSimThread.h"
#include "app/KsSettingViewController.h"
#include "base/foundation/FileOperations.h"
#include "base/foundation/FilePath.h"
#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxSettings.h"
#include "base/ui/QxBaseTableViewCell.h"
#include "base/ui/QxMainWindow.h"
#include "base/ui/QxNavigationItem.h"
#include "document/label/KsLabel.h"
#include "printer/facade/QxPrinterHelper.h"
#include "printer/support/ZbarReader.h"
#include "printing/job/KsPrintLabelDetailViewController.h"
#include "printing/job/KsPrintLabelHelper.h"
#include "services/KsConfigHelper.h"
#include "support/KsChildProcess.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using ::testing::ElementsAre;

namespace {

// Data/rows.csv: a title row and ROW-1 ... ROW-n.
void writeRows(int rows)
{
    QString csv = u"code,name\r\n"_s;
    for (int row = 1; row <= rows; ++row)
        csv += u"ROW-%1,Item %1\r\n"_s.arg(row);
    ASSERT_TRUE(Qx::writeToFilePath(csv, u"Data/rows.csv"_s));
}

// Local/Job.kslb as the app saves it: a QR code of the first cell of Data/rows.csv, on that row, made the label that
// the main screen shows.
void writeCurrentLabel(int row)
{
    const QString label = u"<?xml version=\"1.0\"?>\n<Ovrin version=\"1.2\"><labelName>Job</labelName>"
                          "<labelWidth>30.000</labelWidth><labelHeight>25.000</labelHeight>"
                          "<dataFile>rows.csv</dataFile><dataSheet>1</dataSheet><currPageNo>%1</currPageNo><Page>"
                          "<Qrcode><x>2.000</x><y>2.000</y><width>20.000</width><height>20.000</height>"
                          "<content>ROW-%1</content><contentType>2</contentType><dataColumn>1</dataColumn></Qrcode>"
                          "</Page></Ovrin>"_s.arg(row);
    ASSERT_TRUE(Qx::writeToFilePath(label, u"Local/Job.kslb"_s));
    KsConfigHelper::addNearLabelPath(u"Local/Job.kslb"_s);
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// The dots of a printed page, one byte a dot, as zbar reads them.
QImage dotsOf(const KsSimPage &page)
{
    QImage dots(page.image.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < dots.height(); ++y)
        for (int x = 0; x < dots.width(); ++x)
            dots.setPixel(x, y, page.image.pixelIndex(x, y) == 1 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    return dots;
}

} // namespace

// Back from the printer screen the main screen reads its label again and its rows arrive in the background:
// the sheet opened meanwhile offers them as soon as they are counted, so the clicks on the pages' stepper
// reach it and not the copies' one.
TEST_F(AppJourney, ThePrintFromTheMainScreenScansAsTheRows)
{
    writeRows(6);
    writeCurrentLabel(1);
    launch();
    connectFromThePrinterScreen();
    ASSERT_TRUE(labelHasPages(6));

    click(u"buttonPrint"_s);
    ASSERT_TRUE(waitFor([] { return KsPrintLabelHelper::isShown(); }));
    settleSheet();
    for (int more = 0; more < 3; ++more)
        click(u"row0_2_stepperValuePlus"_s);
    click(u"printSheetPrintButton"_s);
    ASSERT_TRUE(
        waitFor([this] { return printer->printer().pages().size() >= 4 && !KsPrintLabelHelper::isPrinting(); }, 30000));

    QStringList scanned;
    for (const KsSimPage &page : printer->printer().pages())
        scanned.append(KsTest::scannedTexts(dotsOf(page)).join(u'|'));
    EXPECT_THAT(scanned, ElementsAre(u"ROW-1"_s, u"ROW-2"_s, u"ROW-3"_s, u"ROW-4"_s));
    EXPECT_TRUE(printer->printer().protocolErrors().isEmpty());
    int onDisk = 0;
    EXPECT_TRUE(waitFor(
        [&] {
            const std::unique_ptr<KsLabel> saved = KsLabel::initWithPath(u"Local/Job.kslb"_s);
            onDisk = saved ? saved->currentPageNumber() : 0;
            return onDisk == 5;
        },
        3000))
        << "the label goes on from the row after the job, on disk too; it says " << onDisk;
}

// A restart is a new process: the second start runs in a child, with this start's stored state, while the
// printer (on a thread of its own, since this process waits for the child) stays where it was.
TEST_F(AppJourney, AfterARestartTheLastPrinterConnectsByItself)
{
    KsSimThread threaded;
    threaded.run([this](KsPrinterSimulator &simulator) {
        ASSERT_TRUE(simulator.listen(KsPrinterSimulator::Role::Printer, 0, 0));
        discoveryPort = simulator.discoveryPort();
    });
    launch();
    connectFromThePrinterScreen();
    quit();
    ASSERT_EQ(KsConfigHelper::lastConnectedPrinterName(), printerName()) << "quitting keeps the printer";

    qputenv("KESTO_JOURNEY_HOME", KsTest::appHome().toUtf8());
    qputenv("KESTO_JOURNEY_PORT", QByteArray::number(discoveryPort));
    const KsTest::ChildRun second = KsTest::runProgram(u"kesto_journeys"_s,
        { u"--gtest_filter=AppJourney.TheSecondStartConnectsTheLastPrinter"_s }, KsTest::appHome());
    EXPECT_EQ(second.exitCode, 0) << second.output.right(3000).toStdString() << second.errors.right(6000).toStdString();
    EXPECT_TRUE(second.output.contains("[  PASSED  ] 1 test")) << second.output.right(3000).toStdString();
}

// The second start of the journey above, run by it in a process of its own.
TEST_F(AppJourney, TheSecondStartConnectsTheLastPrinter)
{
    const QString first = qEnvironmentVariable("KESTO_JOURNEY_HOME");
    if (first.isEmpty())
        GTEST_SKIP() << "the second start of AfterARestartTheLastPrinterConnectsByItself";
    for (const QString &file : { u"settings.ini"_s, u"defaults.ini"_s, u"Documents/config.plist"_s }) {
        const QString from = QDir(first).filePath(file);
        const QString to = QDir(KsTest::appHome()).filePath(file);
        ASSERT_TRUE(QFile::exists(from)) << "the first start stored " << file.toStdString();
        // This start's home is new: its folders are made as the files arrive.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(to).path()));
        QFile::remove(to);
        ASSERT_TRUE(QFile::copy(from, to)) << file.toStdString();
    }
    QxSettings::reload();
    discoveryPort = quint16(qEnvironmentVariableIntValue("KESTO_JOURNEY_PORT"));

    launch();
    ASSERT_TRUE(waitFor([] { return QxPrinterHelper::currentConnectingWiFiPrinter().has_value(); }, 15000))
        << "no click: the app finds the printer it used last and connects it";
    EXPECT_EQ(QxPrinterHelper::currentConnectingWiFiPrinter()->name(), printerName());
    EXPECT_TRUE(waitFor([this] { return find<QPushButton>(u"buttonCurrentPrinter"_s)->text() == printerName(); }));
}

// Two start-ups with a label that does not parse, and the pictures of its name, in the library: neither
// start-up's clean-up takes them, and the main screen comes up without it.
TEST_F(AppJourney, ADamagedLabelAndItsPicturesSurviveStartUp)
{
    const QByteArray damaged = "<?xml version=\"1.0\"?><Ovrin><labelName>half";
    ASSERT_TRUE(Qx::writeToFilePath(QString::fromUtf8(damaged), u"Local/Damaged.kslb"_s));
    const QImage picture(8, 8, QImage::Format_RGB32);
    ASSERT_TRUE(picture.save(Qx::fullDocumentPath(u"Local/Damaged.png"_s)));
    ASSERT_TRUE(picture.save(Qx::fullDocumentPath(u"Local/Damaged.1.png"_s)));
    const QByteArray pictureBytes = bytesOf(Qx::fullDocumentPath(u"Local/Damaged.png"_s));
    KsConfigHelper::addNearLabelPath(u"Local/Damaged.kslb"_s);

    for (int start = 0; start < 2; ++start) {
        launch();
        EXPECT_NE(find<QPushButton>(u"buttonCurrentLabel"_s)->text(), u"half"_s);
        quit();
        EXPECT_EQ(bytesOf(Qx::fullDocumentPath(u"Local/Damaged.kslb"_s)), damaged) << "start " << start;
        EXPECT_EQ(bytesOf(Qx::fullDocumentPath(u"Local/Damaged.png"_s)), pictureBytes) << "start " << start;
        EXPECT_EQ(bytesOf(Qx::fullDocumentPath(u"Local/Damaged.1.png"_s)), pictureBytes) << "start " << start;
    }
}

// A spreadsheet named on the command line, in another letter case: the app files a copy and offers to bind
// it; bound, the label reads it, and the user's file is where it was, as it was.
TEST_F(AppJourney, ASpreadsheetFromTheCommandLineIsStillWhereTheUserLeftIt)
{
    writeRows(3);
    writeCurrentLabel(1);
    QTemporaryDir user;
    const QString path = user.filePath(u"Stock.CSV"_s);
    QFile sheet(path);
    ASSERT_TRUE(sheet.open(QIODevice::WriteOnly));
    sheet.write("sku\r\nA-1\r\nA-2\r\n");
    sheet.close();

    launch({ u"Stock.CSV"_s }, user.path());
    pressAlertButton(u"Bind"_s);

    ASSERT_TRUE(waitFor([] {
        const std::unique_ptr<KsLabel> saved = KsLabel::initWithPath(u"Local/Job.kslb"_s);
        return saved && saved->dataFile() == u"Stock.csv"_s;
    }));
    EXPECT_EQ(bytesOf(Qx::fullDocumentPath(u"Data/Stock.csv"_s)), QByteArray("sku\r\nA-1\r\nA-2\r\n"));
    EXPECT_EQ(bytesOf(path), QByteArray("sku\r\nA-1\r\nA-2\r\n"));
    EXPECT_EQ(QDir(user.path()).entryList(QDir::Files), QStringList { u"Stock.CSV"_s });
}

// From the language screen, two screens deep with a printer connected: the window comes back on a new main
// screen in the new language, the screens it rebuilds speak it, and the printer stays connected throughout.
TEST_F(AppJourney, ALanguageChangeRebuildsEveryScreenAndKeepsThePrinter)
{
    launch();
    connectFromThePrinterScreen();
    QPointer<QxBaseViewController> englishRoot = window().visibleViewController();
    click(u"setting"_s);
    QPointer<QxBaseViewController> englishSettings = window().visibleViewController();
    ASSERT_EQ(englishSettings->objectName(), u"settingScreen"_s);
    click(u"row3_0"_s);
    ASSERT_EQ(visibleScreenName(), u"languageScreen"_s);

    click(u"row1_0"_s); // 简体中文
    ASSERT_TRUE(waitFor([&] { return englishRoot.isNull() && englishSettings.isNull(); }))
        << "the screens in English are gone";
    EXPECT_EQ(visibleScreenName(), u"rootScreen"_s);
    EXPECT_TRUE(waitFor([this] {
        const auto *create = find<QWidget>(u"buttonNewLabel"_s);
        return create && create->accessibleName() == u"新建标签"_s;
    })) << "the new main screen speaks Chinese";
    ASSERT_TRUE(QxPrinterHelper::currentConnectingWiFiPrinter());
    EXPECT_EQ(QxPrinterHelper::currentConnectingWiFiPrinter()->name(), printerName());
    EXPECT_TRUE(waitFor([this] {
        const auto *button = find<QPushButton>(u"buttonCurrentPrinter"_s);
        return button && button->text() == printerName();
    }));

    click(u"setting"_s);
    auto *settings = qobject_cast<KsSettingViewController *>(window().visibleViewController());
    ASSERT_TRUE(settings);
    EXPECT_TRUE(waitFor([&] {
        const QxBaseTableViewCell *cell = settings->cellAt(0, 0);
        return cell && cell->accessibleName() == u"打印机, "_s + printerName();
    })) << "the settings rebuilt in Chinese name the printer";
}
