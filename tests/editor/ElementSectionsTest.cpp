/*
 * Checks which sections and rows the property panel shows for the selected elements, and what the
 * controls in those rows write back. Each test shows a label, inserts elements through the
 * fixture, finds rows by their visible title and then compares both the row text and the element's
 * own value. Because inserting an element also clears the undo history, steps counted later come
 * from the test's own actions. Where a test changes an element directly, it reloads the panel
 * before reading rows that depend on the change.
 */
#include "ElementPanel.h"
#include "base/foundation/QxProgress.h"
#include "document/elements/KsBarcode.h"
#include "document/elements/KsImage.h"
#include "document/elements/KsLine.h"
#include "document/elements/KsQRCode.h"
#include "document/elements/KsRectangle.h"
#include "document/elements/KsTable.h"
#include "document/elements/KsTime.h"
#include "printer/drawing/QxFont.h"

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

class ElementSections : public ElementPanel
{
};

} // namespace

// Puts one element of seven kinds on a single label and then only changes the selection, so
// differences in the titles come from the selection alone.
TEST_F(ElementSections, TheSelectedKindsChooseTheSections)
{
    show();
    auto *text = insert<KsText>(KsClassType::Text, u"ABC"_s);
    auto *time = insert<KsTime>(KsClassType::Time);
    auto *barcode = insert<KsBarcode>(KsClassType::Barcode, u"123"_s);
    auto *code = insert<KsQRCode>(KsClassType::QRCode, u"abc"_s);
    auto *line = insert<KsLine>(KsClassType::Line);
    auto *rectangle = insert<KsRectangle>(KsClassType::Rectangle);
    auto *table = insert<KsTable>(KsClassType::Table);
    const QString other = u"其它参数"_s;
    struct Case
    {
        QList<KsRectObject *> selection;
        QStringList sections;
    };
    // A section stays only if it fits the whole selection: text with barcode keeps 数据内容 and 字体 but
    // loses both 文本 and 一维码, and rectangle with line keeps just 其它参数. Two cells of a table count
    // as texts with a 单元格 section of their own. The order of the titles is checked too.
    const Case cases[] = {
        { { text }, { u"数据内容"_s, u"文本"_s, u"字体"_s, other } },
        // A date is no content and, with a text beside it, neither of the two.
        { { time }, { u"日期时间"_s, u"字体"_s, other } },
        { { text, time }, { u"字体"_s, other } },
        { { barcode }, { u"数据内容"_s, u"一维码"_s, u"字体"_s, other } },
        { { text, barcode }, { u"数据内容"_s, u"字体"_s, other } },
        { { code }, { u"数据内容"_s, u"二维码"_s, other } },
        { { line }, { u"线条"_s, other } },
        { { rectangle, line }, { other } },
        { { rectangle }, { u"矩形"_s, other } },
        { { table }, { u"表格"_s, other } },
        { { table->cellWithRow(1, 1), table->cellWithRow(1, 2) },
            { u"数据内容"_s, u"单元格"_s, u"文本"_s, u"字体"_s, other } },
    };
    for (const Case &c : cases) {
        select(c.selection);
        EXPECT_EQ(sectionTitles(), c.sections) << c.sections.join(u' ').toStdString();
    }
}

