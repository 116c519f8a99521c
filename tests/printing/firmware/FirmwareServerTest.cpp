/*
 * Follows a firmware package from the simulated cloud to a simulated Wi-Fi printer. The fixture
 * starts the cloud and points the app's settings at it before a test connects the printer. Tests
 * then enter through the update screen, through the upgrade call with a package built by hand, or
 * through the list call. They judge the outcome by alerts, HUD and toast texts, the printer's own
 * update count and the paths the cloud was asked for.
 */
#include "FirmwareUpdateFixture.h"
#include "KsCloudSim.h"
#include "KsCloudSimFirmware.h"
#include "base/foundation/AtomicWrite.h"
#include "base/foundation/FilePath.h"
#include "base/foundation/QxWeb.h"
#include "printing/printers/KsPrinterDetailViewController.h"
#include "services/KsBaseHelper.h"

#include <QLabel>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using ::testing::Contains;

namespace {

// The printer's firmware and the server's packages, both simulated: the app lists what the server offers the
// connected printer, downloads the chosen package over verified TLS and sends it.
class FirmwareFromServer : public FirmwareUpdate
{
protected:
    // The order matters: the cloud must run before its root URL can go into the settings, and the
    // certificate file must exist before the app looks for it. Failures are added without
    // stopping, since fatal assertions cannot be used in a constructor.
    FirmwareFromServer()
    {
        QString error;
        if (!cloud.start(0, &error))
            ADD_FAILURE() << error.toStdString();
        const QString authority = QDir(KsTest::appHome()).filePath(u"authority.pem"_s);
        QFile pem(authority);
        // An empty certificate counts as a failure as well, hence the test for zero.
        if (!pem.open(QIODevice::WriteOnly) || pem.write(cloud.caCertificatePem()) <= 0)
            ADD_FAILURE() << "cannot write the authority";
        // Closing flushes the certificate, so that the app reads a complete file.
        pem.close();
        writeSettings("[network]\nloopbackOnly=true\n[cloud]\nrootUrl=" + cloud.rootUrl().toUtf8()
            + "\ncaCertificate=" + authority.toUtf8() + "\n");
        // Comes after the settings are written; the untrusted-server test repeats both steps to
        // replace them.
        KsBaseHelper::setLaunchValues();
    }

    // The time-out is static and would outlast the fixture. Resetting it here also covers a test
    // that leaves early on a fatal assertion.
    ~FirmwareFromServer() override { QxWeb::setRequestTimeout(0); }

    // A package for the simulated printer's hardware, its file in the printer's firmware form under a path that
    // must be escaped.
    KsCloudSimFirmware::Package offer(const QString &version, const QString &limit = {})
    {
        // The id is known only once the server has added the package. The 200-byte image goes into
        // blocks of 64, so the file carries three full blocks and one of 8 bytes.
        KsCloudSimFirmware::Package package;
        package.deviceSeries = u"M4"_s;
        package.softwareVersion = version;
        package.maxCurrSoftVersion = limit;
        package.hardwareFlags = u"00000030"_s;
        package.releaseTime = u"2026-11-02 08:30:00"_s;
        package.message = u"更稳定的走纸"_s;
        package.downloadURL = u"firmware/M4 固件 %1.vopa"_s.arg(version);
        package.vopaId = cloud.firmware().addPackage(package, simulatorPackage(version, QByteArray(200, '\x5A')));
        return cloud.firmware().packages().last();
    }

    // Builds the app's package without asking for the list, so that a test's request record holds
    // nothing but what the upgrade itself fetched.
    KsVopa vopaOf(const KsCloudSimFirmware::Package &package) const
    {
        return KsVopa::vopaWithId(package.vopaId, package.deviceSeries, package.maxCurrSoftVersion,
            package.softwareVersion, package.hardwareFlags, package.upgradeVersion, QDateTime(), package.message,
            package.downloadURL);
    }

    // Paths the server was asked for, in order.
    QStringList requested() const
    {
        QStringList paths;
        for (const KsCloudRequest &request : cloud.requests())
            paths.append(request.path);
        return paths;
    }

