/*
 * Tests how a printer is given the Wi-Fi credentials, which travel in the lengths of UDP datagrams
 * and are decoded by a simulated printer that may answer. Some tests run the sending task
 * directly, others go through the helper, and a few check the encoding and the answer format
 * alone. Two clocks matter: the task sends in real time, while the helper's 40 s time-out follows
 * the manual clock, so a test can hold one still and move the other. The timing has to be set
 * before an attempt begins, and the network name after the helper is made.
 */
#include "WiFiLinkFixture.h"
#include "base/platform/QxReachability.h"
#include "printer/wifi/QxEspTouch.h"
#include "printer/wifi/QxEspTouchTask.h"
#include "printer/wifi/QxNetworkFacts.h"
#include "support/KsLogCapture.h"

#include <QUdpSocket>
#include <QtConcurrent>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using ::testing::ElementsAre;
using WiFiTest::WiFiLink;

namespace {

// A UDP port on the loopback that nothing holds at the moment.
quint16 freeUdpPort()
{
    QUdpSocket socket;
    // Port 0 lets the system choose. The socket closes on return, which frees the port for the
    // listener that is to use it.
    EXPECT_TRUE(socket.bind(QHostAddress::LocalHost, 0));
    return socket.localPort();
}

// Short periods, so that a round of guide and data takes 60 ms of real time.
QxEspTouchTask::Timing quickTiming(quint16 targetPort, int sendMsecs = 5000)
{
    // The task sends for `sendMsecs` at the longest and then listens a little more. Each call
    // picks a new answer port, so successive tasks do not share one.
    QxEspTouchTask::Timing timing;
    timing.intervalMsecs = 1;
    timing.guideMsecs = 20;
    timing.dataMsecs = 40;
    timing.sendMsecs = sendMsecs;
    timing.listenMsecs = 300;
    timing.targetPort = targetPort;
    timing.answerPort = freeUdpPort();
    return timing;
}

QString text(const QByteArray &bytes)
{
    // A plain C string converts to QByteArray on the way in, so expected and received text go
    // through the same decoding.
    return QString::fromUtf8(bytes);
}

class Provisioning : public WiFiLink
{
protected:
    void SetUp() override
    {
        // The base comes first: it prepares the settings and the clock before a simulator is
        // added.
        WiFiLink::SetUp();
        printer = &simulator(KsPrinterSimulator::Role::Printer);
        ASSERT_TRUE(printer->listenForProvisioning(0, 0));
    }

    void TearDown() override
    {
        // The sending stops while the simulator still exists. Timing and network facts are static
        // state that would otherwise reach the next test, so they are put back before the base
        // cleans up.
        QxEspTouch::stop();
        QxEspTouch::setTiming({});
        QxNetworkFacts::setWifiNetwork({}, {});
        WiFiLink::TearDown();
    }

    // Points the sender at the simulator, and the simulator's answers at the sender.
    QxEspTouchTask::Timing aimAtPrinter(int sendMsecs = 5000)
    {
        // SetUp let the system choose the simulator's port. The answer port is known only now, so
        // the simulator listens a second time, on the same port but with both numbers.
        const QxEspTouchTask::Timing timing = quickTiming(printer->provisioning()->port(), sendMsecs);
        EXPECT_TRUE(printer->listenForProvisioning(timing.targetPort, timing.answerPort));
        return timing;
    }

    const QList<KsSimProvisioning::Received> &received() const { return printer->provisioning()->received(); }

    // A step of 0 lets real time and I/O go on while app time stands still, so no app time-out can
    // come due during the wait.
    [[nodiscard]] bool waitForReal(const std::function<bool()> &condition) { return waitFor(condition, 0); }

