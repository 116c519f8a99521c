/*
 * Sets named properties on several objects as one step and registers the step that puts the old
 * values back. Targets and values travel as two lists paired by index and cut to the shorter one.
 * Dead targets are dropped first, then the old values are read, the inverse is registered and the
 * new values are set. The inverse runs through the same function, so undoing registers a step of
 * its own.
 */
#include "base/foundation/UndoSteps.h"

#include "base/foundation/QxUndo.h"
#include "base/foundation/QxUndoManager.h"
#include "base/foundation/VariantNumber.h"

#include <QLoggingCategory>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcUndo, "kesto.undo")

namespace {

// Used alike for reading, writing and comparing, so a missing value and "" make no difference
// between them. It also keeps an invalid variant from QObject::setProperty, which would remove a
// dynamic property.
QVariant orEmptyText(const QVariant &value)
{
    return value.isValid() ? value : QVariant(u""_s);
}

struct LiveStep
{
    QxUndoTargets targets;
    QxUndoValues values;
};

// The pairs whose target still exists; a step never reaches an object that is gone.
LiveStep liveStep(const QxUndoTargets &targets, const QxUndoValues &values)
{
    LiveStep step;
    const qsizetype count = std::min(targets.size(), values.size());
    for (qsizetype i = 0; i < count; ++i) {
        if (targets[i]) {
            step.targets.append(targets[i]);
            step.values.append(values[i]);
        }
    }
    return step;
}

// Values of one type compare as that type, numbers by value; a text never equals a number. QVariant's own
// comparison would convert the text "5" and find it equal to 5.
bool sameValue(const QVariant &a, const QVariant &b)
{
    if (a.metaType() != b.metaType() && !(Qx::isNumberValue(a) && Qx::isNumberValue(b)))
        return false;
    return a == b;
}

bool sameValues(const QxUndoValues &current, const QxUndoValues &wanted)
{
    return std::equal(current.cbegin(), current.cend(), wanted.cbegin(), wanted.cend(),
        [](const QxUndoRecord &a, const QxUndoRecord &b) {
            return a.key == b.key && sameValue(orEmptyText(a.value), orEmptyText(b.value));
        });
}

} // namespace

namespace Qx {

QxUndoValues currentPropertyArray(const QxUndoTargets &targets, const QxUndoValues &values)
{
    QxUndoValues current;
    const qsizetype count = std::min(targets.size(), values.size());
    for (qsizetype i = 0; i < count; ++i) {
        const QString &key = values[i].key;
        const QObject *target = targets[i];
        current.append({ key, orEmptyText(target ? target->property(key.toUtf8().constData()) : QVariant()) });
    }
    return current;
}

void setProperty(const QxUndoTargets &targets, const QxUndoValues &values)
{
    const qsizetype count = std::min(targets.size(), values.size());
    for (qsizetype i = 0; i < count; ++i) {
        QObject *target = targets[i];
        if (!target)
            continue;
        const QByteArray key = values[i].key.toUtf8();
        // QObject::setProperty also returns false when it stores a dynamic property, so only a
        // name declared in the meta-object counts as a failure.
        if (!target->setProperty(key.constData(), orEmptyText(values[i].value))
            && target->metaObject()->indexOfProperty(key.constData()) >= 0)
            qCWarning(lcUndo).noquote() << "撤销设置属性失败：" << values[i].key;
    }
}

void setPropertyWithUndo(const QxUndoTargets &targets, const QxUndoValues &values)
{
    LiveStep step = liveStep(targets, values);
    if (step.targets.isEmpty())
        return;
    // Must be read before anything is set. If one step sets a property from 1 to 2 and then to 3,
    // both old records hold 1, so undoing ends at 1.
    QxUndoValues old = currentPropertyArray(step.targets, step.values);
    QxUndo::undoManagerMain().registerUndo(
        [targets = step.targets, old = std::move(old)] { setPropertyWithUndo(targets, old); });
    {
        // The scope covers the setting alone and has ended when changeActionList runs.
        const QxUndo::SettingScope setting;
        setProperty(step.targets, step.values);
    }
    QxUndo::changeActionList();
}

void setPropertyUsingUndo(const QxUndoTargets &targets, const QxUndoValues &values)
{
    const LiveStep step = liveStep(targets, values);
    // Two empty lists are equal, so a step without a living target ends here too.
    if (sameValues(currentPropertyArray(step.targets, step.values), step.values))
        return;
    setPropertyWithUndo(step.targets, step.values);
}

} // namespace Qx