TEST_F(ElementSections, DateAndTimeRowsWritePatternsAndOffsets)
{
    show();
    auto *time = insert<KsTime>(KsClassType::Time);
    // Pattern and offset are emptied first, so the expected 无 does not hang on what a new element
    // starts with. The time format is left alone, which is why its expected row is worked out from
    // the element.
    time->setDateFormat({});
    time->setDateOffset(0);
    panel->loadFunctionData();
    driver.settle();
    EXPECT_THAT(section(u"日期时间"_s),
        ElementsAre(u"日期格式 | 无"_s,
            u"时间格式 | "_s + (time->timeFormat().isEmpty() ? u"无"_s : time->timeFormat()), u"日期偏移 | 无"_s));

    click(rowTitled(u"日期格式"_s));
    // value() gives an empty string when the list is too short, so a missing row fails the
    // comparison instead of reading out of range.
    EXPECT_EQ(pickerItems().value(4), u"yyyy-MM-dd"_s);
    EXPECT_EQ(pickerRow(), 0) << "no pattern preselects the first row";
    pick(4);
    EXPECT_EQ(time->dateFormat(), u"yyyy-MM-dd"_s);
    EXPECT_THAT(section(u"日期时间"_s).value(0), u"日期格式 | yyyy-MM-dd"_s);
    click(rowTitled(u"日期格式"_s));
    EXPECT_EQ(pickerRow(), 4);
    pick(0);
    EXPECT_EQ(time->dateFormat(), QString()) << "the first row stands for no date";

    click(rowTitled(u"日期偏移"_s) + u"_stepperValuePlus"_s);
    EXPECT_EQ(time->dateOffset(), 1);
    EXPECT_EQ(section(u"日期时间"_s).value(2), u"日期偏移 | 1天"_s);
    // A typed offset is limited to 9999, so 12000 is neither refused nor kept.
    enter(rowTitled(u"日期偏移"_s) + u"_buttonValue"_s, u"12000"_s);
    EXPECT_EQ(time->dateOffset(), 9999);
}

// Goes through the three data types by segment: 0 is fixed content, 1 counts up or down, 2 takes a
// data column. A refused or handed-on choice must leave contentType() as it was.
TEST_F(ElementSections, ASerialNeedsDigitsAndItsStepSkipsZero)
{
    show();
    auto *text = insert<KsText>(KsClassType::Text, u"ABC"_s);
    const QString type = rowTitled(u"数据类型"_s);
    click(type + u"_segmentValue1"_s);
    EXPECT_EQ(driver.toast(), u"当前内容为空，或不存在可以递变的内容！"_s);
    EXPECT_EQ(text->contentType(), 0u);
    EXPECT_EQ(selectedSegment(type), 0) << "the segment shows the type kept";
    EXPECT_FALSE(QxUndo::canUndo());

    // The content now has digits to count, so the click refused for ABC is accepted.
    text->setContent(u"A001"_s);
    text->setDegreeOffset(1);
    click(type + u"_segmentValue1"_s);
    EXPECT_EQ(text->contentType(), 1u);
    const QString step = rowTitled(u"变化量"_s);
    EXPECT_EQ(rowText(panel->findChild<QWidget *>(step)), u"变化量 | 1"_s);
    // The stepper's value is not the offset itself: it stands at 0 while the offset is 1. One
    // press down therefore gives -1 directly, without stopping at an offset of 0.
    EXPECT_DOUBLE_EQ(stepper(step)->value(), 0);

    click(step + u"_stepperValueMinus"_s);
    EXPECT_EQ(text->degreeOffset(), -1);
    click(rowTitled(u"变化量"_s) + u"_stepperValuePlus"_s);
    EXPECT_EQ(text->degreeOffset(), 1) << "from -1 one step up is 1, never 0";
    // Typed steps are limited as well: -25 becomes -10.
    enter(rowTitled(u"变化量"_s) + u"_buttonValue"_s, u"-25"_s);
    EXPECT_EQ(text->degreeOffset(), -10);
    enter(rowTitled(u"变化量"_s) + u"_buttonValue"_s, u"0"_s);
    EXPECT_EQ(text->degreeOffset(), -10) << "0 is no step and is ignored";

    click(rowTitled(u"数据类型"_s) + u"_segmentValue2"_s);
    EXPECT_EQ(host.actions, QStringList { u"contentTypeDataFile"_s }) << "a data column is the host's to choose";
    EXPECT_EQ(text->contentType(), 1u);
    click(rowTitled(u"当前内容"_s) + u"_buttonScan"_s);
    EXPECT_EQ(host.actions.last(), u"scan"_s);
}

