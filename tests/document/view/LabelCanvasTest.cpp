/*
 * Shows labels in a real editor widget and checks how the canvas is fitted, clicked, dragged,
 * paged and zoomed. The fitting and zoom tests need no window; the others use a fixture that fills
 * a driven window with one editor and then shows a label in a chosen edit mode. Positions are
 * given in millimetres and turned into pixels with the canvas scale, so a label must be shown and
 * settled before a position is worked out. The undo history and the application's style are shared
 * by the whole process, which is why tests reset them.
 */
#include "base/foundation/FileOperations.h"
#include "base/foundation/QxClock.h"
#include "base/foundation/QxUndo.h"
#include "base/ui/KsBaseViewController.h"
#include "base/ui/QxMainWindow.h"
#include "base/ui/QxTheme.h"
#include "document/elements/KsRect.h"
#include "document/elements/KsRectangle.h"
#include "document/label/KsLabel.h"
#include "document/view/KsLabelEditor.h"
#include "document/view/KsLabelView.h"
#include "support/ui/KsDriver.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A left-button event as the pointer makes it; a move holds the button down.
void mouse(QWidget *widget, QEvent::Type type, QPoint at)
{
    // Qt separates the button that caused an event from the buttons held after it: a move has no
    // causing button, and a release names the left button but no longer counts it as held.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// The colour an icon is drawn in: that of its fully covered pixels.
QColor inkOf(const QIcon &icon)
{
    // Drawn large so that thin strokes have pixels that are covered in full; those at the edges
    // are blended and would give a false colour.
    const QImage drawn = icon.pixmap(QSize(96, 96)).toImage();
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (qAlpha(drawn.pixel(x, y)) == 255)
                return drawn.pixelColor(x, y);
        }
    }
    // An icon without an opaque pixel gives an invalid colour, which equals no palette colour, so
    // the comparison fails.
    return {};
}

TEST(LabelCanvasFit, FillsTheWidthOrTheHeightAndKeepsHandlesAtThirtyTwoPoints)
{
    struct Case
    {
        QSizeF parent;
        double width, height;
        QRectF frame;
        double scale;
    };
    // Worked by hand: available = parent - 2 x 12; the height that fills the width is available width x h / w.
    const Case cases[] = {
        { { 300, 300 }, 40, 30, { 12, 46.5, 276, 207 }, 6.9 },
        // Taller than wide in a wide, low parent: full height (176), centred across: 176 / 2 = 88 wide.
        { { 400, 200 }, 20, 40, { 156, 12, 88, 176 }, 4.4 },
        // Filling the width gives exactly the available height: the full-width branch.
        { { 224, 124 }, 20, 10, { 12, 12, 200, 100 }, 10 },
    };
    // First case: 300 - 24 = 276 wide, 276 x 30 / 40 = 207 high, (300 - 207) / 2 = 46.5 from the
    // top, and 276 / 40 = 6.9 pixels a millimetre. In the second, filling the width of 376 would
    // need a height of 752, far over the 176 there is.
    for (const Case &c : cases) {
        const auto fit = KsLabelView::fitLabel(c.parent, 12, c.width, c.height, 1);
        EXPECT_EQ(fit.frame, c.frame) << c.width << " x " << c.height;
        EXPECT_DOUBLE_EQ(fit.scale, c.scale);
    }
    // The last argument multiplies the scale: 6.9 x 2 = 13.8.
    EXPECT_DOUBLE_EQ(KsLabelView::fitLabel({ 300, 300 }, 12, 40, 30, 2).scale, 13.8);
}

// A screen of the window that shows one container over its whole area.
class Preview : public ::testing::Test
{
protected:
    // The history is emptied before the test as well as after it, so steps left by another test
    // can't be undone here. The layout has no margins, which leaves the margin given with the
    // label as the sole gap around the canvas.
    void SetUp() override
    {
        QxUndo::clean();
        screen = new KsBaseViewController;
        screen->setObjectName(u"previewScreen"_s);
        auto *layout = new QVBoxLayout(screen);
        layout->setContentsMargins(0, 0, 0, 0);
        editor = new KsLabelEditor(screen);
        layout->addWidget(editor);
        driver.window().setRootViewController(screen);
        driver.settle();
    }
    void TearDown() override { QxUndo::clean(); }

