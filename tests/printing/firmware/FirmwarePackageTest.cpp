/*
 * Checks the package reader, the header splitter and the version rules as plain functions, without
 * a printer, a server or a window. Package cases hand raw bytes and the printer's hardware flags
 * to the reader, which answers with either a package or an error. Version cases compare pairs of
 * strings, the printer's own against the package's or the limit. The tables are walked with
 * non-fatal checks that print the row, so one bad row does not hide the rest.
 */
#include "printing/firmware/FirmwarePackage.h"

#include "printing/firmware/FirmwareVersions.h"
#include "support/KsTest.h"

#include <QStringEncoder>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using ::testing::ElementsAre;

namespace {

// The packets as upper-case hex, one string each.
QStringList hexOf(const QList<QByteArray> &packets)
{
    QStringList hex;
    for (const QByteArray &packet : packets)
        hex.append(QString::fromLatin1(packet.toHex(' ').toUpper()));
    return hex;
}

// The default flags equal the value in the test data's usual hardware line, so cases about
// something else pass the hardware check.
Ks::FirmwarePackageRead read(const QByteArray &text, const QString &flags = u"00000030"_s)
{
    return Ks::readFirmwarePackage(text, flags);
}

} // namespace

TEST(FirmwarePackage, FramesEachDataLineInFileOrder)
{
    const Ks::FirmwarePackageRead result = read("*DeviceSeries=M4\r\n"
                                                "  *software = 1.3.0 \r\n"
                                                "\r\n"
                                                ":AB01\r\n"
                                                "# a note\r\n"
                                                "\t:f00a1B2c\t\r\n"
                                                "*UpgradeCRC=1234\r\n");
    // Fatal, because the package is dereferenced below.
    ASSERT_TRUE(result.package);
    // A data line becomes 1F, its bytes, then 88: ":AB01" gives 1F AB 01 88. Hex digits of either
    // case are taken and the tabs around the second line are dropped. Blank, "#" and "*" lines add
    // no packet.
    EXPECT_THAT(hexOf(result.package->packets), ElementsAre(u"1F AB 01 88"_s, u"1F F0 0A 1B 2C 88"_s));
    // The total counts the framing bytes too: 2 + 2 for the first line and 4 + 2 for the second.
    EXPECT_EQ(result.package->total, 4 + 6);
    EXPECT_EQ(result.package->expectedVersion, u"1.3.0"_s);
}

TEST(FirmwarePackage, ChecksTheHardwareLineWhereverItStands)
{
    // The hardware line follows the data here, so the reader has to go through the whole text
    // before it accepts a package. Its 0x is left out of the comparison.
    const QByteArray data = "*Software=1.3.0\r\n:AB01\r\n*Hardware=0x00000030\r\n";
    EXPECT_TRUE(read(data).package);
    const Ks::FirmwarePackageRead other = read(data, u"00000031"_s);
    EXPECT_FALSE(other.package);
    EXPECT_EQ(other.error, Ks::FirmwarePackageError::WrongPrinter);
    // The flags compare exactly, case included.
    EXPECT_EQ(read("*Software=1.3.0\r\n*HARDWARE=0x0000ABCD\r\n:AB01\r\n", u"0000abcd"_s).error,
        Ks::FirmwarePackageError::WrongPrinter);
}

// Each of these would have sent nothing, something else than the file says, or nothing to check against.
TEST(FirmwarePackage, RefusesWhatCannotBeSentAsWritten)
{
    // Some rows look almost valid. "+1" would pass a number parser that accepts a sign, and a
    // hardware value of "0" is shorter than the 0x prefix. In the GB 18030 row, 0x81 opens a
    // multi-byte character that 0x20 cannot continue.
    const struct
    {
        const char *why;
        QByteArray data;
    } cases[] = {
        { "three digits", "*Software=1.3.0\r\n:AB0\r\n" },
        { "one byte", "*Software=1.3.0\r\n:AB\r\n" },
        { "not hexadecimal", "*Software=1.3.0\r\n:ABG1\r\n" },
        { "a sign inside a pair", "*Software=1.3.0\r\n:AB+1\r\n" },
        { "a bad line after good ones", "*Software=1.3.0\r\n:AB01\r\n:0Z01\r\n" },
        { "a hardware value too short", "*Software=1.3.0\r\n*Hardware=0\r\n:AB01\r\n" },
        { "no data lines", "*Software=1.3.0\r\n*Hardware=0x00000030\r\n" },
        { "no version", ":AB01\r\n" },
        { "an HTML page", "<html><body>502 Bad Gateway</body></html>\r\n" },
        { "not GB 18030 text", "*Software=1.3.0\r\n:AB01\r\n\x81\x20\r\n" },
        { "empty", "" },
    };
    for (const auto &test : cases) {
        const Ks::FirmwarePackageRead result = read(test.data);
        EXPECT_FALSE(result.package) << test.why;
        EXPECT_EQ(result.error, Ks::FirmwarePackageError::Malformed) << test.why;
    }
}

