/*
 * Sends firmware images to a simulated printer packet by packet and checks when it installs one
 * and restarts. An image is an F0 packet with the version, F1 packets with the data and an F2
 * packet with the total length, high byte first. The restart shows as linkDropRequested, which
 * follows a whole image only after receive() has returned and the event loop runs; the malformed
 * images in the table leave a protocol error and no restart.
 */
#include "KsSimPrinter.h"
#include "SimTestSupport.h"
#include "support/KsTest.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using SimTest::bytes;

namespace {

// Begin with version "1.3.0", two blocks of five bytes in all, end with the length 5.
const char *wholeImage = "1F F0 05 312E332E30 88  1F F1 03 AABBCC 88  1F F1 02 DDEE 88  1F F2 04 00000005 88";

} // namespace

// The version reply framed by hand: 1F 7C 06 "1.3.0" 00, then (7C + 06 + the payload = 0x172) XOR FF = 8D.
TEST(SimFirmware, RestartsAfterAWholeImageAndReportsItsVersion)
{
    KsSimPrinter printer;
    QSignalSpy replies(&printer, &KsSimPrinter::replied);
    QSignalSpy restarts(&printer, &KsSimPrinter::linkDropRequested);

    printer.receive(bytes(wholeImage));
    printer.receive(bytes("1F700088"));
    ASSERT_EQ(replies.size(), 1);
    EXPECT_EQ(replies.first().first().toByteArray(), bytes("1F7001008E")) << "the status after the image";
    EXPECT_EQ(restarts.size(), 0) << "the status reply goes out before the restart";

    // wait() counts only signals raised after it starts, so the check for zero above also makes
    // sure that the restart has not been missed.
    ASSERT_TRUE(restarts.wait(1000));
    EXPECT_EQ(printer.firmwareUpdates(), 1);
    EXPECT_EQ(printer.installedFirmware(), bytes("AABBCCDDEE"));
    EXPECT_TRUE(printer.protocolErrors().isEmpty()) << printer.protocolErrors().join(u'\n').toStdString();
    replies.clear();
    printer.receive(bytes("1F7C0088"));
    ASSERT_EQ(replies.size(), 1);
    EXPECT_EQ(replies.first().first().toByteArray(), bytes("1F7C06312E332E30008D"));
}

TEST(SimFirmware, RefusesAnImageOutOfOrderOrNotWhole)
{
    // Each case breaks one rule and keeps the others: the first sends two bytes and gives the
    // right length 2, so the absent begin alone must cause the refusal.
    const struct
    {
        const char *why;
        const char *packets;
    } cases[] = {
        { "a block without a begin", "1F F1 02 DDEE 88  1F F2 04 00000002 88" },
        { "a length that does not match", "1F F0 05 312E332E30 88  1F F1 02 DDEE 88  1F F2 04 00000003 88" },
        { "a begin without a version", "1F F0 00 88  1F F1 02 DDEE 88  1F F2 04 00000002 88" },
    };
    for (const auto &test : cases) {
        KsSimPrinter printer;
        QSignalSpy restarts(&printer, &KsSimPrinter::linkDropRequested);
        printer.receive(bytes(test.packets));
        printer.receive(bytes("1F700088"));
        EXPECT_FALSE(restarts.wait(300)) << test.why;
        EXPECT_EQ(printer.firmwareUpdates(), 0) << test.why;
        EXPECT_FALSE(printer.protocolErrors().isEmpty()) << test.why;
    }
}

TEST(SimFirmware, DropsAnImageWhoseLinkEnded)
{
    KsSimPrinter printer;
    QSignalSpy restarts(&printer, &KsSimPrinter::linkDropRequested);
    printer.receive(bytes("1F F0 05 312E332E30 88  1F F1 02 DDEE 88"));
    printer.resetLink();
    // The length 2 matches the bytes sent before resetLink(), so this packet would complete the
    // image if they had been kept.
    printer.receive(bytes("1F F2 04 00000002 88"));
    EXPECT_FALSE(restarts.wait(300));
    EXPECT_EQ(printer.config().softVersion, KsSimPrinterConfig().softVersion);
}
