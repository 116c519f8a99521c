/*
 * Keeps a list of checkable buttons, the layout that shows them and the index of the selected one
 * in step. Clicks and arrow keys go through choose(), which may emit valueChanged();
 * setSelectedSegmentIndex() changes the index silently. Both end in refresh(), which derives the
 * checked state, names and edge styling of the buttons from their positions, so code that alters
 * the list or the selection must call it while segments remain.
 */
#include "base/ui/QxSegmentedControl.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>

using namespace Qt::StringLiterals;

QxSegmentedControl::QxSegmentedControl(QWidget *parent)
    : QWidget(parent)
    , row(new QHBoxLayout(this))
{
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    setNames(u"segment"_s, QString());
}

void QxSegmentedControl::removeAllSegments()
{
    for (QPushButton *button : std::as_const(segments)) {
        // Deletion waits for the event loop, which lets a slot of valueChanged() rebuild the
        // control while the clicked button is still delivering its signal. Hiding the button takes
        // it out of the row until then.
        button->hide();
        button->deleteLater();
    }
    segments.clear();
    selected = noSegment;
}

void QxSegmentedControl::insertSegmentWithTitle(const QString &text, int index)
{
    auto *button = new QPushButton(text, this);
    button->setAccessibleName(text);
    insertSegment(button, index);
}

void QxSegmentedControl::insertSegmentWithImage(const QIcon &image, int index)
{
    auto *button = new QPushButton(this);
    button->setIcon(image);
    button->setIconSize(QSize(18, 18));
    insertSegment(button, index);
}

void QxSegmentedControl::insertSegment(QPushButton *button, int index)
{
    button->setCheckable(true);
    button->setAutoDefault(false);
    button->setCursor(Qt::PointingHandCursor);
    button->setProperty("qxRole", u"segment"_s);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->installEventFilter(this);
    // The position is looked up at the time of the click, since a later insertion may have moved
    // the button.
    connect(button, &QPushButton::clicked, this, [this, button] { choose(int(segments.indexOf(button))); });
    // An index out of range goes to the nearer end: 9 in a control of two segments appends at 2.
    const int at = std::clamp(index, 0, int(segments.size()));
    segments.insert(at, button);
    row->insertWidget(at, button, 1);
    // Keeps the same button selected when one is inserted at or before it: with 1 selected, an
    // insertion at 0 makes it 2. noSegment is below any position and stays as it is.
    if (selected >= at)
        ++selected;
    refresh();
}

int QxSegmentedControl::numberOfSegments() const
{
    return int(segments.size());
}

void QxSegmentedControl::setSelectedSegmentIndex(int index)
{
    selected = index >= 0 && index < segments.size() ? index : noSegment;
    refresh();
}

int QxSegmentedControl::selectedSegmentIndex() const
{
    return selected;
}

void QxSegmentedControl::setEnabledForSegment(bool enabled, int index)
{
    if (QPushButton *button = segment(index))
        button->setEnabled(enabled);
}

bool QxSegmentedControl::isEnabledForSegment(int index) const
{
    const QPushButton *button = segment(index);
    return button && button->isEnabled();
}

QPushButton *QxSegmentedControl::segment(int index) const
{
    // Gives null for an index outside the list, which the callers above test for.
    return segments.value(index);
}

void QxSegmentedControl::setNames(const QString &objectName, const QString &accessibleTitle)
{
    setObjectName(objectName);
    title = accessibleTitle;
    setAccessibleName(accessibleTitle.isEmpty() ? objectName : accessibleTitle);
    refresh();
}

bool QxSegmentedControl::eventFilter(QObject *watched, QEvent *event)
{
    // Left and Right move the choice along the enabled segments, as a keyboard user expects of a group.
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key != Qt::Key_Left && key != Qt::Key_Right)
        return false;
    const int from = int(segments.indexOf(static_cast<QPushButton *>(watched)));
    const int direction = key == Qt::Key_Right ? 1 : -1;
    // Disabled segments are stepped over: with the middle one of three disabled, Right on segment
    // 0 selects 2. At the end of the row the loop finds nothing and the selection stays.
    for (int to = from + direction; to >= 0 && to < segments.size(); to += direction) {
        if (segments[to]->isEnabled()) {
            segments[to]->setFocus(Qt::TabFocusReason);
            choose(to);
            break;
        }
    }
    // The arrow key is consumed even when nothing moved, so that it does not carry the focus out
    // of the group.
    return true;
}

void QxSegmentedControl::choose(int index)
{
    if (index < 0 || index >= segments.size())
        return;
    const bool changed = index != selected;
    selected = index;
    // Needed even if the index is the same: clicking the selected segment has just unchecked its
    // button, and this checks it again. It also runs before the signal, so that receivers see the
    // finished state.
    refresh();
    if (changed)
        Q_EMIT valueChanged(index);
}

void QxSegmentedControl::refresh()
{
    const qsizetype count = segments.size();
    for (qsizetype i = 0; i < count; ++i) {
        QPushButton *button = segments[i];
        button->setObjectName(objectName() + QString::number(i));
        // A picture has no text to read out, so it is named by the title and its position counted
        // from 1, while object names count from 0.
        if (button->text().isEmpty())
            button->setAccessibleName(title + u' ' + QString::number(i + 1));
        const QString edge = count == 1 ? u"only"_s : i == 0 ? u"first"_s : i == count - 1 ? u"last"_s : u"middle"_s;
        button->setChecked(i == selected);
        if (button->property("qxEdge").toString() != edge) {
            // Style sheet rules on dynamic properties take effect on the next polish.
            button->setProperty("qxEdge", edge);
            button->style()->unpolish(button);
            button->style()->polish(button);
        }
    }
}
