#include "KsSimPrinter.h"
#include "SimTestSupport.h"
#include "support/KsTest.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using SimTest::bytes;
using SimTest::rows;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

KsSimPrinterConfig printerWith(int headWidth, quint32 flags)
{
    KsSimPrinterConfig config;
    config.headWidth = headWidth;
    config.softwareFlags = flags;
    return config;
}

} // namespace

// The page of the worked packing example: 48-dot rows on a 384-dot head with both run-length forms.
TEST(SimPage, DecodesTheWorkedExampleRowForRow)
{
    KsSimPrinter printer(printerWith(384, 0x50));
    QTemporaryDir out;
    printer.setOutputFolder(out.path());
    printer.receive(bytes("1F200088 1F27010688 1F2602C13688 1F42010288 1F4502C12C88 1F43010588 1F44010288 1B4A03 "
                          "1F21030102F0E8 1F2C01F0 1F2E01 1F2B0006AAAAAAAAAAAA 1F2D036AA0 1F2202C12BEF 1F280088"));

    ASSERT_EQ(printer.pages().size(), 1);
    const KsSimPage &page = printer.pages().first();
    EXPECT_THAT(rows(page.image),
        ElementsAre(u"3 x 000000000000"_s, u"2 x 0000f0000000"_s, u"3 x ffffffffffff"_s, u"1 x aaaaaaaaaaaa"_s,
            u"1 x aaaaaaaaaaab"_s, u"300 x 000000000000"_s));
    EXPECT_EQ(page.gapType, 2);
    EXPECT_EQ(page.gapLength, 300);
    EXPECT_EQ(page.darkness, 6);
    EXPECT_EQ(page.speed, 3);
    EXPECT_TRUE(printer.protocolErrors().isEmpty()) << printer.protocolErrors().join(u'\n').toStdString();

    QImage saved(out.filePath(u"page-0001.png"_s));
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.convertToFormat(QImage::Format_Mono), page.image.convertToFormat(QImage::Format_Mono));
}

// Every line form on a 128-dot head, the codes worked out by hand: a 4-dot white run and a 120-dot black run
// (1F C0), the XOR of a black 8-dot run with that line (B8), the same XOR after a blank line, where it
// stands alone, a plain line with leading zero bytes, and a first line sent three times.
TEST(SimPage, DecodesEveryLineForm)
{
    KsSimPrinter printer(printerWith(128, 0x50));
    printer.receive(bytes("1F200088 1F27011088 1F26010A88 1F42010088 "
                          "1F21030201AB2D " // first line AB after one zero byte, three times
                          "1F2C021FC0 1F2D01B8 1F2E01 1B4A01 1F2D01B8 1F2B0E02CCDD 1F280088"));

    const auto hex = [](const char *text, int times) { return QString::fromLatin1(text).repeated(times); };
    ASSERT_EQ(printer.pages().size(), 1);
    EXPECT_THAT(rows(printer.pages().first().image),
        ElementsAre(u"3 x 00ab"_s + hex("00", 14), u"1 x 0f"_s + hex("ff", 14) + u"f0"_s,
            u"3 x f0"_s + hex("ff", 14) + u"f0"_s, u"1 x "_s + hex("00", 16), u"1 x ff"_s + hex("00", 15),
            u"1 x "_s + hex("00", 14) + u"ccdd"_s));
    EXPECT_TRUE(printer.protocolErrors().isEmpty()) << printer.protocolErrors().join(u'\n').toStdString();
}

// The largest counts the two-form numbers carry (16384 repeats, 16384 blank lines) and a three-byte height.
TEST(SimPage, TakesTheLargestCounts)
{
    KsSimPrinter printer(printerWith(8, 0));
    printer.receive(bytes("1F200088 1F27010188 1F2603C0800188 1F42010088 1F2103000080 5B 1F2EFFFF 1F2202FFFFDD "
                          "1F280088"));

    ASSERT_EQ(printer.pages().size(), 1);
    EXPECT_THAT(rows(printer.pages().first().image), ElementsAre(u"16385 x 80"_s, u"16384 x 00"_s));
    EXPECT_TRUE(printer.protocolErrors().isEmpty()) << printer.protocolErrors().join(u'\n').toStdString();
}

// A page cut into chunks of every size comes out the same.
TEST(SimPage, ReassemblesAPageFromAnyChunks)
{
    const QByteArray page = bytes("1F200088 1F27010688 1F2602C13688 1F42010288 1F4502C12C88 1F43010588 1F44010288 "
                                  "1B4A03 1F21030102F0E8 1F2C01F0 1F2E01 1F2B0006AAAAAAAAAAAA 1F2D036AA0 "
                                  "1F2202C12BEF 1F280088");
    KsSimPrinter whole(printerWith(384, 0x50));
    whole.receive(page);
    for (int chunk = 1; chunk <= 7; ++chunk) {
        KsSimPrinter printer(printerWith(384, 0x50));
        for (qsizetype at = 0; at < page.size(); at += chunk)
            printer.receive(page.mid(at, chunk));
        ASSERT_EQ(printer.pages().size(), 1) << "chunks of " << chunk;
        EXPECT_EQ(printer.pages().first().image, whole.pages().first().image) << "chunks of " << chunk;
        EXPECT_TRUE(printer.protocolErrors().isEmpty()) << "chunks of " << chunk;
    }
}

// Where a client and the printer disagree, the printer says so.
TEST(SimPage, ComplainsAboutWhatThePrinterDoesNotTake)
{
    struct Case
    {
        const char *what;
        quint32 flags;
        const char *lines;
        const char *complaint;
    };
    const Case cases[] = {
        { "run-length line without its flag", 0x40, "1F2C01B8", "2C" },
        { "XOR line without its flag", 0x10, "1F2D01B8", "2D" },
        { "repeat with nothing to repeat", 0x50, "1F2E00", "repeat" },
        { "more lines than the page is high", 0x50, "1B4A03", "holds 3 lines but its height is 2" },
        { "a first line with a wrong checksum", 0x50, "1F2103000080 00", "checksum" },
        { "a line wider than the page", 0x50, "1F2B0003AABBCC", "wider" },
        { "garbage between packets", 0x50, "FE 1B4A02", "garbage: fe" },
    };
    for (const Case &test : cases) {
        KsSimPrinter printer(printerWith(16, test.flags));
        printer.receive(bytes("1F200088 1F27010288 1F26010288 1F42010088") + bytes(test.lines) + bytes("1F280088"));
        EXPECT_THAT(printer.protocolErrors().join(u'\n').toStdString(), HasSubstr(test.complaint)) << test.what;
    }
}
