// The editor screen's tool bar, insert and more panel, their commands and the insert actions.
#include "base/foundation/QxClock.h"
#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxProgress.h"
#include "base/foundation/QxUndo.h"
#include "base/foundation/StringFormat.h"
#include "base/platform/QxTextRecognizer.h"
#include "base/spreadsheet/QxExcel.h"
#include "base/ui/QxCamera.h"
#include "base/ui/QxIcon.h"
#include "base/ui/QxMainWindow.h"
#include "base/ui/QxPicker.h"
#include "base/ui/QxTextCaptureViewController.h"
#include "base/ui/QxTheme.h"
#include "document/elements/KsContentObject.h"
#include "document/elements/KsFontObject.h"
#include "document/elements/KsPictureStore.h"
#include "document/elements/KsRectObject.h"
#include "document/elements/KsText.h"
#include "document/label/KsLabel.h"
#include "document/view/KsLabelEditor.h"
#include "editor/panel/KsEditLabelPropertyViewController.h"
#include "editor/screen/KsConvertTextViewController.h"
#include "editor/screen/KsCreateLabelHelper.h"
#include "editor/screen/KsEditLabelViewController.h"
#include "editor/screen/KsEditorRoutes.h"
#include "editor/screen/KsEditorRules.h"
#include "printer/barcode/QxBarcode.h"
#include "printer/drawing/QxFont.h"
#include "printer/facade/QxPrinterHelper.h"
#include "services/KsBaseHelper.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLoggingCategory>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QUuid>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The lines logged here tell that a route in KsEditorRoutes gives nothing to open, or that text
// recognition failed. Users see toasts or alerts instead, so a missing route shows up in the log
// alone.
Q_LOGGING_CATEGORY(lcTools, "kesto.editor.tools")

QString text(const QString &key)
{
    // Looks the key up in the KsCommon table. The Chinese text itself is the key, so rewording a
    // literal in this file also changes which entry is looked up.
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

const QColor toolColor(0x70, 0x70, 0x70);

// The entry's title, picture and block on its button; a block given before is replaced.
void showEntry(QToolButton *button, const KsToolFunction &function)
{
    // Works on a new button and on one already in the bar alike, because each property is
    // overwritten and the old click connection is dropped. rebuildToolBar relies on that to
    // refresh buttons in place.
    button->setText(function.functionName);
    button->setAccessibleName(function.functionName);
    button->setToolTip(function.functionName);
    button->setIcon(QxIcon::icon(function.imageName, function.isHighLight ? QxTheme::tint() : toolColor));
    // Without this, a reused button would run its earlier blocks as well as the new one, one more
    // after each refresh of the bar.
    QObject::disconnect(button, &QToolButton::clicked, nullptr, nullptr);
    // The lambda keeps its own copy of the block, so a button still on screen stays usable after
    // the function lists have been assigned anew and before the queued rebuild has run. An entry
    // without a block gives a button that does nothing.
    QObject::connect(button, &QToolButton::clicked, button, [block = function.functionBlock] {
        if (block)
            block();
    });
}

QToolButton *entryButton(QWidget *parent, const KsToolFunction &function, int side)
{
    auto *button = new QToolButton(parent);
    // The picture's name doubles as the button's identity: rebuildToolBar compares it to decide
    // whether the button at a position can stay.
    button->setObjectName(function.imageName);
    button->setIconSize(QSize(22, 22));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    // Tab reaches the button, but a click does not take the keyboard focus away from the widget
    // that has it.
    button->setFocusPolicy(Qt::TabFocus);
    button->setFixedSize(side, side);
    showEntry(button, function);
    return button;
}

// The text-bearing elements step through the font-size table, the others by half a millimetre a side.
bool isTextBearing(const KsRectObject &element)
{
    // resizeSelection casts statically to KsFontObject on the strength of this answer, so it must
    // hold for objects of that class only.
    return element.hasClassType(KsClassType::FontObject);
}

} // namespace

// The lists ------------------------------------------------------------------------------------------------

