/*
 * Fills a dictionary through its different setters and checks that they write to the same keys,
 * and that its JSON text reads back to the same content.
 */
#include "base/spreadsheet/SheetDictionary.h"

#include "support/KsTest.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(SheetDictionary, TheLastTextOfAKeyWinsAndTheJsonIsSortedAndCompact)
{
    SheetDictionary dictionary;
    dictionary.setCellText(1, 2, 3, u"text"_s);
    dictionary.setText(u"sheet:1"_s, u"名字"_s);
    // Column 2 is B, so this is the key of the first cell again and replaces its text. Five calls
    // therefore leave four entries.
    dictionary.setText(u"cell:1_B3"_s, u"picture.png"_s);
    dictionary.setCellText(1, u"AAA4"_s, u"say \"x\"\n"_s);
    // Stays a number in the JSON, although text() answers it as "3".
    dictionary.setValue(u"count"_s, 3);
    EXPECT_EQ(dictionary.size(), 4);
    EXPECT_EQ(dictionary.text(SheetDictionary::cellKey(1, 2, 3)), u"picture.png"_s);
    EXPECT_EQ(dictionary.text(u"count"_s), u"3"_s);
    EXPECT_TRUE(dictionary.text(u"cell:1_A1"_s).isNull());
    EXPECT_EQ(dictionary.toJson(),
        QByteArray(R"({"cell:1_AAA4":"say \"x\"\n","cell:1_B3":"picture.png","count":3,"sheet:1":"名字"})"));

    // Qt's own reader as a second decoder of the text.
    const QJsonObject object = QJsonDocument::fromJson(dictionary.toJson()).object();
    EXPECT_EQ(object.value(u"cell:1_AAA4"_s).toString(), u"say \"x\"\n"_s);
    const auto back = SheetDictionary::fromJson(dictionary.toJson());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->toVariantHash(), dictionary.toVariantHash());
    // Valid JSON, but an array and not an object, so it is refused.
    EXPECT_FALSE(SheetDictionary::fromJson("[1,2]"));
}
