/*
 * Checks sorting and searching of lists whose entries are either variant maps or QObjects,
 * addressed by key, key path or property name. The map tests share one fixture of three printers
 * and compare the names in the resulting order. Sorting comes in a form that returns a new list
 * and forms that work in place; several tests sort the same list repeatedly, so each step starts
 * from the order the previous one left.
 */
#include "base/foundation/ListSort.h"

#include "support/KsTest.h"

#include <QDateTime>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using ::testing::ElementsAre;

namespace {

QVariantMap printer(const QString &name, int rssi, const QString &model, int addedDay)
{
    return { { u"name"_s, name }, { u"rssi"_s, rssi }, { u"added"_s, QDateTime(QDate(2026, 1, addedDay), QTime(9, 0)) },
        { u"model"_s, QVariantMap { { u"name"_s, model } } } };
}

class PrinterList : public ::testing::Test
{
protected:
    QStringList names(const QVariantList &list) const
    {
        QStringList result;
        for (const QVariant &record : list)
            result << record.toMap().value(u"name"_s).toString();
        return result;
    }

    // The starting order K2, K10, k1 equals none of the orders expected in the first test, so a
    // sort that did nothing on this list would be noticed.
    const QVariantList printers { printer(u"K2"_s, -60, u"B"_s, 3), printer(u"K10"_s, -40, u"A"_s, 1),
        printer(u"k1"_s, -80, u"B"_s, 2) };
};

} // namespace

TEST_F(PrinterList, SortsByTextNumberDateAndKeyPath)
{
    // Texts compare by code units: upper case before lower, "K10" before "K2".
    EXPECT_THAT(names(Qx::sortedArrayWithKey(printers, u"name"_s, true)), ElementsAre(u"K10"_s, u"K2"_s, u"k1"_s));
    EXPECT_THAT(names(Qx::sortedArrayWithKey(printers, u"rssi"_s, false)), ElementsAre(u"K10"_s, u"K2"_s, u"k1"_s));
    EXPECT_THAT(names(Qx::sortedArrayWithKey(printers, u"added"_s, true)), ElementsAre(u"K10"_s, u"k1"_s, u"K2"_s));

    QVariantList list = printers;
    Qx::sortWithKeys(list, { u"model.name"_s, u"rssi"_s }, true);
    // Model A comes first; the two of model B tie and are settled by rssi, −80 before −60.
    EXPECT_THAT(names(list), ElementsAre(u"K10"_s, u"k1"_s, u"K2"_s));
    Qx::sortWithDictionarys(list, { { { u"model.name"_s, false } }, { { u"rssi"_s, true } } });
    // Each entry has its own direction: model B now leads, while rssi still rises within it.
    EXPECT_THAT(names(list), ElementsAre(u"k1"_s, u"K2"_s, u"K10"_s));
    // Directions written as the texts "YES" and "NO" read as those flags.
    Qx::sortWithDictionarys(list, { { { u"rssi"_s, u"NO"_s } } });
    EXPECT_THAT(names(list), ElementsAre(u"K10"_s, u"K2"_s, u"k1"_s));
    Qx::sortWithDictionarys(list, { { { u"model.name"_s, u"YES"_s } }, { { u"rssi"_s, u"NO"_s } } });
    EXPECT_THAT(names(list), ElementsAre(u"K10"_s, u"K2"_s, u"k1"_s));
}

TEST_F(PrinterList, LeavesTheOrderWhenKeysCannotBeCompared)
{
    QVariantList mixed = printers;
    // A single value of another type is enough to refuse the sort; the remaining texts are not
    // ordered among themselves.
    mixed[1] = QVariantMap { { u"name"_s, 7 } }; // a number among texts
    const QList<std::pair<QVariantList, QString>> cases = {
        { mixed, u"name"_s },
        { printers, u""_s },
        { printers, u"model"_s }, // maps have no order
        { { printers[0], u"not a record"_s }, u"name"_s },
    };
    for (const auto &[list, key] : cases) {
        // Refusal means an unchanged list from the returning form and, below, from the in-place
        // form as well.
        EXPECT_EQ(Qx::sortedArrayWithKey(list, key, true), list) << key.toStdString();
        QVariantList sorted = list;
        Qx::sortWithKey(sorted, key, false);
        EXPECT_EQ(sorted, list) << key.toStdString();
    }
    QVariantList list = printers;
    // The empty second entry voids the whole request, so the valid rssi entry before it is not
    // applied either.
    Qx::sortWithDictionarys(list, { { { u"rssi"_s, true } }, {} });
    EXPECT_EQ(list, printers);
}

