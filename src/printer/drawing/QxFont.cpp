/*
 * Builds the table of sizes once and finds the entry for a text height in it. fontArray() keeps
 * the result of builtTable() in a static, and indexWithRealHeight() searches it in three stages:
 * the two ends, an entry close by, then the next larger one. The search needs the heights in
 * ascending order, so a new size has to go in at its place.
 */
#include "printer/drawing/QxFont.h"

#include "base/foundation/QxLanguage.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

struct Size
{
    const char16_t *name;
    double points;
};

// Where the name is a number, it is the points.
const Size sizes[] = {
    { u"4", 4 },
    { u"八号", 5 },
    { u"七号", 5.5 },
    { u"6", 6 },
    { u"小六", 6.5 },
    { u"7", 7 },
    { u"六号", 7.5 },
    { u"8", 8 },
    { u"小五", 9 },
    { u"10", 10 },
    { u"五号", 10.5 },
    { u"11", 11 },
    { u"小四", 12 },
    { u"四号", 14 },
    { u"小三", 15 },
    { u"三号", 16 },
    { u"小二", 18 },
    { u"20", 20 },
    { u"二号", 22 },
    { u"小一", 24 },
    { u"一号", 26 },
    { u"28", 28 },
    { u"30", 30 },
    { u"32", 32 },
    { u"小初", 36 },
    { u"40", 40 },
    { u"初号", 42 },
    { u"44", 44 },
    { u"48", 48 },
    { u"50", 50 },
    { u"52", 52 },
    { u"特号", 54 },
    { u"56", 56 },
    { u"60", 60 },
    { u"64", 64 },
    { u"68", 68 },
    { u"70", 70 },
    { u"72", 72 },
    { u"76", 76 },
    { u"80", 80 },
    { u"84", 84 },
    { u"88", 88 },
    { u"92", 92 },
    { u"96", 96 },
    { u"100", 100 },
};

constexpr int largestPoints = 300;
constexpr int pointsStep = 10;

QList<QxFont> builtTable()
{
    QList<QxFont> table;
    for (const Size &size : sizes)
        table.append(QxFont::fontWithSzie(size.points, QString::fromUtf16(size.name)));
    // Goes on from 100 points: 110 to 300 in tens are 20 more sizes after the 45 listed.
    for (int points = int(table.last().fontPound()) + pointsStep; points <= largestPoints; points += pointsStep)
        table.append(QxFont::fontWithSzie(points, QString::number(points)));
    return table;
}

// The first entry whose height lies within the tolerance of h, both ends included; -1 when none does.
qsizetype firstWithin(const QList<QxFont> &table, double height, double tolerance)
{
    for (qsizetype i = 0; i < table.size(); ++i) {
        if (std::abs(table[i].fontValue() - height) <= tolerance)
            return i;
    }
    return -1;
}

} // namespace

QxFont QxFont::fontWithSzie(double points, const QString &key)
{
    QxFont font;
    font.pound = points;
    // 9 points give 3.175 mm and 10.5 points 3.704 mm.
    font.value = std::round(points * 25.4 / 72 * 1000) / 1000;
    font.key = key;
    return font;
}

const QList<QxFont> &QxFont::fontArray()
{
    static const QList<QxFont> table = builtTable();
    return table;
}

qsizetype QxFont::indexWithRealHeight(double height)
{
    const QList<QxFont> &table = fontArray();
    if (height <= table.first().fontValue() + 0.01)
        return 0;
    if (height >= table.last().fontValue() - 0.01)
        return table.size() - 1;
    // 1.86 mm is 0.096 from 5 points (1.764) and 0.08 from 5.5 points (1.94); the earlier entry
    // wins.
    for (const double tolerance : { 0.01, 0.1 }) {
        if (const qsizetype near = firstWithin(table, height, tolerance); near >= 0)
            return near;
    }
    // 4.05 mm lies over 0.1 from both 11 points (3.881) and 12 points (4.233), and gets 12.
    for (qsizetype i = 0; i + 1 < table.size(); ++i) {
        if (table[i].fontValue() < height && height < table[i + 1].fontValue())
            return i + 1;
    }
    // Reached by a NaN, which fails every comparison above.
    return 0;
}

QxFont QxFont::fontWithRealHeight(double height)
{
    return fontArray()[indexWithRealHeight(height)];
}

QString QxFont::weightValue() const
{
    if (QxLanguage::isCNSLanguage())
        return key;
    // A key without that ending, such as "小五" or "28", stays as it is.
    if (QxLanguage::isCNTLanguage())
        return key.endsWith(u'号') ? key.chopped(1) + u'號' : key;
    return QString::asprintf("%.1f lb", pound);
}