    // Owned by `simulators`; the pointer is good until the base's TearDown.
    KsPrinterSimulator *printer = nullptr;
};

struct Sent
{
    const char *ssid;
    const char *password;
};

TEST_F(Provisioning, ThePrinterRecoversTheCredentialsFromTheLengthsAndAnswers)
{
    qsizetype sent = 0;
    // The second pair has a name beyond ASCII and an empty password, as for an open network.
    for (const auto &[ssid, password] : { Sent { "Office-5G", "s3cret-pass" }, Sent { "仓库网络", "" } }) {
        const Qx::EspTouchCredentials credentials { QByteArray(ssid), QByteArray(password),
            { 0xA4, 0x5E, 0x60, 0x01, 0xFF, 0x00 }, 0x7F000001 };
        QxEspTouchTask task(credentials, { QHostAddress::LocalHost }, aimAtPrinter());
        // run() blocks, so it goes to a worker thread while this one keeps the event loop turning
        // for the simulator. The task is captured by reference and has to outlive the run.
        QFuture<QList<QxEspTouchResult>> run = QtConcurrent::run([&task] { return task.run(); });
        ASSERT_TRUE(waitForReal([&] { return run.isFinished(); })) << ssid;

        // The simulator keeps what it received when it listens anew, so the count goes on from the
        // first round to the second.
        ASSERT_EQ(received().size(), ++sent) << ssid;
        const KsSimProvisioning::Received &got = received().last();
        EXPECT_EQ(text(got.credentials.ssid), text(ssid));
        EXPECT_EQ(text(got.credentials.password), text(password));
        EXPECT_THAT(got.credentials.bssid, ElementsAre(0xA4, 0x5E, 0x60, 0x01, 0xFF, 0x00));
        // This address was decoded from the lengths; the next one was taken from the datagram
        // itself.
        EXPECT_EQ(got.credentials.sender, QHostAddress(QHostAddress::LocalHost));
        EXPECT_EQ(got.datagramSender, QHostAddress(QHostAddress::LocalHost));
        EXPECT_EQ(printer->provisioning()->rejected(), 0);

        const QList<QxEspTouchResult> results = run.result();
        ASSERT_EQ(results.size(), 1);
        EXPECT_TRUE(results[0].isSuc);
        // The result names the printer that answered, not the access point whose address was sent.
        EXPECT_EQ(results[0].bssid, u"024b53000001"_s) << "the simulated printer's MAC";
        EXPECT_EQ(results[0].inetAddress, QHostAddress(QHostAddress::LocalHost));
    }
}

TEST_F(Provisioning, WithoutAnAnswerTheTaskEndsInFailureOrAtOnceWhenInterrupted)
{
    printer->provisioning()->setAnswering(false);
    const Qx::EspTouchCredentials credentials { "Office", "password", {}, 0x7F000001 };

    // 200 ms of sending and 300 ms of listening: the task gives up after about half a second, with
    // one failed result and not an empty list.
    QxEspTouchTask quiet(credentials, { QHostAddress::LocalHost }, aimAtPrinter(200));
    QFuture<QList<QxEspTouchResult>> run = QtConcurrent::run([&quiet] { return quiet.run(); });
    ASSERT_TRUE(waitForReal([&] { return run.isFinished(); }));
    ASSERT_EQ(run.result().size(), 1);
    EXPECT_FALSE(run.result()[0].isSuc);
    EXPECT_FALSE(run.result()[0].isCancelled);

    // Left alone, this task would send for a minute, so an end within 5 s can be due to the
    // interruption only.
    QxEspTouchTask interrupted(credentials, { QHostAddress::LocalHost }, aimAtPrinter(60000));
    QElapsedTimer real;
    real.start();
    const int before = printer->provisioning()->datagrams();
    run = QtConcurrent::run([&interrupted] { return interrupted.run(); });
    // Over 100 further datagrams show that the task is in the middle of sending when it is
    // interrupted.
    ASSERT_TRUE(waitForReal([&] { return printer->provisioning()->datagrams() > before + 100; }));
    interrupted.interrupt();
    ASSERT_TRUE(waitForReal([&] { return run.isFinished(); }));
    EXPECT_LT(real.elapsed(), 5000);
    EXPECT_TRUE(run.result()[0].isCancelled);
}

TEST(EspTouchAnswer, OnlyElevenBytesThatRepeatTheTotalLength)
{
    // One byte for the length, six for the MAC and four for the address make eleven; C0 A8 01 17
    // is 192.168.1.23.
    const QByteArray answer = QByteArray::fromHex("13"
                                                  "a45e6001ff00"
                                                  "c0a80117");
    const auto result = QxEspTouchTask::readAnswer(answer, 0x13);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->bssid, u"a45e6001ff00"_s);
    EXPECT_EQ(result->inetAddress, QHostAddress(u"192.168.1.23"_s));
    // One byte too few, one too many, and the right size with 0x14 where 0x13 is expected.
    const QByteArray others[]
        = { answer.left(10), answer + QByteArray(1, '\0'), QByteArray::fromHex("14") + answer.mid(1) };
    for (const QByteArray &other : others)
        EXPECT_FALSE(QxEspTouchTask::readAnswer(other, 0x13)) << other.toHex().constData();
}