QList<KsToolFunction> KsEditLabelViewController::makeToolFunctions()
{
    // The three states are read once, while the list is built. A change of selection, selection
    // mode or lock therefore reaches the bar only through another loadTopFunctionData(). Both the
    // label and the editor may still be null here, which counts as nothing selected, single
    // selection and unlocked.
    const bool selected = m_editLabel && !m_editLabel->selectedChildren().isEmpty();
    const bool multiple = m_labelEditor && m_labelEditor->isMultiple();
    const bool locked = m_editLabel && m_editLabel->isLocked();
    return {
        KsToolFunction::functionWithName(u"删除"_s, u"tool_delete"_s,
            [this] {
                if (m_editLabel)
                    m_editLabel->deleteSelectedChildren();
            }),
        KsToolFunction::functionWithName(u"旋转"_s, u"tool_rotate"_s, [this] { rotateSelection(); }),
        KsToolFunction::functionWithName(u"移动"_s, u"tool_move"_s, [this] { showLabelProperty(false); }),
        KsToolFunction::functionWithName(u"打印"_s, u"tool_print"_s, true, [this] { print(); }),
        KsToolFunction::functionWithName(
            u"属性"_s, selected ? u"tool_object_p"_s : u"tool_label_p"_s, [this] { showLabelProperty(true); }),
        KsToolFunction::functionWithName(u"缩小"_s, u"tool_minus"_s, [this] { resizeSelection(false); }),
        KsToolFunction::functionWithName(u"放大"_s, u"tool_add"_s, [this] { resizeSelection(true); }),
        KsToolFunction::functionWithName(u"撤销"_s, u"tool_undo"_s,
            [this] {
                // The edit is finished before the undo stack moves. Redo, printing, saving under a
                // new name and inserting keep the same order: finishEdit() first, then the
                // command.
                finishEdit();
                QxUndo::undo();
            }),
        KsToolFunction::functionWithName(u"恢复"_s, u"tool_redo"_s,
            [this] {
                finishEdit();
                QxUndo::redo();
            }),
        KsToolFunction::functionWithName(u"复制"_s, u"tool_copy"_s,
            [this] {
                if (m_editLabel)
                    m_editLabel->copySelectedChildren();
            }),
        multiple ? KsToolFunction::functionWithName(u"单选"_s, u"tool_single"_s, [this] { toggleSelect(); })
                 : KsToolFunction::functionWithName(u"多选"_s, u"tool_multiple"_s, [this] { toggleSelect(); }),
        locked ? KsToolFunction::functionWithName(u"解锁"_s, u"tool_unlock"_s, [this] { toggleLock(); })
               : KsToolFunction::functionWithName(u"锁定"_s, u"tool_lock"_s, [this] { toggleLock(); }),
    };
}

// The list is replaced at once, the buttons later from the event loop. Several calls in a row
// queue several rebuilds, and each of them shows the newest list, so the extra ones change
// nothing.
void KsEditLabelViewController::loadTopFunctionData()
{
    m_toolFunctions = makeToolFunctions();
    // Queued because toggleLock() and toggleSelect() get here from inside a button's click. A
    // direct rebuild could delete that very button, or drop the connection whose block is still
    // running.
    QMetaObject::invokeMethod(
        this,
        [self = QPointer<KsEditLabelViewController>(this)] {
            if (self)
                self->rebuildToolBar();
        },
        Qt::QueuedConnection);
}

// Fills both sections of the lower panel, the insert entries and the label commands, and then
// queues one rebuild for the two.
void KsEditLabelViewController::loadBottomFunctionData()
{
    struct Insert
    {
        const char16_t *title;
        const char16_t *image;
        // Holds either a KsClassType value or one of the InsertObjectType codes. Both kinds go
        // through the single switch in insertObjectWithType(), so a new code must not equal any
        // class type in use here.
        quint32 code;
    };
    // The order of the rows is the order of the squares in the panel.
    static const Insert inserts[] = {
        { u"文本", u"insert_Text", quint32(KsClassType::Text) },
        { u"一维码", u"insert_Barcode", quint32(KsClassType::Barcode) },
        { u"二维码", u"insert_QRCode", quint32(KsClassType::QRCode) },
        { u"图片", u"insert_Image", quint32(KsClassType::Image) },
        { u"Logo", u"insert_Logo", quint32(KsClassType::Logo) },
        { u"线条", u"insert_Line", quint32(KsClassType::Line) },
        { u"矩形", u"insert_Rectangle", quint32(KsClassType::Rectangle) },
        { u"表格", u"insert_Table", quint32(KsClassType::Table) },
        { u"序列号", u"insert_Number", quint32(KsClassType::SerialNumber) },
        { u"时间", u"insert_Time", quint32(KsClassType::Time) },
        { u"扫码", u"insert_Scan", InsertObjectTypeScan },
        { u"识别语音", u"insert_DistinguishVoice", InsertObjectTypeVoice },
        { u"识别图像", u"insert_DistinguishImage", InsertObjectTypeImageText },
        { u"Excel", u"tool_excel", InsertObjectTypeDataColumn },
    };
    // Reading text in pictures is offered only where its language data is installed.
    const bool canRecognize = QxTextRecognizer::isAvailable();
    // The list is a member and is appended to below, so a second load would show each entry twice
    // without this.
    m_insertFunctions.clear();
    for (const Insert &insert : inserts) {
        if (insert.code == InsertObjectTypeImageText && !canRecognize)
            continue;
        // The code is copied into the block, which runs long after the loop has ended.
        m_insertFunctions.append(KsToolFunction::functionWithName(QString::fromUtf16(insert.title),
            QString::fromUtf16(insert.image), [this, code = insert.code] { insertObjectWithType(code); }));
    }

    m_labelFunctions = {
        KsToolFunction::functionWithName(u"新建"_s, u"action_New"_s, [this] { newLabel(); }),
        KsToolFunction::functionWithName(u"打开"_s, u"action_Open"_s, [this] { openLabel(); }),
        KsToolFunction::functionWithName(u"另存为"_s, u"action_SaveOther"_s, [this] { saveAs(); }),
        KsToolFunction::functionWithName(u"分享"_s, u"shared"_s,
            [this] {
                // The label is handed over from the completion of saveLabelSelf(), not straight
                // from the click. The screen may have gone by then, hence the guarded pointer.
                saveLabelSelf([self = QPointer<KsEditLabelViewController>(this)] {
                    // The route is read when it is needed, not when the list is built, so one
                    // installed after the panel was filled still takes effect.
                    const auto &share = KsEditorRoutes::shared().sharedLabel;
                    if (self && share)
                        share(self->m_editLabel);
                    else
                        qCInfo(lcTools) << "分享尚未接入";
                });
            }),
    };
    // Asked only while the list is built: when the answer changes, the entry appears or disappears
    // with the next loadBottomFunctionData().
    if (const auto &canUpload = KsEditorRoutes::shared().canUpload; canUpload && canUpload())
        m_labelFunctions.append(KsToolFunction::functionWithName(u"上传"_s, u"action_Upload"_s, [this] {
            saveLabelSelf([self = QPointer<KsEditLabelViewController>(this)] {
                const auto &upload = KsEditorRoutes::shared().uploadLabel;
                if (self && upload)
                    upload(self->m_editLabel);
            });
        }));
    // Queued for the same reason as the tool bar: the rebuild deletes the old panel content with
    // all its buttons, one of which may be the sender of the current click.
    QMetaObject::invokeMethod(
        this,
        [self = QPointer<KsEditLabelViewController>(this)] {
            if (self)
                self->rebuildInsertPanel();
        },
        Qt::QueuedConnection);
}

