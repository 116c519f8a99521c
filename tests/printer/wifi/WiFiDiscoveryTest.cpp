/*
 * Checks the wire formats of printer discovery and the parsers around it purely in memory: no
 * socket is opened and no event loop runs. Answers are built by the simulator and read back by the
 * app's reader, while requests, HTTP framing and the routing table are compared with fixed text or
 * bytes. The sender's address and port are passed to the reader beside the datagram, since an
 * answer may leave its own blank. Optionals are asserted before they are dereferenced, so a
 * refused answer ends the test instead of crashing it.
 */
#include "printer/wifi/WiFiDiscovery.h"

#include "KsSimPrinterConfig.h"
#include "SimDiscovery.h"
#include "printer/wifi/PcPrinterRequest.h"
#include "printer/wifi/QxHttpResponseReader.h"
#include "printer/wifi/QxNetworkFacts.h"
#include "printer/wifi/WiFiPrinterName.h"
#include "support/KsTest.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// QByteArray::fromHex skips characters that are not hex digits, so the blanks in the expected
// values just separate the fields.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

KsSimPrinterConfig printerNamed(const QString &name)
{
    KsSimPrinterConfig config;
    config.name = name;
    return config;
}

} // namespace

TEST(WiFiDiscovery, TellsTheMakersPrinterNamesByTheirForm)
{
    // Nine digits pass after "KS-M4-" but not straight after "KS-", where thirteen do. Lower case
    // is accepted; a letter among the digits or a hyphen at the end is not.
    const struct
    {
        const char *name;
        bool mine;
    } cases[] = {
        { "KS-M4-123456789", true },
        { "ks-m4-123496789", true },
        { "KS-123406789", false },
        { "KS-12345678", false },
        { "KS-1234567890123", true },
        { "KS-12345A789", false },
        { "123456789", false },
        { "KS-", false },
        { "KS-123456789-", false },
    };
    for (const auto &test : cases)
        EXPECT_EQ(Qx::isMyWiFiPrinterName(QString::fromLatin1(test.name)), test.mine) << test.name;
}

// Worked out from the layout: 1F 5A 0D 01 00 02, the address, the answer port, four zeros and the trailer.
TEST(WiFiDiscovery, BuildsTheRequest)
{
    EXPECT_EQ(Qx::wifiDiscoveryRequest(0xC0A8010A, 22225), hex("1F5A0D010002 C0A8010A 56D1 00000000 88"));
    // Zeros keep their full width, so both requests are 17 bytes long, and the trailer is 88 in
    // either case.
    EXPECT_EQ(Qx::wifiDiscoveryRequest(0, 0), hex("1F5A0D010002 00000000 0000 00000000 88"));
}

// The answers as the simulator writes them, in each of their forms.
TEST(WiFiDiscovery, ReadsAPrintersAnswerInEveryForm)
{
    for (const bool twoByteLength : { false, true }) {
        for (const bool shiftedName : { false, true }) {
            const QByteArray answer = KsSim::printerAnswer(printerNamed(u"KS-打印-123456789"_s),
                QHostAddress(u"192.168.7.31"_s), 9100, { twoByteLength, shiftedName, false });
            const auto reply = Qx::readWiFiDiscoveryReply(answer, u"10.1.1.1"_s, 1234);
            ASSERT_TRUE(reply) << twoByteLength << shiftedName;
            EXPECT_EQ(reply->kind, Qx::WiFiDiscoveryReply::Kind::Printer);
            ASSERT_EQ(reply->printers.size(), 1);
            EXPECT_EQ(reply->printers.first().name(), u"KS-打印-123456789"_s);
            EXPECT_EQ(reply->printers.first().socketAddress(), u"192.168.7.31"_s);
            EXPECT_EQ(reply->printers.first().socketPort(), 9100);
            EXPECT_FALSE(reply->printers.first().isPCPrinter());
        }
    }
}

