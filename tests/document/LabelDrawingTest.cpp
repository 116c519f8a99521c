#include "TestLabelHost.h"
#include "base/foundation/QxClock.h"
#include "document/elements/KsBarcode.h"
#include "document/elements/KsRectangle.h"
#include "document/elements/KsTable.h"
#include "document/elements/KsText.h"
#include "document/elements/KsTime.h"
#include "document/label/KsLabel.h"
#include "document/label/KsLabelEnvironment.h"
#include "printer/drawing/QxFont.h"
#include "support/KsTest.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// At 203 dpi: dots per mm in single precision, and the frame rule worked by hand.
constexpr double dotsPerMm = 7.992126464843750;

int frameDot(double mm)
{
    return int((mm + 0.10000000149011612) * dotsPerMm);
}

bool isInked(const QImage &page, int x, int y)
{
    return qGray(page.pixel(x, y)) < 128 && qAlpha(page.pixel(x, y)) > 128;
}

// Whether any dot of the row y between x0 and x1 is inked.
bool inkBetween(const QImage &page, int x0, int x1, int y)
{
    for (int x = x0; x <= x1; ++x) {
        if (isInked(page, x, y))
            return true;
    }
    return false;
}

// A 10 x 5 mm table of two rows and two columns whose top row is merged: the rule between the columns runs
// through the bottom half only, so the picture shows which way up the table is.
std::unique_ptr<KsTable> halfSplitTable(const KsRect &frame)
{
    auto table = std::make_unique<KsTable>();
    table->setRows(2);
    table->setCols(2);
    table->setLineWidth(1.0 / 3);
    table->setRowHeight(u"2.000,2.000"_s);
    table->setColWidth(u"4.500,4.500"_s);
    table->setGroup(u"1,1,1,2"_s);
    table->setRect(frame);
    table->setTranRect(frame);
    table->setIsCreated(true);
    table->suppCells();
    return table;
}

} // namespace

TEST(LabelDrawing, AFlagLabelDrawsEachElementAgainTurnedAboutThePrintArea)
{
    KsLabel label(u"Flag"_s, 50, 30, 2, 0);
    label.setIsFlagLabel(true);
    label.setTailDirection(KsLabel::tailLeft);
    label.setTailLength(10);
    label.setMirrorMode(1);
    auto *table = static_cast<KsTable *>(label.addChild(halfSplitTable({ 12, 3, 10, 5 })));
    const QString before = label.info();
    const qsizetype cells = table->cellList().size();

    const std::optional<KsDrawLabel::Placement> copy = label.flagCopyPlacement(*table);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->frame, KsRect::rectWithX(38, 22, 10, 5));
    EXPECT_EQ(copy->orientation, 180);

    const QImage page = label.previewImage();
    ASSERT_EQ(page.size(), QSize(int(50 * dotsPerMm), int(30 * dotsPerMm)));
    // The element as it stands: the column rule in its lower half only.
    const int x = frameDot(12), y = frameDot(3), w = frameDot(10), h = frameDot(5);
    EXPECT_TRUE(inkBetween(page, x + w / 2 - 3, x + w / 2 + 3, y + 3 * h / 4));
    EXPECT_FALSE(inkBetween(page, x + w / 2 - 3, x + w / 2 + 3, y + h / 4));
    // The copy at (38, 22), upside down: the rule in its upper half only.
    const int cx = frameDot(38), cy = frameDot(22);
    EXPECT_TRUE(inkBetween(page, cx + w / 2 - 3, cx + w / 2 + 3, cy + h / 4));
    EXPECT_FALSE(inkBetween(page, cx + w / 2 - 3, cx + w / 2 + 3, cy + 3 * h / 4));

    // Drawing changed nothing: no copy counted, no cells or elements added.
    EXPECT_EQ(label.info(), before);
    EXPECT_EQ(table->rectOffset(), 0);
    EXPECT_EQ(label.elements().size(), 1);
    EXPECT_EQ(table->cellList().size(), cells);
}

// In the editor a selected cell is tinted where the user selected it, not in the flag copy.
TEST(LabelDrawing, AFlagCopyShowsNoSelectedCells)
{
    KsLabel label(u"Flag"_s, 50, 30, 2, 0);
    TestLabelHost host;
    label.setLabelHost(&host);
    label.setIsFlagLabel(true);
    label.setTailDirection(KsLabel::tailLeft);
    label.setTailLength(10);
    label.setMirrorMode(1);
    auto *table = static_cast<KsTable *>(label.addChild(halfSplitTable({ 12, 3, 10, 5 })));
    table->cellWithRow(2, 1)->setIsSelected(true);

    QImage view(int(50 * dotsPerMm), int(30 * dotsPerMm), QImage::Format_ARGB32);
    view.fill(Qt::white);
    QPainter painter(&view);
    label.drawInWidth(&painter, view.width(), view.height(), 1);
    painter.end();
    // The canvas marks texts whose font is missing in red; the tint is the app's colour.
    const QRgb tint
        = (KsLabelEnvironment::installed() ? KsLabelEnvironment::installed()->tint() : QColor(Qt::blue)).rgb();
    const auto tinted = [&view, tint](const KsRect &frame) {
        int count = 0;
        for (int y = frameDot(frame.y); y < frameDot(frame.y + frame.height); ++y) {
            for (int x = frameDot(frame.x); x < frameDot(frame.x + frame.width); ++x)
                count += view.pixel(x, y) == tint;
        }
        return count;
    };
    EXPECT_GT(tinted({ 12, 3, 10, 5 }), 0);
    EXPECT_EQ(tinted({ 38, 22, 10, 5 }), 0);
}

