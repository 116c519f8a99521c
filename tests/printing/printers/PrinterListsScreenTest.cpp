#include "PrinterScreenFixture.h"
#include "printing/printers/KsPrinterTableViewCell.h"
#include "printing/printers/KsPrinterViewController.h"
#include "services/KsConfigHelper.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using ::testing::ElementsAre;

namespace {

class PrinterLists : public PrinterScreens
{
protected:
    void openPrinterScreen()
    {
        push(new KsPrinterViewController);
        ASSERT_EQ(driver.screen()->objectName(), u"KsPrinterViewController"_s);
    }

    // The name a printer row shows, empty for the row "无" or no row.
    QString rowPrinter(const QString &row) const
    {
        const auto *cell = qobject_cast<const KsPrinterTableViewCell *>(driver.find(row));
        if (!cell)
            return {};
        const auto *name = cell->findChild<QLabel *>(u"labelName"_s);
        return name ? name->text() : QString();
    }

    // What the configuration store remembers, once the keychain has answered.
    QString rememberedPassword()
    {
        QString remembered = u"(no answer)"_s;
        KsConfigHelper::lastKeyinWiFiPassword(
            &driver.window(), [&](const QString &password) { remembered = password; });
        EXPECT_TRUE(waitFor([&] { return remembered != u"(no answer)"_s; }));
        return remembered;
    }

    QString searchTitle() const
    {
        const auto *button = driver.find<QPushButton>(u"buttonSearchPrinter"_s);
        return button ? button->text() : QString();
    }
};

} // namespace

TEST_F(PrinterLists, FindsAndConnectsAWiFiPrinterAndClosesOnceItIsConnected)
{
    startWiFiPrinter();
    const QString name = wifiPrinter->printer().config().name;
    openPrinterScreen();
    EXPECT_EQ(KsPrinterViewController::selectedTab(), KsPrinterViewController::Tab::BLE) << "the first opening";
    EXPECT_EQ(driver.find(u"buttonConfigWiFi"_s), nullptr) << "no provisioning on the Bluetooth tab";

    driver.click(u"buttonWiFi"_s);
    EXPECT_EQ(searchTitle(), u"Searching"_s);
    ASSERT_TRUE(waitFor([&] { return rowPrinter(u"printerRow1_0"_s) == name; }));
    driver.advance(1000);
    EXPECT_EQ(searchTitle(), u"Search"_s) << "back after a second";
    EXPECT_EQ(rowPrinter(u"printerRow0_0"_s), QString()) << "nothing connected yet";
    EXPECT_EQ(qobject_cast<KsPrinterTableViewCell *>(driver.find(u"printerRow1_0"_s))->kind(),
        Ks::PrinterCellKind::Unconnected)
        << "a printer never connected shows one line";

    driver.click(u"printerRow1_0"_s);
    ASSERT_TRUE(waitFor([&] { return driver.screen() == root; })) << "the printer screen closes on the connection";
    ASSERT_TRUE(QxPrinterHelper::currentConnectingWiFiPrinter());
    EXPECT_EQ(QxPrinterHelper::currentConnectingWiFiPrinter()->name(), name);

    // The next opening shows the Wi-Fi tab again, the printer as connected and not among those found.
    openPrinterScreen();
    EXPECT_EQ(KsPrinterViewController::selectedTab(), KsPrinterViewController::Tab::WiFi);
    EXPECT_NE(QApplication::focusWidget(), driver.find(u"buttonBLE"_s)) << "no focus ring on the tab not shown";
    ASSERT_TRUE(waitFor([&] { return rowPrinter(u"printerRow0_0"_s) == name; }));
    driver.settle();
    EXPECT_EQ(rowPrinter(u"printerRow1_0"_s), QString());
    EXPECT_TRUE(driver.find(u"buttonConfigWiFi"_s));

    driver.click(u"buttonDisconnect"_s);
    ASSERT_TRUE(waitFor([] { return !QxPrinterHelper::currentConnectingWiFiPrinter(); }));
    ASSERT_TRUE(waitFor([&] { return rowPrinter(u"printerRow0_0"_s).isEmpty(); })) << "the lists reload";
}

TEST_F(PrinterLists, TheProvisioningDialogMasksTheRememberedPasswordAndTakesWhatIsTyped)
{
    KsConfigHelper::setLastKeyinWiFiPassword(u"remembered-1"_s);
    startWiFiPrinter();
    openPrinterScreen();
    driver.click(u"buttonWiFi"_s);
    driver.click(u"buttonConfigWiFi"_s);
    ASSERT_TRUE(waitFor([&] { return driver.alert().shown; }));
    EXPECT_EQ(driver.alert().title, u"One-key setup"_s);
    EXPECT_THAT(driver.alert().fields, ElementsAre(u"remembered-1"_s));
    const auto *field = driver.find<QLineEdit>(u"alertField0"_s);
    ASSERT_TRUE(field);
    EXPECT_EQ(field->echoMode(), QLineEdit::Password);
    EXPECT_NE(field->displayText(), u"remembered-1"_s);

    driver.click(u"alertField0"_s);
    driver.press(Qt::Key_A, Qt::ControlModifier);
    driver.press(Qt::Key_Backspace);
    // Not checked: a network may take a short password, and a wrong one ends in the time-out.
    driver.type(u"alertField0"_s, u"short"_s);
    driver.pressAlertButton(u"OK"_s);
    driver.settle();
    EXPECT_FALSE(driver.alert().shown);
    EXPECT_EQ(rememberedPassword(), u"short"_s);
}
