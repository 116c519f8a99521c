#pragma once

#include <QList>
#include <QString>

// One font size that a label offers: the Chinese named type sizes ("八号" to "特号") and plain point sizes,
// each with its height in millimetres. The shared table of 65 sizes turns text heights into named sizes and
// back, and gives the steps by which the canvas shrinks text and the editor makes it smaller or larger. Entries
// are values; the table is shared and callable from any thread.
class QxFont
{
public:
    // A size whose height is the points times 25.4 / 72, rounded to 0.001 mm with halves away from zero.
    static QxFont fontWithSzie(double points, const QString &key);
    // The 65 sizes from the smallest to the largest; built on first use and never changed.
    static const QList<QxFont> &fontArray();
    // The table entry for a height in millimetres: the nearest within 0.01 mm, else within 0.1 mm (the smaller
    // of two), else the next larger size; heights at or beyond either end give that end.
    static QxFont fontWithRealHeight(double height);
    // The index of that entry in fontArray().
    static qsizetype indexWithRealHeight(double height);

    // The name in the language in use: "小五" in Simplified Chinese, with a final "号" as "號" in Traditional
    // Chinese, "9.0 lb" in any other language. GUI thread only, as the language is.
    QString weightValue() const;

    double fontValue() const { return value; }
    void setFontValue(double fontValue) { value = fontValue; }
    double fontPound() const { return pound; }
    void setFontPound(double fontPound) { pound = fontPound; }
    QString fontKey() const { return key; }
    void setFontKey(const QString &fontKey) { key = fontKey; }

private:
    double value = 0;
    double pound = 0;
    QString key;
};
