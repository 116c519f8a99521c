/*
 * Checks a text element by itself and then a whole label: which handlers a change calls, how
 * frame, serial number and undo react, and how changes travel from an element to its label and on
 * to the host. The ElementModel fixture registers its text with initClassTypeAndAddObserver(),
 * since without that call its changes reach no handler. Calls are recorded in order, and the tests
 * clear the record between steps. The undo history and the installed environment are shared by the
 * whole process, so tests that use them put them in a known state.
 */
#include "TestLabelHost.h"
#include "base/foundation/QxUndo.h"
#include "document/elements/KsText.h"
#include "document/label/KsLabel.h"
#include "document/label/KsLabelEnvironment.h"
#include "support/KsTest.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// What the four element handlers and the two content handlers heard, in order.
struct Heard
{
    QStringList calls;

    // The lambdas hold this, so a Heard must stay in place for as long as the text can call them.
    void listenTo(KsText &text)
    {
        text.didCreatedHandler([this] { calls << u"created"_s; }, [this] { calls << u"destroyed"_s; },
            [this] { calls << u"moved"_s; }, [this] { calls << u"changed"_s; });
        text.didChangedContentTypeHandler([this] { calls << u"type"_s; }, [this] { calls << u"content"_s; });
    }
};

class ElementModel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The history outlives a test, so steps of an earlier one could otherwise be undone here.
        QxUndo::clean();
        // The frame rules of every element, with a frame that does not follow the text.
        text.setIsAutoHeight(false);
        text.initClassTypeAndAddObserver();
        // The handlers go in last, so the setup itself leaves nothing in the record.
        heard.listenTo(text);
    }

    // Running the event loop closes the open undo step, so the next edit starts a new one.
    static void endEvent() { QCoreApplication::processEvents(); }

    KsText text;
    Heard heard;
};

} // namespace

TEST_F(ElementModel, EachKeyRunsItsOwnHandlers)
{
    // tranRect() is the shown frame and rect() the committed one, so moving only the shown frame
    // counts as "moved" and not as "changed".
    text.setTranRect({ 1, 1, 2, 2 });
    EXPECT_EQ(heard.calls, QStringList { u"moved"_s });
    // A text edit puts the shown frame back on the committed one.
    text.setTranRect(text.rect());
    heard.calls.clear();

    // The text has fixed content already; setting the same kind again still calls the type
    // handler.
    text.setContentType(KsContentObject::contentFixed);
    EXPECT_EQ(heard.calls, QStringList { u"type"_s });
    heard.calls.clear();

    // Selecting is not an edit, so no handler runs.
    text.setIsSelected(true);
    EXPECT_TRUE(heard.calls.isEmpty());

    text.setContent(u"A"_s);
    EXPECT_EQ(heard.calls, (QStringList { u"content"_s, u"changed"_s }));
    heard.calls.clear();

    text.setIsCreated(true);
    text.setIsCreated(false);
    EXPECT_EQ(heard.calls, (QStringList { u"created"_s, u"changed"_s, u"destroyed"_s, u"changed"_s }));
}

TEST_F(ElementModel, AnElementIsSilentUntilItIsRegistered)
{
    // Without registration the setters still store their values and setRect() still carries the
    // shown frame along, but the class type stays 0.
    KsText unregistered;
    Heard silent;
    silent.listenTo(unregistered);
    unregistered.setContent(u"A"_s);
    unregistered.setRect({ 1, 2, 3, 4 });
    EXPECT_TRUE(silent.calls.isEmpty());
    EXPECT_EQ(unregistered.tranRect(), unregistered.rect());
    EXPECT_EQ(uint(unregistered.classType()), 0u);
}

TEST_F(ElementModel, ReplacingTheFrameMovesTheShownFrameOnlyWhenItDiffers)
{
    // The shown frame is already at its target, as at the end of a drag, so committing it reports
    // only "changed".
    text.setTranRect({ 5, 5, 20, 10 });
    heard.calls.clear();
    text.setRect({ 5, 5, 20, 10 });
    EXPECT_EQ(heard.calls, QStringList { u"changed"_s });
    heard.calls.clear();
    text.setRect({ 6, 5, 20, 10 });
    EXPECT_EQ(text.tranRect(), KsRect::rectWithX(6, 5, 20, 10));
    EXPECT_EQ(heard.calls, (QStringList { u"moved"_s, u"changed"_s }));
}