TEST(LabelDrawing, TablesWithoutSizesOrWithBrokenGroupsDrawEqualCells)
{
    KsLabel label(u"T"_s, 40, 20, 2, 0);
    auto table = std::make_unique<KsTable>();
    table->setRows(2);
    table->setCols(3);
    table->setRowHeight(u"0,0"_s);
    table->setColWidth(u"abc,0.000,-2"_s);
    // Too short, an anchor outside the grid, a far corner before the anchor, letters.
    table->setGroup(u"1,1;0,0,2,2;2,3,1,1;9,9,9,9;1,x,2,2"_s);
    table->setRect({ 5, 5, 30, 10 });
    table->setIsCreated(true);
    label.addChild(std::move(table));

    const QImage page = label.previewImage();
    const int x = frameDot(5), y = frameDot(5), w = frameDot(30), h = frameDot(10);
    // Every cell is drawn on its own: a rule halfway down in every column, and rules at a third and two thirds.
    for (int col = 0; col < 3; ++col) {
        const int middle = x + w * (2 * col + 1) / 6;
        EXPECT_TRUE(isInked(page, middle, y + h / 2) || isInked(page, middle, y + h / 2 + 1)) << col;
    }
    for (int third = 1; third <= 2; ++third)
        EXPECT_TRUE(inkBetween(page, x + w * third / 3 - 2, x + w * third / 3 + 2, y + h / 4)) << third;
}

TEST(LabelDrawing, ATouchSelectsTheCellDrawnUnderItAtEveryTurn)
{
    // The default 2 x 3 table of 8 x 5 mm cells, 26 x 11.5 mm with rules of 0.5 mm. Each point lies 2 mm
    // into the drawn cell (1, 1) along the columns and 2.5 mm along the rows, which the turn carries to
    // another corner of the frame.
    struct Case
    {
        int orientation;
        QPointF point;
    };
    const KsRect upright { 10, 10, 26, 11.5 };
    const KsRect turned { 10 + 13 - 5.75, 10 + 5.75 - 13, 11.5, 26 };
    const QList<Case> cases {
        { 0, { 10 + 2.5, 10 + 3 } },
        { 90, { turned.x + turned.width - 3, turned.y + 2.5 } },
        { 180, { 10 + 26 - 2.5, 10 + 11.5 - 3 } },
        { 270, { turned.x + 3, turned.y + turned.height - 2.5 } },
    };
    for (const Case &c : cases) {
        KsLabel label(u"T"_s, 60, 60, 2, 0);
        auto *table = static_cast<KsTable *>(label.addChild(std::make_unique<KsTable>()));
        table->setRect(upright);
        table->setOrientation(c.orientation);
        EXPECT_EQ(table->cellWithPoint(c.point), table->cellWithRow(1, 1)) << c.orientation;
    }
}

TEST(LabelDrawing, WhileAJobPagesTheLabelTheScreenIsNotAskedToDraw)
{
    KsLabel label(u"R"_s, 40, 30, 2, 0);
    TestLabelHost host;
    label.setLabelHost(&host);
    auto *shape = static_cast<KsRectangle *>(label.addChild(std::make_unique<KsRectangle>()));
    const int before = host.redraws;
    label.setNeedShowJumping(false);
    shape->setLineWidth(1);
    EXPECT_EQ(host.redraws, before);
    label.setNeedShowJumping(true);
    shape->setLineWidth(2);
    EXPECT_EQ(host.redraws, before + 1);
}

TEST(CodeElements, ATurnedBarcodeKeepsItsTurnedSizeAndGrowsAlongItsBars)
{
    // CODE-128 in code set B: start 11 modules, 11 a character, the check 11, stop 13; one module a dot.
    const double module = 0.12512315809726715;
    KsLabel label(u"B"_s, 100, 100, 2, 0);
    auto *barcode = static_cast<KsBarcode *>(label.addChild(std::make_unique<KsBarcode>()));
    barcode->setRect({ 10, 10, 30, 10 });
    barcode->setOrientation(90);
    barcode->setContent(u"ABC"_s);
    EXPECT_DOUBLE_EQ(barcode->rect().width, 10);
    EXPECT_DOUBLE_EQ(barcode->rect().height, 30);

    const QString long40(40, u'x');
    barcode->setContent(long40);
    EXPECT_NEAR(barcode->rect().height, (11 + 40 * 11 + 11 + 13) * module, 1e-9);
    EXPECT_DOUBLE_EQ(barcode->rect().width, 10);
    barcode->setContent(u"ABC"_s);
    EXPECT_DOUBLE_EQ(barcode->rect().height, 30);
}

