/*
 * Checks a printer record in memory and in the map it is stored as. The tests build records with
 * printerWithName() or printerWithDictionary(), change them through setters and read them back by
 * getter or dictValue(). Type names depend on the preferred languages, which are static state, so
 * the last test sets them first and clears them at the end.
 */
#include "printer/protocol/QxPrinter.h"

#include "base/foundation/QxLanguage.h"
#include "support/KsTest.h"

#include <QMetaProperty>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(PrinterRecord, ReadsDefaultsUntilThePrinterReports)
{
    const QDateTime made(QDate(2026, 3, 1), QTime(9, 30));
    QxPrinter printer = QxPrinter::printerWithName(u"KS-00001234"_s, u"AA:BB:CC:DD:EE:FF"_s, made);
    EXPECT_EQ(printer.DPI(), 203);
    EXPECT_EQ(printer.width(), 384);
    EXPECT_EQ(printer.socketPort(), 15216);
    EXPECT_EQ(printer.dictValue(),
        (QVariantMap { { u"connectedPrinterFactory"_s, u""_s }, { u"connectedPrinterName"_s, u"KS-00001234"_s },
            { u"connectedPrinterUUID"_s, u"AA:BB:CC:DD:EE:FF"_s }, { u"connectedPrinterMAC"_s, u""_s },
            { u"connectedPrinterConnectDate"_s, made }, { u"connectedPrinterType"_s, u"255"_s },
            { u"connectedPrinterSoftVersion"_s, u""_s }, { u"connectedPrinterHardVersion"_s, u""_s },
            { u"connectedPrinterDPI"_s, 203 }, { u"connectedPrinterWidth"_s, 384 } }));

    printer.setDPI(300);
    // 0x150 and the 0x50 below differ only in bit 0x100, so that bit alone decides the flow
    // control answer.
    printer.setSoftwareFlags(0x150);
    EXPECT_EQ(printer.DPI(), 300);
    EXPECT_TRUE(printer.enableHardDeviceFlowControl());
    printer.setSoftwareFlags(0x50);
    EXPECT_FALSE(printer.enableHardDeviceFlowControl());

    // Screens reach the properties by name.
    const QMetaObject &meta = QxPrinter::staticMetaObject;
    // An unknown name gives index -1 and a write that does nothing, so a renamed property shows up
    // only in the check that follows.
    meta.property(meta.indexOfProperty("gapType")).writeOnGadget(&printer, 3);
    EXPECT_EQ(printer.gapType(), 3);
}

TEST(PrinterRecord, ComesBackFromItsStoredForm)
{
    QxPrinter printer = QxPrinter::printerWithName(u"KS-1"_s, QString(), QDateTime());
    printer.setFactory(u"Quorvex电子"_s);
    printer.setType(1);
    printer.setWidth(576);
    const QVariantMap stored = printer.dictValue();
    // A null UUID and an invalid date leave no key at all, while the first test shows an unset
    // factory stored as an empty string.
    EXPECT_FALSE(stored.contains(u"connectedPrinterUUID"_s));
    EXPECT_FALSE(stored.contains(u"connectedPrinterConnectDate"_s));

    const QxPrinter back = QxPrinter::printerWithDictionary(stored);
    EXPECT_EQ(back.factory(), u"Quorvex电子"_s);
    EXPECT_EQ(back.name(), u"KS-1"_s);
    EXPECT_EQ(back.type(), 1u);
    EXPECT_EQ(back.width(), 576);
    EXPECT_EQ(back.DPI(), 203);
}

TEST(PrinterRecord, ReadsStoredTypesByNumberOrByName)
{
    QxLanguage::setPreferredLanguages({ u"en-GB"_s });
    const struct
    {
        QVariant stored;
        quint32 type;
        QString name;
    } rows[] = {
        { u"热敏打印机"_s, 2, u"Thermal Label Printer"_s },
        { u"热转移标签打印机"_s, 1, u"Thermal Transfer Label Printer"_s },
        { u"1"_s, 1, u"Thermal Transfer Label Printer"_s },
        { 240, 240, u"耗材烧写器"_s },
        { QVariant(), 0, u"未知设备"_s },
    };
    for (const auto &row : rows) {
        QVariantMap stored;
        // The row with an invalid QVariant leaves the key out: a map without a type reads as 0,
        // not as the 255 that a record from printerWithName() stores.
        if (row.stored.isValid())
            stored.insert(u"connectedPrinterType"_s, row.stored);
        const QxPrinter printer = QxPrinter::printerWithDictionary(stored);
        EXPECT_EQ(printer.type(), row.type) << row.stored.toString().toStdString();
        EXPECT_EQ(printer.deviceTypeName(), row.name);
    }
    // The checks in the loop are EXPECTs, so a failing row still reaches this reset.
    QxLanguage::setPreferredLanguages({});
}