TEST_F(ElementModel, AQuarterTurnTurnsTheFrameAboutItsCentre)
{
    text.setRect({ 5, 5, 20, 10 });
    text.setOrientation(90);
    // The centre is (5 + 10, 5 + 5) = (15, 10), and a 10 x 20 frame about it starts at (15 - 5, 10
    // - 10) = (10, 0).
    EXPECT_EQ(text.rect(), KsRect::rectWithX(10, 0, 10, 20));
    EXPECT_EQ(text.tranRect(), text.rect());
    // From 90 to 270 is a half turn, so width and height must not swap again.
    text.setOrientation(270);
    EXPECT_EQ(text.rect(), KsRect::rectWithX(10, 0, 10, 20));
    text.setOrientation(0);
    EXPECT_EQ(text.rect(), KsRect::rectWithX(5, 5, 20, 10));
}

TEST_F(ElementModel, ASerialNumberCountsTheDigitsOfItsContent)
{
    text.setContent(u"N0007"_s);
    // Becoming a serial number counts the four digits of N0007, zeros included, and sets the step
    // to 1. The content has to be there first.
    text.setContentType(KsContentObject::contentSerial);
    EXPECT_EQ(text.degreeOffset(), 1);
    EXPECT_EQ(text.degreeLength(), 4);
    // Going back to fixed content clears the length but leaves the step.
    text.setContentType(KsContentObject::contentFixed);
    EXPECT_EQ(text.degreeLength(), 0);
    EXPECT_EQ(text.degreeOffset(), 1);

    QString head, footer;
    text.setContent(u"AB12C"_s);
    EXPECT_EQ(text.numberStrValue(&head, &footer), u"12"_s);
    EXPECT_EQ(head, u"AB"_s);
    EXPECT_EQ(footer, u"C"_s);
    // Having a digit is not enough: this content with a line break cannot count on.
    text.setContent(u"A1\nB"_s);
    EXPECT_FALSE(text.canAutoDegree());
}

TEST_F(ElementModel, UndoingAChangeOfKindGivesBackTheSerialStepAndLength)
{
    // As a file may hold them: a length that is not the digit run's, and no step.
    text.setContent(u"N0007"_s);
    text.setDegreeLength(6);
    text.setDegreeOffset(0);
    // The change of kind also overwrites step and length, so its undo has to restore all three
    // values: (1, 4) goes back to (0, 6).
    text.setValueWithUndo(KsContentObject::contentSerial, u"contentType"_s);
    endEvent();
    EXPECT_EQ(std::pair(text.degreeOffset(), text.degreeLength()), std::pair(1, 4));
    QxUndo::undo();
    EXPECT_EQ(text.contentType(), KsContentObject::contentFixed);
    EXPECT_EQ(std::pair(text.degreeOffset(), text.degreeLength()), std::pair(0, 6));
    QxUndo::redo();
    EXPECT_EQ(std::pair(text.degreeOffset(), text.degreeLength()), std::pair(1, 4));
}

TEST_F(ElementModel, UndoSetsThePropertyBackByItsName)
{
    text.setContent(u"A"_s);
    // An empty QVariant becomes an empty string, and the property is looked up by the name given
    // here.
    text.setValueWithUndo(QVariant(), u"content"_s);
    EXPECT_EQ(text.content(), u""_s);
    endEvent();
    QxUndo::undo();
    EXPECT_EQ(text.content(), u"A"_s);
    QxUndo::redo();
    EXPECT_EQ(text.content(), u""_s);
    QxUndo::undo();
    EXPECT_EQ(text.content(), u"A"_s);

    QxUndo::clean();
    heard.calls.clear();
    // The content is "A" already, so this leaves no undo step and calls no handler.
    text.setValueUsingUndo(u"A"_s, u"content"_s);
    EXPECT_FALSE(QxUndo::canUndo());
    EXPECT_TRUE(heard.calls.isEmpty());
    // KsRect is not a built-in QVariant type, so it has to be wrapped with fromValue().
    text.setValueUsingUndo(QVariant::fromValue(KsRect::rectWithX(1, 2, 3, 4)), u"rect"_s);
    endEvent();
    QxUndo::undo();
    EXPECT_EQ(text.rect(), KsRect());
}

TEST_F(ElementModel, HitTestsAllowOneMillimetreAround)
{
    text.setRect({ 10, 10, 5, 5 });
    text.setIsCreated(true);
    // The frame starts at x = 10, so 10 - 1 = 9 still hits and 8.99 does not.
    EXPECT_TRUE(text.selectedByPoint({ 9, 12 }));
    EXPECT_FALSE(text.selectedByPoint({ 8.99, 12 }));
    // An element that is not created is not hit even inside its frame.
    text.setIsCreated(false);
    EXPECT_FALSE(text.selectedByPoint({ 12, 12 }));

    text.setIsCreated(true);
    text.setIsSelected(true);
    // The handle width is static and shared by all frames, so a test that depends on it sets it
    // first.
    KsRect::setDragButtonWidth(4);
    bool right = false;
    EXPECT_TRUE(text.extendedByPoint({ 15, 15 }, &right));
    EXPECT_TRUE(right);
    // The flag tells the handles apart: true for the right one, false for the bottom one.
    EXPECT_TRUE(text.extendedByPoint({ 12.5, 16 }, &right));
    EXPECT_FALSE(right);
    EXPECT_FALSE(text.extendedByPoint({ 10, 10 }, &right));
}

