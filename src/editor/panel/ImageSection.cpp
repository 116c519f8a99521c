/*
 * Builds the property panel's rows for selected pictures and logos and carries out the edits those
 * rows start. The row callbacks hold a handle to the panel and check it again when they run,
 * because the build is over long before the user taps. Both ways of choosing a picture, the photo
 * library and the host's logo chooser, end in the same store step, which saves the image first and
 * then writes the stored name as content to the captured elements. The remaining rows write
 * through the shared edit helpers.
 */
#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxProgress.h"
#include "base/foundation/QxUndo.h"
#include "base/spreadsheet/QxExcel.h"
#include "base/ui/QxCamera.h"
#include "document/elements/KsLogo.h"
#include "document/elements/KsPictureStore.h"
#include "document/label/KsLabel.h"
#include "editor/panel/ElementEdits.h"
#include "editor/panel/ElementSectionBuilders.h"
#include "editor/panel/ElementValueLimits.h"
#include "editor/panel/KsElementChoosers.h"
#include "services/KsBaseHelper.h"

#include <QFileInfo>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

// The picture goes to the elements that were selected when it was chosen, and only once it is stored: a
// picture that could not be stored leaves every element as it was, and an element that is gone by then
// gets nothing.
void storePicture(const ElementEdits::Panel &panel, const QImage &image, const QString &fileName, double fileSize)
{
    // Without a label there is nothing to write to, so the edit ends without a message; a null
    // image is reported to the user instead.
    const QPointer<KsLabel> label = ElementEdits::labelOf(panel);
    if (!label)
        return;
    if (image.isNull()) {
        QxProgress::showError(text(u"选择的图片不存在！\n请检查！"_s));
        return;
    }
    // A QPointer turns null when its element is destroyed, so the copy of this list that the save
    // callback holds never dangles.
    QList<QPointer<KsRectObject>> targets;
    for (KsRectObject *element : label->selectedChildren())
        targets.append(element);
    QxProgress::showLoad(10);
    // The suffix is what follows the last dot: "photo.final.png" gives "png", and a name without a
    // dot gives an empty string.
    KsPictureStore::saveWithLabel(
        image, *label, QFileInfo(fileName).suffix(), fileSize, [label, targets](const QString &stored) {
            // An empty stored name means that saving failed. Returning before begin() keeps a
            // failed save out of the undo history.
            if (stored.isEmpty()) {
                QxProgress::showError(text(u"图片保存失败！"_s));
                return;
            }
            // The whole loop sits in one begin/end pair, so a picture chosen for three elements
            // makes three entries within a single group.
            QxUndo::begin();
            for (const QPointer<KsRectObject> &element : targets)
                QxUndo::addUndoObject(element.data(), stored, u"content"_s);
            QxUndo::end();
            QxProgress::dismiss();
        });
}

void editImageName(const ElementEdits::Panel &panel)
{
    if (!panel)
        return;
    // Without access the check explains itself.
    KsBaseHelper::checkPhotoInViewController(panel, [panel](bool granted) {
        // cppcheck-suppress identicalConditionAfterEarlyExit ; the answer comes later, when the panel may be gone
        if (!granted || !panel)
            return;
        // The host's widget is preferred as the dialog's parent; the panel itself stands in when
        // there is no host or the host has no widget.
        QWidget *parent = panel->host() && panel->host()->hostWidget() ? panel->host()->hostWidget() : panel.data();
        QxCamera::showCameraInViewController(parent, QxCamera::CameraType::PhotoLibrary, QxCamera::MediaType::Image,
            [panel](const QImage &image, const QString &fileName, double fileSize) {
                storePicture(panel, image, fileName, fileSize);
            });
    });
}

void editLogoName(const ElementEdits::Panel &panel)
{
    // A host without choosers gives null here, and the tap then has no effect.
    if (KsElementChoosers *choosers = KsElementChoosers::of(panel)) {
        choosers->chooseLogo([panel](const QImage &image, const QString &fileName, double fileSize) {
            storePicture(panel, image, fileName, fileSize);
        });
    }
}

// The segment may be handed to the host, so the panel first shows the model's type again.
void editImageContentType(const ElementEdits::Panel &panel, int index)
{
    if (!panel)
        return;
    panel->loadFunctionData();
    // Index 1 is the Excel segment. It writes nothing here but asks the host, since a data file
    // may have to be chosen first; the manual segment is written at once.
    if (index == 1)
        panel->editContentTypeDataFile();
    else
        ElementEdits::write(panel, KsContentObject::contentFixed, u"contentType"_s);
}