    // The mode is set before the label, and the settling lets the layout give the canvas its size
    // and scale. The caller shares ownership of the label with the editor's side, so it can change
    // the label while it is shown.
    std::shared_ptr<KsLabel> show(LabelEditMode mode, double width = 60, double height = 40)
    {
        auto label = std::make_shared<KsLabel>(u"Shown"_s, width, height, 2, 90);
        editor->setEditMode(mode);
        editor->setLabel(label, 12);
        driver.settle();
        return label;
    }

    // The window point of a point in millimetres on the shown label.
    QPoint windowPoint(QPointF mm) const
    {
        // Valid while the canvas isn't scrolled, since millimetres are scaled straight into
        // viewport pixels. Rounding to whole pixels can shift the point by up to half a pixel each
        // way.
        KsLabelView *canvas = editor->labelView();
        return canvas->viewport()->mapTo(&driver.window(), (mm * canvas->scale()).toPoint());
    }

    // The box must be marked as created, as elements set up by hand are here, and belongs to the
    // label; the pointer is for looking at it later.
    KsRectangle *placeBox(KsLabel &label, const KsRect &rect)
    {
        auto box = std::make_unique<KsRectangle>();
        box->setRect(rect);
        box->setIsCreated(true);
        return static_cast<KsRectangle *>(label.addChild(std::move(box)));
    }

    KsDriver driver;
    KsBaseViewController *screen = nullptr;
    KsLabelEditor *editor = nullptr;
};

TEST_F(Preview, TheCanvasFitsTheContainerAndFollowsItsSize)
{
    auto label = show(LabelEditMode::Edit);
    KsLabelView *canvas = editor->labelView();
    const QSize area = canvas->parentWidget()->size();
    const auto fit = KsLabelView::fitLabel(area, 12, 60, 40, 1);
    // The computed frame may have fractions, while a widget's geometry is whole, hence the
    // rounding.
    EXPECT_EQ(canvas->geometry(), fit.frame.toRect());
    // The handle width is kept in millimetres for all rectangles and follows the canvas scale, so
    // a handle stays 32 pixels wide: at a scale of 6.4 it would be 5 mm.
    EXPECT_NEAR(KsRect::dragButtonWidth(), 32 / canvas->scale(), 1e-9);

    driver.window().resize(400, 640);
    driver.settle();
    // 24 is the margin of 12 on both sides.
    EXPECT_EQ(canvas->width(), canvas->parentWidget()->width() - 24) << "a narrow window: the width is filled";
    EXPECT_EQ(editor->findChild<QLabel *>(u"labelInfo"_s)->text(), u"Rotation: 90 | Paper: Gapped"_s);
}

TEST_F(Preview, InTheEditorAClickSelectsAndADragMovesByTheScale)
{
    auto label = show(LabelEditMode::Edit);
    KsRectangle *box = placeBox(*label, KsRect::rectWithX(10, 10, 20, 10));
    driver.settle();

    // The point lies inside the box, which reaches from 10 to 30 mm across and from 10 to 20 mm
    // down.
    driver.clickAt(windowPoint({ 15, 15 }));
    EXPECT_TRUE(box->isSelected());

    QWidget *viewport = editor->labelView()->viewport();
    // The events go straight to the viewport, so the window points are mapped back into its
    // coordinates.
    const QPoint from = viewport->mapFrom(&driver.window(), windowPoint({ 15, 15 }));
    const QPoint to = viewport->mapFrom(&driver.window(), windowPoint({ 25, 20 }));
    mouse(viewport, QEvent::MouseButtonPress, from);
    // The pointer travels in five parts as a hand would move it, and the fifth lands exactly on
    // the target, so the release adds no further distance.
    for (int step = 1; step <= 5; ++step)
        mouse(viewport, QEvent::MouseMove, from + (to - from) * step / 5);
    mouse(viewport, QEvent::MouseButtonRelease, to);
    driver.settle();
    // Pixels are whole, so the move is within one pixel of 10 x 5 mm.
    const double pixel = 1 / editor->labelView()->scale();
    // The box starts at 10, 10 and the drag adds 10 and 5, giving 20, 15.
    EXPECT_NEAR(box->rect().x, 20, pixel);
    EXPECT_NEAR(box->rect().y, 15, pixel);
}

