#include "WiFiLinkFixture.h"
#include "base/foundation/QxWeb.h"
#include "base/platform/QxReachability.h"
#include "printer/wifi/QxSocket.h"
#include "printer/wifi/WiFiDiscovery.h"

#include <QTcpServer>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using ::testing::ElementsAre;
using WiFiTest::WiFiLink;

namespace {

const QString failedToConnect
    = u"Failed to connect printer! \n may be the printer has been turned off or has been connected."_s;

KsSimPrinterConfig named(const QString &name)
{
    KsSimPrinterConfig config;
    config.name = name;
    return config;
}

// A port on the loopback where nothing listens.
quint16 closedPort()
{
    QTcpServer server;
    EXPECT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    return server.serverPort();
}

class WiFiConnection : public WiFiLink
{
protected:
    QList<QxPrinter> announced(QLatin1StringView name) const
    {
        QList<QxPrinter> printers;
        for (const auto &[posted, object] : notifications) {
            if (posted == name)
                printers.append(object.value<QxPrinter>());
        }
        return printers;
    }
};

} // namespace

TEST_F(WiFiConnection, DiscoversPrintersAndThePrintersOfComputers)
{
    KsPrinterSimulator &printer = simulator(KsPrinterSimulator::Role::Printer);
    makeHelper(printer.discoveryPort());
    ASSERT_TRUE(waitFor([&] { return !announced(kDidScanedWiFiPrinterNotification).isEmpty(); }));
    const QxPrinter found = announced(kDidScanedWiFiPrinterNotification).first();
    EXPECT_EQ(found.name(), u"KS-M4-123056789"_s);
    EXPECT_EQ(found.socketAddress(), u"127.0.0.1"_s);
    EXPECT_EQ(found.socketPort(), printer.linkPort());
    EXPECT_EQ(helper->scanedPrinters().size(), 1);
    EXPECT_TRUE(printer.printer().protocolErrors().isEmpty());

    // A second answer in the same cycle is a refresh; the next cycle starts the list afresh.
    QxSocket::startUDPBroadcastWithData(
        Qx::wifiDiscoveryRequest(0x7F000001, QxSocket::publicSocketPort()), printer.discoveryPort());
    ASSERT_TRUE(waitFor([&] { return !announced(kDidRefreshWiFiPrinterNotification).isEmpty(); }));
    EXPECT_EQ(helper->scanedPrinters().size(), 1);
    pass(3000);
    ASSERT_TRUE(waitFor([&] { return announced(kDidScanedWiFiPrinterNotification).size() == 2; }));

    // A printer whose name is not one of the maker's is not listed.
    KsPrinterSimulator &stranger = simulator(KsPrinterSimulator::Role::Printer, named(u"OTHER-123406789"_s));
    makeHelper(stranger.discoveryPort());
    ASSERT_TRUE(waitFor([&] { return stranger.discoveryRequests() > 0; }));
    pass(50, 1);
    EXPECT_TRUE(helper->scanedPrinters().isEmpty());

    KsSimPrinterConfig host;
    host.pcPrinters = { u"Label A"_s, u"Label B"_s };
    KsPrinterSimulator &computer = simulator(KsPrinterSimulator::Role::PcHost, host);
    computer.setDiscoveryForm({ .senderAddress = true });
    makeHelper(computer.discoveryPort());
    ASSERT_TRUE(waitFor([&] { return helper->scanedPCPrinters().size() == 2; }));
    const QxPrinter shared = helper->scanedPCPrinters().last();
    EXPECT_EQ(shared.name(), u"Label B"_s);
    EXPECT_EQ(shared.pcName(), u"LABEL-PC"_s);
    EXPECT_TRUE(shared.isPCPrinter());
    EXPECT_EQ(shared.socketAddress(), u"127.0.0.1"_s);
    // The computer answers from its discovery socket, which stands for its address and port.
    EXPECT_EQ(shared.socketPort(), computer.discoveryPort());
}

