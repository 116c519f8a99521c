/*
 * Checks two rules that depend only on text: which advertised names are listed as the maker's
 * printers, and how fast data is sent to a given model. The name check is called first with an
 * explicit rule and then with one read from the settings file. The pacing test gives model numbers
 * and compares the write size and pause chosen for each.
 */
#include "printer/bluetooth/PrinterName.h"

#include "base/foundation/QxSettings.h"
#include "printer/bluetooth/QxBLEPrinterHelper.h"
#include "support/KsTest.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Check digits worked by hand: rule "1" over 1,2,3,5,6,7,8 sums to 32, so "12325678" passes; rule "3,1"
// weighs them 3,1,3,1,3,1,3 to 68, so "12385678" passes.
TEST(PrinterName, ListsTheMakersNamesByTheirSerialAndCheckDigit)
{
    // The fourth digit of the serial is the check digit and must equal the last digit of the
    // weighted sum: 32 asks for 2 and 68 for 8. A fourth digit of 0 is listed under each rule
    // tried here, even one that is no number.
    const struct
    {
        const char16_t *name;
        const char16_t *rule;
        bool listed;
    } cases[] = {
        { u"KS-M4-12305678", u"", true },
        { u"ks-m4-12305678", u"", true },
        { u"KS-M4-123056789", u"3,1", true },
        { u"KS-M4-1230567", u"", false },
        { u"KS-M4-123A5678", u"", false },
        { u"KS-M4-12305678X", u"", false },
        { u"KS12305678", u"", false },
        { u"KS-12325678", u"", false },
        { u"KS-12325678", u"1", true },
        { u"KS-12325678", u"3,1", false },
        { u"KS-12385678", u"3, 1", true },
        { u"KS-12325678", u"one", false },
        { u"KS-00005678", u"one", true },
    };
    for (const auto &row : cases) {
        EXPECT_EQ(Qx::isMyPrinterName(QString::fromUtf16(row.name), QString::fromUtf16(row.rule)), row.listed)
            << QString::fromUtf16(row.name).toStdString() << " with rule \""
            << QString::fromUtf16(row.rule).toStdString() << '"';
    }
}

TEST(PrinterName, TakesTheRuleFromTheSettings)
{
    EXPECT_FALSE(Qx::isMyPrinterName(u"KS-12325678"_s));
    QFile ini(QDir(KsTest::appHome()).filePath(u"settings.ini"_s));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[printer]\nnameCheckRule=1\n");
    ini.close();
    // The settings were already used above, so the new file counts only after a reload.
    QxSettings::reload();
    EXPECT_TRUE(Qx::isMyPrinterName(u"KS-12325678"_s));
    // With weight 1 the sum is again 32, so the check digit 8 is wrong.
    EXPECT_FALSE(Qx::isMyPrinterName(u"KS-12385678"_s));
}

TEST(BluetoothPacing, TakesTheFasterPauseOnlyForModelsEndingInRQ4)
{
    using Pacing = QxBLEPrinterHelper::Pacing;
    // RQ4 must be the ending; at the start or in the middle it leaves the slower pause. The write
    // size is the same for all.
    const struct
    {
        const char16_t *modelNumber;
        Pacing pacing;
    } cases[] = {
        { u"KS-M4-RQ4", { 180, 0.015 } },
        { u"RQ4", { 180, 0.015 } },
        { u"KS-RQ4X", { 180, 0.028 } },
        { u"RQ4-A", { 180, 0.028 } },
        { u"", { 180, 0.028 } },
    };
    for (const auto &row : cases) {
        const Pacing pacing = QxBLEPrinterHelper::pacingForModelNumber(QString::fromUtf16(row.modelNumber));
        EXPECT_EQ(pacing.maxSendDataLength, row.pacing.maxSendDataLength);
        EXPECT_DOUBLE_EQ(pacing.sendDataTimeInterval, row.pacing.sendDataTimeInterval)
            << QString::fromUtf16(row.modelNumber).toStdString();
    }
}
