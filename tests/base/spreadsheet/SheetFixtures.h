#pragma once

#include "base/spreadsheet/SheetRead.h"

#include <QFileInfo>
#include <QLocale>
#include <QString>

#include <gtest/gtest.h>

// The workbooks of tests/fixtures/spreadsheet, written by the programs that make_fixtures.py names.
namespace SheetFixtures {

// Found beside this header's own source path, so that any build folder finds them.
inline QString path(const QString &name)
{
    const QString here = QFileInfo(QString::fromUtf8(__FILE__)).absolutePath();
    return here + QStringLiteral("/../../fixtures/spreadsheet/") + name;
}

struct Cell
{
    const char *key;
    QString text;
};

inline void expectCells(const SheetDictionary &dictionary, const std::vector<Cell> &cells)
{
    for (const Cell &cell : cells) {
        const QString key = QString::fromLatin1(cell.key);
        EXPECT_TRUE(dictionary.contains(key)) << cell.key;
        EXPECT_EQ(dictionary.text(key), cell.text) << cell.key;
    }
}

// Month names and grouping as in the fixtures' expectations.
class EnglishLocale : public ::testing::Test
{
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
};

} // namespace SheetFixtures
