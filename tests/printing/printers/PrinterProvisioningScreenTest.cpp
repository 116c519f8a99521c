/*
 * Runs Wi-Fi provisioning from the printer screen to a simulated printer on the loopback and
 * checks what both ends report. The fixture points the sender at the simulator's ports, then a
 * test types a password into the dialog. What the simulator received is compared with the faked
 * network facts, and the HUD and toast show how the round ended.
 */
#include "PrinterScreenFixture.h"
#include "printer/wifi/QxEspTouch.h"
#include "printer/wifi/QxNetworkFacts.h"
#include "printing/printers/KsPrinterViewController.h"

#include <QUdpSocket>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace {

// The printer screen gives a simulated printer this network's credentials through its dialog. The sender's
// periods are short and its ports the simulator's, so that a round takes 60 ms of real time.
class PrinterProvisioning : public PrinterScreens
{
protected:
    PrinterProvisioning()
    {
        // The simulator has to exist before its provisioning port can be read. The answer port is
        // found by binding to port 0, noting what the system chose and closing the socket again,
        // since the simulator and the sender must both be told the same number.
        startWiFiPrinter();
        QUdpSocket answer;
        EXPECT_TRUE(answer.bind(QHostAddress::LocalHost, 0));
        const quint16 answerPort = answer.localPort();
        answer.close();
        EXPECT_TRUE(wifiPrinter->listenForProvisioning(0, answerPort));
        QxEspTouchTask::Timing timing;
        timing.intervalMsecs = 1;
        timing.guideMsecs = 20;
        timing.dataMsecs = 40;
        timing.listenMsecs = 300;
        timing.targetPort = wifiPrinter->provisioning()->port();
        timing.answerPort = answerPort;
        QxEspTouch::setTiming(timing);
        QxNetworkFacts::setWifiNetwork(u"Office-5G"_s, u"A4:5E:60:01:FF:00"_s);
    }

    ~PrinterProvisioning() override
    {
        // Timing and network facts are static, so they would outlast this fixture if they were not
        // reset.
        QxEspTouch::setTiming({});
        QxNetworkFacts::setWifiNetwork({}, {});
    }

    void sendPasswordFromTheDialog(const QString &password)
    {
        push(new KsPrinterViewController);
        driver.click(u"buttonWiFi"_s);
        driver.click(u"buttonConfigWiFi"_s);
        ASSERT_TRUE(waitFor([&] { return driver.alert().shown; }));
        driver.click(u"alertField0"_s);
        driver.press(Qt::Key_A, Qt::ControlModifier);
        driver.press(Qt::Key_Backspace);
        driver.type(u"alertField0"_s, password);
        driver.pressAlertButton(u"OK"_s);
        driver.settle();
    }

    const QList<KsSimProvisioning::Received> &received() const { return wifiPrinter->provisioning()->received(); }
};

} // namespace

TEST_F(PrinterProvisioning, ThePrinterLearnsTheNetworkAndTheDialogSaysSo)
{
    sendPasswordFromTheDialog(u"s3cret-pass"_s);
    EXPECT_EQ(driver.hud().text, u"In configuration......"_s);
    // The Bluetooth list says first that this computer has no Bluetooth.
    ASSERT_TRUE(waitFor([&] { return driver.toast().startsWith(u"The printer"_s); }, 0));
    EXPECT_EQ(driver.toast(), u"The printer is set up"_s);
    EXPECT_FALSE(driver.hud().shown);

    ASSERT_EQ(received().size(), 1);
    EXPECT_EQ(QString::fromUtf8(received()[0].credentials.ssid), u"Office-5G"_s);
    EXPECT_EQ(QString::fromUtf8(received()[0].credentials.password), u"s3cret-pass"_s);
}

TEST_F(PrinterProvisioning, APrinterThatNeverAnswersTimesOutAfter40Seconds)
{
    wifiPrinter->provisioning()->setAnswering(false);
    sendPasswordFromTheDialog(u"s3cret-pass"_s);
    // A step of 0 lets real time pass without moving the app's clock. The two advances below then
    // add up to 40 s: at 39000 ms the round is still running, and the last 1000 ms end it.
    ASSERT_TRUE(waitFor([&] { return !received().isEmpty(); }, 0)) << "the credentials went out";
    driver.advance(39000);
    EXPECT_EQ(driver.hud().text, u"In configuration......"_s);
    EXPECT_TRUE(driver.toast().isEmpty());
    driver.advance(1000);
    driver.settle();
    EXPECT_EQ(driver.toast(), u"The printer setup timed out"_s);
    EXPECT_FALSE(driver.hud().shown);
}
