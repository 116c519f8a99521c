/*
 * Drives the printer's detail and diagnostics pages against a connected simulated printer. A
 * change made through a control travels over the loopback, and the tests check it in three places:
 * the simulator's settings, the bytes of the packet and the text of the row. Because packets
 * arrive later than the click, a test waits for the simulator's setting before it looks at the
 * bytes. Dropping the link must close the pages.
 */
#include "PrinterScreenFixture.h"
#include "base/platform/QxDeviceHelper.h"
#include "base/ui/QxPicker.h"
#include "base/ui/QxSwitch.h"
#include "printing/printers/KsPrinterDetailViewController.h"

#include <QLineEdit>
#include <QListView>
#include <QToolButton>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The detail page of a connected simulated printer whose settings have been read.
class PrinterDetail : public PrinterScreens
{
protected:
    explicit PrinterDetail(const QByteArray &settings = {})
        : PrinterScreens(settings)
    { }

    // The order matters: the printer has to be connected before the page is pushed, and row1_0
    // appears once the settings were read, so a test that continues from here can look up rows at
    // once.
    void openDetail(const KsSimPrinterConfig &config = {})
    {
        startWiFiPrinter(config);
        ASSERT_TRUE(connectWiFiPrinter());
        push(new KsPrinterDetailViewController);
        ASSERT_TRUE(waitFor([this] { return driver.find(u"row1_0"_s) != nullptr; })) << "the settings were read";
    }

    // The settings section's row of that title, or an empty name.
    QString settingsRow(const QString &title) const
    {
        // Rows are found by title because their numbers shift when a row such as the gap length
        // comes or goes. An absent row reads as an empty text and so matches no title.
        for (int row = 0; row < 10; ++row) {
            QString name = u"row1_%1"_s.arg(row);
            if (rowText(name).startsWith(title))
                return name;
        }
        return {};
    }

    void replaceAlertText(const QString &text)
    {
        driver.click(u"alertField0"_s);
        driver.press(Qt::Key_A, Qt::ControlModifier);
        driver.press(Qt::Key_Backspace);
        driver.type(u"alertField0"_s, text);
    }

    void pickRow(int row)
    {
        ASSERT_TRUE(QxPicker::currentPicker());
        QListView *column = QxPicker::currentPicker()->column(0);
        const QModelIndex item = column->model()->index(row, 0);
        // The item is scrolled into view before its rectangle is taken, as the click goes to a
        // real position in the window. The choice is confirmed with the picker's OK button.
        column->scrollTo(item);
        driver.settle();
        driver.clickAt(column->viewport()->mapTo(&driver.window(), column->visualRect(item).center()));
        driver.click(u"pickerOkButton"_s);
        driver.settle();
    }
};

} // namespace

TEST_F(PrinterDetail, ShowsTheIdentityAndTheSettingsThePrinterReported)
{
    KsSimPrinterConfig config;
    config.darkness = 11;
    config.powerOffMinutes = 90;
    openDetail(config);
    EXPECT_EQ(driver.title(), u"Printer details"_s);
    EXPECT_EQ(rowText(u"row0_1"_s), u"Device name, KS-M4-123056789"_s);
    EXPECT_EQ(rowText(u"row0_4"_s), u"Print width, 384 dots, 48 mm"_s);
    EXPECT_EQ(rowText(settingsRow(u"Darkness"_s)), u"Darkness, 11"_s);
    EXPECT_EQ(rowText(settingsRow(u"Gap length"_s)), u"Gap length, 3.00 mm"_s);
    // 90 minutes show as 1 h because whole hours are truncated, not rounded.
    EXPECT_EQ(rowText(settingsRow(u"Automatic power-off"_s)), u"Automatic power-off, 1 h"_s);
    // The simulated printer offers two motor modes, so the row is there.
    EXPECT_FALSE(settingsRow(u"Motor mode"_s).isEmpty());
    EXPECT_EQ(driver.find(u"row3_0"_s), nullptr) << "no diagnostics on an installation that is not listed";
}

