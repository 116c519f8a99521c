#include "LabelFixtures.h"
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

} // namespace

TEST(UndoEdits, UndoingEveryEditGivesTheFirstTextAndRedoingTheLast)
{
    QxUndo::clean();
    ASSERT_TRUE(Qx::writeToFilePath(LabelFixtures::everyKind(), u"Local/L.kslb"_s));
    std::unique_ptr<KsLabel> label = KsLabel::initWithPath(u"Local/L.kslb"_s);
    ASSERT_TRUE(label);
    const QString first = label->info();

    QRandomGenerator random(20261229);
    const QList<KsPrintedObject *> elements = label->elements();
    constexpr int edits = 200;
    for (int step = 0; step < edits; ++step) {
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
}