TEST_F(Provisioning, TheHelperReportsSuccessOnceAndConnectsByItselfAgain)
{
    QxEspTouch::setTiming(aimAtPrinter());
    QxWiFiPrinterHelper &wifi = makeHelper();
    // After the helper, whose sockets ask the system again (and on the loopback find no network).
    QxNetworkFacts::setWifiNetwork(u"Office-5G"_s, u"A4:5E:60:01:FF:00"_s);
    const KsTest::LogCapture log;
    // A list keeps each call, so a second report would show and not just overwrite the first.
    QList<bool> answers;

    wifi.beginConfigureWithPassword(u"s3cret-pass"_s, [&](bool success) { answers.append(success); });
    EXPECT_THAT(presenter.states, ElementsAre(u"In configuration......"_s));
    // Connecting by itself is switched off during the set-up and must come back once the attempt
    // is over.
    EXPECT_FALSE(wifi.autoConnect());
    ASSERT_TRUE(waitFor([&] { return !answers.isEmpty(); }));
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_TRUE(wifi.autoConnect());
    ASSERT_EQ(received().size(), 1);
    EXPECT_EQ(text(received()[0].credentials.ssid), u"Office-5G"_s);
    EXPECT_EQ(text(received()[0].credentials.password), u"s3cret-pass"_s);
    EXPECT_THAT(received()[0].credentials.bssid, ElementsAre(0xA4, 0x5E, 0x60, 0x01, 0xFF, 0x00));

    // 41 steps of one second carry app time past the 40 s limit. A timer still running would add a
    // false to the list.
    pass(41000, 1000);
    EXPECT_THAT(answers, ElementsAre(true)) << "the time-out was stopped";
    const QString logged = log.messages().join(u'\n');
    EXPECT_TRUE(logged.contains(u"配置成功"_s)) << logged.toStdString();
    EXPECT_FALSE(logged.contains(u"s3cret-pass"_s)) << "no password is logged";
}

TEST_F(Provisioning, WithoutAnAnswerTheHelperReportsTheTimeOutAt40Seconds)
{
    printer->provisioning()->setAnswering(false);
    // Sending for 60 s of real time outlasts the test's needs, so the task does not end before the
    // helper's time-out.
    QxEspTouch::setTiming(aimAtPrinter(60000));
    QxWiFiPrinterHelper &wifi = makeHelper();
    // After the helper, whose sockets ask the system again (and on the loopback find no network).
    QxNetworkFacts::setWifiNetwork(u"Office-5G"_s, u"A4:5E:60:01:FF:00"_s);
    const KsTest::LogCapture log;
    QList<bool> answers;

    wifi.beginConfigureWithPassword(u"s3cret-pass"_s, [&](bool success) { answers.append(success); });
    // Waiting in real time leaves the app clock where the attempt began, which makes the next two
    // steps exact: 39999 ms is too early, 40000 ms is the limit.
    ASSERT_TRUE(waitForReal([&] { return !received().isEmpty(); })) << "the credentials went out";
    QxClock::advance(39999);
    EXPECT_TRUE(answers.isEmpty());
    EXPECT_FALSE(wifi.autoConnect());
    QxClock::advance(1);
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_TRUE(wifi.autoConnect());
    EXPECT_THAT(log.messages(), testing::Contains(u"打印机 Esp 配置超时"_s));

    // The task goes on sending; a printer that answers now is logged, and the caller hears nothing more.
    printer->provisioning()->setAnswering(true);
    ASSERT_TRUE(waitForReal([&] { return log.messages().contains(u"配置成功"_s); }));
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_TRUE(wifi.autoConnect());
}

