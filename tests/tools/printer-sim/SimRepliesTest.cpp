#include "KsSimPrinter.h"
#include "SimTestSupport.h"
#include "support/KsTest.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using SimTest::bytes;

namespace {

// A printer whose every reported value differs from the defaults, so that a reply cannot be right by chance.
KsSimPrinterConfig unusualPrinter()
{
    KsSimPrinterConfig config;
    config.name = QStringLiteral("AB");
    config.dpi = 300;
    config.headWidth = 576;
    config.hardwareFlags = 0x30;
    config.softwareFlags = 0x150;
    config.hardVersion = 0x21;
    config.gapLength = 250;
    config.powerOffMinutes = 240;
    config.darkness = 8;
    config.autoOutPage = true;
    config.hintVoice = false;
    config.power = 7.8;
    config.temperature = 31.5;
    config.bufferBytes = 64000;
    return config;
}

class SimReplies : public testing::Test
{
protected:
    QByteArray ask(const QByteArray &query)
    {
        QSignalSpy replies(&printer, &KsSimPrinter::replied);
        printer.receive(query);
        QByteArray all;
        for (const QList<QVariant> &reply : replies)
            all += reply.first().toByteArray();
        return all;
    }

    KsSimPrinter printer { unusualPrinter() };
};

} // namespace

// Each reply framed by hand: 1F, command, length, payload, (sum of command, length and payload) XOR FF.
TEST_F(SimReplies, AnswersEachQueryInItsLayout)
{
    const struct
    {
        const char *query;
        const char *reply;
    } cases[] = {
        { "1F720088", "1F7202024049" }, // head width 576
        { "1F710088", "1F7102012C5F" }, // 300 dpi in two plain bytes
        { "1F790088", "1F790341420000" }, // name, one trailing byte
        { "1F84010088", "1F84080000003000000150F2" }, // hardware, then software flags
        { "1F700088", "1F7001008E" }, // ready
        { "1F770088", "1F77018007" }, // 64000 bytes free: 128 times 500
        { "1F450088", "1F4502C0FAFE" }, // gap 2.50 mm
        { "1F480088", "1F4802C0F005" }, // power off after 240 minutes
        { "1F430088", "1F430107B4" }, // darkness 8, sent less one
        { "1F4D0088", "1F4D0400000C00A2" }, // paper out on, prompt tone off
        { "1F88010188", "1F880901000000000000030C5E" }, // 7.80 V
        { "1F88010288", "1F880302013B36" }, // 31.5 degrees
        { "1F7A0088", "1F7A012163" }, // hardware 2.1
        { "1F80017F88", "" }, // taken without a word
    };
    for (const auto &test : cases)
        EXPECT_EQ(ask(bytes(test.query)).toHex().toUpper(), QByteArray(test.reply)) << test.query;
}

// The handshake goes out in batches of several queries; their replies come back in order in one write.
TEST_F(SimReplies, AnswersABatchInOneWriteInOrder)
{
    EXPECT_EQ(ask(bytes("1F80018088 1F710088 1F720088")), bytes("1F7102012C5F 1F7202024049"));
}

TEST_F(SimReplies, TakesSettingsThatAreWritten)
{
    EXPECT_EQ(ask(bytes("1F43010E88 1F4D050100000800 88 1F4D050100000400 88 1F4502CBB888 1F48010588")), QByteArray());

    EXPECT_EQ(printer.config().darkness, 15);
    EXPECT_FALSE(printer.config().hintVoice);
    EXPECT_TRUE(printer.config().autoOutPage);
    EXPECT_EQ(printer.config().gapLength, 3000);
    EXPECT_EQ(printer.config().powerOffMinutes, 5);
    EXPECT_EQ(ask(bytes("1F430088")), bytes("1F43010EAD"));
    EXPECT_TRUE(printer.protocolErrors().isEmpty());
}

// Status faults count pages from the moment they are set: ready before, the code once after, ready again.
TEST_F(SimReplies, AnswersAStatusFaultAfterTheGivenPages)
{
    const QByteArray page = bytes("1F200088 1F27010188 1F26010188 1F42010088 1B4A01 1F280088");
    printer.failAfterPages(1, 35, 1);

    EXPECT_EQ(ask(bytes("1F700088")), bytes("1F7001008E"));
    ask(page);
    EXPECT_EQ(ask(bytes("1F700088")), bytes("1F7001236B"));
    EXPECT_EQ(ask(bytes("1F700088")), bytes("1F7001008E"));

    printer.silentAfterPages(0);
    EXPECT_EQ(ask(bytes("1F700088 1F720088")), QByteArray());
}

// 1000 bytes fit a 1000-byte buffer; the page end behind them does not, while nothing prints.
TEST_F(SimReplies, ReportsFreeBufferAndComplainsWhenOverrun)
{
    KsSimPrinterConfig config = unusualPrinter();
    config.headWidth = 8000;
    config.bufferBytes = 1000;
    config.drainBytesPerSecond = 0;
    printer.setConfig(config);
    const QByteArray line = bytes("1F2B00C3D4") + QByteArray(980, '\x55');

    EXPECT_EQ(ask(bytes("1F770088")), bytes("1F77010285"));
    ask(bytes("1F200088 1F2702C3E888 1F26010188") + line);
    EXPECT_EQ(printer.overruns(), 0);
    EXPECT_EQ(ask(bytes("1F770088")), bytes("1F77010087"));
    ask(bytes("1F280088"));
    EXPECT_EQ(printer.overruns(), 1);
    ASSERT_EQ(printer.pages().size(), 1);

    config.drainBytesPerSecond = 50000;
    printer.setConfig(config);
    EXPECT_TRUE(QTest::qWaitFor([&] { return printer.freeBytes() == 1000; }, 2000));
}