TEST(TextElements, TheFrameFollowsTheTextAndKeepsItsFarEdgeWhenTurned)
{
    KsLabel label(u"T"_s, 60, 40, 2, 0);
    auto *text = static_cast<KsText *>(label.addChild(std::make_unique<KsText>()));
    text->setRect({ 5, 5, 40, 20 });
    text->setContent(u"Kesto"_s);
    const double line = text->rect().height;
    // One line of a 3.175 mm font, leading included.
    EXPECT_GT(line, 3.175);
    EXPECT_LT(line, 1.5 * 3.175);

    text->setContent(u"Kesto\nKesto"_s);
    EXPECT_NEAR(text->rect().height, 2 * line, 1e-6);
    // Wider spacing only widens the gaps between lines.
    text->setLineSpace(u"1_5"_s);
    EXPECT_NEAR(text->rect().height, 2 * line + 0.5 * 3.175, 1e-3);

    text->setLineSpace(u"1_0"_s);
    text->setOrientation(180);
    const double bottom = text->rect().y + text->rect().height;
    text->setContent(u"Kesto"_s);
    EXPECT_NEAR(text->rect().height, line, 1e-6);
    EXPECT_NEAR(text->rect().y + text->rect().height, bottom, 1e-9);
}

TEST(TimeElements, TheContentIsTheClockInTheChosenPatterns)
{
    QxClock::setManual(QDateTime(QDate(2026, 3, 4), QTime(13, 5, 9)));
    struct Case
    {
        QString date;
        QString time;
        int offset;
        QString shown;
    };
    const QList<Case> cases {
        { u"yyyy-MM-dd"_s, u"hh:mm"_s, 0, u"2026-03-04 01:05"_s },
        { u"MM/dd"_s, u""_s, -1, u"03/03"_s },
        { u""_s, u"mm:ss"_s, 0, u"05:09"_s },
        { u""_s, u""_s, 0, u" "_s },
    };
    KsLabel label(u"T"_s, 60, 40, 2, 0);
    auto *time = static_cast<KsTime *>(label.addChild(std::make_unique<KsTime>()));
    for (const Case &c : cases) {
        time->setDateFormat(c.date);
        time->setTimeFormat(c.time);
        time->setDateOffset(c.offset);
        EXPECT_EQ(time->content(), c.shown);
    }
    // While dragged, the clock leaves the content alone.
    time->setCanRefreshTime(false);
    QxClock::advance(60'000);
    time->refreshTime();
    EXPECT_EQ(time->content(), u" "_s);
}

TEST(TextElements, TheFittingFontStepsDownTheSizeTableUntilTheTextFits)
{
    KsLabel label(u"T"_s, 60, 40, 2, 0);
    auto *text = static_cast<KsText *>(label.addChild(std::make_unique<KsText>()));
    text->setRect({ 5, 5, 20, 10 });
    text->setContent(u"Kesto Kesto Kesto Kesto Kesto"_s);
    EXPECT_DOUBLE_EQ(text->appropriateFontHeightWithWidth(200, 10), 3.175);
    const double fitted = text->appropriateFontHeightWithWidth(20, 5);
    EXPECT_LT(fitted, 3.175);
    EXPECT_LE(text->textHeightWithFontSize(fitted, 20), 5);
    // One size up would not fit: the table's entry above the fitted one.
    const QList<QxFont> &sizes = QxFont::fontArray();
    const qsizetype index = QxFont::indexWithRealHeight(fitted);
    EXPECT_GT(text->textHeightWithFontSize(sizes[index + 1].fontValue(), 20), 5);
    EXPECT_DOUBLE_EQ(text->fontHeight(), 3.175);
    // Nothing fits a box this low: the smallest size.
    EXPECT_DOUBLE_EQ(text->appropriateFontHeightWithWidth(20, 0.1), sizes.first().fontValue());
}

TEST(TextElements, WhileItsWidthIsDraggedTheShownHeightFollowsTheWrappedText)
{
    KsLabel label(u"T"_s, 60, 40, 2, 0);
    auto *text = static_cast<KsText *>(label.addChild(std::make_unique<KsText>()));
    text->setRect({ 5, 5, 40, 20 });
    text->setContent(u"Kesto Kesto Kesto"_s);
    const KsRect committed = text->rect();

    text->setTranRect({ 5, 5, 12, committed.height });
    EXPECT_NEAR(text->tranRect().height, text->textHeightWithFontSize(3.175, 12), 1e-9);
    EXPECT_GT(text->tranRect().height, 1.5 * committed.height);
    EXPECT_EQ(text->rect(), committed);
    // A move alone leaves the height be.
    text->setTranRect({ 7, 9, 40, committed.height });
    EXPECT_DOUBLE_EQ(text->tranRect().height, committed.height);
}
