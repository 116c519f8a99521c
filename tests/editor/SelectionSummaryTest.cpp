/*
 * Checks summarizeSelection against a table of selections, each with the full summary it must
 * give. The elements are created on one label and set up first, then each case picks some of them
 * by pointer, so the label has to outlive the loop. The mask keeps the bits that the selected
 * elements share, while the flags follow rules of their own, some of which give true for an empty
 * selection.
 */
#include "editor/panel/SelectionSummary.h"

#include "document/elements/KsBarcode.h"
#include "document/elements/KsTable.h"
#include "document/elements/KsText.h"
#include "document/label/KsLabel.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The kind bits of each layer, as the document defines them.
constexpr quint32 rectBits = 0x2 | 0x4;
constexpr quint32 fontBits = rectBits | 0x8 | 0x10;
constexpr quint32 textBits = fontBits | 0x20;

// Filled by position in the cases below, so the order of these fields matters: a bool added in the
// middle shifts the later values without a compile error.
struct Expected
{
    quint32 classMask;
    bool anyCell;
    bool allCells;
    bool heightEditable;
    bool widthEditable;
    bool anyFixedTextBarcode;
    bool anyLogo;
    bool noRectangleOrTable;
    bool allContent;
    bool anyTime;
};

void expect(const SelectionSummary &got, const Expected &want)
{
    EXPECT_EQ(got.classMask, want.classMask);
    EXPECT_EQ(got.anyCell, want.anyCell);
    EXPECT_EQ(got.allCells, want.allCells);
    EXPECT_EQ(got.heightEditable, want.heightEditable);
    EXPECT_EQ(got.widthEditable, want.widthEditable);
    EXPECT_EQ(got.anyFixedTextBarcode, want.anyFixedTextBarcode);
    EXPECT_EQ(got.anyLogo, want.anyLogo);
    EXPECT_EQ(got.noRectangleOrTable, want.noRectangleOrTable);
    EXPECT_EQ(got.allContent, want.allContent);
    EXPECT_EQ(got.anyTime, want.anyTime);
}

} // namespace

TEST(SelectionSummary, EachFieldFollowsItsRuleOverTheSelection)
{
    KsLabel label(u"L"_s, 40, 30, 0u, 0);
    auto make = [&](KsClassType kind) { return label.createChild(kind, u"5901234123457"_s); };
    auto *upright = qobject_cast<KsText *>(make(KsClassType::Text));
    auto *turned = qobject_cast<KsText *>(make(KsClassType::Text));
    turned->setOrientation(270);
    auto *fixedText = qobject_cast<KsText *>(make(KsClassType::Text));
    fixedText->setIsAutoHeight(false);
    auto *ean = qobject_cast<KsBarcode *>(make(KsClassType::Barcode));
    ean->setEncodeModeValue(22);
    KsRectObject *code128 = make(KsClassType::Barcode);
    KsRectObject *time = make(KsClassType::Time);
    KsRectObject *logo = make(KsClassType::Logo);
    KsRectObject *rectangle = make(KsClassType::Rectangle);
    auto *table = qobject_cast<KsTable *>(make(KsClassType::Table));
    KsRectObject *cell = table->cellWithRow(1, 1);
    KsRectObject *otherCell = table->cellWithRow(1, 2);

    // Masks combine by AND: a text has 0x3E, and paired with the EAN-13 keeps just fontBits, 0x1E,
    // since a barcode lacks 0x20. With nothing selected the mask is 1, both sizes stay editable
    // and allContent holds, yet allCells and noRectangleOrTable are false. One cell is enough to
    // lock the height, as the cell and the fixed-size text show.
    const struct
    {
        const char *what;
        QList<KsRectObject *> selected;
        Expected want;
    } cases[] = {
        { "nothing", {}, { 1, false, false, true, true, false, false, false, true, false } },
        { "an upright text that follows its text", { upright },
            { textBits, false, false, false, true, false, false, true, true, false } },
        { "a turned one", { turned }, { textBits, false, false, true, false, false, false, true, true, false } },
        { "a text of a fixed size and an EAN-13", { fixedText, ean },
            { fontBits, false, false, true, true, true, false, true, true, false } },
        { "a Code 128", { code128 }, { fontBits | 0x40, false, false, true, true, false, false, true, true, false } },
        { "a date", { time }, { textBits | 0x4000, false, false, false, true, false, false, true, false, true } },
        { "a logo and a rectangle", { logo, rectangle },
            { rectBits, false, false, true, true, false, true, false, false, false } },
        { "two cells", { cell, otherCell }, { textBits, true, true, false, true, false, false, true, true, false } },
        { "a cell and a text", { cell, fixedText },
            { textBits, true, false, false, true, false, false, true, true, false } },
        { "a table", { table }, { rectBits | 0x2000, false, false, true, true, false, false, false, false, false } },
    };
    for (const auto &entry : cases) {
        // A failure in expect reports a line in that helper, the same for every row, so the trace
        // is what names the case.
        SCOPED_TRACE(entry.what);
        expect(summarizeSelection(entry.selected), entry.want);
    }
    label.clean();
}