void KsEditLabelViewController::rebuildToolBar()
{
    // The lists may be loaded before the bar exists; there is nothing to rebuild then.
    if (!m_collectionViewTop)
        return;
    QLayout *layout = m_collectionViewTop->layout();
    // Twelve entries share the bar; a narrow window scrolls none away but makes them narrower.
    const int side = std::min(toolBarHeight + 16, std::max(28, width() / 12));
    // The bar follows every change of the selection. An entry that stays keeps its button and takes the new
    // block: a button replaced between the press and the release of a click, or one whose successor is not
    // shown yet, loses that click.
    for (qsizetype index = 0; index < m_toolFunctions.size(); ++index) {
        const KsToolFunction &function = m_toolFunctions.at(index);
        // Buttons are matched by position: layout item n always belongs to entry n. Past the end
        // itemAt() gives null, and the entry gets a button appended.
        QLayoutItem *item = layout->itemAt(int(index));
        auto *shown = item ? qobject_cast<QToolButton *>(item->widget()) : nullptr;
        // The same picture at the same position means the same entry, even if its block is new.
        // Entries that switch their picture, such as lock and unlock, fall through and get a new
        // button.
        if (shown && shown->objectName() == function.imageName) {
            showEntry(shown, function);
            sizeToolButton(shown, side);
            continue;
        }
        QToolButton *button = entryButton(m_collectionViewTop, function, side);
        QFont small = button->font();
        // Done for new buttons only. The factor applies to the button's current font, so repeating
        // it on a reused one would shrink the title at each refresh: 10 points, then 8.5, then
        // about 7.2.
        small.setPointSizeF(small.pointSizeF() * 0.85);
        button->setFont(small);
        sizeToolButton(button, side);
        if (shown) {
            // replaceWidget() keeps the position, which the matching by index needs, and returns
            // the old layout item to the caller. Deleting that item does not delete its widget, so
            // the old button goes separately.
            delete layout->replaceWidget(shown, button);
            delete shown;
        } else {
            layout->addWidget(button);
        }
        // A child added to a parent that is already visible stays hidden until it is shown.
        button->show();
    }
    // Drops buttons left over from a longer list, from the end so that the remaining positions
    // hold. takeAt() hands over the item but not the widget in it, so both are deleted, the widget
    // first because it is reached through the item.
    while (layout->count() > m_toolFunctions.size()) {
        QLayoutItem *item = layout->takeAt(layout->count() - 1);
        delete item->widget();
        delete item;
    }
    // Applies the new geometry now instead of at the next layout event, so that a click right
    // after the rebuild meets the buttons where they belong.
    layout->activate();
}

