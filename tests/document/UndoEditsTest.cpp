#include "LabelFixtures.h"
#include "TestLabelHost.h"
#include "base/foundation/FileOperations.h"
#include "base/foundation/QxUndo.h"
#include "document/elements/KsContentObject.h"
#include "document/label/KsLabel.h"
#include "support/KsTest.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct Edit
{
    QString key;
    QVariantList values;
};

// Keys that the editor changes on the label and on elements, with values to choose from.
const QList<Edit> labelEdits {
    { u"labelName"_s, { u"A"_s, u""_s, u"Preis"_s } },
    { u"labelWidth"_s, { 30.0, 62.5 } },
    { u"gapType"_s, { 0u, 3u } },
    { u"isLocked"_s, { true, false } },
    { u"tailLength"_s, { 0.0, 12.0 } },
    { u"printDarkness"_s, { 0u, 15u } },
    { u"RFID"_s, { u"E2"_s, u""_s } },
};
const QList<Edit> elementEdits {
    { u"isCreated"_s, { false, true } },
    { u"isPrinted"_s, { false, true } },
    { u"rect"_s, { QVariant::fromValue(KsRect { 1, 2, 10, 5 }), QVariant::fromValue(KsRect { 4, 4, 6, 6 }) } },
    { u"orientation"_s, { 0, 90, 180, 270 } },
};
const QList<Edit> contentEdits {
    { u"content"_s, { u"12345670"_s, u"No.0001"_s, u""_s } },
    { u"contentType"_s, { 0u, 1u, 2u } },
    { u"dataColumn"_s, { 0, 3 } },
};

using Command = std::function<void(KsLabel &, QRandomGenerator &)>;

KsClassType anyKind(QRandomGenerator &random)
{
    static const QList<KsClassType> kinds { KsClassType::Text, KsClassType::Barcode, KsClassType::QRCode,
        KsClassType::PDF417, KsClassType::Image, KsClassType::Logo, KsClassType::Line, KsClassType::Rectangle,
        KsClassType::Table, KsClassType::Time, KsClassType::SerialNumber };
    return kinds[random.bounded(qsizetype(kinds.size()))];
}

// A drag from the middle of the first selected element, by up to 10 mm each way.
void dragSelection(KsLabel &label, QRandomGenerator &random)
{
    const QList<KsRectObject *> selected = label.selectedChildren();
    if (selected.isEmpty())
        return;
    const KsRect &rect = selected.first()->rect();
    const QPointF start(rect.x + rect.width / 2, rect.y + rect.height / 2);
    const QPointF end = start + QPointF(random.bounded(20.0) - 10, random.bounded(20.0) - 10);
    label.handleBeginDragWithPoint(start);
    label.handleDragingWithPoint((start + end) / 2);
    label.handleDragingWithPoint(end);
    label.handleEndDragWithPoint(end);
}

// The commands of the editor on the selection, each one undo step.
const QList<Command> commands {
    [](KsLabel &label, QRandomGenerator &random) { label.createChild(anyKind(random), u"4006381333931"_s); },
    [](KsLabel &label, QRandomGenerator &) { label.copySelectedChildren(); },
    [](KsLabel &label, QRandomGenerator &) { label.deleteSelectedChildren(); },
    [](KsLabel &label, QRandomGenerator &random) {
        label.editSelectedChildrenWithValue(random.bounded(2) == 0, u"isPrinted"_s);
    },
    [](KsLabel &label, QRandomGenerator &random) { label.editObjectOrientation(90 * random.bounded(4)); },
    [](KsLabel &label, QRandomGenerator &random) { label.editObjectRectX(random.bounded(30.0)); },
    [](KsLabel &label, QRandomGenerator &random) { label.editObjectRectHeight(random.bounded(20.0)); },
    [](KsLabel &label, QRandomGenerator &random) { label.editFontStyle(1u << random.bounded(4), random.bounded(2)); },
    [](KsLabel &label, QRandomGenerator &) { label.aligneObjectHorAlignmentRight(); },
    [](KsLabel &label, QRandomGenerator &) { label.aligneObjectVerAlignmentLabelCenter(); },
    [](KsLabel &label, QRandomGenerator &) { label.aligneObjectHorAlignmentGapAver(); },
    [](KsLabel &label, QRandomGenerator &) { label.aligneObjectVerAlignmentGapAver(); },
    dragSelection,
};

// One to three of the created elements, chosen as a user would.
void selectSome(KsLabel &label, QRandomGenerator &random)
{
    label.deselectAllChildren();
    const QList<KsPrintedObject *> created = label.createdElements();
    for (int pick = random.bounded(1, 4); pick > 0 && !created.isEmpty(); --pick)
        label.selectChild(qobject_cast<KsRectObject *>(created[random.bounded(qsizetype(created.size()))]));
}

// One run of random edits on the label with every kind, from a seed.
void editAtRandom(quint32 seed)
{
    SCOPED_TRACE(seed);
    QxUndo::clean();
    ASSERT_TRUE(Qx::writeToFilePath(LabelFixtures::everyKind(), u"Local/L.kslb"_s));
    std::unique_ptr<KsLabel> label = KsLabel::initWithPath(u"Local/L.kslb"_s);
    ASSERT_TRUE(label);
    // Opened as the editor opens a label: its pages counted, so that the current page is one that exists
    // (the data file is missing, so there is one page) and no recount moves it during the edits.
    label->loadExcel();
    TestLabelHost editor;
    editor.multiple = true;
    label->setLabelHost(&editor);
    const QString first = label->info();

    QRandomGenerator random(seed);
    const QList<KsPrintedObject *> elements = label->elements();
    constexpr int edits = 400;
    for (int step = 0; step < edits; ++step) {
        if (random.bounded(2) == 0) {
            selectSome(*label, random);
            commands[random.bounded(qsizetype(commands.size()))](*label, random);
            QCoreApplication::processEvents();
            continue;
        }
        KsObject *target = label.get();
        QList<Edit> choices = labelEdits;
        if (random.bounded(3) != 0) {
            KsPrintedObject *element = elements[random.bounded(qsizetype(elements.size()))];
            target = element;
            choices = elementEdits;
            if (qobject_cast<KsContentObject *>(element))
                choices += contentEdits;
        }
        const Edit &edit = choices[random.bounded(qsizetype(choices.size()))];
        target->setValueWithUndo(edit.values[random.bounded(qsizetype(edit.values.size()))], edit.key);
        QCoreApplication::processEvents();
    }
    const QString last = label->info();
    ASSERT_NE(first, last);

    for (int step = 0; step < edits; ++step)
        QxUndo::undo();
    EXPECT_FALSE(QxUndo::canUndo());
    EXPECT_EQ(label->info(), first);
    for (int step = 0; step < edits; ++step)
        QxUndo::redo();
    EXPECT_EQ(label->info(), last);
    QxUndo::clean();
}

} // namespace

TEST(UndoEdits, UndoingEveryEditGivesTheFirstTextAndRedoingTheLast)
{
    // Faults of this kind hide behind particular orders of edits, so several orders are tried.
    for (quint32 seed = 0; seed < 20; ++seed)
        editAtRandom(20261229 + seed);
}
