/*
 * Connects the panel's rows to the label: helpers find the label and its selection through a
 * guarded panel pointer at the moment of use, and writes without a label do nothing.
 */
#include "editor/panel/ElementEdits.h"

#include "document/label/KsLabel.h"

namespace ElementEdits {

KsLabel *labelOf(const Panel &panel)
{
    return panel ? panel->editLabel() : nullptr;
}

QList<KsRectObject *> selection(const Panel &panel)
{
    KsLabel *label = labelOf(panel);
    return label ? label->selectedChildren() : QList<KsRectObject *> {};
}

QString formattedInteger(const QString &format, int value)
{
    // asprintf expects UTF-8, hence the conversion. It reads arguments as the format dictates, so
    // the format must contain exactly one "%d".
    return QString::asprintf(format.toUtf8().constData(), value);
}

void write(const Panel &panel, const QVariant &value, const QString &key)
{
    if (KsLabel *label = labelOf(panel))
        label->editSelectedChildrenWithValue(value, key);
}

std::function<void(bool)> switchWriter(const Panel &panel, const QString &key)
{
    return [panel, key](bool isOn) { write(panel, isOn, key); };
}

std::function<void(int)> segmentWriter(const Panel &panel, const QString &key)
{
    return [panel, key](int index) { write(panel, index, key); };
}

} // namespace ElementEdits