TEST_F(WiFiConnection, ConnectsWithTheHandshakeAndKeepsAnIdleLinkAlive)
{
    KsPrinterSimulator &printer = simulator(KsPrinterSimulator::Role::Printer);
    makeHelper();
    ASSERT_TRUE(connectTo(recordOf(printer)));
    EXPECT_EQ(helper->currentConnectingPrinter()->DPI(), 203);
    EXPECT_EQ(helper->currentConnectingPrinter()->MAC(), u"02:4B:53:00:00:01"_s);
    EXPECT_EQ(QxBasePrinterHelper::lastConnectedPrinterName(), u"KS-M4-123056789"_s);
    EXPECT_THAT(presenter.states, ElementsAre(u"Connecting printer......"_s));
    EXPECT_EQ(presenter.toasts.last(), u"Success to connect printer!"_s);

    const auto freeBufferQueries = [&] {
        return std::count_if(printer.printer().commands().cbegin(), printer.printer().commands().cend(),
            [](const KsSimPrinter::Command &command) { return command.command == 0x77; });
    };
    pass(29000, 100);
    EXPECT_EQ(freeBufferQueries(), 0);
    pass(1000, 100);
    ASSERT_TRUE(waitFor([&] { return freeBufferQueries() == 1; }));
    pass(30000, 100);
    ASSERT_TRUE(waitFor([&] { return freeBufferQueries() == 2; }));
    EXPECT_EQ(count(kDidDisconnectedPrinterNotification), 0);
    EXPECT_FALSE(helper->isPrinting());
}

TEST_F(WiFiConnection, ReportsARefusedConnectionOnce)
{
    makeHelper();
    QxPrinter nowhere = QxPrinter::printerWithName(u"KS-M4-123056789"_s, {}, {});
    nowhere.setSocketAddress(u"127.0.0.1"_s);
    nowhere.setSocketPort(closedPort());
    helper->connectPrinter(nowhere);
    ASSERT_TRUE(waitFor([&] { return count(kDidDisconnectedPrinterNotification) > 0; }));
    pass(7000, 100);
    EXPECT_EQ(presenter.toasts, QStringList { failedToConnect });
    EXPECT_EQ(count(kDidDisconnectedPrinterNotification), 1);
    EXPECT_EQ(helper->currentConnectingPrinter(), nullptr);
    EXPECT_EQ(helper->connectionState(), QxBasePrinterHelper::ConnectionState::Idle);
}

// Changing printers ends the first link, connects the second once, and a later end of the second link
// neither runs the change again nor reconnects by itself to the printer it was asked to leave.
TEST_F(WiFiConnection, SwitchesPrintersOnceAndReportsEachEndOnce)
{
    KsPrinterSimulator &first = simulator(KsPrinterSimulator::Role::Printer, named(u"KS-A-123456789"_s));
    KsPrinterSimulator &second = simulator(KsPrinterSimulator::Role::Printer, named(u"KS-B-123456789"_s));
    int secondLinks = 0;
    QObject::connect(&second, &KsPrinterSimulator::linkOpened, &observer, [&] { ++secondLinks; });
    makeHelper(first.discoveryPort());
    ASSERT_TRUE(connectTo(recordOf(first)));
    ASSERT_TRUE(connectTo(recordOf(second)));
    EXPECT_FALSE(first.isLinkUp());
    EXPECT_EQ(helper->currentConnectingPrinter()->name(), u"KS-B-123456789"_s);
    EXPECT_EQ(count(kDidDisconnectedPrinterNotification), 1);

    second.dropLink();
    ASSERT_TRUE(waitFor([&] { return count(kDidDisconnectedPrinterNotification) == 2; }));
    // The first printer keeps announcing itself; it was left on purpose.
    pass(7000, 20);
    EXPECT_EQ(secondLinks, 1);
    EXPECT_FALSE(first.isLinkUp());
    EXPECT_EQ(count(kDidDisconnectedPrinterNotification), 2);
    EXPECT_EQ(count(kDidConnectedPrinterNotification), 2);
    EXPECT_EQ(presenter.toasts.count(u"The printer has been disconnected!"_s), 2);
}

