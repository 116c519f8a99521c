/*
 * Adds the switch that decides whether the selected elements take part in printing. The state
 * shown is the representative's, and the switch writes isPrinted through ElementEdits.
 */
#include "base/foundation/QxLanguage.h"
#include "document/elements/KsRectObject.h"
#include "document/label/KsLabel.h"
#include "editor/panel/ElementEdits.h"
#include "editor/panel/ElementSectionBuilders.h"

using namespace Qt::StringLiterals;

namespace {

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

} // namespace

void KsElementSections::printedSection(KsPanelBuild &build)
{
    // Both tests come before the section is added, so a selection without this class bit in common
    // leaves no empty heading.
    if (!build.summary.hasClass(KsClassType::PrintedObject) || !build.representative)
        return;
    const ElementEdits::Panel panel(&build.panel);
    KsFunctionTree &section = build.addSection(text(u"其它参数"_s));
    section.children().append(KsCellFunction::functionWithTitleSwitchCell(
        text(u"参与打印"_s), build.representative->isPrinted(), ElementEdits::switchWriter(panel, u"isPrinted"_s)));
}