TEST(FirmwarePackage, ReadsTheHeadersAsGb18030)
{
    // Encoded at run time, because the literal itself is not GB 18030. The version ends in a
    // Chinese character, so a wrong decoding shows in the compared value.
    QStringEncoder encoder("GB18030");
    const QByteArray data = encoder.encode(u"*DeviceSeries=标签机\r\n*Software=1.3.0版\r\n:AB01\r\n"_s);
    const Ks::FirmwarePackageRead result = read(data);
    ASSERT_TRUE(result.package);
    EXPECT_EQ(result.package->expectedVersion, u"1.3.0版"_s);
}

TEST(FirmwarePackage, SplitsAHeaderAtItsFirstEquals)
{
    // Only the first equals sign splits, so "Note=a=b" keeps "a=b" as its value. Text without one
    // is all key, and text that starts with one has an empty key. Spaces around both parts are
    // dropped.
    const struct
    {
        QString text;
        QString key;
        QString value;
    } cases[] = {
        { u" Software = 1.3.0 "_s, u"Software"_s, u"1.3.0"_s },
        { u"Note=a=b"_s, u"Note"_s, u"a=b"_s },
        { u"Alone"_s, u"Alone"_s, QString() },
        { u"=1"_s, QString(), u"1"_s },
    };
    for (const auto &test : cases) {
        // New strings for each row, so that nothing carries over from the row before.
        QString key;
        QString value;
        Ks::toKeyValueWithString(test.text, &key, &value);
        EXPECT_EQ(key, test.key) << test.text.toStdString();
        EXPECT_EQ(value, test.value) << test.text.toStdString();
    }
}

TEST(FirmwareVersions, OrdersThreePartVersionsBySignificance)
{
    using Choice = Ks::FirmwareChoice;
    // Parts compare as numbers from left to right: 1.2.10 is above 1.2.3, though as text it would
    // sort below, and 1.02.3 equals 1.2.3. A version without three parts cannot be ordered and
    // gives Refresh, even for 1.2 against 1.3.
    const struct
    {
        QString printer;
        QString package;
        Choice choice;
    } cases[] = {
        { u"1.3.0"_s, u"1.2.9"_s, Choice::Refused },
        { u"1.2.3"_s, u"1.2.2"_s, Choice::Refused },
        { u"2.0.0"_s, u"1.9.9"_s, Choice::Refused },
        { u"1.2.9"_s, u"1.3.0"_s, Choice::Upgrade },
        { u"1.2.3"_s, u"1.2.10"_s, Choice::Upgrade },
        { u"1.9.9"_s, u"2.0.0"_s, Choice::Upgrade },
        { u"1.2.3"_s, u"1.2.3"_s, Choice::Refresh },
        { u"1.2.3"_s, u"1.02.3"_s, Choice::Refresh },
        { u"1.2"_s, u"1.3"_s, Choice::Refresh },
        { u"1.2.3"_s, u"1.3"_s, Choice::Refresh },
        { QString(), u"1.3.0"_s, Choice::Refresh },
    };
    for (const auto &test : cases)
        EXPECT_EQ(Ks::firmwareChoice(test.printer, test.package), test.choice)
            << QString(test.printer + u" "_s + test.package).toStdString();
}

TEST(FirmwareVersions, KeepsPrintersAboveTheLimitOut)
{
    // The limit itself is still within. An empty limit, or a printer version without three parts,
    // keeps nobody out.
    const struct
    {
        QString printer;
        QString limit;
        bool within;
    } cases[] = {
        { u"1.2.9"_s, u"1.3.0"_s, true },
        { u"1.3.0"_s, u"1.3.0"_s, true },
        { u"1.3.1"_s, u"1.3.0"_s, false },
        { u"2.0.0"_s, u"1.9.9"_s, false },
        { u"1.3"_s, u"1.3.0"_s, true },
        { u"9.9.9"_s, QString(), true },
    };
    for (const auto &test : cases)
        EXPECT_EQ(Ks::isWithinFirmwareLimit(test.printer, test.limit), test.within)
            << QString(test.printer + u" "_s + test.limit).toStdString();
}