    // Being a member of the derived class, it is destroyed before the base destructor ends the
    // printer links.
    KsCloudSim cloud;
};

} // namespace

TEST_F(FirmwareFromServer, UpgradesThePrinterFromTheUpdateScreen)
{
    connectPrinter();
    // On the server before any screen opens, so that a list request finds it whenever it is made.
    offer(u"1.3.0"_s);
    push(new KsPrinterDetailViewController);
    ASSERT_TRUE(waitFor([this] { return rowText(u"row2_0"_s).startsWith(u"固件更新"_s); }));
    clickRevealed(u"row2_0"_s);
    ASSERT_TRUE(waitFor([this] { return driver.title() == u"固件更新"_s; }));
    // The labels below are read only once the package's button exists, as the list arrives
    // asynchronously.
    ASSERT_TRUE(waitFor([this] { return driver.find(u"buttonUpdate0"_s) != nullptr; }));
    // The server's "2026-11-02 08:30:00" is shown as a date alone.
    EXPECT_EQ(labelText(u"labelReleaseTime"_s), u"2026-11-02"_s);
    EXPECT_EQ(labelText(u"labelMessage"_s), u"更稳定的走纸"_s);

    driver.click(u"buttonUpdate0"_s);
    ASSERT_TRUE(driver.alert().shown);
    EXPECT_EQ(driver.alert().title, u"固件升级"_s);
    EXPECT_EQ(driver.alert().buttons, QStringList({ u"取消"_s, u"升级"_s }));
    driver.pressAlertButton(u"升级"_s);

    // Counted by the printer, so it shows that the package was installed and not merely sent.
    ASSERT_TRUE(waitFor([this] { return wifiPrinter->printer().firmwareUpdates() == 1; }));
    // The server sees the space and the Chinese characters again, which means the path was escaped
    // on the way.
    EXPECT_THAT(requested(), Contains(u"firmware/M4 固件 1.3.0.vopa"_s));
    ASSERT_TRUE(waitFor([] { return !QxPrinterHelper::currentConnectingPrinter(); }));
    EXPECT_FALSE(QFileInfo::exists(Qx::fullDocumentPath(u"UpdateFile.vopa"_s))) << "the download is not kept";
    ASSERT_TRUE(waitFor([this] { return driver.screen() == root; })) << "the printer's screens close as it goes";
    // The test makes the new connection itself. The handler that the fixture installed then checks
    // the version, which brings the success message.
    ASSERT_TRUE(connectWiFiPrinter());
    ASSERT_TRUE(waitForHud(u"固件升级成功！"_s));
}

TEST_F(FirmwareFromServer, RefusesAnOlderPackageAndOneAboveThePrintersLimit)
{
    // The printer runs 1.3.0. The first package is older than that; the second is newer, but its
    // limit of 1.2.9 lies below the printer's version. Each rule is thus tried alone.
    KsSimPrinterConfig printer;
    printer.softVersion = u"1.3.0"_s;
    connectPrinter(printer);
    const struct
    {
        const char *why;
        KsCloudSimFirmware::Package package;
    } cases[] = {
        { "older", offer(u"1.2.9"_s) },
        { "above the limit", offer(u"1.4.0"_s, u"1.2.9"_s) },
    };
    for (const auto &test : cases) {
        KsPrinterUpdateHelper::upgradeDeviceWithVopa(vopaOf(test.package));
        driver.settle();
        ASSERT_TRUE(driver.alert().shown) << test.why;
        EXPECT_EQ(driver.alert().message, u"您当前的打印机不支持更新到此固件版本！"_s) << test.why;
        EXPECT_EQ(driver.alert().buttons, QStringList({ u"知道了"_s })) << test.why;
        // Closed before the next row, whose check for a shown alert would otherwise be met by this
        // one.
        driver.pressAlertButton(u"知道了"_s);
        driver.settle();
    }
    EXPECT_EQ(requested(), QStringList()) << "nothing was downloaded";
}

