/*
 * Rebuilds the property panel's list of sections from the label and its selection, and passes row
 * actions on to the host. Showing a label stores the label, mode and host and then loads; loading
 * empties the list, summarizes the selection, lets the builders for that mode append their
 * sections and finally reloads the view. The label is held by a guarded pointer, but the host by a
 * plain one, so the host has to outlive its use here.
 */
#include "editor/panel/KsEditLabelPropertyViewController.h"

#include "base/foundation/QxLanguage.h"
#include "document/label/KsLabel.h"
#include "editor/panel/KsElementSections.h"
#include "editor/panel/KsLabelSections.h"
#include "editor/panel/KsPositionSections.h"

using namespace Qt::StringLiterals;

namespace {

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

} // namespace

KsFunctionTree &KsPanelBuild::addSection(const QString &title, const QVariant &footer)
{
    // A further append may move the list's items in memory, which ends the life of the reference
    // returned here.
    sections.append(KsFunctionTree::treeWithRoot(title, footer, {}));
    return sections.last();
}

KsEditLabelPropertyViewController::KsEditLabelPropertyViewController(QWidget *parent)
    : KsBaseDetailViewController(parent)
{
    setObjectName(u"propertyPanel"_s);
}

KsEditLabelPropertyViewController::~KsEditLabelPropertyViewController() = default;

void KsEditLabelPropertyViewController::showLabelProperty(
    KsLabel *shown, bool editProperty, KsEditLabelPropertyHost *host)
{
    label = shown;
    propertyMode = editProperty;
    panelHost = host;
    loadFunctionData();
}

void KsEditLabelPropertyViewController::loadFunctionData()
{
    // The sections must be complete before the view reloads, as the reload shows what this call
    // has built.
    createFunctionData();
    loadViewIfNeeded();
    reloadData();
}

void KsEditLabelPropertyViewController::createFunctionData()
{
    // Cleared before the label is checked, so a label that was deleted leaves an empty panel and
    // not its old rows.
    treeFunctions.clear();
    if (!label)
        return;
    const QList<KsRectObject *> selected = label->selectedChildren();
    const SelectionSummary summary = summarizeSelection(selected);
    // The build refers to the local summary and to the panel's own list, so a builder must not
    // keep it. The representative is null only when nothing is selected.
    KsPanelBuild build { *this, *label, summary, selected.isEmpty() ? nullptr : selected.last(), treeFunctions };
    if (selected.isEmpty()) {
        // In position mode an empty selection leaves the list empty.
        if (propertyMode) {
            for (KsPanelSection section : KsLabelSections::all)
                section(build);
        }
        return;
    }
    if (propertyMode) {
        for (KsPanelSection section : KsElementSections::propertySections())
            section(build);
    } else {
        KsPositionSections::build(build);
    }
}

KsLabel *KsEditLabelPropertyViewController::editLabel() const
{
    return label;
}

bool KsEditLabelPropertyViewController::editProperty() const
{
    return propertyMode;
}

KsEditLabelPropertyHost *KsEditLabelPropertyViewController::host() const
{
    return panelHost;
}

const QList<KsFunctionTree> &KsEditLabelPropertyViewController::sections() const
{
    return treeFunctions;
}

void KsEditLabelPropertyViewController::editContent(KsEditLabelPropertyHost::ContentEntry entry)
{
    if (panelHost)
        panelHost->didEditContent(entry);
}

void KsEditLabelPropertyViewController::editContentTypeDataFile()
{
    if (panelHost)
        panelHost->didEditContentTypeDataFile();
}

void KsEditLabelPropertyViewController::editContentDataColumn()
{
    if (panelHost)
        panelHost->didEditContentDataColumn();
}

void KsEditLabelPropertyViewController::editLabelTypeDataFile()
{
    if (panelHost)
        panelHost->didEditLabelTypeDataFile();
}

void KsEditLabelPropertyViewController::showValueAlert(const QString &title, const QString &message,
    const QString &shownText, const QString &placeholder, QxKeyboardType keyboard,
    std::function<void(const QString &typed)> handler)
{
    // The alert may be answered after the panel is destroyed, so the callback checks a guarded
    // pointer. It also skips an empty handler, because calling an empty std::function throws.
    const QPointer<KsEditLabelPropertyViewController> panel(this);
    showAlertViewWithTitle(title, message, shownText, placeholder, keyboard, text(u"取消"_s), text(u"确定"_s),
        [panel, handler = std::move(handler)](const QString &typed) {
            if (panel && handler)
                handler(typed);
        });
}

bool KsEditLabelPropertyViewController::showCustomBackButton() const
{
    return false;
}
