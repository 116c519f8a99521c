/*
 * Checks reading and writing of JSON text together with the warnings that failures log. Each test
 * installs a temporary message handler around the calls expected to fail, then compares both the
 * returned value and the collected lines.
 */
#include "base/foundation/Json.h"

#include "support/KsTest.h"

#include <QJsonDocument>

#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using ::testing::ElementsAre;
using ::testing::StartsWith;

namespace {

// Collects the warnings written while it lives.
class LogLines
{
public:
    // The handler is a plain function pointer and cannot capture an instance, so the lines live in
    // a static list that each new object clears. Two of these must not overlap, or the inner one
    // would empty the outer one's list. Messages of other types are swallowed meanwhile.
    LogLines()
    {
        lines().clear();
        previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
            if (type == QtWarningMsg)
                lines().push_back(text.toStdString());
        });
    }
    ~LogLines() { qInstallMessageHandler(previous); }

    static std::vector<std::string> &lines()
    {
        static std::vector<std::string> collected;
        return collected;
    }

private:
    QtMessageHandler previous;
};

} // namespace

TEST(JsonRead, TellsANullTextFromAnEmptyOne)
{
    // A null text gives an empty container and an empty text gives nullopt, yet both log a
    // warning, in the order of the calls.
    const LogLines log;
    EXPECT_EQ(Qx::dictionaryWithJSON(QString()), QVariantMap());
    EXPECT_EQ(Qx::arrayWithJSON(QString()), QVariantList());
    EXPECT_EQ(Qx::dictionaryWithJSON(u""_s), std::nullopt);
    EXPECT_EQ(Qx::arrayWithJSON(u""_s), std::nullopt);
    EXPECT_THAT(log.lines(),
        ElementsAre("JSON 字符串为空", "JSON 字符串为空", StartsWith("JSON 转换 NSDictionary 失败，原因：\n"),
            StartsWith("JSON 转换 NSArray 失败，原因：\n")));
}

TEST(JsonRead, GivesOnlyTheKindOfContainerAskedFor)
{
    const QVariantMap object { { u"名称"_s, u"K1"_s }, { u"dpi"_s, 203 },
        { u"tags"_s, QVariantList { true, QVariant::fromValue(nullptr) } } };
    EXPECT_EQ(Qx::dictionaryWithJSON(u"{\"名称\":\"K1\",\"dpi\":203,\"tags\":[true,null]}"_s), object);
    EXPECT_EQ(Qx::arrayWithJSON(u" [1, \"a\", {}] "_s), (QVariantList { 1, u"a"_s, QVariantMap() }));

    // Installed after the successful reads, so the count covers just the four refusals, one
    // warning each.
    const LogLines log;
    EXPECT_EQ(Qx::dictionaryWithJSON(u"[1]"_s), std::nullopt);
    EXPECT_EQ(Qx::dictionaryWithJSON(u"{\"a\":"_s), std::nullopt);
    EXPECT_EQ(Qx::arrayWithJSON(u"{}"_s), std::nullopt);
    EXPECT_EQ(Qx::arrayWithJSON(u"5"_s), std::nullopt);
    EXPECT_EQ(log.lines().size(), 4u);
}

TEST(JsonRead, TakesAnObjectOrAnArrayAsAValue)
{
    EXPECT_EQ(Qx::dictionaryValue(u"{\"a\":[1,2]}"_s), (QVariantMap { { u"a"_s, QVariantList { 1, 2 } } }));
    EXPECT_EQ(Qx::dictionaryValue(u"[\"x\"]"_s), QVariantList { u"x"_s });
    const LogLines log;
    // Here a parse failure gives an empty map, where dictionaryWithJSON() gives nullopt.
    EXPECT_EQ(Qx::dictionaryValue(u"x"_s), QVariantMap());
    EXPECT_THAT(log.lines(), ElementsAre(StartsWith("JSON 解析失败，原因：")));
}

TEST(JsonWrite, IsCompactAndRefusesValuesJsonCannotCarry)
{
    // 12345678901234567 lies above 2^53 and is odd, so a detour through double would change its
    // last digits.
    const QVariantMap sheet { { u"b"_s, u"中 文"_s }, { u"a"_s, qlonglong(12345678901234567) },
        { u"c"_s, QVariantList { 1.5, QVariant(), false } },
        { u"d"_s, QVariantMap { { u"e"_s, QStringList { u"f"_s } } } } };
    const QString text = Qx::JSON(sheet);
    EXPECT_EQ(text, u"{\"a\":12345678901234567,\"b\":\"中 文\",\"c\":[1.5,null,false],\"d\":{\"e\":[\"f\"]}}"_s);

    const LogLines log;
    EXPECT_TRUE(Qx::JSON({ { u"when"_s, QDateTime::currentDateTime() } }).isNull());
    // The NaN sits in a map in a list in a map; one bad value at any such depth makes the whole
    // result null.
    EXPECT_TRUE(Qx::JSON({ { u"deep"_s, QVariantList { QVariantMap { { u"x"_s, std::nan("") } } } } }).isNull());
    EXPECT_TRUE(Qx::JSON({ { u"bytes"_s, QByteArray("x") } }).isNull());
    ASSERT_EQ(log.lines().size(), 3u);
    EXPECT_THAT(log.lines()[0], StartsWith("NSDictionary 转换 JSON 失败，原因：\n"));
    EXPECT_EQ(Qx::JSON({}), u"{}"_s);
}
