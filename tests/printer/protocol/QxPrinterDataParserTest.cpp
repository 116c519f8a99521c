#include "printer/protocol/QxPrinterDataParser.h"

#include "support/KsTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using Call = std::pair<int, QVariant>;

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

struct Recorder
{
    QxPrinterDataParser parser;
    QList<Call> calls;

    Recorder()
    {
        parser.didParsedPrinterDataHandler([this](quint8 command, const QVariant &value) {
            calls.append({ command, value });
        });
    }
};

struct KnownReply
{
    const char *bytes;
    Call call;
};

// Bytes written from the reply layouts; the checksum byte is left 00, as the parser does not test it.
const KnownReply knownReplies[] = {
    { "1F42010200", { 0x42, 2 } },
    { "1F43010500", { 0x43, 6 } },
    { "1F44010200", { 0x44, 3 } },
    { "1F4502012C00", { 0x45, 3.0 } },
    { "1F48010A00", { 0x48, 10 } },
    { "1F4D0300000800", { 0x4D, QVariantList { true, false, false } } },
    { "1F5203000302 00", { 0x52, QVariantList { true, false, true, true } } },
    { "1F5702000100", { 0x57, QVariantList { 0, 1 } } },
    { "1F70010500", { 0x70, 5 } },
    { "1F7102012C00", { 0x71, 300 } },
    { "1F7202024000", { 0x72, 576 } },
    { "1F7310 0001E240 00000002 00000003 00000004 00", { 0x73, QVariantList { 123456, 2, 3, 4 } } },
    { "1F7702C10000", { 0x77, 128000 } },
    { "1F77010800", { 0x77, 4000 } },
    { "1F78010200", { 0x78, 2 } },
    { "1F7908 4142437C31323300 00", { 0x79, u"ABC"_s } },
    { "1F7907 B4F2D3A1BBFA00 00", { 0x79, u"打印机"_s } },
    { "1F7A012300", { 0x7A, u"2.3"_s } },
    { "1F7C05 56312E3200 00", { 0x7C, u"V1.2"_s } },
    { "1F7D07 00A1B2C3D4E5F6 00", { 0x7D, u"A1:B2:C3:D4:E5:F6"_s } },
    { "1F7F10 00010203 04050607 08090A0B 0C0D0E0F 00", { 0x7F, u"00010203 04050607 08090A0B 0C0D0E0F"_s } },
    { "1F8107 51554F52565800 00", { 0x81, u"Quorvex电子"_s } },
    { "1F8408 00000123 00000150 00", { 0x84, QVariantList { u"00000123"_s, 0x150 } } },
    // Without the software flags: bit 0x01, and bits 0x30 of the hardware flags.
    { "1F8404 00000035 00", { 0x84, QVariantList { u"00000035"_s, 0x31 } } },
    { "1F8809 01 000000000000 04B0 00", { 0x88, QVariantList { 1, 12.0 } } },
    { "1F8803 02 012C 00", { 0x88, QVariantList { 2, 30.0 } } },
    { "1F9F04 0A 12ABCD 00", { 0x9F, QVariantList { 10, u"12ABCD"_s } } },
    { "1F9F0B 11 323032362D30312D3031 00", { 0x9F, QVariantList { 17, u"2026-01-01"_s } } },
};

// Replies consumed without a call: unknown, or too short for their layout.
const char *silentReplies[] = {
    "1F730100 00", // counters need 16 bytes
    "1F880102 00", // a power reply of one byte
    "1F7D03000102 00", // a MAC needs seven
    "1F720102 00", // the head width takes two
    "1F7F020001 00", // debug words need sixteen
    "1F7900 00", // a name with no byte at all
    "1F990100 00", // not a reply
};

QByteArray stream()
{
    QByteArray bytes;
    for (std::size_t index = 0; index < std::size(knownReplies); ++index) {
        bytes += hex(knownReplies[index].bytes);
        if (index < std::size(silentReplies))
            bytes += hex(silentReplies[index]);
    }
    return bytes;
}

QList<Call> expectedCalls()
{
    QList<Call> calls;
    for (const KnownReply &reply : knownReplies)
        calls.append(reply.call);
    return calls;
}

} // namespace

TEST(ReplyParser, DecodesEveryKnownReplyAndConsumesTheRest)
{
    Recorder recorder;
    recorder.parser.parseData(stream());
    EXPECT_EQ(recorder.calls, expectedCalls());
}

TEST(ReplyParser, DecodesRepliesAlikeWhereverTheLinkSplitsThem)
{
    const QByteArray bytes = stream();
    for (qsizetype cut = 1; cut < bytes.size(); ++cut) {
        Recorder recorder;
        recorder.parser.parseData(bytes.first(cut));
        recorder.parser.parseData(bytes.sliced(cut));
        ASSERT_EQ(recorder.calls, expectedCalls()) << "cut after byte " << cut;
    }
    Recorder byteByByte;
    for (const char byte : bytes)
        byteByByte.parser.parseData(QByteArray(1, byte));
    EXPECT_EQ(byteByByte.calls, expectedCalls());
}

TEST(ReplyParser, ReadsALengthOfTwoBytes)
{
    Recorder recorder;
    recorder.parser.parseData(hex("1F57C0C8") + QByteArray(200, '\x03') + hex("00"));
    ASSERT_EQ(recorder.calls.size(), 1);
    EXPECT_EQ(recorder.calls[0].second.toList().size(), 200);
    EXPECT_EQ(recorder.calls[0].second.toList().value(199), 3);
}

TEST(ReplyParser, DropsGarbageWithWhatFollowsItAndForgetsAHalfReplyOnCancel)
{
    Recorder recorder;
    recorder.parser.parseData(hex("00 1F70010500"));
    EXPECT_THAT(recorder.calls, IsEmpty());
    recorder.parser.parseData(hex("1F70010000"));
    EXPECT_THAT(recorder.calls, ElementsAre(Call { 0x70, 0 }));

    recorder.parser.parseData(hex("1F720202"));
    recorder.parser.cancelParse();
    recorder.parser.parseData(hex("1F70012300"));
    EXPECT_THAT(recorder.calls, ElementsAre(Call { 0x70, 0 }, Call { 0x70, 0x23 }));
}

TEST(ReplyParser, DecodesWhatTheHandlerFeedsAfterTheCurrentReply)
{
    Recorder recorder;
    recorder.parser.didParsedPrinterDataHandler([&](quint8 command, const QVariant &value) {
        recorder.calls.append({ command, value });
        if (command == 0x70)
            recorder.parser.parseData(hex("1F78010100"));
    });
    recorder.parser.parseData(hex("1F70010000 1F42010300"));
    EXPECT_THAT(recorder.calls, ElementsAre(Call { 0x70, 0 }, Call { 0x42, 3 }, Call { 0x78, 1 }));
}