void KsEditLabelViewController::sizeToolButton(QToolButton *button, int side) const
{
    // Replaces the square size from entryButton(): in the bar the height is fixed and only the
    // width follows the window. A side of 52 still shows the title, 51 does not.
    button->setFixedSize(side, toolBarHeight);
    // Too narrow for a title: the picture alone, the title as its tip.
    button->setToolButtonStyle(side < 52 ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon);
}

void KsEditLabelViewController::rebuildInsertPanel()
{
    if (!m_collectionViewBottom)
        return;
    // The viewport, not the scroll area, so that the width taken by a visible scroll bar is not
    // counted.
    const int panelWidth = m_collectionViewBottom->viewport()->width();
    // The window decides the number of columns, the panel only the size of the squares. With five
    // columns a panel of 300 gives 60, and one of 480 gives 96, which is cut to 76.
    const int columns = (window() ? window()->width() : width()) < 700 ? 5 : 8;
    // A desktop window is wide: the squares stay at a size that a pointer hits easily.
    const int side = std::clamp(panelWidth / columns, 40, 76);
    // Built without a parent and complete before it is installed; setWidget() below takes
    // ownership of it.
    auto *content = new QWidget;
    content->setObjectName(u"insertPanelContent"_s);
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Adds a heading and a grid filled row by row. With five columns the entry at index 7 lands in
    // row 1, column 2.
    const auto section = [&](const QString &title, const QList<KsToolFunction> &functions) {
        auto *heading = new QLabel(text(title), content);
        heading->setFixedHeight(28);
        heading->setContentsMargins(12, 0, 0, 0);
        layout->addWidget(heading);
        auto *grid = new QGridLayout;
        grid->setSpacing(0);
        // Keeps a short last row at the left with its squares together, instead of spreading them
        // over the width.
        grid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        for (int index = 0; index < functions.size(); ++index)
            grid->addWidget(entryButton(content, functions.at(index), side), index / columns, index % columns);
        layout->addLayout(grid);
    };
    section(u"插入"_s, m_insertFunctions);
    section(u"更多"_s, m_labelFunctions);
    layout->addStretch(1);
    // Read before the old content is taken out, since the scroll range follows the content. It is
    // set again after the new widget is in, and the scroll bar limits it to the new range if the
    // panel got shorter.
    const int scroll = m_collectionViewBottom->verticalScrollBar()->value();
    // takeWidget() gives up ownership, so the old content has to be deleted here.
    delete m_collectionViewBottom->takeWidget();
    m_collectionViewBottom->setWidget(content);
    m_collectionViewBottom->verticalScrollBar()->setValue(scroll);
}

// Tool commands --------------------------------------------------------------------------------------------

void KsEditLabelViewController::rotateSelection()
{
    // Leaving before begin() keeps the calls paired and avoids a step without changes.
    if (!m_editLabel || m_editLabel->selectedChildren().isEmpty())
        return;
    QxUndo::begin();
    for (KsRectObject *element : m_editLabel->selectedChildren()) {
        // Noted first, while orientation() still gives the value from before the turn.
        element->setOldOrientation(element->orientation());
        // The property is addressed by its name as text. Renaming it in the element class would
        // not be caught by the compiler, here or in the other addUndoObject() calls.
        QxUndo::addUndoObject(element, KsEditorRules::nextOrientation(element->orientation()), u"orientation"_s);
    }
    QxUndo::end();
}

void KsEditLabelViewController::resizeSelection(bool larger)
{
    if (!m_editLabel || m_editLabel->selectedChildren().isEmpty())
        return;
    const QList<QxFont> &sizes = QxFont::fontArray();
    QxUndo::begin();
    for (KsRectObject *element : m_editLabel->selectedChildren()) {
        if (isTextBearing(*element)) {
            auto *font = static_cast<KsFontObject *>(element);
            // Works on positions in the font table, not on heights, so the new height is a table
            // value even when the old one lay between two entries.
            qsizetype index = QxFont::indexWithRealHeight(font->fontHeight());
            // Stays inside the table: with ten sizes, growing from index 9 gives 9 again and
            // shrinking from index 0 gives 0.
            index = larger ? std::min(index + 1, sizes.size() - 1) : std::max<qsizetype>(index - 1, 0);
            const double height = sizes.at(index).fontValue();
            QxUndo::addUndoObject(element, height, u"fontHeight"_s);
            // A smaller font leaves the frame alone; only growing text may need more room.
            if (!larger)
                continue;
            // A copy: the frame changes only through the undo step.
            KsRect frame = element->rect();
            if (element->hasClassType(KsClassType::Text)) {
                // Measured with the new font height at the unchanged frame width. The frame only
                // ever grows: one 6 high that needs 8 becomes 8, one that needs 5 stays at 6.
                const double needed = static_cast<KsText *>(element)->textHeightWithFontSize(height, frame.width);
                frame.height = std::max(frame.height, needed);
            }
            QxUndo::addUndoObject(element, QVariant::fromValue(frame), u"rect"_s);
            continue;
        }
        // The minimum sizes go in with the step. When no rectangle comes back, this element is
        // left out and the rest of the selection still changes.
        const std::optional<KsRect> frame = KsEditorRules::steppedRect(
            element->rect(), larger ? 0.5 : -0.5, element->minWidth(), element->minHeight());
        if (frame)
            QxUndo::addUndoObject(element, QVariant::fromValue(*frame), u"rect"_s);
    }
    QxUndo::end();
}