TEST_F(Provisioning, ASecondAttemptInterruptsTheFirstWhoseCallerHearsNothing)
{
    printer->provisioning()->setAnswering(false);
    QxEspTouch::setTiming(aimAtPrinter(60000));
    QxWiFiPrinterHelper &wifi = makeHelper();
    // After the helper, whose sockets ask the system again (and on the loopback find no network).
    QxNetworkFacts::setWifiNetwork(u"Office-5G"_s, u"A4:5E:60:01:FF:00"_s);
    QList<bool> first;
    QList<bool> second;

    wifi.beginConfigureWithPassword(u"first-password"_s, [&](bool success) { first.append(success); });
    // The first attempt must really be on the air before the second one replaces it.
    ASSERT_TRUE(waitForReal([&] { return !received().isEmpty(); }));
    printer->provisioning()->setAnswering(true);
    wifi.beginConfigureWithPassword(u"second-password"_s, [&](bool success) { second.append(success); });
    ASSERT_TRUE(waitFor([&] { return !second.isEmpty(); }));
    EXPECT_THAT(second, ElementsAre(true));
    EXPECT_EQ(text(received().last().credentials.password), u"second-password"_s);

    // Both tasks have ended: nothing more arrives.
    QTest::qWait(100);
    // Two counts 200 ms apart must agree. Either task could have gone on for 60 s, so silence
    // means that both have stopped.
    const int datagrams = printer->provisioning()->datagrams();
    QTest::qWait(200);
    EXPECT_EQ(printer->provisioning()->datagrams(), datagrams);
    // Moves past the time-outs of both attempts: the first caller stays without an answer, and the
    // second gets no further one.
    pass(41000, 1000);
    EXPECT_TRUE(first.isEmpty());
    EXPECT_THAT(second, ElementsAre(true));
}

// With loopbackOnly no Wi-Fi network is joined, so there is no name to send.
TEST_F(Provisioning, WithoutANetworkNameNothingIsSentAndTheTimeOutAnswers)
{
    QxEspTouch::setTiming(aimAtPrinter());
    QxWiFiPrinterHelper &wifi = makeHelper();
    QList<bool> answers;

    wifi.beginConfigureWithPassword(u"s3cret-pass"_s, [&](bool success) { answers.append(success); });
    EXPECT_THAT(
        presenter.toasts, ElementsAre(u"This computer is not on a Wi-Fi network, so the printer cannot be set up"_s));
    // 100 ms is longer than one 60 ms round, so a task that had started would have been noticed.
    QTest::qWait(100);
    EXPECT_EQ(printer->provisioning()->datagrams(), 0);
    // The toast appears at once, but the caller gets its false from the time-out, after the full
    // 40 s.
    QxClock::advance(40000);
    EXPECT_THAT(answers, ElementsAre(false));
}

