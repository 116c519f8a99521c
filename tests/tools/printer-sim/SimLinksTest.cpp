/*
 * Drives the simulator over loopback sockets, as a printer and as a computer that hosts printers.
 * The fixture pairs one simulator with one Client: listenAs() starts the link and waits until both
 * ends are connected, while discover() sends a UDP request and returns the answer. Waiting goes
 * through QTest::qWaitFor, which runs the event loop that the sockets need. Tests that send a page
 * and then a status query take the reply as the sign that the page has been handled.
 */
#include "KsPrinterSimulator.h"
#include "SimTestSupport.h"
#include "support/KsTest.h"

#include <QNetworkDatagram>
#include <QTcpSocket>
#include <QTest>
#include <QUdpSocket>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using SimTest::bytes;

namespace {

const QByteArray tinyPage = SimTest::bytes("1F200088 1F27010188 1F26010188 1F42010088 1B4A01 1F280088");

// A client on loopback that keeps every chunk it receives apart.
class Client
{
public:
    [[nodiscard]] bool connectTo(quint16 port)
    {
        // Replacing the socket ends the old connection, yet chunks keeps what arrived on it, so
        // waitFor() counts bytes over all links of this client.
        socket = std::make_unique<QTcpSocket>();
        QObject::connect(socket.get(), &QTcpSocket::readyRead, [this] { chunks.append(socket->readAll()); });
        socket->connectToHost(QHostAddress::LocalHost, port);
        return QTest::qWaitFor([this] { return socket->state() == QAbstractSocket::ConnectedState; }, 5000);
    }
    void write(const QByteArray &bytes) { socket->write(bytes); }
    QByteArray received() const { return chunks.join(); }
    [[nodiscard]] bool waitFor(qsizetype size)
    {
        return QTest::qWaitFor([&] { return received().size() >= size; }, 5000);
    }

    std::unique_ptr<QTcpSocket> socket;
    QList<QByteArray> chunks;
};

class SimLinks : public testing::Test
{
protected:
    void listenAs(KsPrinterSimulator::Role role)
    {
        ASSERT_TRUE(simulator.listen(role, 0, 0));
        ASSERT_TRUE(client.connectTo(simulator.linkPort()));
        // The client can be connected before the simulator has taken the connection, so its side
        // is awaited as well.
        ASSERT_TRUE(QTest::qWaitFor([this] { return simulator.isLinkUp(); }, 5000));
    }

    // The discovery request worked out from the layout: 1F 5A 0D 01 00 02, the client's address, its port.
    QByteArray discover(QUdpSocket &udp)
    {
        // EXPECT and not ASSERT, since ASSERT works only in functions that return void.
        EXPECT_TRUE(udp.bind(QHostAddress::LocalHost, 0));
        // The length 0D covers 13 bytes: three fixed ones, four of address, two of port and four
        // zeros. The port goes high byte first, so 50000 becomes C3 50.
        const QByteArray request = bytes("1F5A0D010002 7F000001") + QByteArray(1, char(udp.localPort() >> 8))
            + QByteArray(1, char(udp.localPort() & 0xFF)) + bytes("00000000 88");
        udp.writeDatagram(request, QHostAddress::LocalHost, simulator.discoveryPort());
        // An empty answer stands for a timeout; the size checks in the callers turn it into a
        // failure.
        if (!QTest::qWaitFor([&] { return udp.hasPendingDatagrams(); }, 5000))
            return {};
        return udp.receiveDatagram().data();
    }

    KsPrinterSimulator simulator;
    Client client;
};

QByteArray portBytes(quint16 port)
{
    return QByteArray(1, char(port >> 8)) + QByteArray(1, char(port & 0xFF));
}

} // namespace

TEST_F(SimLinks, AnswersDiscoveryAsAPrinter)
{
    ASSERT_TRUE(simulator.listen(KsPrinterSimulator::Role::Printer, 0, 0));
    QUdpSocket udp;
    const QByteArray answer = discover(udp);

    ASSERT_EQ(answer.size(), 40);
    EXPECT_EQ(answer.left(4), bytes("1F5A2401"));
    EXPECT_EQ(answer.mid(5, 4), bytes("7F000001"));
    EXPECT_EQ(answer.mid(9, 2), portBytes(simulator.linkPort()));
    // The name fills bytes 18 to 38: 15 characters, padded with zeros to 21.
    EXPECT_EQ(answer.mid(18, 21), "KS-M4-123056789" + QByteArray(6, '\0'));
}