void KsEditLabelViewController::toggleLock()
{
    if (!m_editLabel)
        return;
    QxUndo::begin();
    // The lock belongs to the label, not to the selection, and is changed through the undo stack
    // like the elements' properties.
    QxUndo::addUndoObject(m_editLabel.get(), !m_editLabel->isLocked(), u"isLocked"_s);
    QxUndo::end();
    // Has to follow the change, since the list picks between the lock and unlock entries by
    // isLocked().
    loadTopFunctionData();
}

void KsEditLabelViewController::toggleSelect()
{
    if (m_labelEditor->isMultiple())
        m_labelEditor->closeMultiple();
    else
        m_labelEditor->openMultiple();
    // Only after the mode has switched: makeToolFunctions() reads isMultiple() to choose between
    // the two entries.
    loadTopFunctionData();
}

void KsEditLabelViewController::print()
{
    const KsEditorRoutes &routes = KsEditorRoutes::shared();
    // The printer comes before the label: without a connected one the command leads to the printer
    // screen, or to a log line if that cannot be made, and prints nothing. The user has to choose
    // the command again afterwards.
    if (!QxPrinterHelper::currentConnectingPrinter()) {
        if (QxBaseViewController *screen
            = routes.makeScreen ? routes.makeScreen(u"KsPrinterViewController"_s) : nullptr)
            pushViewController(screen);
        else
            qCInfo(lcTools) << "打印机界面尚未接入";
        return;
    }
    if (!m_editLabel)
        return;
    finishEdit();
    if (routes.showPrintLabel)
        routes.showPrintLabel(this, m_editLabel, false);
}

void KsEditLabelViewController::newLabel()
{
    finishEdit();
    // The sheet opens from the callback, after the check for unsaved changes. The block captures
    // nothing, so it does not depend on this screen still being there.
    checkLabelNeedSave([] { KsCreateLabelHelper::show(); });
}

void KsEditLabelViewController::openLabel()
{
    finishEdit();
    QPointer<KsEditLabelViewController> self(this);
    checkLabelNeedSave([self] {
        const auto &make = KsEditorRoutes::shared().makeScreen;
        // Null in three cases: this screen has gone, no route is installed, or the route made no
        // screen.
        QxBaseViewController *screen = self && make ? make(u"KsLabelViewController"_s) : nullptr;
        if (!screen) {
            qCInfo(lcTools) << "标签模板界面尚未接入";
            return;
        }
        // Mode and reference are set before the push, so they are in place as soon as the new
        // screen appears.
        screen->setMode(0);
        self->m_openedLabelsScreen = screen;
        self->pushViewController(screen);
    });
}

void KsEditLabelViewController::saveAs()
{
    if (!m_editLabel)
        return;
    finishEdit();
    QPointer<KsEditLabelViewController> self(this);
    // Suggests the current name with a suffix: "Box" becomes "Box_1", and saving that one again
    // suggests "Box_1_1".
    showAlertViewWithTitle(text(u"另存为新标签"_s), text(u"标签名称不能为空"_s), m_editLabel->labelName() + u"_1"_s,
        text(u"请输入新的标签名称"_s), QxKeyboardType::Default, text(u"取消"_s), text(u"确定"_s),
        [self](const QString &typed) {
            if (self)
                self->saveAsNamed(typed);
        });
}

