/*
 * Runs the panel in label property mode and checks which sections and rows it shows, what typed
 * values, switches and steppers write to the label, and how many undo steps they leave. Rows are
 * mostly found by their title, and a control's object name is the row name plus a suffix. The
 * label's change handler shows the panel again after each change, so row texts are read after the
 * driver has settled.
 */
#include "PanelFixture.h"
#include "base/ui/QxSwitch.h"

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

class LabelSections : public PanelTest
{
};

} // namespace

TEST_F(LabelSections, ANewLabelShowsTheSixSectionsWithNothingBound)
{
    show();
    EXPECT_THAT(shown(),
        ElementsAreArray({
            u"# 标签属性"_s,
            u"标签名称 | 新建标签_1"_s,
            u"标签宽度 | 40.00 毫米"_s,
            u"标签高度 | 30.00 毫米"_s,
            u"打印方向"_s,
            u"纸张间隔"_s,
            u"# 旗型标签"_s,
            u"旗型编辑区域"_s,
            u"# 背景图片"_s,
            u"图片名称 | 没有绑定背景图片"_s,
            u"选择图片 | 清除背景(off)"_s,
            u"# 数据内容"_s,
            u"Excel数据 | 没有绑定数据文件"_s,
            u"选择文件 | 清除数据(off)"_s,
            u"# 打印参数"_s,
            u"打印浓度 | 随打印机设置"_s,
            u"打印速度 | 随打印机设置"_s,
            u"水平方向偏移 | 0.00 毫米"_s,
            u"垂直方向偏移 | 0.00 毫米"_s,
            u"# 其它参数"_s,
            u"锁定标签"_s,
        }));
}

TEST_F(LabelSections, ThePaperKindAddsTheGapLengthRowAndUndoTakesItAway)
{
    show();
    // The third segment stands for gap type 2. Only then does section 0 have a row at index 5;
    // before the click it ends at index 4.
    click(u"row0_4_segmentValue2"_s);
    driver.settle();
    EXPECT_EQ(label->gapType(), 2u);
    EXPECT_EQ(rowText(panel->cellAt(0, 5)), u"间隔长度 | 3.00 毫米"_s);

    QxUndo::undo();
    driver.settle();
    EXPECT_EQ(label->gapType(), 0u);
    EXPECT_EQ(panel->cellAt(0, 5), nullptr) << "the rows follow undo as well";
    EXPECT_FALSE(QxUndo::canUndo()) << "one click, one step";
}

TEST_F(LabelSections, AFlagLabelGetsItsTailInTheSameUndoStep)
{
    show();
    // Switching the flag on writes three properties: the flag, tail direction 3 and a tail length
    // of 20. They must share one undo step, or undo would leave a label that is no flag but still
    // has a tail.
    click(rowTitled(u"旗型编辑区域"_s) + u"_switchValue"_s);
    driver.settle();
    EXPECT_TRUE(label->isFlagLabel());
    EXPECT_EQ(label->tailDirection(), 3u);
    EXPECT_DOUBLE_EQ(label->tailLength(), 20);
    EXPECT_EQ(rowText(panel->cellAt(1, 3)), u"尾巴长度 | 20.00 毫米"_s);

    QxUndo::undo();
    driver.settle();
    EXPECT_FALSE(label->isFlagLabel());
    EXPECT_EQ(label->tailDirection(), 0u);
    EXPECT_DOUBLE_EQ(label->tailLength(), 0);
    EXPECT_FALSE(QxUndo::canUndo());
    EXPECT_EQ(panel->cellAt(1, 1), nullptr);
}

TEST_F(LabelSections, TypedValuesAreKeptWithinTheirBounds)
{
    // An empty toast means the value is accepted or cut silently: the offset -12.5 becomes -10
    // without a message, while a width of 301 becomes 300 with one. The text "abc" reads as 0 and
    // is then raised to the minimum width of 1.
    const struct
    {
        QString row;
        QString typed;
        QString key;
        double written;
        QString toast;
    } cases[] = {
        { u"标签宽度"_s, u"500"_s, u"labelWidth"_s, 300, u"宽度超出限定"_s },
        { u"标签宽度"_s, u"301"_s, u"labelWidth"_s, 300, u"宽度超出限定"_s },
        { u"标签宽度"_s, u"0.5"_s, u"labelWidth"_s, 1, u"宽度超出限定"_s },
        { u"标签宽度"_s, u"abc"_s, u"labelWidth"_s, 1, u"宽度超出限定"_s },
        { u"标签宽度"_s, u"55.5"_s, u"labelWidth"_s, 55.5, QString() },
        { u"标签高度"_s, u"301"_s, u"labelHeight"_s, 300, u"高度超出限定"_s },
        { u"水平方向偏移"_s, u"-12.5"_s, u"printHorOffset"_s, -10, QString() },
        { u"垂直方向偏移"_s, u"2.25"_s, u"printVerOffset"_s, 2.25, QString() },
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(QString(entry.row + u" "_s + entry.typed).toStdString());
        // A fresh label for each case starts from 40 x 30 with zero offsets, so the written value
        // differs from the first one and the undo check below can tell them apart.
        show();
        enter(rowTitled(entry.row), entry.typed);
        EXPECT_DOUBLE_EQ(label->property(entry.key.toLatin1().constData()).toDouble(), entry.written);
        EXPECT_EQ(driver.toast(), entry.toast);
        QxUndo::undo();
        EXPECT_NE(label->property(entry.key.toLatin1().constData()).toDouble(), entry.written) << "one undo step";
        // Lets the toast run out, since a later case may expect none.
        driver.advance(10000);
        QxUndo::clean();
    }
}