TEST_F(ElementModel, ATextThatFollowsItsHeightOffersOnlyTheHandleAlongTheText)
{
    // Handles of 4 mm on a 20 x 10 frame at (10, 10): the right one is centred on (30, 15), the bottom one
    // on (20, 20).
    KsText autoHeight;
    autoHeight.setRect({ 10, 10, 20, 10 });
    autoHeight.setIsCreated(true);
    autoHeight.setIsSelected(true);
    KsRect::setDragButtonWidth(4);
    struct Case
    {
        int orientation;
        QPointF point;
        bool hits;
        bool right;
    };
    // At 0 and 180 the text runs across and only the right handle answers; at 90 and 270 it runs
    // down and only the bottom one does.
    for (const Case &c : { Case { 0, { 30, 15 }, true, true }, Case { 0, { 20, 20 }, false, false },
             Case { 180, { 30, 15 }, true, true }, Case { 90, { 30, 15 }, false, false },
             Case { 90, { 20, 20 }, true, false }, Case { 270, { 20, 20 }, true, false } }) {
        // This text is not registered, so turning it leaves the frame at 20 x 10 and the handles
        // where they were.
        autoHeight.setOrientation(c.orientation);
        // Starts as the opposite of the expected value, so a hit that does not set the flag fails.
        bool right = !c.right;
        EXPECT_EQ(autoHeight.extendedByPoint(c.point, &right), c.hits) << c.orientation;
        if (c.hits) {
            EXPECT_EQ(right, c.right) << c.orientation;
        }
    }
    // With a fixed height the right handle is offered at a quarter turn too.
    autoHeight.setOrientation(90);
    autoHeight.setIsAutoHeight(false);
    bool right = false;
    EXPECT_TRUE(autoHeight.extendedByPoint({ 30, 15 }, &right));
    EXPECT_TRUE(right);
}

TEST(LabelModel, ANewLabelHasTheDefaultsOfANewFile)
{
    KsLabel label(u"A"_s, 40, 30, 2, 0);
    EXPECT_DOUBLE_EQ(label.gapLength(), 3);
    EXPECT_TRUE(label.isRepeatRemind());
    EXPECT_EQ(label.version(), u"1.2"_s);
    EXPECT_EQ(label.fileDire(), u"Local"_s);
    // The generated name has 36 upper-case characters, the length of a UUID with hyphens, and
    // labelPath() is built from it.
    EXPECT_EQ(label.fileName().size(), 36);
    EXPECT_EQ(label.fileName(), label.fileName().toUpper());
    EXPECT_EQ(label.labelPath(), u"Local/"_s + label.fileName() + u".kslb"_s);
    EXPECT_EQ(label.currentPageNumber(), 1);
}

TEST(LabelModel, TheTailOfAFlagLabelLiesOutsideThePrintArea)
{
    struct Case
    {
        uint direction;
        KsRect area;
    };
    // A tail of 10 mm on a 60 x 40 label: on the left or top it moves the start of the print area
    // as well, on the right or bottom it only shortens it.
    const QList<Case> cases {
        { KsLabel::tailLeft, { 10, 0, 50, 40 } },
        { KsLabel::tailRight, { 0, 0, 50, 40 } },
        { KsLabel::tailTop, { 0, 10, 60, 30 } },
        { KsLabel::tailBottom, { 0, 0, 60, 30 } },
    };
    KsLabel label(u"A"_s, 60, 40, 2, 0);
    label.setTailLength(10);
    for (const Case &c : cases) {
        label.setTailDirection(c.direction);
        label.setIsFlagLabel(true);
        EXPECT_EQ(KsRect::rectWithX(label.printX(), label.printY(), label.printWidth(), label.printHeight()), c.area);
        // Length and direction stay set, but without the flag they do not count.
        label.setIsFlagLabel(false);
        EXPECT_EQ(KsRect::rectWithX(label.printX(), label.printY(), label.printWidth(), label.printHeight()),
            KsRect::rectWithX(0, 0, 60, 40));
    }
}