// Renames the open label object itself instead of making a second one. The steps are: new name and
// file name, copy the files from the old directory, switch the directory, save. When copying or
// saving reports a failure, the old identity is put back.
void KsEditLabelViewController::saveAsNamed(const QString &typed)
{
    if (!m_editLabel)
        return;
    if (typed.isEmpty()) {
        QxProgress::showMarkWithDismiss(text(u"标签名称不能为空！"_s));
        return;
    }
    QxProgress::showState(text(u"正在保存标签……"_s));
    // This check must come before the label is touched, as nothing is restored on this way out.
    if (hasLocalLabelWithLabelName(typed))
        return;
    // Held by the callbacks below, so the label outlives the save, and restore() acts on this
    // label even if the screen has since turned to another.
    const std::shared_ptr<KsLabel> label = m_editLabel;
    struct Identity
    {
        QString name;
        QString fileName;
        QString fileDire;
    };
    // Copied before the first setter runs; the old directory is also needed as the source of the
    // copy.
    const Identity before { label->labelName(), label->fileName(), label->fileDire() };
    const auto restore = [label, before] {
        label->setLabelName(before.name);
        label->setFileName(before.fileName);
        label->setFileDire(before.fileDire);
    };
    label->setLabelName(typed);
    // A new file name of 36 characters, independent of the typed name, so characters in the
    // label's name cannot disturb the path and the original's file name is not reused.
    label->setFileName(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());
    refreshTitle();
    QPointer<KsEditLabelViewController> self(this);
    copyFiles(before.fileDire, [self, label, restore](bool copied) {
        if (!self)
            return;
        if (!copied) {
            restore();
            self->refreshTitle();
            QxProgress::showError(text(u"保存标签失败！"_s));
            return;
        }
        // Only after the copy has succeeded, and before saveKSLB(), so that the label already
        // carries its new directory when it is written.
        label->setFileDire(u"Local"_s);
        self->saveKSLB([self, label, restore](bool saved) {
            if (saved) {
                QxProgress::showMarkWithDismiss(text(u"保存标签成功！"_s));
                return;
            }
            // Needs no screen, because restore() holds the label itself; only the title depends on
            // self.
            restore();
            if (self)
                self->refreshTitle();
        });
    });
}

// Inserting ------------------------------------------------------------------------------------------------

void KsEditLabelViewController::insertObjectWithType(quint32 type)
{
    if (!m_editLabel)
        return;
    finishEdit();
    QPointer<KsEditLabelViewController> self(this);
    switch (type) {
    case quint32(KsClassType::Image):
        // A refusal shows the permission's own alert.
        KsBaseHelper::checkPhotoInViewController(this, [self](bool) {
            if (self)
                self->pickImage();
        });
        return;
    case quint32(KsClassType::Logo):
        if (const auto &choose = KsEditorRoutes::shared().chooseLogo)
            choose(this, [self](const QImage &image, const QString &fileName, bool isFirstChild, double fileSize) {
                // A null image inserts nothing. The suffix is the part after the last dot:
                // "mark.png" gives "png".
                if (self && !image.isNull())
                    self->insertImage(image, QFileInfo(fileName).suffix(), fileSize, true, isFirstChild);
            });
        else
            qCInfo(lcTools) << "Logo 库尚未接入";
        return;
    case InsertObjectTypeImageText:
        recognizeImageText();
        return;
    case InsertObjectTypeScan:
        scanWithCamera([self](const QString &scanned) {
            if (self)
                self->handleScanText(scanned);
        });
        return;
    case InsertObjectTypeVoice:
        // Voice uses the same text page as recognized pictures, here starting without text and
        // with the record button.
        pushTextToEditView(QString(), true);
        return;
    case InsertObjectTypeDataColumn:
        // With a data file bound, the column picker opens directly. Otherwise the file is chosen
        // first, and the same step follows as its completion.
        if (!m_editLabel->dataFile().isEmpty()) {
            insertExcelObject();
            return;
        }
        QxProgress::showMarkWithDismiss(text(u"请先选择数据源进行绑定！"_s));
        editLabelDataFile([self] {
            if (self)
                self->insertExcelObject();
        });
        return;
    default:
        // Expects the code to be a real KsClassType here, so each InsertObjectType code needs a
        // case of its own above.
        m_editLabel->createChild(KsClassType(type), QString());
    }
}

void KsEditLabelViewController::pickImage()
{
    QPointer<KsEditLabelViewController> self(this);
    QxCamera::showCameraInViewController(this, QxCamera::CameraType::PhotoLibrary, QxCamera::MediaType::Image,
        [self](const QImage &image, const QString &fileName, double fileSize) {
            if (!self)
                return;
            if (image.isNull()) {
                QxProgress::showError(text(u"选择的图片不存在！\n请检查！"_s));
                return;
            }
            self->insertImage(image, QFileInfo(fileName).suffix(), fileSize, false, false);
        });
}

void KsEditLabelViewController::insertImage(
    const QImage &image, const QString &extension, double fileSize, bool isLogo, bool isFirstChild)
{
    if (!m_editLabel || image.isNull())
        return;
    QxProgress::showLoad(10);
    // The picture goes into the label that was open when the insert began, even if the screen
    // shows another by the time the file is stored.
    const std::shared_ptr<KsLabel> label = m_editLabel;
    // The size comes from the picture as given, not from the stored, perhaps reduced, file.
    const float perMillimetre = 2.0f * float(label->DPI()) / 25.4f;
    const QSizeF size(image.width() / perMillimetre, image.height() / perMillimetre);
    KsPictureStore::saveWithLabel(
        image, *label, extension, fileSize, [label, size, isLogo, isFirstChild](const QString &name) {
            // An empty name is the store's sign of failure. The error takes the place of the load
            // display; on success it is dismissed after the element exists.
            if (name.isEmpty()) {
                QxProgress::showError(text(u"图片保存失败！"_s));
                return;
            }
            label->createChild(isLogo ? KsClassType::Logo : KsClassType::Image, name, size, isFirstChild);
            QxProgress::dismiss();
        });
}

