/*
 * Builds the panel section that shows the name of the label's background picture and offers to
 * choose, change or clear it. Choosing runs through a chain of callbacks: photo access, the
 * picker, the picture store and last the edit of the label. The callbacks hold the panel and label
 * through QPointer, so an answer that comes after either is gone changes nothing.
 */
#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxProgress.h"
#include "base/ui/QxCamera.h"
#include "document/elements/KsPictureStore.h"
#include "document/label/KsLabel.h"
#include "editor/panel/KsEditLabelPropertyViewController.h"
#include "editor/panel/KsLabelSections.h"
#include "editor/panel/KsPanelRows.h"
#include "services/KsBaseHelper.h"

#include <QFileInfo>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

using Panel = QPointer<KsEditLabelPropertyViewController>;
using Label = QPointer<KsLabel>;

// The label's background is written only once the picture is stored; a picture that could not be stored
// leaves the background as it was.
void storeBackground(const Label &label, const QImage &image, const QString &fileName, double fileSize)
{
    if (image.isNull()) {
        QxProgress::showError(text(u"选择的图片不存在！\n请检查！"_s));
        return;
    }
    QxProgress::showLoad(10);
    // Dereferences the label at once, so the caller must have checked it; inside the callback it
    // is tested again, because it may be deleted while the picture is being stored.
    KsPictureStore::saveWithLabel(
        image, *label, QFileInfo(fileName).suffix(), fileSize, [label](const QString &stored) {
            if (stored.isEmpty()) {
                QxProgress::showError(text(u"图片保存失败！"_s));
                return;
            }
            if (label)
                label->editLabelWithValue(stored, u"background"_s);
            // Runs even when the label is gone, so the progress display does not stay up.
            QxProgress::dismiss();
        });
}

void editLabelBackgroundImage(const Panel &panel, const Label &label)
{
    // Without access the check explains itself.
    KsBaseHelper::checkPhotoInViewController(panel, [panel, label](bool granted) {
        // The answer may come after the panel or label was deleted, so both are tested along with
        // the permission.
        if (!granted || !panel || !label)
            return;
        // The picker opens over the host's widget when there is one, else over the panel itself.
        QWidget *parent = panel->host() && panel->host()->hostWidget() ? panel->host()->hostWidget() : panel.data();
        QxCamera::showCameraInViewController(parent, QxCamera::CameraType::PhotoLibrary, QxCamera::MediaType::Image,
            [label](const QImage &image, const QString &fileName, double fileSize) {
                if (label)
                    storeBackground(label, image, fileName, fileSize);
            });
    });
}

} // namespace

void KsLabelSections::backgroundImageSection(KsPanelBuild &build)
{
    // The button blocks outlive this call, so they capture these guarded pointers and not the
    // build's references.
    const Panel panel(&build.panel);
    const Label label(&build.label);
    KsFunctionTree &section = build.addSection(text(u"背景图片"_s));
    QList<std::shared_ptr<KsCellFunction>> &rows = section.children();

    // Read once while the section is built; the name, the first button's caption and the flag of
    // the clear button follow from it and change when the section is built again.
    const bool hasBackground = !label->background().isEmpty();
    rows.append(KsCellFunction::functionWithTitleValueCell(
        text(u"图片名称"_s), hasBackground ? label->background() : text(u"没有绑定背景图片"_s)));
    rows.append(KsPanelRows::twoButtonRow(
        hasBackground ? text(u"更换图片"_s) : text(u"选择图片"_s), true,
        [panel, label] {
            if (panel && label)
                editLabelBackgroundImage(panel, label);
        },
        text(u"清除背景"_s), hasBackground,
        [label] {
            // Clearing writes an empty name, which the test above reads as no background.
            if (label)
                label->editLabelWithValue(QString(), u"background"_s);
        }));
}