void editImageThreshold(const ElementEdits::Panel &panel)
{
    // The representative only supplies the value shown in the alert. The callback captures the
    // panel and not this pointer, because the element may be gone when the user confirms.
    const KsImage *image = ElementEdits::representative<KsImage>(panel);
    if (!image)
        return;
    panel->showValueAlert(text(u"颜色阈值"_s), text(u"范围：0～255"_s), QString::number(image->threshold()),
        text(u"请输入颜色阈值"_s), QxKeyboardType::NumberPad, [panel](const QString &typed) {
            const uint threshold = ElementValueLimits::threshold(ElementValueLimits::typedInteger(typed));
            ElementEdits::write(panel, threshold, u"threshold"_s);
        });
}

// The order matters: imageSection uses the value as an index into its array of titles, so Logo is
// 0, Mixed is 1 and Picture is 2 in both places.
enum class ImageTitle { Logo, Mixed, Picture };

// The class test comes first, so Mixed is reached only by a selection that fails the Logo test and
// yet holds a logo.
ImageTitle imageTitle(const SelectionSummary &summary)
{
    if (summary.hasClass(KsClassType::Logo))
        return ImageTitle::Logo;
    return summary.anyLogo ? ImageTitle::Mixed : ImageTitle::Picture;
}

QString columnTitle(const KsLabel &label, const KsImage &image)
{
    // A label without a workbook gives an empty title; the column row is then still shown, with a
    // blank value.
    const QxExcel *excel = label.excel();
    return excel ? excel->titleWithSheetIndex(label.dataSheet(), image.dataColumn()) : QString();
}

// The rows that only a selection of plain pictures has.
void appendPictureRows(KsPanelBuild &build, const KsImage &image, QList<std::shared_ptr<KsCellFunction>> &rows)
{
    // The callbacks copy this handle rather than refer to the build, which no longer exists when a
    // row is tapped.
    const ElementEdits::Panel panel(&build.panel);
    const bool fromColumn = image.contentType() == KsContentObject::contentColumn;
    rows.append(KsCellFunction::functionWithTitleSegmentCell(text(u"数据类型"_s), { text(u"手工输入"_s), u"Excel"_s },
        fromColumn ? 1 : 0, [panel](int index) { editImageContentType(panel, index); }));
    rows.append(KsCellFunction::functionWithTitleValueEditCell(
        text(u"图片文件"_s), image.content(), [panel] { editImageName(panel); }));
    // The segment follows the representative alone, but the column row needs the whole selection
    // to take its content from a column. With a fixed picture selected first and a column picture
    // last, the segment shows Excel and the column row is left out.
    const bool allFromColumn = ElementEdits::all<KsImage>(build.label.selectedChildren(),
        [](const KsImage &each) { return each.contentType() == KsContentObject::contentColumn; });
    if (allFromColumn) {
        rows.append(KsCellFunction::functionWithTitleValueEditCell(
            text(u"数据列名"_s), columnTitle(build.label, image), [panel] {
                if (panel)
                    panel->editContentDataColumn();
            }));
    }
}

} // namespace

void KsElementSections::imageSection(KsPanelBuild &build)
{
    const auto *image = qobject_cast<const KsImage *>(build.representative);
    // The summary speaks for the whole selection, while the cast gives the typed element whose
    // values the rows read; the cast is also null when nothing is selected.
    if (!build.summary.hasClass(KsClassType::Image) || !image)
        return;
    const ElementEdits::Panel panel(&build.panel);
    const ImageTitle title = imageTitle(build.summary);
    const QString titles[] = { text(u"Logo"_s), text(u"图片 和 Logo"_s), text(u"图片"_s) };
    KsFunctionTree &section = build.addSection(titles[int(title)]);
    // Rows go straight into the list that the section owns, so no other section may be added
    // before the last append below.
    auto &rows = section.children();
    // A mixed selection gets neither file row, only the colour mode, threshold and tiling rows
    // that follow.
    if (title == ImageTitle::Logo) {
        rows.append(KsCellFunction::functionWithTitleValueEditCell(
            text(u"Logo文件"_s), image->content(), [panel] { editLogoName(panel); }));
    } else if (title == ImageTitle::Picture) {
        appendPictureRows(build, *image, rows);
    }
    // The colour mode's integer value serves directly as the segment index, so the labels must
    // stay in the order of the mode's values.
    rows.append(KsCellFunction::functionWithTitleSegmentCell(text(u"颜色模式"_s),
        { text(u"彩色"_s), text(u"灰色"_s), text(u"黑白"_s), text(u"半色调"_s) }, int(image->colorMode()),
        ElementEdits::segmentWriter(panel, u"colorMode"_s)));
    rows.append(KsCellFunction::functionWithTitleValueEditCell(
        text(u"颜色阈值"_s), QString::number(image->threshold()), [panel] { editImageThreshold(panel); }));
    rows.append(KsCellFunction::functionWithTitleSwitchCell(
        text(u"平铺显示"_s), image->isTile(), ElementEdits::switchWriter(panel, u"isTile"_s)));
}