TEST_F(ElementSections, LineSpacingCodesAndAFixedSpacing)
{
    show();
    auto *text = insert<KsText>(KsClassType::Text, u"ABC"_s);
    text->setLineSpace(u"1_5"_s);
    panel->loadFunctionData();
    driver.settle();
    const QStringList rows = section(u"文本"_s);
    ASSERT_GE(rows.size(), 3);
    const QString spacing = rowTitled(u"行间距"_s);
    // The segments sit in the row after the titled one, and row names end in an underscore and a
    // number. The name is built by adding one to that number, so a title row ending in _3 leads to
    // the segments ending in _4.
    const QString segment
        = spacing.left(spacing.lastIndexOf(u'_') + 1) + QString::number(spacing.section(u'_', -1).toInt() + 1);
    // The stored code 1_5 belongs to the third segment, index 2.
    EXPECT_EQ(selectedSegment(segment), 2);

    click(segment + u"_segmentValue4"_s);
    EXPECT_EQ(text->lineSpace(), u"1_5"_s) << "自定义 only opens the alert";
    auto *field = driver.find<QLineEdit>(u"alertField0"_s);
    ASSERT_TRUE(field);
    // Emptied first so that the typed 12 is not mixed with a value the field may already hold.
    field->clear();
    driver.type(u"alertField0"_s, u"12"_s);
    driver.pressAlertButton(u"确定"_s);
    driver.settle();
    // The entered 12 is limited to 10 and stored as text with two decimals. Any such number,
    // unlike a code, selects the last segment.
    EXPECT_EQ(text->lineSpace(), u"10.00"_s);
    EXPECT_EQ(selectedSegment(segment), 4);
    EXPECT_EQ(rowText(panel->findChild<QWidget *>(rowTitled(u"行间距"_s))), u"行间距 | 10.00 毫米"_s);

    // Character spacing is rounded to two decimals, so 2.125 becomes 2.13, and one press of plus
    // adds 0.1 to make 2.23.
    enter(rowTitled(u"字间距"_s) + u"_buttonValue"_s, u"2.125"_s);
    EXPECT_DOUBLE_EQ(text->charSpace(), 2.13);
    click(rowTitled(u"字间距"_s) + u"_stepperValuePlus"_s);
    EXPECT_DOUBLE_EQ(text->charSpace(), 2.23);
}

TEST_F(ElementSections, BarcodeRowsFollowTheSymbology)
{
    show();
    auto *barcode = insert<KsBarcode>(KsClassType::Barcode, u"123456789012"_s);
    EXPECT_THAT(section(u"一维码"_s), ElementsAre(u"编码模式 | CODE-128"_s, u"文字位置"_s));

    click(rowTitled(u"编码模式"_s));
    EXPECT_EQ(pickerRow(), 0);
    // The picker's row is not the stored value: row 11 writes encode mode 31.
    pick(11);
    EXPECT_EQ(barcode->encodeModeValue(), 31u) << "ITF-14";

    click(rowTitled(u"编码模式"_s));
    pick(3);
    // For this code the 文字位置 row gives way to a plain switch, since the text is either hidden,
    // flag 0, or below, flag 2.
    EXPECT_EQ(section(u"一维码"_s), (QStringList { u"编码模式 | EAN-13"_s, u"显示文字"_s }));
    click(rowTitled(u"显示文字"_s) + u"_switchValue"_s);
    EXPECT_EQ(barcode->textFlag(), 0u);
    click(rowTitled(u"显示文字"_s) + u"_switchValue"_s);
    EXPECT_EQ(barcode->textFlag(), 2u) << "a fixed-length code's text goes below";

    click(rowTitled(u"编码模式"_s));
    pick(1);
    EXPECT_EQ(section(u"一维码"_s).value(2), u"显示起始/终止符"_s);
    // The row says show while the element stores hide, so switching it off must make
    // isHideStartAndStop() true.
    click(rowTitled(u"显示起始/终止符"_s) + u"_switchValue"_s);
    EXPECT_TRUE(barcode->isHideStartAndStop());
}

