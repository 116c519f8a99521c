/*
 * Builds the panel section for linear barcodes: a row for the encoding, one for the printed text
 * and, for two encodings, one for the start and stop characters. The rows show values of the
 * representative element, read once while the section is built. Their callbacks hold a guarded
 * panel pointer and go through ElementEdits, which looks up the selection again at the time of
 * use. One table links the encoding row's title, the picker rows and the modes, so a picker row
 * number is an index into that table.
 */
#include "base/foundation/QxLanguage.h"
#include "base/ui/QxPicker.h"
#include "document/elements/KsBarcode.h"
#include "document/label/KsLabel.h"
#include "editor/panel/ElementEdits.h"
#include "editor/panel/ElementSectionBuilders.h"

#include <QStringList>

#include <array>

using namespace Qt::StringLiterals;
using Qx::EncodeMode;

namespace {

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

struct Symbology
{
    QLatin1StringView name;
    EncodeMode mode;
};

// The picker's rows in order, shown by these names in every language.
const std::array<Symbology, 15> symbologies { {
    { "CODE-128"_L1, EncodeMode::Code128 },
    { "CODE-39"_L1, EncodeMode::Code39 },
    { "ITF-25"_L1, EncodeMode::ITF25 },
    { "EAN-13"_L1, EncodeMode::EAN13 },
    { "EAN-8"_L1, EncodeMode::EAN8 },
    { "UPC-A"_L1, EncodeMode::UPCA },
    { "UPC-E"_L1, EncodeMode::UPCE },
    { "ISBN"_L1, EncodeMode::ISBN },
    { "CODABAR"_L1, EncodeMode::Codabar },
    { "CODE-93"_L1, EncodeMode::Code93 },
    { "ECODE-39"_L1, EncodeMode::ExtendedCode39 },
    { "ITF-14"_L1, EncodeMode::ITF14 },
    { "CHINA POST"_L1, EncodeMode::ChinaPost },
    { "MATRIX-25"_L1, EncodeMode::Matrix25 },
    { "INDUSTRIAL-25"_L1, EncodeMode::Industrial25 },
} };

// A mode that the table lacks shows as the first row.
int symbologyRow(EncodeMode mode)
{
    const auto found = std::find_if(
        symbologies.begin(), symbologies.end(), [mode](const Symbology &entry) { return entry.mode == mode; });
    // The distance from the start is the row: EAN13 is the fourth entry, so it gives 3.
    return found == symbologies.end() ? 0 : int(found - symbologies.begin());
}

void editBarcodeEncodeMode(const ElementEdits::Panel &panel)
{
    // Read again on the tap, because the selection may have changed since the row was built; null
    // also covers a panel or label that is gone.
    const KsBarcode *barcode = ElementEdits::representative<KsBarcode>(panel);
    if (!barcode)
        return;
    QStringList names;
    for (const Symbology &entry : symbologies)
        names.append(entry.name);
    QxPicker::showWithItems(names, symbologyRow(barcode->encodeMode()), [panel](int row) {
        // The bounds check comes before the array access, so a row such as -1 yields Code128
        // instead of reading outside the table.
        const EncodeMode mode = row >= 0 && row < int(symbologies.size()) ? symbologies[row].mode : EncodeMode::Code128;
        ElementEdits::write(panel, uint(mode), u"encodeMode"_s);
    });
}

// The text is on or off for the codes of a fixed length, whose text always goes below.
constexpr uint textBelow = 2;

} // namespace

void KsElementSections::barcodeSection(KsPanelBuild &build)
{
    // The cast result is dereferenced below, so the summary's answer alone is not enough: the
    // representative itself must be a barcode.
    const auto *barcode = qobject_cast<const KsBarcode *>(build.representative);
    if (!build.summary.hasClass(KsClassType::Barcode) || !barcode)
        return;
    const ElementEdits::Panel panel(&build.panel);
    KsFunctionTree &section = build.addSection(text(u"一维码"_s));
    auto &rows = section.children();
    rows.append(KsCellFunction::functionWithTitleValueEditCell(text(u"编码模式"_s),
        symbologies[symbologyRow(barcode->encodeMode())].name, [panel] { editBarcodeEncodeMode(panel); }));
    // A switch can write only 0 or 2. A stored 1, the value for text above, therefore shows as on.
    if (build.summary.anyFixedTextBarcode) {
        rows.append(KsCellFunction::functionWithTitleSwitchCell(text(u"显示文字"_s), barcode->textFlag() != 0,
            [panel](bool isOn) { ElementEdits::write(panel, isOn ? textBelow : 0u, u"textFlag"_s); }));
    } else {
        // The segment index is the stored flag itself, so the titles must stay in the order 0
        // none, 1 above, 2 below, in line with textBelow.
        rows.append(KsCellFunction::functionWithTitleSegmentCell(text(u"文字位置"_s),
            { text(u"无文字"_s), text(u"条码上方"_s), text(u"条码下方"_s) }, int(barcode->textFlag()),
            ElementEdits::segmentWriter(panel, u"textFlag"_s)));
    }
    const bool hasStartAndStop
        = barcode->encodeMode() == EncodeMode::Code39 || barcode->encodeMode() == EncodeMode::Codabar;
    // With textFlag 0 the row is left out, whatever the encoding.
    if (barcode->textFlag() != 0 && hasStartAndStop) {
        // The property says "hide" while the row says "show", so the value is negated both when
        // read and when written: switching on writes false.
        rows.append(
            KsCellFunction::functionWithTitleSwitchCell(text(u"显示起始/终止符"_s), !barcode->isHideStartAndStop(),
                [panel](bool isOn) { ElementEdits::write(panel, !isOn, u"isHideStartAndStop"_s); }));
    }
}