// The last printer announcing itself is connected by itself only while nothing else is connected or
// connecting.
TEST_F(WiFiConnection, ConnectsByItselfOnlyWhenIdle)
{
    KsPrinterSimulator &last = simulator(KsPrinterSimulator::Role::Printer, named(u"KS-A-123456789"_s));
    KsPrinterSimulator &other = simulator(KsPrinterSimulator::Role::Printer, named(u"KS-B-123456789"_s));
    QxBasePrinterHelper::setPrinterName(u"KS-A-123456789"_s);
    makeHelper(last.discoveryPort());
    ASSERT_TRUE(waitFor([&] { return last.isLinkUp(); }));
    ASSERT_TRUE(waitFor([&] { return count(kDidConnectedPrinterNotification) == 1; }));
    EXPECT_EQ(helper->currentConnectingPrinter()->socketPort(), last.linkPort());

    ASSERT_TRUE(connectTo(recordOf(other)));
    QxBasePrinterHelper::setPrinterName(u"KS-A-123456789"_s);
    pass(7000, 20);
    EXPECT_TRUE(other.isLinkUp());
    EXPECT_FALSE(last.isLinkUp());
    EXPECT_EQ(helper->currentConnectingPrinter()->name(), u"KS-B-123456789"_s);
    EXPECT_EQ(count(kDidConnectedPrinterNotification), 2);
}

// A disconnect of an idle transport is over before the call returns: its block runs once, there, and the
// connection asked for next is left alone. One asked for before it is ended by it.
TEST_F(WiFiConnection, ADisconnectOfAnIdleLinkLeavesTheNextConnectionAlone)
{
    KsPrinterSimulator &printer = simulator(KsPrinterSimulator::Role::Printer);
    makeHelper();
    int blocks = 0;
    QxSocket::disconnectSocket([&] { ++blocks; });
    EXPECT_EQ(blocks, 1);
    int ups = 0;
    int fails = 0;
    int downs = 0;
    QxSocket::connectSocketWithHost(
        u"127.0.0.1"_s, printer.linkPort(), [&] { ++ups; }, [&] { ++fails; }, [&] { ++downs; });
    ASSERT_TRUE(waitFor([&] { return ups == 1 && printer.isLinkUp(); }));
    pass(100, 1);
    EXPECT_EQ(blocks, 1);
    EXPECT_EQ(fails + downs, 0);
    EXPECT_TRUE(QxSocket::isConnected());

    QxSocket::disconnectSocket([&] { ++blocks; });
    EXPECT_EQ(blocks, 1) << "a live link ends later";
    ASSERT_TRUE(waitFor([&] { return blocks == 2; }));
    EXPECT_EQ(downs, 1);

    // Asked for before the disconnect, the attempt is the link that the disconnect ends.
    QxSocket::connectSocketWithHost(
        u"127.0.0.1"_s, printer.linkPort(), [&] { ++ups; }, [&] { ++fails; }, [&] { ++downs; });
    QxSocket::disconnectSocket([&] { ++blocks; });
    EXPECT_EQ(blocks, 2);
    ASSERT_TRUE(waitFor([&] { return blocks == 3; }));
    pass(100, 1);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(fails, 1) << "the attempt ended once, before it was up";
    EXPECT_EQ(downs, 1);
    EXPECT_FALSE(QxSocket::isConnected());
}

// The helper's own disconnect, idle, and a connect right after it: the printer connects, and nothing says
// that a printer went away.
TEST_F(WiFiConnection, ConnectsRightAfterADisconnectOfAnIdleHelper)
{
    KsPrinterSimulator &printer = simulator(KsPrinterSimulator::Role::Printer);
    makeHelper();
    helper->disconnectSocket();
    ASSERT_TRUE(connectTo(recordOf(printer)));
    pass(7000, 20);
    EXPECT_TRUE(printer.isLinkUp());
    EXPECT_EQ(helper->connectionState(), QxBasePrinterHelper::ConnectionState::Connected);
    EXPECT_EQ(count(kDidDisconnectedPrinterNotification), 0);
    EXPECT_EQ(presenter.toasts, QStringList { u"Success to connect printer!"_s });
}