TEST_F(ElementSections, ALargerFontGrowsATooLowTextInTheSameStep)
{
    show();
    auto *text = insert<KsText>(KsClassType::Text, u"ABC"_s);
    // With automatic height off, the frame grows only if the font change makes it. The call comes
    // before the barcode is inserted, because that insert clears the undo history and the last
    // check allows one step only.
    text->setIsAutoHeight(false);
    auto *barcode = insert<KsBarcode>(KsClassType::Barcode, u"123"_s);
    select({ barcode, text });
    const KsRect textFrame = text->rect();
    const KsRect barcodeFrame = barcode->rect();
    const double fontHeight = text->fontHeight();
    // The stepper counts positions in the font table, not heights, so one press of plus means the
    // entry at position + 1.
    const qsizetype position = QxFont::indexWithRealHeight(fontHeight);

    QxStepper *size = stepper(rowTitled(u"字体大小"_s));
    ASSERT_TRUE(size);
    EXPECT_DOUBLE_EQ(size->value(), double(position));
    click(rowTitled(u"字体大小"_s) + u"_stepperValuePlus"_s);
    const double larger = QxFont::fontArray()[position + 1].fontValue();
    EXPECT_DOUBLE_EQ(text->fontHeight(), larger);
    EXPECT_DOUBLE_EQ(barcode->fontHeight(), larger);
    // The text gets just the height that the larger font needs at the old width; the width must
    // not move.
    EXPECT_DOUBLE_EQ(text->rect().height, text->textHeightWithFontSize(larger, textFrame.width));
    EXPECT_GT(text->rect().height, textFrame.height);
    EXPECT_DOUBLE_EQ(text->rect().width, textFrame.width);

    // One undo has to bring back both font and frames and leave nothing more to undo, which shows
    // that the growth was not recorded as a step of its own.
    EXPECT_TRUE(undoOnlyStep());
    EXPECT_DOUBLE_EQ(text->fontHeight(), fontHeight);
    EXPECT_EQ(text->rect(), textFrame);
    EXPECT_EQ(barcode->rect(), barcodeFrame);
}

TEST_F(ElementSections, FontRowsChooseAlignStyleAndName)
{
    showWithChoosers();
    auto *text = insert<KsText>(KsClassType::Text, u"ABC"_s);
    EXPECT_TRUE(rowTitled(u"文字水平对齐"_s).size());
    EXPECT_FALSE(section(u"字体"_s).contains(u"文字垂直对齐"_s))
        << "a text that follows its height has no vertical room";

    click(rowTitled(u"粗体"_s) + u"_switchValue"_s);
    click(rowTitled(u"下划线"_s) + u"_switchValue"_s);
    // The style is a set of flags: the two switches together give 5, which is 1 and 4, so neither
    // replaces the other.
    EXPECT_EQ(text->fontStyle(), 5u);
    EXPECT_TRUE(panel->findChild<QxSwitch *>(rowTitled(u"粗体"_s) + u"_switchValue"_s)->isChecked());

    // Set before the click, because the chooser answers within the call with whatever it holds
    // then.
    choosers.font = u"Arial"_s;
    click(rowTitled(u"字体名称"_s));
    EXPECT_EQ(text->fontName(), u"Arial"_s);

    // A fixed height brings in the vertical alignment row, which can be found by title once the
    // panel has been reloaded.
    text->setIsAutoHeight(false);
    panel->loadFunctionData();
    driver.settle();
    click(rowTitled(u"文字垂直对齐"_s) + u"_segmentValue2"_s);
    EXPECT_EQ(text->verAlignment(), 2u);

    // The choice in force again is no edit and leaves no step.
    QxUndo::clean();
    click(rowTitled(u"文字垂直对齐"_s) + u"_segmentValue2"_s);
    EXPECT_FALSE(QxUndo::canUndo());
}