// Through the real controls; the simulated printer decodes what it took and changes its own settings.
TEST_F(PrinterDetail, EachChangeIsSentAtOnceAndShown)
{
    openDetail();
    const QString darkness = settingsRow(u"Darkness"_s);
    // Packets with this command may already have been taken while the page was read, so the clicks
    // are counted from here. Of the ten clicks, seven lead from 8 to 15 and the last three send
    // nothing.
    const qsizetype readBefore = settingsReceived(0x43).size();
    for (int click = 0; click < 10; ++click)
        driver.click(darkness + u"_stepperValuePlus"_s);
    ASSERT_TRUE(waitFor([this] { return wifiPrinter->printer().config().darkness == 15; }));
    // The payload is 0E, which is 14: darkness 15 travels as one less than the number shown.
    EXPECT_EQ(settingsReceived(0x43).last(), u"1F 43 01 0E 88"_s);
    EXPECT_EQ(settingsReceived(0x43).size() - readBefore, 7) << "from 8 to 15, and no further";
    EXPECT_EQ(rowText(darkness), u"Darkness, 15 (darkest)"_s);

    clickRevealed(settingsRow(u"Gap length"_s));
    driver.settle();
    ASSERT_TRUE(driver.alert().shown);
    EXPECT_EQ(driver.alert().message, u"Range: 0 to 30, in millimetres"_s);
    EXPECT_THAT(driver.alert().fields, ElementsAre(u"3"_s));
    replaceAlertText(u"2.5"_s);
    driver.pressAlertButton(u"OK"_s);
    // The simulator holds the gap in hundredths of a millimetre, so 2.5 mm is 250, the FA at the
    // end of the payload.
    ASSERT_TRUE(waitFor([this] { return wifiPrinter->printer().config().gapLength == 250; }));
    EXPECT_EQ(settingsReceived(0x45).last(), u"1F 45 02 C0 FA 88"_s);
    EXPECT_EQ(rowText(settingsRow(u"Gap length"_s)), u"Gap length, 2.50 mm"_s);

    clickRevealed(settingsRow(u"Gap length"_s));
    driver.settle();
    replaceAlertText(u"31"_s);
    driver.pressAlertButton(u"OK"_s);
    driver.settle();
    EXPECT_EQ(driver.toast(), u"The gap length is out of range"_s);
    // An entry beyond the range is reported and then limited, not discarded: 31 becomes 30 mm,
    // held as 3000.
    ASSERT_TRUE(waitFor([this] { return wifiPrinter->printer().config().gapLength == 3000; }));

    clickRevealed(settingsRow(u"Prompt tone"_s) + u"_switchValue"_s);
    ASSERT_TRUE(waitFor([this] { return !wifiPrinter->printer().config().hintVoice; }));
    EXPECT_EQ(settingsReceived(0x4D).last(), u"1F 4D 05 01 00 00 08 00 88"_s);

    clickRevealed(settingsRow(u"Automatic power-off"_s));
    driver.settle();
    // Rows count from 0, so this is the seventh choice, 240 minutes. It is the F0 at the end of
    // the payload and reads as 4 h.
    pickRow(6);
    ASSERT_TRUE(waitFor([this] { return wifiPrinter->printer().config().powerOffMinutes == 240; }));
    EXPECT_EQ(settingsReceived(0x48).last(), u"1F 48 02 C0 F0 88"_s);
    EXPECT_EQ(rowText(settingsRow(u"Automatic power-off"_s)), u"Automatic power-off, 4 h"_s);

    // Continuous paper has no gap, so its row goes; another kind brings it back.
    clickRevealed(settingsRow(u"Paper"_s) + u"_segmentValue0"_s);
    ASSERT_TRUE(waitFor([this] { return wifiPrinter->printer().config().gapType == 0; }));
    driver.settle();
    EXPECT_TRUE(settingsRow(u"Gap length"_s).isEmpty());
    clickRevealed(settingsRow(u"Paper"_s) + u"_segmentValue3"_s);
    ASSERT_TRUE(waitFor([this] { return wifiPrinter->printer().config().gapType == 3; }));
    driver.settle();
    EXPECT_FALSE(settingsRow(u"Gap length"_s).isEmpty());

    // This covers the whole sequence above: the simulator found no fault in a packet sent by these
    // controls.
    EXPECT_THAT(wifiPrinter->printer().protocolErrors(), IsEmpty());
    // The facade's record of the printer holds what was sent, so that other screens see it.
    EXPECT_EQ(QxPrinterHelper::currentConnectingPrinter()->printDarkness(), 15);
    EXPECT_EQ(QxPrinterHelper::currentConnectingPrinter()->powerOffMinute(), 240);
}

TEST_F(PrinterDetail, APrinterThatGoesTakesItsPageWithIt)
{
    openDetail();
    ASSERT_EQ(driver.screen()->objectName(), u"KsPrinterDetailViewController"_s);
    wifiPrinter->dropLink();
    ASSERT_TRUE(waitFor([this] { return driver.screen() == root; }));
}

namespace {

// An installation listed in the settings: its own identifier.
class ListedInstallation : public PrinterDetail
{
protected:
    // The text is appended to the settings that the base class writes, so it can open a section of
    // its own. This installation's identifier stands second in the list, which shows that entries
    // after the first are matched too.
    ListedInstallation()
        : PrinterDetail("[printer]\ndiagnosticsDevices=00000000-0000-0000-0000-000000000000, "
            + QxDeviceHelper::identifierForVendor().toLatin1() + "\n")
    { }
};

} // namespace

TEST_F(ListedInstallation, OpensTheDiagnosticsWithWhatThePrinterReports)
{
    KsSimPrinterConfig config;
    // 7.8 V lies halfway between 7.4 V, which is empty, and 8.2 V, which is full, hence the 50 %
    // below.
    config.power = 7.8;
    config.printPages = 12;
    config.workLines = 8120; // 1016 mm at 203 DPI
    openDetail(config);
    const QString diagnostics = u"row3_0"_s;
    ASSERT_TRUE(rowText(diagnostics).startsWith(u"Printer diagnostics"_s));
    clickRevealed(diagnostics);
    ASSERT_TRUE(waitFor([this] { return driver.find(u"row2_0"_s) != nullptr; })) << "the counters were read";
    EXPECT_EQ(driver.title(), u"Printer diagnostics"_s);
    // The 24 characters are split into two lines of twelve.
    EXPECT_EQ(rowText(u"row0_0"_s), u"MCU ID, 0123456789AB\nCDEF01234567"_s);
    EXPECT_EQ(rowText(u"row0_3"_s), u"Battery, 7.80 V  50 %"_s);
    EXPECT_EQ(rowText(u"row1_0"_s), u"Paper fed, 1.016 m"_s);
    EXPECT_EQ(rowText(u"row1_3"_s), u"Pages printed, 12 pages"_s);

    // The diagnostics page lies on top of the detail page, so losing the link has to take two
    // screens off the stack before the root shows.
    wifiPrinter->dropLink();
    ASSERT_TRUE(waitFor([this] { return driver.screen() == root; }))
        << "both pages close: " << driver.screen()->objectName().toStdString();
}
