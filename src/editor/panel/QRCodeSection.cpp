/*
 * Shows the quiet zone and the error correction level when the selected elements share the QR code
 * class. Both segments start from the representative and write through ElementEdits.
 */
#include "base/foundation/QxLanguage.h"
#include "document/elements/KsQRCode.h"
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

void KsElementSections::qrCodeSection(KsPanelBuild &build)
{
    const auto *code = qobject_cast<const KsQRCode *>(build.representative);
    if (!build.summary.hasClass(KsClassType::QRCode) || !code)
        return;
    const ElementEdits::Panel panel(&build.panel);
    KsFunctionTree &section = build.addSection(text(u"二维码"_s));
    // The quiet zone is offered in steps of two modules.
    section.children().append(
        KsCellFunction::functionWithTitleSegmentCell(text(u"空白区域"_s), { u"0"_s, u"2"_s, u"4"_s },
            code->zoneSize() / 2, [panel](int index) { ElementEdits::write(panel, index * 2, u"zoneSize"_s); }));
    // The index here is the level itself, so the four names must stay in this order.
    section.children().append(KsCellFunction::functionWithTitleSegmentCell(text(u"纠错级别"_s),
        { text(u"低"_s), text(u"中"_s), text(u"强"_s), text(u"高"_s) }, int(code->eccLevel()),
        ElementEdits::segmentWriter(panel, u"eccLevel"_s)));
}