// Cellular data never reaches a desktop; the choice of values is checked as it would be made.
TEST_F(Provisioning, OnCellularDataTheHotspotSettingsStandInForTheNetwork)
{
    QxNetworkFacts::setWifiNetwork(u"Office-5G"_s, u"A4:5E:60:01:FF:00"_s);
    const auto wifi = QxEspTouch::taskParameters(QxReachability::Status::ReachableViaWiFi, u"typed"_s);
    ASSERT_TRUE(wifi);
    EXPECT_EQ(wifi->ssid, u"Office-5G"_s);
    EXPECT_EQ(wifi->bssid, u"A4:5E:60:01:FF:00"_s);
    EXPECT_EQ(wifi->password, u"typed"_s);
    // Without any network there are no parameters, which the empty optional says.
    EXPECT_FALSE(QxEspTouch::taskParameters(QxReachability::Status::NotReachable, u"typed"_s));

    // The typed password is ignored here. Name, address and password come from the hotspot
    // settings, or from built-in values as long as the file sets none.
    const auto hotspot = QxEspTouch::taskParameters(QxReachability::Status::ReachableViaWWAN, u"typed"_s);
    ASSERT_TRUE(hotspot);
    EXPECT_EQ(hotspot->ssid, u"172.20.10.1"_s);
    EXPECT_EQ(hotspot->bssid, u"02:00:00:00:00:00"_s);
    EXPECT_EQ(hotspot->password, u"52738164"_s);

    QFile settings(QDir(KsTest::appHome()).filePath(u"settings.ini"_s));
    // Opening for writing empties the file that SetUp wrote, so the loopbackOnly line has to be
    // written again. TearDown removes the file.
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[network]\nloopbackOnly=true\n[printer]\nhotspotSsid=Field\nhotspotBssid=0a:0b:0c:0d:0e:0f\n"
                   "hotspotPassword=11112222\n");
    // Closing flushes the text to disk, where reload() reads it.
    settings.close();
    QxSettings::reload();
    const auto configured = QxEspTouch::taskParameters(QxReachability::Status::ReachableViaWWAN, u"typed"_s);
    ASSERT_TRUE(configured);
    EXPECT_EQ(configured->ssid, u"Field"_s);
    EXPECT_EQ(configured->bssid, u"0a:0b:0c:0d:0e:0f"_s);
    EXPECT_EQ(configured->password, u"11112222"_s);
}

} // namespace

namespace {

// Encodes bytes as they stand, in the app's sending order, without working out the set's check
// anew. That lets a test send a set whose bytes contradict each other.
QList<int> lengthsOf(const QByteArray &bytes)
{
    QList<int> lengths;
    for (const int index : Qx::espTouchSendOrder(int(bytes.size()))) {
        for (const int length : Qx::espTouchLengthsOfByte(quint8(bytes[index]), index))
            lengths.append(length);
    }
    return lengths;
}

// The simulated printer reads what the app sends, and refuses a byte or a set whose checks fail.
TEST(ProvisioningDecoder, TakesOnlyBytesAndSetsWhoseChecksHold)
{
    const Qx::EspTouchCredentials credentials { "Office", "password", { 1, 2, 3, 4, 5, 6 }, 0x7F000001 };
    const QByteArray bytes = *Qx::espTouchDataBytes(credentials);
    QByteArray wrongCheck = bytes;
    // The lengths are made from the changed byte, so each byte is sound in itself and the check
    // over the whole set has to find the error.
    wrongCheck[4] = char(wrongCheck[4] ^ 0x01);
    QList<int> wrongLength = lengthsOf(bytes);
    // Here the set is right but one length is off by one, which spoils a single byte on its way.
    wrongLength[2] ^= 0x01;

    for (const auto &[bad, what] : { std::pair { lengthsOf(wrongCheck), "check byte" }, { wrongLength, "length" } }) {
        KsSimProvisioningDecoder decoder;
        // The four leading lengths are fed once. The good set follows the bad one directly, so the
        // decoder has to recover without hearing them again.
        QList<int> air { 515, 514, 513, 512 };
        air += bad;
        air += Qx::espTouchDataLengths(credentials);
        std::optional<KsSimProvisioningDecoder::Credentials> got;
        int sets = 0;
        for (const int length : air) {
            // feed() returns credentials when a length completes a valid set, and nothing
            // otherwise.
            if (auto decoded = decoder.feed(length)) {
                got = decoded;
                ++sets;
            }
        }
        // The bad set counts as one rejection, and the good one after it is still taken, exactly
        // once.
        EXPECT_EQ(decoder.rejected(), 1) << what;
        ASSERT_EQ(sets, 1) << what;
        EXPECT_EQ(got->ssid, QByteArray("Office")) << what;
        EXPECT_EQ(got->password, QByteArray("password")) << what;
        EXPECT_THAT(got->bssid, ElementsAre(1, 2, 3, 4, 5, 6)) << what;
        EXPECT_EQ(got->sender, QHostAddress(QHostAddress::LocalHost)) << what;
    }
}

} // namespace