// A package for a newer app is refused before anything is downloaded, whether the server sends its app
// version as a number or as a text.
TEST_F(FirmwareFromServer, SendsTheUserToTheStoreForAPackageOfANewerApp)
{
    connectPrinter();
    const KsCloudSimFirmware::Package offered = offer(u"1.3.0"_s);
    // The text " 4" has a leading space and must still read as a number.
    for (const QVariant &upgradeVersion : { QVariant(3), QVariant(u"3"_s), QVariant(u" 4"_s) }) {
        const KsVopa vopa = KsVopa::vopaWithDictionary(
            { { u"vopaID"_s, offered.vopaId }, { u"softwareVersion"_s, offered.softwareVersion },
                { u"upgradeVersion"_s, upgradeVersion }, { u"downloadURL"_s, offered.downloadURL } });
        EXPECT_GE(vopa.upgradeVersion, 3) << upgradeVersion.toString().toStdString();
        KsPrinterUpdateHelper::upgradeDeviceWithVopa(vopa);
        driver.settle();
        ASSERT_TRUE(driver.alert().shown) << upgradeVersion.toString().toStdString();
        EXPECT_EQ(driver.alert().message, u"您当前的App版本过旧，无法使用此固件，请前往AppStore下载最新版本。"_s);
        EXPECT_EQ(driver.alert().buttons, QStringList({ u"知道了"_s, u"前往下载"_s }));
        // Declines the trip to the store, so the next value starts from the same place.
        driver.pressAlertButton(u"知道了"_s);
        driver.settle();
    }
    // A text that is no number reads as 0 instead of failing.
    EXPECT_EQ(KsVopa::vopaWithDictionary({ { u"upgradeVersion"_s, u"new"_s } }).upgradeVersion, 0);
    EXPECT_EQ(requested(), QStringList()) << "nothing was downloaded";
}

// Only this download's whole bytes with a success status are flashed; a package left by an earlier
// download is not.
TEST_F(FirmwareFromServer, FlashesNothingThatDidNotArriveWhole)
{
    connectPrinter();
    const KsCloudSimFirmware::Package package = offer(u"1.3.0"_s);
    // The same package under a path that answers 404 with a well-formed package as its body. Only
    // the status tells that it must not be flashed.
    KsCloudSimFirmware::Package missing = package;
    missing.downloadURL = u"firmware/gone.vopa"_s;
    cloud.addRootRoute(u"GET"_s, missing.downloadURL, [](const KsCloudRequest &) {
        return KsCloudReply { 404, "text/plain", simulatorPackage(u"1.3.0"_s, QByteArray(10, '\x01')) };
    });
    const struct
    {
        const char *why;
        KsCloudSimFirmware::Package package;
        KsCloudSim::Fault fault;
    } cases[] = {
        { "an HTML error page", package, KsCloudSim::Fault::HtmlError },
        { "a cut body", package, KsCloudSim::Fault::CutBody },
        { "a package with a failure status", missing, KsCloudSim::Fault::None },
    };
    for (const auto &test : cases) {
        // Puts a valid package where the download goes, anew for each row. If the app fell back on
        // it, the printer's update count would rise.
        ASSERT_TRUE(Qx::writeFileAtomically(
            Qx::fullDocumentPath(u"UpdateFile.vopa"_s), simulatorPackage(u"1.3.0"_s, QByteArray(10, '\x02'))));
        cloud.setFault(u"GET"_s, test.package.downloadURL, test.fault);
        KsPrinterUpdateHelper::upgradeDeviceWithVopa(vopaOf(test.package));
        driver.settle();
        driver.pressAlertButton(u"升级"_s);
        ASSERT_TRUE(waitForHud(u"升级文件内容出错！\n升级失败！"_s))
            << test.why << ": " << driver.hud().text.toStdString();
        EXPECT_FALSE(driver.hud().spinning) << test.why;
        // Lets the message run out, since the next row waits for the very same text.
        driver.advance(5000);
    }

    // Checked once for all rows: no image was installed, and nothing malformed reached the
    // printer.
    EXPECT_EQ(wifiPrinter->printer().firmwareUpdates(), 0);
    EXPECT_TRUE(wifiPrinter->printer().protocolErrors().isEmpty());
}