namespace {

// A host that counts the redraws and completes each at once, so the tests need not wait. The mode
// is public so that a test can switch it midway.
class EditingHost : public KsLabelHost
{
public:
    LabelEditMode editMode() const override { return mode; }
    bool isMultiple() const override { return false; }
    void reloadDraw(std::function<void()> completion) override
    {
        ++redraws;
        // Calling an empty std::function would throw.
        if (completion)
            completion();
    }
    LabelEditMode mode = LabelEditMode::Edit;
    int redraws = 0;
};

} // namespace

TEST(LabelModel, PropertyChangesRedrawAndTellTheScreen)
{
    KsLabel label(u"A"_s, 40, 30, 2, 0);
    EditingHost host;
    label.setLabelHost(&host);
    QList<bool> changes;
    label.didChangedLabelHandler([&changes](bool needEditContent) { changes << needEditContent; });

    label.setIsLocked(true);
    label.setDataFile(u""_s);
    // Both changes are reported, each without a need to edit content, but only one redraw is asked
    // for.
    EXPECT_EQ(host.redraws, 1);
    EXPECT_EQ(changes, (QList<bool> { false, false }));
    EXPECT_EQ(label.maxPageNumber(), 1);
}

TEST(LabelModel, LabelEditsAreUndoneOnlyWhileEditing)
{
    QxUndo::clean();
    KsLabel label(u"A"_s, 40, 30, 2, 0);
    EditingHost host;
    label.setLabelHost(&host);
    // The label is 40 wide already, so no undo step is recorded.
    label.editLabelWithValue(40.0, u"labelWidth"_s);
    EXPECT_FALSE(QxUndo::canUndo());
    label.editLabelWithValue(50.0, u"labelWidth"_s);
    QCoreApplication::processEvents();
    QxUndo::undo();
    EXPECT_DOUBLE_EQ(label.labelWidth(), 40);

    QxUndo::clean();
    // Outside the Edit mode the new width is still set, but it cannot be undone.
    host.mode = LabelEditMode::StaticPreview;
    label.editLabelWithValue(60.0, u"labelWidth"_s);
    EXPECT_DOUBLE_EQ(label.labelWidth(), 60);
    EXPECT_FALSE(QxUndo::canUndo());
}

namespace {

// Reports the resolution it was given; nullopt is a printer whose resolution is not known, for
// which the label falls back to 203.
class FixedPrinter : public KsLabelEnvironment
{
public:
    explicit FixedPrinter(std::optional<int> dpi)
        : dpi(dpi)
    { }
    std::optional<int> printerDPI() const override { return dpi; }
    QColor tint() const override { return Qt::black; }
    std::optional<int> dpi;
};

} // namespace

// A 300 dots per inch printer on Wi-Fi prints at its own resolution, not at that of a Bluetooth history.
TEST(LabelModel, LabelsDrawAtThePrintersResolution)
{
    KsLabel label(u"A"_s, 40, 30, 2, 0);
    EXPECT_EQ(label.DPI(), 203);
    // The label exists already, so DPI() has to ask the environment again and cannot keep its
    // first answer.
    KsLabelEnvironment::install(std::make_unique<FixedPrinter>(300));
    EXPECT_EQ(label.DPI(), 300);
    KsLabelEnvironment::install(std::make_unique<FixedPrinter>(std::nullopt));
    EXPECT_EQ(label.DPI(), 203);
    // The environment is global and would otherwise change the resolution in later tests.
    KsLabelEnvironment::install(nullptr);
}

TEST(LabelModel, ElementChangesReachTheLabelUntilItIsCleaned)
{
    KsLabel label(u"A"_s, 40, 30, 2, 0);
    TestLabelHost editor;
    label.setLabelHost(&editor);
    int changes = 0;
    label.didChangedLabelHandler([&changes](bool) { ++changes; });
    // The label takes ownership and registers the element, so its class type is no longer 0; the
    // returned pointer is for use only.
    auto *text = static_cast<KsText *>(label.addChild(std::make_unique<KsText>()));
    EXPECT_EQ(uint(text->classType()), 0x3Eu);
    EXPECT_EQ(text->label(), &label);
    // Leaves out whatever adding the element reported, so that the next edit alone is counted.
    changes = 0;
    text->setContent(u"A"_s);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(label.needSave());

    int pageCounts = 0;
    label.didChangedMaxPageHandler([&pageCounts] { ++pageCounts; }, {});
    text->setContentType(KsContentObject::contentSerial);
    EXPECT_GT(pageCounts, 0);

    // After clean() both handlers stay quiet, for edits of the element as well as of the label,
    // while both objects can still be changed.
    label.clean();
    changes = 0;
    pageCounts = 0;
    text->setContent(u"B"_s);
    text->setContentType(KsContentObject::contentFixed);
    label.setLabelName(u"B"_s);
    label.checkMaxPage();
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(pageCounts, 0);
}