TEST_F(Preview, APreviewOpensItsLabelAndAnEmptyOneAsksForANewLabel)
{
    int opened = 0;
    int none = 0;
    // No label has been set yet, so a click lands on the empty state.
    editor->setEditMode(LabelEditMode::TapPreview);
    editor->didEditedNoneHandler([&none] { ++none; });
    driver.click(u"labelEditor"_s);
    EXPECT_EQ(none, 1);
    EXPECT_NE(driver.find(u"imageViewFont"_s), nullptr) << "the empty state shows";

    auto label = show(LabelEditMode::TapPreview);
    label->didBeginEditingHandler([&opened] { ++opened; });
    driver.click(u"labelView"_s);
    EXPECT_EQ(opened, 1);
    // Key presses go to the widget with the focus, so the editor needs it before Enter can open
    // the label.
    editor->setFocus();
    driver.press(Qt::Key_Return);
    EXPECT_EQ(opened, 2) << "Enter on the preview opens it too";
    EXPECT_EQ(driver.find(u"imageViewFont"_s), nullptr);
    // Still one: neither the click nor Enter on a shown label also asked for a new one.
    EXPECT_EQ(none, 1);
}

TEST_F(Preview, AStillPreviewDoesNotChangeTheLabel)
{
    auto label = show(LabelEditMode::StaticPreview);
    KsRectangle *box = placeBox(*label, KsRect::rectWithX(10, 10, 20, 10));
    driver.settle();
    driver.clickAt(windowPoint({ 15, 15 }));
    EXPECT_FALSE(box->isSelected());
    EXPECT_EQ(driver.find(u"labelInfo"_s), nullptr);
    EXPECT_EQ(driver.find(u"viewBottom"_s), nullptr);
}

TEST_F(Preview, TheReloadBlockRunsOnceAndANewerOneReplacesIt)
{
    auto label = show(LabelEditMode::Edit);
    int first = 0;
    int second = 0;
    // Neither block may run inside the call itself, or the first would have counted before the
    // second replaced it.
    editor->reload([&first] { ++first; });
    editor->reload([&second] { ++second; });
    driver.settle();
    // Waits in real time too, so that a block put off by a timer or a later paint would have had
    // its chance to run.
    QTest::qWait(50);
    driver.settle();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // A further paint must not run the block again.
    editor->labelView()->viewport()->repaint();
    EXPECT_EQ(second, 1);
}

TEST_F(Preview, ABoundLabelPagesThroughItsRowsOnThePageBar)
{
    QString csv = u"name\r\n"_s;
    for (int row = 1; row <= 25; ++row)
        csv += u"item%1\r\n"_s.arg(row);
    ASSERT_TRUE(Qx::writeToFilePath(csv, u"Data/rows.csv"_s));
    auto label = show(LabelEditMode::TapPreview);
    bool bound = false;
    // Binding finishes later and reports through the callback, which writes to a local variable;
    // the test therefore waits, for about a second at most (100 turns of 10 ms), before it looks
    // at the pages.
    label->bindDataFile(u"rows.csv"_s, [&bound](bool) { bound = true; });
    for (int turn = 0; turn < 100 && !bound; ++turn)
        QTest::qWait(10);
    ASSERT_TRUE(bound);
    driver.settle();

    auto *prev = driver.find(u"buttonPrev"_s);
    ASSERT_NE(prev, nullptr) << "a bound label has a page bar";
    // The header line isn't a page: 26 lines in the file give 25 pages.
    EXPECT_EQ(driver.find<QPushButton>(u"buttonCurr"_s)->text(), u"1 / 25"_s);
    EXPECT_FALSE(prev->property("canMove").toBool()) << "the first page has no previous page";
    // Switched to a dark theme while shown: the arrow that can move is the bright one.
    QxTheme::applyPalette(*qApp, QxTheme::darkPalette());
    driver.settle();
    const QPalette dark = QxTheme::darkPalette();
    // On the first page the back arrow has the palette's disabled colour, though the button still
    // takes clicks; the next click shows that it then leaves the page at 1.
    EXPECT_EQ(
        inkOf(driver.find<QToolButton>(u"buttonPrev"_s)->icon()), dark.color(QPalette::Disabled, QPalette::WindowText));
    EXPECT_EQ(inkOf(driver.find<QToolButton>(u"buttonNext"_s)->icon()), dark.color(QPalette::WindowText));
    driver.click(u"buttonPrev"_s);
    driver.advance(1000);
    EXPECT_EQ(label->currentPageNumber(), 1);

    driver.click(u"buttonNext"_s);
    // The page change is animated on the driver's clock, so a second is played before the position
    // of the canvas is checked.
    driver.advance(1000);
    driver.settle();
    EXPECT_EQ(label->currentPageNumber(), 2);
    EXPECT_EQ(driver.find<QPushButton>(u"buttonCurr"_s)->text(), u"2 / 25"_s);
    EXPECT_EQ(driver.find(u"viewTop"_s)->x(), 0) << "the canvas came back";

    // Here the label changes its page by itself, without the bar, and the bar's text has to
    // follow.
    label->jumpToPage(3, {});
    driver.settle();
    EXPECT_EQ(driver.find<QPushButton>(u"buttonCurr"_s)->text(), u"3 / 25"_s);
}