// A network change ends the link and forgets the printer, so that it is not connected again by itself.
TEST_F(WiFiConnection, ForgetsThePrinterWhenTheNetworkChanges)
{
    KsPrinterSimulator &printer = simulator(KsPrinterSimulator::Role::Printer);
    makeHelper(printer.discoveryPort());
    ASSERT_TRUE(connectTo(recordOf(printer)));
    QxNotificationCenter::defaultCenter().post(kChangedNetworkNotification);
    ASSERT_TRUE(waitFor([&] { return count(kDidDisconnectedPrinterNotification) == 1; }));
    EXPECT_TRUE(QxBasePrinterHelper::lastConnectedPrinterName().isEmpty());
    pass(7000, 20);
    EXPECT_FALSE(printer.isLinkUp());
    EXPECT_EQ(count(kDidConnectedPrinterNotification), 1);
    EXPECT_EQ(helper->scanedPrinters().size(), 1);
}

// A computer's printer is confirmed by the computer's answer to the name query, sent as a POST whose
// headers are written without blanks after the colons.
TEST_F(WiFiConnection, ConfirmsAPcPrinterByTheComputersAnswer)
{
    KsPrinterSimulator &computer = simulator(KsPrinterSimulator::Role::PcHost);
    makeHelper();
    QxPrinter shared = recordOf(computer, true);
    shared.setAddiInfo(u"0000000"_s);
    ASSERT_TRUE(connectTo(shared));
    EXPECT_TRUE(helper->currentConnectingPrinter()->isPCPrinter());
    EXPECT_EQ(helper->currentConnectingPrinter()->addiInfo(), u"0000000"_s);
    const QByteArray host = "127.0.0.1:" + QByteArray::number(computer.linkPort());
    ASSERT_FALSE(computer.httpHeads().isEmpty());
    EXPECT_EQ(computer.httpHeads().first(),
        QByteArray("POST http://" + host
            + "/ovrin HTTP/1.1\r\nContent-Type:application/x-www-form-urlencoded;charset=UTF-8\r\n"
              "Accept:application/x-www-form-urlencoded;charset=UTF-8\r\nContent-Length:4\r\nHost:"
            + host + "\r\n"));
    ASSERT_EQ(computer.printer().commands().size(), 1);
    EXPECT_EQ(computer.printer().commands().first().command, 0x79);
    pass(31000, 100);
    EXPECT_EQ(computer.printer().commands().size(), 1);
    EXPECT_EQ(count(kDidDisconnectedPrinterNotification), 0);

    // A computer that does not answer leaves the connection unconfirmed.
    KsPrinterSimulator &silent = simulator(KsPrinterSimulator::Role::PcHost, named(u"Label C"_s));
    silent.printer().silentAfterPages(0);
    helper->connectPrinter(recordOf(silent, true));
    ASSERT_TRUE(waitFor([&] { return count(kDidDisconnectedPrinterNotification) == 2; }, 10));
    EXPECT_EQ(presenter.toasts.last(), u"Printer connection timeout!"_s);
    EXPECT_EQ(count(kDidConnectedPrinterNotification), 1);
}

// Off the loopback, with no interface but the loopback: the app still starts, and says so when asked to scan.
TEST_F(WiFiConnection, SaysSoWhenAskedToScanWithoutANetwork)
{
    QFile settings(QDir(KsTest::appHome()).filePath(u"settings.ini"_s));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[network]\nloopbackOnly=false\n");
    settings.close();
    QxSettings::reload();
    QxReachability::setInterfaceSource([] {
        return QList<QxReachability::Interface> { { u"lo"_s,
            QNetworkInterface::IsUp | QNetworkInterface::IsRunning | QNetworkInterface::IsLoopBack,
            { QHostAddress::LocalHost } } };
    });
    // Port 0: even a request sent by mistake could not leave.
    makeHelper(0);
    EXPECT_TRUE(presenter.toasts.isEmpty());
    helper->startScanPrinters();
    pass(3100);
    EXPECT_EQ(presenter.toasts, QStringList { u"There is no network to look for Wi-Fi printers on"_s });
    EXPECT_TRUE(helper->scanedPrinters().isEmpty());
    QxReachability::setInterfaceSource({});
}