TEST_F(LabelSections, GapAndTailLengthsAreBoundByWhatTheLabelIsWhenTheyAreGiven)
{
    show();
    label->setGapType(2);
    // The gap type was set directly on the label, so the panel is reloaded to make sure the gap
    // length row exists before it is looked up.
    panel->loadFunctionData();
    driver.settle();
    enter(rowTitled(u"间隔长度"_s), u"45"_s);
    EXPECT_DOUBLE_EQ(label->gapLength(), 30);
    EXPECT_EQ(driver.toast(), u"间隔长度超出限定"_s);

    label->setIsFlagLabel(true);
    // Directions 0 and 1 stop the tail at 30, the label's height, and directions 2 and 3 at 40,
    // its width. Typing 100 exceeds both.
    for (const auto &[direction, bound] : { std::pair { 0u, 30.0 }, { 1u, 30.0 }, { 2u, 40.0 }, { 3u, 40.0 } }) {
        label->setTailDirection(direction);
        driver.settle();
        enter(rowTitled(u"尾巴长度"_s), u"100"_s);
        EXPECT_DOUBLE_EQ(label->tailLength(), bound) << direction;
    }
}

TEST_F(LabelSections, ANameIsWrittenOnlyWhenItIsNewAndFree)
{
    KsLabel stock(u"库存"_s, 50, 30, 0u, 0);
    // The name counts as taken because a label of that name has been saved; the files are removed
    // at the end so that later tests don't meet them.
    ASSERT_TRUE(stock.saveInfoByCreatingFile());
    show();
    const QString row = rowTitled(u"标签名称"_s);
    enter(row, QString());
    EXPECT_EQ(driver.toast(), u"标签名称不能为空！"_s);
    enter(row, u"库存"_s);
    EXPECT_EQ(driver.toast(), u"已存在同名标签！"_s) << "the library's own message";
    // The label's own name must not be reported as a duplicate, nor recorded as a change.
    enter(row, u"新建标签_1"_s);
    EXPECT_EQ(label->labelName(), u"新建标签_1"_s);
    EXPECT_FALSE(QxUndo::canUndo()) << "neither a taken nor the same name is an edit";
    enter(row, u"价格"_s);
    EXPECT_EQ(label->labelName(), u"价格"_s);
    EXPECT_EQ(rowText(panel->cellAt(0, 0)), u"标签名称 | 价格"_s);
    stock.removeUsingFiles();
}

TEST_F(LabelSections, SteppersNameTheSettingAndStopAtTheLast)
{
    show();
    const QString darkness = rowTitled(u"打印浓度"_s);
    click(darkness + u"_stepperValuePlus"_s);
    driver.settle();
    EXPECT_EQ(label->printDarkness(), 1u);
    EXPECT_EQ(rowText(panel->findChild<QWidget *>(darkness)), u"打印浓度 | 1（最淡）"_s);
    // 15 is the last darkness, so the plus button has to be disabled there.
    label->setPrintDarkness(15);
    driver.settle();
    EXPECT_FALSE(driver.find<QWidget>(darkness + u"_stepperValuePlus"_s)->isEnabled());
    label->setPrintSpeed(9);
    driver.settle();
    EXPECT_EQ(rowText(panel->findChild<QWidget *>(rowTitled(u"打印速度"_s))), u"打印速度 | "_s)
        << "a value outside the list shows no name";
}

TEST_F(LabelSections, TheSameChoiceAgainRecordsNoUndo)
{
    show();
    // The label is already 40 wide, so this must record nothing. Locking it then gives the only
    // step, and one undo empties the history.
    enter(rowTitled(u"标签宽度"_s), u"40"_s);
    click(rowTitled(u"锁定标签"_s) + u"_switchValue"_s);
    driver.settle();
    EXPECT_TRUE(label->isLocked());
    QxUndo::undo();
    EXPECT_FALSE(label->isLocked());
    EXPECT_FALSE(QxUndo::canUndo()) << "typing the width it has is no step";
}

TEST_F(LabelSections, TheDataButtonsAskTheHostOrUnbind)
{
    show();
    // The buttons sit in the row below the title, so the name row3_0 is turned into row3_1. The
    // panel opens no dialog of its own here: the host merely records the request.
    click(rowTitled(u"Excel数据"_s).replace(u"_0"_s, u"_1"_s) + u"_button1"_s);
    driver.settle();
    EXPECT_THAT(host.actions, ElementsAre(u"labelDataFile"_s));
}

TEST_F(LabelSections, AnAlertThatOutlivesItsLabelWritesNothing)
{
    show();
    click(rowTitled(u"标签宽度"_s));
    ASSERT_TRUE(driver.alert().shown);
    EXPECT_EQ(driver.alert().fields, QStringList { u"40"_s }) << "the width without trailing zeros";
    EXPECT_EQ(driver.alert().message, u"范围：1～300，单位：毫米"_s);
    label->clean();
    // Destroys the label while its width alert is still open, so the confirm button acts with no
    // label behind it. The pointer is null afterwards, which keeps the fixture's destructor from
    // cleaning the label a second time.
    label.reset();
    driver.pressAlertButton(u"确定"_s);
    driver.settle();
    EXPECT_FALSE(QxUndo::canUndo());
}