// In the app's style a button needs more height than the bar's least; the bar grows so that the page button
// shows whole inside the preview.
TEST_F(Preview, ThePageButtonShowsWholeInTheAppsStyle)
{
    // The style sheet applies to the whole application and is taken off at the end, so that later
    // tests measure unstyled widgets.
    qApp->setStyleSheet(QxTheme::styleSheet(QApplication::palette()));
    ASSERT_TRUE(Qx::writeToFilePath(u"name\r\nitem1\r\nitem2\r\n"_s, u"Data/two.csv"_s));
    auto label = show(LabelEditMode::TapPreview);
    bool bound = false;
    label->bindDataFile(u"two.csv"_s, [&bound](bool) { bound = true; });
    for (int turn = 0; turn < 100 && !bound; ++turn)
        QTest::qWait(10);
    driver.settle();

    auto *page = driver.find<QPushButton>(u"buttonCurr"_s);
    ASSERT_NE(page, nullptr);
    // Put into the editor's coordinates, since the button's own geometry is relative to the bar
    // and could not show whether it is cut off below.
    const QRect shown = QRect(page->mapTo(editor, QPoint()), page->size());
    EXPECT_GE(page->height(), page->sizeHint().height());
    EXPECT_LE(shown.bottom(), editor->rect().bottom()) << "the button ends inside the preview";
    EXPECT_TRUE(page->parentWidget()->rect().contains(page->geometry())) << "the bar holds the button";
    qApp->setStyleSheet({});
}

TEST_F(Preview, TheTitleButtonJumpsToTheTypedPage)
{
    QString csv = u"name\r\n"_s;
    for (int row = 1; row <= 9; ++row)
        csv += u"item%1\r\n"_s.arg(row);
    ASSERT_TRUE(Qx::writeToFilePath(csv, u"Data/nine.csv"_s));
    auto label = show(LabelEditMode::Edit);
    bool bound = false;
    label->bindDataFile(u"nine.csv"_s, [&bound](bool) { bound = true; });
    for (int turn = 0; turn < 100 && !bound; ++turn)
        QTest::qWait(10);
    driver.settle();

    driver.click(u"buttonCurr"_s);
    driver.settle();
    ASSERT_TRUE(driver.alert().shown);
    EXPECT_EQ(driver.alert().fields, QStringList { u"1"_s });
    // The field opens with the current page in it, and without the clearing the 7 could join the 1
    // to make another number.
    driver.find<QLineEdit>(u"alertField0"_s)->clear();
    driver.type(u"alertField0"_s, u"7"_s);
    driver.pressAlertButton(u"OK"_s);
    driver.settle();
    EXPECT_EQ(label->currentPageNumber(), 7);
}

TEST(LabelCanvasZoom, StepsStayBetweenOneAndTen)
{
    KsLabelView canvas;
    // More steps than the way from 1 to 10 needs, so the last ones test the upper limit. The sums
    // of decimal steps are inexact, hence the small tolerance.
    for (int step = 0; step < 60; ++step)
        canvas.addScaleTimes();
    EXPECT_NEAR(canvas.scaleTimes(), 10, 1e-9);
    EXPECT_FALSE(canvas.canAddScaleTimes());
    EXPECT_FALSE(canvas.isPanning()) << "zoomed in, one pointer scrolls";
    canvas.handlePinchGesture(2);
    EXPECT_NEAR(canvas.scaleTimes(), 10, 1e-9);
    // 180 steps of 0.05 lead back to 1; the rest change nothing.
    for (int step = 0; step < 200; ++step)
        canvas.handlePinchGesture(0.5);
    EXPECT_NEAR(canvas.scaleTimes(), 1, 1e-9);
    EXPECT_TRUE(canvas.isPanning());
    canvas.minusScaleTimes();
    EXPECT_NEAR(canvas.scaleTimes(), 1, 1e-9);
}

} // namespace
