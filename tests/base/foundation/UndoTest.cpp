/*
 * Checks the undo list, which is shared by the whole process and works on QObject properties by
 * name. A step sets values between begin and end and records the old ones; steps made in one turn
 * of the event loop, or inside an open group, form one unit. The tests therefore run the event
 * loop wherever a unit should end, and then undo and redo to see which values come back. The
 * fixture empties the list before each test and counts the reports of changes.
 */
#include "base/foundation/QxUndo.h"
#include "base/foundation/QxUndoManager.h"
#include "support/KsTest.h"

#include <QCoreApplication>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;

// Has one property that is always text and one that can hold any type, so that steps can be
// checked for keeping the type as well as the value. It stands outside the unnamed namespace, and
// its moc output is included at the end.
class UndoItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString content MEMBER content)
    // Not MEMBER: its generated write skips values that QVariant finds equal, and it finds 5 equal to "5".
    Q_PROPERTY(QVariant tag READ getTag WRITE setTag)

public:
    explicit UndoItem(const QString &initial = u"0"_s)
        : content(initial)
    { }

    // A setter that registers its own inverse, the way a model's single-value setter does.
    void setContentUsingUndo(const QString &value)
    {
        // Setting the same value again registers nothing, so it leaves no empty step to undo.
        if (value == content)
            return;
        const QString old = content;
        // The inverse goes through this same setter, so running it as an undo registers the
        // opposite change, which becomes the redo.
        QxUndo::prepareMainWithTarget(this, [this, old] { setContentUsingUndo(old); });
        content = value;
        QxUndo::changeActionList();
    }

    QVariant getTag() const { return tag; }
    void setTag(const QVariant &value) { tag = value; }

    QString content;
    QVariant tag;
};

namespace {

class Undo : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Whatever an earlier test left is cleared and its event ended before the callback is set,
        // so changes starts at 0.
        QxUndo::clean();
        QCoreApplication::processEvents();
        QxUndo::didChangedActionList([this] { ++changes; });
    }

    // The callback holds a pointer to this fixture, so it must be gone before the fixture is.
    void TearDown() override { QxUndo::didChangedActionList({}); }

    // The end of one turn of the event loop: what was registered in it is one unit from now on.
    static void endEvent() { QCoreApplication::processEvents(); }

    // Makes one complete step with one value; it does not end the event, so steps in a row share a
    // unit until endEvent.
    static void step(QObject *object, const QVariant &value, const QString &key = u"content"_s)
    {
        QxUndo::begin();
        QxUndo::addUndoObject(object, value, key);
        QxUndo::end();
    }

    int changes = 0;
};

} // namespace

TEST_F(Undo, TwoStepsInOneEventUndoTogetherInTwoEventsApart)
{
    UndoItem item;
    step(&item, u"1"_s);
    step(&item, u"2"_s);
    endEvent();
    // Both steps are one unit, so a single undo goes from 2 past 1 to 0.
    QxUndo::undo();
    EXPECT_EQ(item.content, u"0"_s);
    QxUndo::redo();
    EXPECT_EQ(item.content, u"2"_s);

    // This empties the list but leaves the item at 2, which is why the last undo below ends there.
    QxUndo::clean();
    step(&item, u"3"_s);
    endEvent();
    step(&item, u"4"_s);
    endEvent();
    QxUndo::undo();
    EXPECT_EQ(item.content, u"3"_s);
    QxUndo::undo();
    EXPECT_EQ(item.content, u"2"_s);
    EXPECT_FALSE(QxUndo::canUndo());
    EXPECT_TRUE(QxUndo::canRedo());
}

TEST_F(Undo, AnOpenGroupJoinsEventsAndDoesNotNest)
{
    UndoItem item;
    QxUndo::openGroup();
    QxUndo::openGroup();
    step(&item, u"1"_s);
    endEvent();
    step(&item, u"2"_s);
    endEvent();
    QxUndo::closeGroup();
    endEvent();
    QxUndo::closeGroup();
    step(&item, u"3"_s);
    endEvent();

    // Two events ended inside the group, yet 1 and 2 are one unit: the first undo takes back 3
    // alone, the second goes from 2 to 0.
    QxUndo::undo();
    EXPECT_EQ(item.content, u"2"_s);
    QxUndo::undo();
    EXPECT_EQ(item.content, u"0"_s);
    EXPECT_FALSE(QxUndo::canUndo());
}