// The process has never trusted the simulator's authority: the package is not fetched from it.
TEST_F(FirmwareFromServer, DownloadsNothingFromAnUntrustedServer)
{
    // The fixture's settings without the certificate line, so the simulator's authority is unknown
    // to the app.
    writeSettings("[network]\nloopbackOnly=true\n[cloud]\nrootUrl=" + cloud.rootUrl().toUtf8() + "\n");
    KsBaseHelper::setLaunchValues();
    connectPrinter();
    KsPrinterUpdateHelper::upgradeDeviceWithVopa(vopaOf(offer(u"1.3.0"_s)));
    driver.settle();
    driver.pressAlertButton(u"升级"_s);
    ASSERT_TRUE(waitForHud(u"升级文件内容出错！\n升级失败！"_s)) << driver.hud().text.toStdString();
    // The TLS handshake fails before an HTTP request is sent, so the cloud has no path on record.
    EXPECT_EQ(requested(), QStringList());
    EXPECT_EQ(wifiPrinter->printer().firmwareUpdates(), 0);
}

// Each failure of the list ends in one completion without a list and one message; the printer's values reach
// the server as they are.
TEST_F(FirmwareFromServer, EndsEveryFailedListInOneCompletionAndAMessage)
{
    // The space, "&" and "+" have meanings of their own in a query. Unescaped, the "&" would end
    // the value after "1.0.3 b".
    KsSimPrinterConfig printer;
    printer.softVersion = u"1.0.3 b&c+d"_s;
    connectPrinter(printer);
    offer(u"1.3.0"_s);
    const struct
    {
        const char *why;
        KsCloudSim::Fault fault;
    } cases[] = {
        { "silence", KsCloudSim::Fault::Silence },
        { "a cut body", KsCloudSim::Fault::CutBody },
        { "an HTML error page", KsCloudSim::Fault::HtmlError },
        { "wrong types", KsCloudSim::Fault::WrongTypes },
        { "no object", KsCloudSim::Fault::NotAnObject },
    };
    for (const auto &test : cases) {
        cloud.setFault(u"GET"_s, u"vopa"_s, test.fault);
        // Only a silent server is given the short time-out; the others answer at once.
        QxWeb::setRequestTimeout(test.fault == KsCloudSim::Fault::Silence ? 400 : 0);
        int completions = 0;
        // Without a value the list failed, which an empty list could not express.
        std::optional<QList<KsVopa>> listed;
        KsPrinterUpdateHelper::loadVopas([&](const std::optional<QList<KsVopa>> &vopas) {
            ++completions;
            listed = vopas;
        });
        ASSERT_TRUE(waitFor([&] { return completions > 0; })) << test.why;
        EXPECT_EQ(driver.toast(), u"获取固件升级文件列表失败！"_s) << test.why;
        // Waits on in real time, so that a second completion would be counted before the check
        // below.
        QTest::qWait(50);
        driver.settle();
        EXPECT_EQ(completions, 1) << test.why;
        EXPECT_FALSE(listed) << test.why;
    }

    // No new fault is set for this call, and the last row left the time-out at 0. The list now has
    // to hold the one package offered.
    int completions = 0;
    std::optional<QList<KsVopa>> listed;
    KsPrinterUpdateHelper::loadVopas([&](const std::optional<QList<KsVopa>> &vopas) {
        ++completions;
        listed = vopas;
    });
    ASSERT_TRUE(waitFor([&] { return completions > 0; }));
    ASSERT_TRUE(listed);
    ASSERT_EQ(listed->size(), 1);
    EXPECT_EQ(listed->first().softwareVersion, u"1.3.0"_s);
    EXPECT_EQ(listed->first().releaseTime, QDateTime(QDate(2026, 11, 2), QTime(8, 30)));
    // The latest request is the list call just completed. Its values are compared with the percent
    // escapes undone.
    const KsCloudRequest asked = cloud.requests().last();
    EXPECT_EQ(asked.query.queryItemValue(u"softwareVersion"_s, QUrl::FullyDecoded), u"1.0.3 b&c+d"_s);
    EXPECT_EQ(asked.query.queryItemValue(u"hardwareFlags"_s, QUrl::FullyDecoded), u"00000030"_s);
}