// The completion is passed on to bindDataFile() and is not called from here, so it does not run
// when there is no label or no route.
void KsEditLabelViewController::editLabelDataFile(std::function<void()> completion)
{
    if (!m_editLabel)
        return;
    const auto &choose = KsEditorRoutes::shared().chooseDataFile;
    if (!choose) {
        qCInfo(lcTools) << "数据文件列表尚未接入";
        return;
    }
    QPointer<KsEditLabelViewController> self(this);
    choose(this, m_editLabel->dataFile(), [self, completion = std::move(completion)](const QString &file) {
        if (self)
            self->bindDataFile(file, completion);
    });
}

void KsEditLabelViewController::editContentDataColumn()
{
    const QStringList titles = dataColumnTitles();
    // Titles exist only if there is a label with a loaded sheet, so this check also covers the use
    // of m_editLabel below.
    if (titles.isEmpty())
        return;
    const QList<KsRectObject *> selected = m_editLabel->selectedChildren();
    const auto *last = selected.isEmpty() ? nullptr : qobject_cast<const KsContentObject *>(selected.last());
    // Columns count from 1, picker rows from 0: an element bound to column 3 preselects row 2, an
    // unbound one row 0. The last selected element decides.
    const int current = last && last->dataColumn() >= 1 ? last->dataColumn() - 1 : 0;
    QPointer<KsEditLabelViewController> self(this);
    QxPicker::showWithItems(titles, current, text(u"选择数据列"_s), [self](int row) {
        if (self)
            self->bindSelectionToColumn(row + 1);
    });
}

void KsEditLabelViewController::bindSelectionToColumn(int column)
{
    // Checked again because the picker answers later, when the label may have gone.
    if (!m_editLabel)
        return;
    // An empty cell stores the empty text, not a null one.
    const QString cell = currentCellText(column);
    const QString content = cell.isNull() ? u""_s : cell;
    QxUndo::begin();
    for (KsRectObject *element : m_editLabel->selectedChildren()) {
        // Elements that carry no content, whatever else is selected, are passed over.
        auto *bound = qobject_cast<KsContentObject *>(element);
        if (!bound)
            continue;
        // Recorded only when it changes, so rebinding an element to another column adds no
        // needless entry for the type.
        if (bound->contentType() != KsContentObject::contentColumn)
            QxUndo::addUndoObject(bound, KsContentObject::contentColumn, u"contentType"_s);
        QxUndo::addUndoObject(bound, column, u"dataColumn"_s);
        QxUndo::addUndoObject(bound, content, u"content"_s);
    }
    QxUndo::end();
}

void KsEditLabelViewController::insertExcelObject()
{
    const QStringList titles = dataColumnTitles();
    if (titles.isEmpty())
        return;
    QPointer<KsEditLabelViewController> self(this);
    QxPicker::showWithItems(titles, 0, text(u"选择数据列"_s), [self](int row) {
        if (!self)
            return;
        // The cell is read when the row is chosen, so it matches the page shown at that moment.
        const QString cell = self->currentCellText(row + 1);
        // An empty cell is no text: the sheet's toast says so.
        self->handleScanText(cell.isEmpty() ? QString() : cell, row + 1);
    });
}

// The titles of the bound sheet's columns, none when the label has no loaded data file.
QStringList KsEditLabelViewController::dataColumnTitles() const
{
    if (!m_editLabel || m_editLabel->dataFile().isEmpty() || !m_editLabel->excel())
        return {};
    const QxExcel &excel = *m_editLabel->excel();
    const int sheet = m_editLabel->dataSheet();
    QStringList titles;
    // Columns are numbered from 1 and none is skipped, so title n belongs to column n + 1. The
    // pickers rely on this when they pass on row + 1.
    for (int column = 1; column <= excel.colCountWithSheetIndex(sheet); ++column)
        titles.append(excel.titleWithSheetIndex(sheet, column));
    return titles;
}

// The column's cell on the page shown: the sheet's first row holds the titles.
QString KsEditLabelViewController::currentCellText(int column) const
{
    if (!m_editLabel || !m_editLabel->excel())
        return {};
    // Page 1 reads row 2, page 2 reads row 3.
    return m_editLabel->excel()->stringWithSheetIndex(
        m_editLabel->dataSheet(), column, m_editLabel->currentPageNumber() + 1);
}

