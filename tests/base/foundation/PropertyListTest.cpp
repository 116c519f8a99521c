/*
 * Checks Qx::propertyListData and Qx::propertyListValue against each other, against Python's
 * plistlib, and against documents and values that have to be refused. Both functions give back an
 * optional, so a test either compares the whole value after a round trip or expects std::nullopt.
 * Small helpers build deep nesting for the depth limit and run Python as an independent second
 * implementation.
 */
#include "base/foundation/PropertyList.h"

#include "support/KsDecimalCommaLocale.h"
#include "support/KsTest.h"

#include <QColor>
#include <QDateTime>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <limits>

using namespace Qt::StringLiterals;
using ::testing::HasSubstr;

namespace {

// Wraps bottom in depth lists of one element, so nested(2) is [["bottom"]]. A bottom that is
// itself a list counts as one more level: nested(127, QVariantList()) holds 128 lists.
QVariant nested(int depth, const QVariant &bottom = u"bottom"_s)
{
    QVariant value = bottom;
    for (int i = 0; i < depth; ++i)
        value = QVariantList { value };
    return value;
}

// Built as text and not with the writer, so that the reader can be given depths the writer
// refuses. The innermost array is empty: nestedDocument(2) reads as a list that holds one empty
// list.
QByteArray nestedDocument(int depth)
{
    return "<plist>" + QByteArray("<array>").repeated(depth) + QByteArray("</array>").repeated(depth) + "</plist>";
}

// Runs a Python script with the bytes on its standard input and gives back its standard output.
std::optional<QByteArray> python(const QString &script, const QByteArray &input = {})
{
    QProcess process;
    process.start(u"/usr/bin/python3"_s, { u"-c"_s, script });
    // A failed start gives an empty result without a message; the caller's ASSERT_TRUE on the
    // result then fails the test.
    if (!process.waitForStarted())
        return std::nullopt;
    process.write(input);
    // A script that reads its standard input to the end would wait for more until the time runs
    // out if the channel stayed open.
    process.closeWriteChannel();
    // A script that raises an exception ends with a non-zero code, and its traceback becomes the
    // failure message.
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        ADD_FAILURE() << process.readAllStandardError().toStdString();
        return std::nullopt;
    }
    return process.readAllStandardOutput();
}

} // namespace

TEST(PropertyList, RoundTripsEveryKindOfValueUnderADecimalCommaLocale)
{
    // Held for the whole test. A number formatted through this locale would come out as 1,5, so
    // the texts checked below show that the writer does not follow it.
    const KsTest::DecimalCommaLocale decimalComma;
    // -9007199254740993 is -(2^53 + 1), which a double cannot hold: a detour through floating
    // point would give ...992. The largest quint64 does not fit a signed integer. The text has a
    // CR LF pair, which an XML reader turns into a single LF unless the CR is escaped. The bytes
    // are given with their length because the first one is zero.
    const QVariantMap values {
        { u"text"_s, u"<a & b> \"q\" ]]> 标签 😀\r\nnext\ttab"_s },
        { u"empty"_s, QString() },
        { u"int"_s, 42 },
        { u"negative"_s, qlonglong(-9007199254740993) },
        { u"unsigned"_s, std::numeric_limits<quint64>::max() },
        { u"real"_s, 1.5 },
        { u"tenth"_s, 0.1 },
        { u"huge"_s, -1e300 },
        { u"infinite"_s, std::numeric_limits<double>::infinity() },
        { u"yes"_s, true },
        { u"no"_s, false },
        { u"date"_s, QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5), Qt::UTC) },
        { u"data"_s, QByteArray("\x00\xff\x10", 3) },
        { u"list"_s, QVariantList { 1, u"two"_s, QVariantList(), QVariantMap() } },
        { u"map"_s, QVariantMap { { u"inner"_s, QVariantMap { { u"deep"_s, 2.25 } } } } },
        { u"hash"_s, QVariantHash { { u"b"_s, 2 }, { u"a"_s, 1 } } },
    };
    const std::optional<QByteArray> document = Qx::propertyListData(values);
    ASSERT_TRUE(document);
    EXPECT_THAT(document->toStdString(), HasSubstr("<real>1.5</real>"));
    EXPECT_THAT(document->toStdString(), HasSubstr("<real>0.1</real>"));
    EXPECT_THAT(document->toStdString(), HasSubstr("<date>2024-01-02T03:04:05Z</date>"));

    // The document has one kind of dictionary, so the hash comes back as a QVariantMap. The other
    // entries must equal what was written.
    QVariantMap expected = values;
    expected[u"hash"_s] = QVariantMap { { u"a"_s, 1 }, { u"b"_s, 2 } };
    const std::optional<QVariant> back = Qx::propertyListValue(*document);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->toMap(), expected);
    EXPECT_EQ(back->toMap().value(u"text"_s), values.value(u"text"_s));
}