TEST_F(SimLinks, AnswersDiscoveryAsAComputerThatHostsPrinters)
{
    KsSimPrinterConfig config;
    config.pcPrinters = { u"P1"_s, u"P2"_s };
    config.addiInfo = "ABCDEFG";
    simulator.printer().setConfig(config);
    ASSERT_TRUE(simulator.listen(KsPrinterSimulator::Role::PcHost, 0, 0));
    QUdpSocket udp;
    const QByteArray answer = discover(udp);

    // At least 19 bytes keep the count size() - 19 below from going negative, which mid() would
    // read as "up to the end". Here it is 33 - 19 = 14, the length of the list.
    ASSERT_GT(answer.size(), 18);
    EXPECT_EQ(answer.left(5), bytes("1F5A1D7800"));
    EXPECT_EQ(answer.mid(5, 4), bytes("7F000001"));
    EXPECT_EQ(answer.mid(9, 2), portBytes(simulator.linkPort()));
    EXPECT_EQ(answer.mid(11, 7), "ABCDEFG");
    EXPECT_EQ(answer.mid(18, answer.size() - 19), "LABEL-PC,P1,P2");
}

TEST_F(SimLinks, PrintsAPageOverTcpAndAnswersOnTheSameLink)
{
    listenAs(KsPrinterSimulator::Role::Printer);
    client.write(tinyPage + bytes("1F700088"));

    ASSERT_TRUE(client.waitFor(5));
    EXPECT_EQ(client.received(), bytes("1F7001008E"));
    EXPECT_EQ(simulator.printer().pages().size(), 1);
}

// Each command as a POST to /ovrin, headers without blanks after the colons; the replies come back as the
// response's body.
TEST_F(SimLinks, AnswersAComputersHttpRequests)
{
    listenAs(KsPrinterSimulator::Role::PcHost);
    const QByteArray host = "127.0.0.1:" + QByteArray::number(simulator.linkPort());
    const QByteArray request = "POST http://" + host
        + "/ovrin HTTP/1.1\r\nContent-Type:application/x-www-form-urlencoded;charset=UTF-8\r\n"
          "Accept:application/x-www-form-urlencoded;charset=UTF-8\r\nContent-Length:4\r\nHost:"
        + host + "\r\n\r\n";
    client.write(request + bytes("1F720088") + request + bytes("1F800180 88"));

    const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: application/x-www-form-urlencoded;charset=UTF-8\r\n";
    const QByteArray expected
        = head + "Content-Length: 6\r\n\r\n" + bytes("1F720201800A") + head + "Content-Length: 0\r\n\r\n";
    ASSERT_TRUE(client.waitFor(expected.size()));
    EXPECT_EQ(client.received(), expected);
    EXPECT_TRUE(simulator.printer().protocolErrors().isEmpty());
    ASSERT_EQ(simulator.httpHeads().size(), 2);
    // The recorded head keeps the line end of its last header but not the blank line after it,
    // hence two bytes less.
    EXPECT_EQ(simulator.httpHeads().first(), request.chopped(2));
}

TEST_F(SimLinks, SplitsRepliesAtTheGivenBytes)
{
    listenAs(KsPrinterSimulator::Role::Printer);
    simulator.splitReplies({ 1, 3 }, 60);
    client.write(bytes("1F700088"));

    ASSERT_TRUE(client.waitFor(5));
    // Cuts before bytes 1 and 3 turn 1F 70 01 00 8E into pieces of one, two and two bytes.
    EXPECT_EQ(client.chunks, (QList<QByteArray> { bytes("1F"), bytes("7001"), bytes("008E") }));
}

// The link drops once ten bytes of the page are in; that page is lost, and the next link prints.
TEST_F(SimLinks, DropsTheLinkMidPageAndPrintsOnTheNextLink)
{
    listenAs(KsPrinterSimulator::Role::Printer);
    // tinyPage is 26 bytes long, so ten bytes leave it unfinished.
    simulator.printer().dropLinkDuringPage(1, 10);
    client.write(tinyPage);

    ASSERT_TRUE(QTest::qWaitFor([&] { return client.socket->state() == QAbstractSocket::UnconnectedState; }, 5000));
    EXPECT_EQ(simulator.printer().pages().size(), 0);
    EXPECT_EQ(simulator.printer().abortedPages(), 1);

    ASSERT_TRUE(client.connectTo(simulator.linkPort()));
    client.write(tinyPage + bytes("1F700088"));
    ASSERT_TRUE(client.waitFor(5));
    EXPECT_EQ(simulator.printer().pages().size(), 1);
}