TEST(WiFiDiscovery, ReadsAComputersAnswer)
{
    KsSimPrinterConfig config;
    config.pcName = u"办公室"_s;
    config.pcPrinters = { u"P1"_s, u"P2"_s };
    config.addiInfo = "ABCDEFG";
    const QByteArray answer = KsSim::pcHostAnswer(config, QHostAddress(u"192.168.7.40"_s), 8080, {});
    const auto reply = Qx::readWiFiDiscoveryReply(answer, u"10.1.1.1"_s, 1234);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->kind, Qx::WiFiDiscoveryReply::Kind::PcHost);
    ASSERT_EQ(reply->printers.size(), 2);
    // One record comes out for each printer name, and the computer's address, port, name and extra
    // text are copied into both.
    for (const QxPrinter &printer : reply->printers) {
        EXPECT_EQ(printer.socketAddress(), u"192.168.7.40"_s);
        EXPECT_EQ(printer.socketPort(), 8080);
        EXPECT_EQ(printer.pcName(), u"办公室"_s);
        EXPECT_EQ(printer.addiInfo(), u"ABCDEFG"_s);
        EXPECT_TRUE(printer.isPCPrinter());
    }
    // The records keep the order in which the computer listed its printers.
    EXPECT_EQ(reply->printers.last().name(), u"P2"_s);

    // 0.0.0.0 and port 0 stand for the sender; the two-byte length form moves everything one byte on.
    const QByteArray fromSender = KsSim::pcHostAnswer(config, {}, 0, { true, false, true });
    const auto senders = Qx::readWiFiDiscoveryReply(fromSender, u"10.1.1.1"_s, 1234);
    ASSERT_TRUE(senders);
    ASSERT_EQ(senders->printers.size(), 2);
    EXPECT_EQ(senders->printers.first().socketAddress(), u"10.1.1.1"_s);
    EXPECT_EQ(senders->printers.first().socketPort(), 1234);

    // A computer that names no printer offers none.
    config.pcPrinters.clear();
    const auto none = Qx::readWiFiDiscoveryReply(KsSim::pcHostAnswer(config, {}, 0, {}), u"10.1.1.1"_s, 1);
    // An answer without printers is still a valid answer: the optional holds a reply with an empty
    // list, unlike the empty optional a malformed datagram gives.
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->printers.isEmpty());
}

// However short or odd a datagram is, it is read safely, and one cut short of its layout gives nothing.
TEST(WiFiDiscovery, IgnoresDatagramsTooShortForTheirLayoutAndOtherTypes)
{
    const QByteArray printer = KsSim::printerAnswer(
        printerNamed(u"KS-M4-123456789"_s), QHostAddress(u"10.0.0.9"_s), 9100, { false, true, false });
    // All but the checksum is needed.
    for (qsizetype size = 0; size < printer.size() - 1; ++size)
        EXPECT_FALSE(Qx::readWiFiDiscoveryReply(printer.left(size), u"10.0.0.1"_s, 1)) << size;

    KsSimPrinterConfig config;
    const QByteArray computer = KsSim::pcHostAnswer(config, QHostAddress(u"10.0.0.9"_s), 9100, {});
    // For a cut computer answer two results will do: no reply at all, or a reply that offers no
    // printer. What must not appear is a printer read from missing bytes.
    for (qsizetype size = 0; size < 19; ++size) {
        const auto reply = Qx::readWiFiDiscoveryReply(computer.left(size), u"10.0.0.1"_s, 1);
        EXPECT_TRUE(!reply || reply->printers.isEmpty()) << size;
    }

    QByteArray otherType = printer;
    // Just the byte at index 3 changes. The length stays that of a full answer, so the refusal
    // cannot come from the size check.
    otherType[3] = char(0x03);
    EXPECT_FALSE(Qx::readWiFiDiscoveryReply(otherType, u"10.0.0.1"_s, 1));
    QByteArray request = Qx::wifiDiscoveryRequest(0x7F000001, 22225);
    EXPECT_FALSE(Qx::readWiFiDiscoveryReply(request, u"10.0.0.1"_s, 1));
}