TEST(PropertyList, AgreesWithPythonsReaderAndWriter)
{
    if (!QFileInfo::exists(u"/usr/bin/python3"_s))
        GTEST_SKIP() << "python3 is not installed";

    const QVariantMap ours {
        { u"text"_s, u"a<b\r\n标签"_s },
        { u"int"_s, -42 },
        { u"real"_s, 1.5 },
        { u"yes"_s, true },
        { u"date"_s, QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5), Qt::UTC) },
        { u"data"_s, QByteArray("\x00\xff", 2) },
        { u"list"_s, QVariantList { 1, u"x"_s } },
        { u"map"_s, QVariantMap { { u"k"_s, -0.25 } } },
    };
    // JSON has no form for bytes and dates, so the script turns them into small objects, the bytes
    // as hex digits. plistlib gives a datetime without a zone, which is why the expected date has
    // no Z.
    const std::optional<QByteArray> json = python(uR"(
import datetime, json, plistlib, sys
def plain(o):
    if isinstance(o, bytes): return {"data": o.hex()}
    if isinstance(o, datetime.datetime): return {"date": o.isoformat()}
print(json.dumps(plistlib.loads(sys.stdin.buffer.read()), default=plain))
)"_s,
        Qx::propertyListData(ours).value());
    ASSERT_TRUE(json);
    // Compared as parsed objects, so that neither the order of the keys nor Python's spacing
    // matters.
    EXPECT_EQ(QJsonDocument::fromJson(*json).object(),
        QJsonDocument::fromJson(R"({
        "text": "a<b\r\n标签", "int": -42, "real": 1.5, "yes": true,
        "date": {"date": "2024-01-02T03:04:05"}, "data": {"data": "00ff"},
        "list": [1, "x"], "map": {"k": -0.25}})")
            .object());

    // The other direction. The base64 text of a hundred bytes is long enough for plistlib to break
    // it over several lines, so the reader has to pass over white space inside the data.
    const std::optional<QByteArray> theirs = python(uR"(
import datetime, plistlib, sys
sys.stdout.buffer.write(plistlib.dumps({
    "text": "x & <y>\n", "big": 2**64 - 1, "real": 2.5, "inf": float("inf"), "no": False,
    "date": datetime.datetime(2024, 1, 2, 3, 4, 5), "data": bytes(range(100)),
    "nested": {"list": [[], {}, ""]}}))
)"_s);
    ASSERT_TRUE(theirs);
    QByteArray hundred;
    for (int i = 0; i < 100; ++i)
        hundred += char(i);
    const std::optional<QVariant> read = Qx::propertyListValue(*theirs);
    ASSERT_TRUE(read) << theirs->toStdString();
    EXPECT_EQ(read->toMap(),
        (QVariantMap {
            { u"text"_s, u"x & <y>\n"_s },
            { u"big"_s, std::numeric_limits<quint64>::max() },
            { u"real"_s, 2.5 },
            { u"inf"_s, std::numeric_limits<double>::infinity() },
            { u"no"_s, false },
            { u"date"_s, QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5), Qt::UTC) },
            { u"data"_s, hundred },
            { u"nested"_s, QVariantMap { { u"list"_s, QVariantList { QVariantList(), QVariantMap(), u""_s } } } },
        }));
}

TEST(PropertyList, RefusesIncompleteAndMalformedDocuments)
{
    const QByteArray whole = Qx::propertyListData(QVariantMap { { u"k"_s, u"value"_s } }).value();
    // Among them are a key without a value, a value without a key, a number with a letter behind
    // it, a second value and content after the root. Depth 100000 has to be refused by the limit
    // just as 129 is, without using up the stack on the way.
    const QByteArray documents[] = {
        "",
        whole.left(whole.size() - 12),
        "<plist><dict><key>a</key></dict></plist>",
        "<plist><dict><string>x</string></dict></plist>",
        "<plist><integer>12a</integer></plist>",
        "<plist><real>1,5</real></plist>",
        "<plist><data>!!!!</data></plist>",
        "<plist><date>yesterday</date></plist>",
        "<plist><colour/></plist>",
        "<plist><string>a<b/></string></plist>",
        "<plist><string>a</string><string>b</string></plist>",
        "<plist><string>a</string></plist><plist/>",
        nestedDocument(129),
        nestedDocument(100000),
    };
    // Only the start is printed, as the deepest document is about 1.5 million bytes long.
    for (const QByteArray &document : documents)
        EXPECT_EQ(Qx::propertyListValue(document), std::nullopt) << document.left(80).toStdString();
    // The deepest document that is still read: 128 arrays are 127 lists around an empty one.
    EXPECT_EQ(Qx::propertyListValue(nestedDocument(128)), nested(127, QVariantList()));
}

TEST(PropertyList, WritesOnlyWhatCanBeReadAgain)
{
    // A null inside a list makes the writer refuse the whole value; it does not leave the element
    // out.
    for (const QVariant &value :
        { QVariant(QColor(Qt::red)), QVariant(QVariantList { QVariant() }), QVariant(QDateTime()), nested(129) })
        EXPECT_EQ(Qx::propertyListData(value), std::nullopt) << value.typeName();
    // The writer's limit of 128 lists fits the reader's, so the deepest value that can be written
    // can also be read.
    EXPECT_EQ(Qx::propertyListValue(Qx::propertyListData(nested(128)).value()), nested(128));

    // XML 1.0 allows neither the control character 1, nor a lone surrogate, nor U+FFFE, not even
    // as a character reference. Each is replaced by one U+FFFD, so five characters stay five and
    // writing succeeds.
    const QString forbidden = u"a"_s + QChar(0x01) + u"b"_s + QChar(0xD800) + QChar(0xFFFE);
    const std::optional<QByteArray> document = Qx::propertyListData(forbidden);
    ASSERT_TRUE(document);
    EXPECT_EQ(Qx::propertyListValue(*document), QVariant(u"a\uFFFDb\uFFFD\uFFFD"_s));
}