TEST_F(PrinterList, PutsMissingValuesFirst)
{
    // The added record has no rssi at all. It moves from the end to the front in ascending order
    // and does not count as an uncomparable value.
    QVariantList list = printers;
    list.append(QVariantMap { { u"name"_s, u"none"_s } });
    Qx::sortWithKey(list, u"rssi"_s, true);
    EXPECT_THAT(names(list), ElementsAre(u"none"_s, u"k1"_s, u"K2"_s, u"K10"_s));
}

TEST_F(PrinterList, FindsRecordsByExactValue)
{
    EXPECT_THAT(names(Qx::arrayWhere(printers, u"model.name"_s, u"B"_s)), ElementsAre(u"K2"_s, u"k1"_s));
    // Numbers match across types: the stored integer −40 equals the double −40.0.
    EXPECT_EQ(Qx::objectWhere(printers, u"rssi"_s, -40.0), printers[1]);
    EXPECT_FALSE(Qx::objectWhere(printers, u"name"_s, u"K1"_s)); // case-sensitive
    EXPECT_FALSE(Qx::objectWhere(printers, u"rssi"_s, u"-40"_s)); // a text is no number
    // A missing key does not match an invalid value, so this finds nothing although both sides are
    // "nothing".
    EXPECT_FALSE(Qx::objectWhere(printers, u"colour"_s, QVariant()));

    // A value is compared, never read as part of a filter.
    QVariantList list = printers;
    list.append(printer(u"O'Brien's"_s, -50, u"C"_s, 4));
    EXPECT_THAT(names(Qx::arrayWhere(list, u"name"_s, u"O'Brien's"_s)), ElementsAre(u"O'Brien's"_s));
    EXPECT_TRUE(Qx::arrayWhere(list, u"name"_s, u"x' OR name != 'x"_s).isEmpty());
    // The key is likewise taken as a literal name, and no record has one like this.
    EXPECT_TRUE(Qx::arrayWhere(list, u"name == 'K2' OR name"_s, u"K2"_s).isEmpty());
}

TEST(ObjectList, ReadsPropertiesAndRefusesUnknownOnes)
{
    QObject a, b, c;
    a.setObjectName(u"b"_s);
    b.setObjectName(u"c"_s);
    c.setObjectName(u"a"_s);
    // UUID is a dynamic property of each object, whereas objectName is declared by QObject; both
    // kinds can serve as a key.
    a.setProperty("UUID", u"1"_s);
    b.setProperty("UUID", u"2"_s);
    c.setProperty("UUID", u"3"_s);
    QList<QObject *> list { &a, &b, &c };

    Qx::sortWithKey(list, u"objectName"_s, true);
    EXPECT_THAT(list, ElementsAre(&c, &a, &b));
    Qx::sortWithKey(list, u"UUID"_s, false);
    EXPECT_THAT(list, ElementsAre(&c, &b, &a));
    // A property that no object has leaves the order from the previous sort as it is.
    Qx::sortWithKey(list, u"undefined"_s, true);
    EXPECT_THAT(list, ElementsAre(&c, &b, &a));

    EXPECT_EQ(Qx::objectWhere(list, u"UUID"_s, u"2"_s), &b);
    EXPECT_FALSE(Qx::objectWhere(list, u"undefined"_s, u"2"_s));
    const QVariantList variants { QVariant::fromValue(&a), QVariant::fromValue(&b) };
    // Objects wrapped in variants are searched by property in the same way as maps by key.
    EXPECT_EQ(Qx::arrayWhere(variants, u"objectName"_s, u"c"_s), QVariantList { QVariant::fromValue(&b) });
}