TEST_F(Undo, UndoRedoAndCleanCloseAnOpenGroupFirst)
{
    UndoItem item;
    QxUndo::openGroup();
    step(&item, u"1"_s);
    endEvent();
    step(&item, u"2"_s);
    // Steps in a group that is still open can already be undone.
    EXPECT_TRUE(QxUndo::canUndo());
    QxUndo::undo();
    EXPECT_EQ(item.content, u"0"_s);

    // The group is closed: later events are units of their own again.
    step(&item, u"3"_s);
    endEvent();
    step(&item, u"4"_s);
    endEvent();
    QxUndo::undo();
    EXPECT_EQ(item.content, u"3"_s);

    // The redo has to close this group. If it stayed open, 5 and 6 would be one unit and the undo
    // below would go back to 4 instead of 5.
    QxUndo::openGroup();
    QxUndo::redo();
    EXPECT_EQ(item.content, u"4"_s);
    step(&item, u"5"_s);
    endEvent();
    step(&item, u"6"_s);
    endEvent();
    QxUndo::undo();
    EXPECT_EQ(item.content, u"5"_s);

    // The same for clean: were the group still open, 8 and 9 would be undone together, back to 7.
    QxUndo::openGroup();
    step(&item, u"7"_s);
    QxUndo::clean();
    EXPECT_FALSE(QxUndo::canUndo());
    EXPECT_FALSE(QxUndo::canRedo());
    step(&item, u"8"_s);
    endEvent();
    step(&item, u"9"_s);
    endEvent();
    QxUndo::undo();
    EXPECT_EQ(item.content, u"8"_s);
}

TEST_F(Undo, AListOfTargetsGetsOneValueAndEachGetsItsOwnBack)
{
    UndoItem a(u"a"_s), b(u"b"_s), c(u"c"_s);
    QxUndo::begin();
    // One value goes to both targets, but each old value is kept apart, so the undo gives back a
    // and b.
    QxUndo::addUndoObject(QList<UndoItem *> { &a, &b }, u"x"_s, u"content"_s);
    QxUndo::addUndoObject(&c, u"y"_s, u"content"_s);
    // The same target is set twice in one step, so undo must end on c, its value before the first
    // set, and redo on z, the last one.
    QxUndo::addUndoObject(&c, u"z"_s, u"content"_s);
    QxUndo::addUndoObject(nullptr, u"ignored"_s, u"content"_s);
    QxUndo::addUndoObject(&c, u"ignored"_s, QString());
    QxUndo::end();
    EXPECT_THAT((QStringList { a.content, b.content, c.content }), ::testing::ElementsAre(u"x", u"x", u"z"));
    // The four entries are a, b and twice c; the null target and the empty key add none.
    ASSERT_EQ(QxUndo::saveArray().size(), 1);
    EXPECT_EQ(QxUndo::saveArray().front().size(), 4);

    QxUndo::undo();
    EXPECT_THAT((QStringList { a.content, b.content, c.content }), ::testing::ElementsAre(u"a", u"b", u"c"));
    QxUndo::redo();
    EXPECT_THAT((QStringList { a.content, b.content, c.content }), ::testing::ElementsAre(u"x", u"x", u"z"));
}