// The capture screen takes the picture, the recognizer reads it off the GUI thread, and the text goes on
// to be reviewed before an element is made from it.
void KsEditLabelViewController::recognizeImageText()
{
    QPointer<KsEditLabelViewController> self(this);
    // The callback needs the screen that is only being constructed, so it holds a shared box that
    // is filled right afterwards. The box contains a guarded pointer, which does not own the
    // screen and turns null when it is destroyed.
    auto capture = std::make_shared<QPointer<QxTextCaptureViewController>>();
    *capture = new QxTextCaptureViewController([self, capture](const QImage &image) {
        // The capture screen is closed before anything else, even if the editor has gone in the
        // meantime.
        if (*capture)
            (*capture)->dismissViewController();
        if (!self)
            return;
        QxProgress::showLoad(10);
        const QVariantMap options { { u"language_type"_s, u"CHN_ENG"_s }, { u"detect_direction"_s, u"true"_s } };
        QxTextRecognizer::detectText(
            image, options,
            [self](const QVariantMap &result) {
                // Comes before the check of self, so the load display goes away even when the
                // editor no longer exists.
                QxProgress::dismiss();
                // Read text is reviewed and corrected on the text page before it becomes an element.
                if (self)
                    self->pushTextToEditView(KsEditorRules::recognizedText(result), false);
            },
            [](const QString &error) {
                qCWarning(lcTools) << "文字识别失败：" << error;
                QxProgress::showMarkWithDismiss(text(u"没有解析到内容"_s));
            });
    });
    presentViewController(*capture);
}

void KsEditLabelViewController::scanWithCamera(std::function<void(const QString &text)> didScan)
{
    QPointer<KsEditLabelViewController> self(this);
    KsBaseHelper::checkCameraInViewController(this, [self, didScan = std::move(didScan)](bool granted) {
        // Without permission nothing more happens here, and didScan is not called.
        if (!granted || !self)
            return;
        // The handler is installed before the scanner opens, so that no code is read without a
        // receiver.
        QxBarcode::didScanedCodeHandler(didScan);
        QxBarcode::showScanerInViewController(self);
    });
}

// Used for recognized and for spoken text; whatever the page returns continues in
// handleScanText(). The parameter hides the lookup function text() inside this method.
void KsEditLabelViewController::pushTextToEditView(const QString &text, bool isShowRecordButton)
{
    auto *page = new KsConvertTextViewController;
    page->setEditText(text);
    page->setIsShowRecordButton(isShowRecordButton);
    page->didConvertVoiceHandler([self = QPointer<KsEditLabelViewController>(this)](const QString &converted) {
        if (self)
            self->handleScanText(converted);
    });
    pushViewController(page);
}

// Scanned codes, text from the text page and spreadsheet cells all meet here. A dataColumn of 1 or
// more marks a cell and stays with the content until the element is created.
void KsEditLabelViewController::handleScanText(const QString &scanned, int dataColumn)
{
    if (!m_editLabel)
        return;
    // Null, not empty, means nothing was read: an empty but non-null text still goes on to the
    // sheet.
    if (scanned.isNull()) {
        QxProgress::showMarkWithDismiss(text(u"没有解析到内容"_s));
        return;
    }
    // The sheet comes a moment later, once the screen that gathered the text has gone.
    QxTimer::singleShot(
        scanSheetDelayMsecs, this, [self = QPointer<KsEditLabelViewController>(this), scanned, dataColumn] {
            if (self)
                self->showScannedContentSheet(scanned, dataColumn);
        });
}

void KsEditLabelViewController::showScannedContentSheet(const QString &scanned, int dataColumn)
{
    // Checked again, as the label may have gone during the delay.
    if (!m_editLabel)
        return;
    // Weak, so an open sheet does not keep a closed label alive. A choice made after the label has
    // gone does nothing.
    std::weak_ptr<KsLabel> weak = m_editLabel;
    // Builds the handler for one kind of element. Everything is captured by value, since the
    // handlers run after this method has returned.
    const auto create = [weak, scanned, dataColumn](KsClassType kind) {
        return [weak, scanned, dataColumn, kind] {
            if (const std::shared_ptr<KsLabel> label = weak.lock())
                label->createChild(kind, scanned, dataColumn);
        };
    };
    // Only content from a data column can also become a picture; other text is offered as text,
    // barcode or QR code.
    if (dataColumn >= 1)
        showActionSheetWithTitle(text(u"解析到的内容"_s), scanned, text(u"取消"_s), text(u"作为文本插入"_s),
            create(KsClassType::Text), text(u"作为一维码插入"_s), create(KsClassType::Barcode),
            text(u"作为二维码插入"_s), create(KsClassType::QRCode), text(u"作为图片插入"_s),
            create(KsClassType::Image));
    else
        showActionSheetWithTitle(text(u"解析到的内容"_s), scanned, text(u"取消"_s), text(u"作为文本插入"_s),
            create(KsClassType::Text), text(u"作为一维码插入"_s), create(KsClassType::Barcode),
            text(u"作为二维码插入"_s), create(KsClassType::QRCode));
}
