/*
 * Adds the lock switch of the label as a section of its own, reading the state while building and
 * writing it as isLocked.
 */
#include "base/foundation/QxLanguage.h"
#include "document/label/KsLabel.h"
#include "editor/panel/KsLabelSections.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

} // namespace

void KsLabelSections::otherParametersSection(KsPanelBuild &build)
{
    // The switch may be used after the label is gone, so the callback tests this pointer.
    const QPointer<KsLabel> label(&build.label);
    KsFunctionTree &section = build.addSection(text(u"其它参数"_s));
    section.children().append(
        KsCellFunction::functionWithTitleSwitchCell(text(u"锁定标签"_s), label->isLocked(), [label](bool isOn) {
            if (label)
                label->editLabelWithValue(isOn, u"isLocked"_s);
        }));
}