// Worked out by hand: no blank after the colons, the body as it is.
TEST(WiFiDiscovery, FramesACommandForAPcPrinterAsAnHttpPost)
{
    // Content-Length counts the four bytes of the body. One of them is zero, so the body has to be
    // handled by its size and not as a C string.
    EXPECT_EQ(Qx::pcPrinterRequest(u"192.168.7.40"_s, 8080, hex("1F790088")),
        QByteArray("POST http://192.168.7.40:8080/ovrin HTTP/1.1\r\n"
                   "Content-Type:application/x-www-form-urlencoded;charset=UTF-8\r\n"
                   "Accept:application/x-www-form-urlencoded;charset=UTF-8\r\n"
                   "Content-Length:4\r\n"
                   "Host:192.168.7.40:8080\r\n\r\n")
            + hex("1F790088"));
}

TEST(WiFiDiscovery, ReadsResponsesSplitAtAnyByteAlike)
{
    // The three responses differ where a parser may trip: the header name's case, the blank after
    // the colon, an empty body, and a first body ending in 0A, a line feed that must not be read
    // as part of a header.
    const QByteArray stream = QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 6\r\n\r\n") + hex("1F720201800A")
        + "HTTP/1.1 200 OK\r\ncontent-length:0\r\n\r\n" + "HTTP/1.1 404 Not Found\r\nContent-Length: 2\r\n\r\nno";
    for (qsizetype first = 0; first <= stream.size(); ++first) {
        // The stream is cut in three at `first` and `second`. When both are equal the middle piece
        // is empty, which must neither finish nor disturb a response.
        for (qsizetype second = first; second <= stream.size(); second += 7) {
            QxHttpResponseReader reader;
            QList<QxHttpResponseReader::Response> responses = reader.append(stream.left(first));
            // Responses are collected over the three calls, because the cuts decide which call
            // completes which response.
            responses += reader.append(stream.mid(first, second - first));
            responses += reader.append(stream.mid(second));
            ASSERT_EQ(responses.size(), 3) << first << ' ' << second;
            EXPECT_EQ(responses.at(0).body, hex("1F720201800A"));
            EXPECT_TRUE(responses.at(1).isSuccess());
            EXPECT_TRUE(responses.at(1).body.isEmpty());
            EXPECT_EQ(responses.at(2).statusCode, 404);
            EXPECT_EQ(responses.at(2).body, "no");
        }
    }

    QxHttpResponseReader reader;
    // A head without a status line yields no response but is remembered, and the same reader goes
    // on to parse what follows.
    EXPECT_TRUE(reader.append("garbage\r\n\r\n").isEmpty());
    EXPECT_TRUE(reader.hadGarbage());
    // A 204 has no body and here no Content-Length, so the blank line already completes it.
    EXPECT_EQ(reader.append("HTTP/1.1 204 No Content\r\n\r\n").size(), 1);
}

// A routing table as the kernel writes it: addresses in the machine's byte order.
TEST(WiFiDiscovery, FindsTheDefaultRouteAndItsGateway)
{
    const QByteArray table = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n"
                             "wlp2s0\t00000000\t0101A8C0\t0003\t0\t0\t600\t00000000\t0\t0\t0\n"
                             "enp3s0\t00000000\t0100000A\t0003\t0\t0\t100\t00000000\t0\t0\t0\n"
                             "enp3s0\t0000000A\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n"
                             "broken line\n";
    const QList<QxNetworkFacts::Route> routes = QxNetworkFacts::parseRoutes(table);
    ASSERT_EQ(routes.size(), 3);
    // Two routes have destination and mask zero. The lower metric decides, 100 against 600,
    // although the other one stands first.
    EXPECT_EQ(QxNetworkFacts::defaultRouteInterface(routes), u"enp3s0"_s);
    EXPECT_EQ(QxNetworkFacts::gatewayAddress(routes), u"10.0.0.1"_s);
    EXPECT_EQ(QxNetworkFacts::gatewayAddress(routes.first(1)), u"192.168.1.1"_s);
    EXPECT_TRUE(QxNetworkFacts::defaultRouteInterface(routes.mid(2)).isEmpty());
    EXPECT_TRUE(QxNetworkFacts::gatewayAddress(routes.mid(2)).isEmpty());
}