TEST_F(Undo, AStepThatChangesNothingIsSavedButNotRecorded)
{
    UndoItem item(u""_s);
    // A null value and an empty text count as equal for content, so this step changes nothing,
    // like the two after it. All three still show up in saveArray.
    step(&item, QVariant());
    step(&item, u""_s);
    step(&item, QVariant(), u"tag"_s);
    EXPECT_FALSE(QxUndo::canUndo());
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(QxUndo::saveArray().size(), 3);

    // A number never equals a text that spells it.
    item.tag = 5;
    step(&item, u"5"_s, u"tag"_s);
    EXPECT_TRUE(QxUndo::canUndo());
    EXPECT_EQ(item.tag.typeId(), QMetaType::QString);
    // This falls in the same event as the step before, so one undo goes back past both, to the
    // number 5 with its type Int.
    step(&item, 5.0, u"tag"_s);
    endEvent();
    QxUndo::undo();
    EXPECT_EQ(item.tag.typeId(), QMetaType::Int);
    EXPECT_EQ(item.tag.toInt(), 5);
}

TEST_F(Undo, TellsTheScreenOnEveryChangeOfTheList)
{
    UndoItem item;
    step(&item, u"1"_s);
    // A whole step reports once, at this point before the event has even ended.
    EXPECT_EQ(changes, 1);
    endEvent();
    QxUndo::undo();
    // Once by the inverse as it sets the values, once by undo itself.
    EXPECT_EQ(changes, 3);
    changes = 0;
    QxUndo::clean();
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(QxUndo::canUndo());
    EXPECT_FALSE(QxUndo::canRedo());
}

TEST_F(Undo, ASetterRecordingItsOwnInverseUndoesAndRedoes)
{
    UndoItem item;
    item.setContentUsingUndo(u"1"_s);
    endEvent();
    item.setContentUsingUndo(u"2"_s);
    endEvent();
    QxUndo::undo();
    EXPECT_EQ(item.content, u"1"_s);
    // This works because the undo called the setter, which registered the way back to 2.
    QxUndo::redo();
    EXPECT_EQ(item.content, u"2"_s);
    QxUndo::undo();
    QxUndo::undo();
    EXPECT_EQ(item.content, u"0"_s);
    EXPECT_FALSE(QxUndo::canUndo());
}

TEST_F(Undo, AStepSkipsTargetsThatAreGone)
{
    UndoItem kept;
    auto *gone = new UndoItem;
    QxUndo::begin();
    QxUndo::addUndoObject(QList<UndoItem *> { &kept, gone }, u"1"_s, u"content"_s);
    QxUndo::end();
    // The inverse registered here holds a plain pointer to the item. Once the item is deleted it
    // must not run, although it belongs to the unit that is undone below.
    gone->setContentUsingUndo(u"2"_s);
    endEvent();
    delete gone;

    QxUndo::undo();
    EXPECT_EQ(kept.content, u"0"_s);
    QxUndo::redo();
    EXPECT_EQ(kept.content, u"1"_s);
    // The entry of the deleted target keeps its place and reads as null, so the positions of the
    // others do not shift.
    EXPECT_EQ(QxUndo::saveArray().front().at(1), nullptr);
}

// A reaction of a set that changes more than the set (a frame that follows a text) hands its old value to the
// set's own inverse; a value that no inverse took is gone once the undo ends.
TEST_F(Undo, AHandedValueLastsOnlyForTheUndoThatHandsIt)
{
    UndoItem item;
    std::optional<QString> handed;
    EXPECT_FALSE(QxUndo::isSettingWithUndo());
    QxUndo::begin();
    QxUndo::addUndoObject(&item, u"1"_s, u"content"_s);
    QxUndo::end();
    // The first callback hands the old value over during the undo, the second clears it
    // afterwards. No inverse takes the value here, so handed must be empty again once undo
    // returns.
    QxUndo::prepareRestoreWithTarget(
        &item, [&handed] { handed = u"was"_s; }, [&handed] { handed.reset(); });
    endEvent();

    QxUndo::undo();
    EXPECT_EQ(item.content, u"0"_s);
    EXPECT_FALSE(handed);
    {
        // The flag is set for as long as this object lives and falls back at the end of the block.
        const QxUndo::SettingScope setting;
        EXPECT_TRUE(QxUndo::isSettingWithUndo());
    }
    EXPECT_FALSE(QxUndo::isSettingWithUndo());
}

#include "UndoTest.moc"
