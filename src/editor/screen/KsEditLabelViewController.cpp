/*
 * Runs the label editing screen: a top bar that switches between buttons and a text box, the
 * canvas, a tool strip, and a bottom area shared by the insert panel, the sliding property panel
 * and the cover shown while typing. setEditLabel takes in a label and installs handleChangedLabel
 * on it, which then brings the title, tools, paper line, property panel and text box back in step
 * with the label. Typing goes the other way, from the text box through undo entries into the
 * selected elements, and m_writingText marks text the screen writes itself so that it is not taken
 * for typing. Saving makes the text on the GUI thread and writes it in the background, with
 * m_changeSerial telling whether the label changed meanwhile. The undo history is static and
 * shared, so it is emptied whenever a label is replaced or the screen is left.
 */
#include "editor/screen/KsEditLabelViewController.h"

#include "base/foundation/AppNotifications.h"
#include "base/foundation/Background.h"
#include "base/foundation/FileOperations.h"
#include "base/foundation/FilePath.h"
#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxProgress.h"
#include "base/foundation/QxUndo.h"
#include "base/foundation/StringNumber.h"
#include "base/platform/QxDeviceHelper.h"
#include "base/spreadsheet/QxExcel.h"
#include "base/ui/QxGroupedListView.h"
#include "base/ui/QxIcon.h"
#include "base/ui/QxMainWindow.h"
#include "base/ui/QxNavigationController.h"
#include "base/ui/QxTheme.h"
#include "base/ui/QxTween.h"
#include "document/elements/KsContentObject.h"
#include "document/elements/KsPictureStore.h"
#include "document/elements/KsRectObject.h"
#include "document/label/KsLabel.h"
#include "document/view/KsLabelEditor.h"
#include "editor/panel/KsEditLabelPropertyViewController.h"
#include "editor/panel/KsSelectionMove.h"
#include "editor/screen/KsCreateLabelHelper.h"
#include "editor/screen/KsEditorRoutes.h"
#include "editor/screen/KsEditorRules.h"
#include "library/screens/KsFontViewController.h"
#include "library/screens/KsLogoViewController.h"
#include "library/services/KsLabelHelper.h"
#include "services/KsConfigHelper.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLoggingCategory>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QVBoxLayout>

#include <set>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcEditor, "kesto.editor")

QString text(const QString &key)
{
    // The Chinese wording is itself the lookup key, so changing a literal at a call site also
    // changes which entry is looked up.
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

// Pictures and dates take no typed content.
bool takesTypedContent(const KsRectObject &element)
{
    // The ContentObject test must stay: callers static_cast the element to KsContentObject on the
    // strength of it.
    return element.hasClassType(KsClassType::ContentObject) && !element.hasClassType(KsClassType::Image)
        && !element.hasClassType(KsClassType::Time);
}

// The object name matters beyond styling: installShortcuts finds buttons by it, and it stands in
// as the accessible name when the title is empty.
QPushButton *barButton(QWidget *parent, const QString &name, const QString &icon, const QString &title)
{
    auto *button = new QPushButton(QxIcon::icon(icon), title, parent);
    button->setObjectName(name);
    button->setFlat(true);
    // Bar buttons are text on the bar, as a navigation bar's are.
    button->setStyleSheet(u"QPushButton { border: none; background: transparent; padding: 4px 8px; }"_s);
    button->setAccessibleName(title.isEmpty() ? name : title);
    // With tab focus alone, a mouse click leaves the focus in the text box, so the typing does not
    // end before the button's own slot runs.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

} // namespace

KsEditLabelViewController::KsEditLabelViewController(QWidget *parent)
    : KsBaseViewController(parent)
{
    setObjectName(u"KsEditLabelViewController"_s);
    // Lets the screen itself hold the focus, which viewDidAppear relies on to make the shortcuts
    // work.
    setFocusPolicy(Qt::StrongFocus);
}

KsEditLabelViewController::~KsEditLabelViewController()
{
    // The label has shared owners and may outlive the screen, for instance in the completion of a
    // running save, so it is cleaned explicitly rather than by its release.
    if (m_editLabel)
        m_editLabel->clean();
}

// Layout --------------------------------------------------------------------------------------------------

void KsEditLabelViewController::viewDidLoad()
{
    KsBaseViewController::viewDidLoad();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildTopBar();
    layout->addWidget(m_viewTop);
    m_labelEditor = new KsLabelEditor(this);
    m_labelEditor->setObjectName(u"labelEditor"_s);
    m_labelEditor->setEditMode(LabelEditMode::Edit);
    // The canvas has the only stretch factor, so it takes the height that the fixed-height bars
    // and the bottom panel leave over.
    layout->addWidget(m_labelEditor, 1);
    buildBottom();
    layout->addWidget(m_collectionViewTop);
    layout->addWidget(m_collectionViewBottom);
    installShortcuts();
    // Comes last because it fills the widgets built above. A label set before this point was
    // merely stored, since loadData returns while there is no canvas; this call is what shows it.
    loadData();
}

void KsEditLabelViewController::buildTopBar()
{
    // The bar has two faces in one layout, m_viewAction with the buttons and m_viewEdit with the
    // text box. They are shown in turn, and the bar's fixed height changes while typing.
    m_viewTop = new QWidget(this);
    m_viewTop->setObjectName(u"editTopBar"_s);
    m_viewTop->setFixedHeight(topBarHeight);
    auto *stack = new QHBoxLayout(m_viewTop);
    stack->setContentsMargins(4, 0, 4, 0);

    m_viewAction = new QWidget(m_viewTop);
    auto *action = new QHBoxLayout(m_viewAction);
    action->setContentsMargins(0, 0, 0, 0);
    auto *backButton = barButton(m_viewAction, u"editBack"_s, u"edit_Back"_s, text(u"返回"_s));
    m_buttonTitle = barButton(m_viewAction, u"editTitle"_s, QString(), QString());
    // barButton asks for an icon even when the name is empty, so whatever it set is cleared to
    // leave a plain text title.
    m_buttonTitle->setIcon({});
    QFont bold = m_buttonTitle->font();
    bold.setBold(true);
    m_buttonTitle->setFont(bold);
    auto *saveButton = barButton(m_viewAction, u"editSave"_s, u"edit_Save"_s, text(u"保存"_s));
    action->addWidget(backButton);
    action->addWidget(m_buttonTitle, 1);
    action->addWidget(saveButton);
    connect(backButton, &QPushButton::clicked, this, &KsEditLabelViewController::back);
    connect(saveButton, &QPushButton::clicked, this, &KsEditLabelViewController::save);
    connect(m_buttonTitle, &QPushButton::clicked, this, &KsEditLabelViewController::editTitle);

    m_viewEdit = new QWidget(m_viewTop);
    auto *edit = new QHBoxLayout(m_viewEdit);
    edit->setContentsMargins(0, 4, 0, 4);
    m_textViewEdit = new QPlainTextEdit(m_viewEdit);
    m_textViewEdit->setObjectName(u"editText"_s);
    m_textViewEdit->setAccessibleName(text(u"内容"_s));
    // The screen's own undo covers typing; the box's would undo behind its back.
    m_textViewEdit->setUndoRedoEnabled(false);
    // Tab moves on to the next widget instead of typing a tab character. Leaving the box this way
    // also ends the typing, through the focus-out event.
    m_textViewEdit->setTabChangesFocus(true);
    m_textViewEdit->document()->setDocumentMargin(2);
    // The filter turns the box's focus-in and focus-out into textEntryBegan and textEntryEnded, so
    // typing mode follows the focus however it was gained or lost.
    m_textViewEdit->installEventFilter(this);
    auto *done = barButton(m_viewEdit, u"editDone"_s, u"edit_Done"_s, text(u"完成"_s));
    edit->addWidget(m_textViewEdit, 1);
    edit->addWidget(done);
    connect(done, &QPushButton::clicked, this, &KsEditLabelViewController::finishEdit);
    connect(m_textViewEdit, &QPlainTextEdit::textChanged, this, &KsEditLabelViewController::textViewDidChange);
    // The scroll range changes when lines are added or the box is resized, which is when the bar
    // must be measured again. The focus test keeps text written or cleared by the screen outside
    // typing from resizing the bar.
    connect(m_textViewEdit->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] {
        if (m_textViewEdit->hasFocus())
            changeTextViewOffset();
    });
    m_viewEdit->hide();
    // The text box stays in the focus chain while hidden behind the normal face only when typing.
    stack->addWidget(m_viewAction);
    stack->addWidget(m_viewEdit);
}

void KsEditLabelViewController::buildBottom()
{
    // Just the containers are made here. The tool strip has a fixed height, while the insert
    // panel's depends on the height of the screen and is set by placeBottomViews.
    m_collectionViewTop = new QWidget(this);
    m_collectionViewTop->setObjectName(u"toolBar"_s);
    m_collectionViewTop->setFixedHeight(toolBarHeight);
    // Makes the plain widget paint its style sheet's box, including the borders. The sheet selects
    // by object name so that the borders are not inherited by the buttons inside.
    m_collectionViewTop->setAttribute(Qt::WA_StyledBackground);
    m_collectionViewTop->setStyleSheet(
        u"#toolBar { border-top: 0.5px solid #d0d0d0; border-bottom: 0.5px solid #d0d0d0; }"_s);
    auto *tools = new QHBoxLayout(m_collectionViewTop);
    tools->setContentsMargins(0, 0, 0, 0);
    tools->setSpacing(0);

    m_collectionViewBottom = new QScrollArea(this);
    m_collectionViewBottom->setObjectName(u"insertPanel"_s);
    m_collectionViewBottom->setWidgetResizable(true);
    m_collectionViewBottom->setFrameShape(QFrame::NoFrame);
    m_collectionViewBottom->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void KsEditLabelViewController::installShortcuts()
{
    const auto key = [this](const QKeySequence &sequence, std::function<void()> action) {
        auto *shortcut = new QShortcut(sequence, this);
        // The keys work while the focus is on this screen or inside it, so another screen in the
        // same window can use the same keys.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [action = std::move(action)] { action(); });
    };
    // The keys press the screen's own buttons.
    const auto press = [this](const QString &name) {
        // The button is looked up at each press, because the tool buttons may have been rebuilt
        // since. A missing or hidden button makes the key do nothing: while the text box is
        // showing, the save button is hidden with its face, and the Save key has no effect.
        return [this, name] {
            if (auto *button = findChild<QAbstractButton *>(name); button && button->isVisible())
                button->click();
        };
    };
    key(QKeySequence::New, press(u"action_New"_s));
    key(QKeySequence::Save, press(u"editSave"_s));
    key(QKeySequence::Print, press(u"tool_print"_s));
    key(QKeySequence(Qt::CTRL | Qt::Key_Z), press(u"tool_undo"_s));
    key(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), press(u"tool_redo"_s));
    key(QKeySequence::Delete, press(u"tool_delete"_s));
    // One press moves the selection by half a unit, with negative x to the left and negative y
    // upwards. The label and its selection are read at the press, since the label can be replaced
    // after the shortcuts are installed.
    const auto nudge = [this](double dx, double dy) {
        return [this, dx, dy] {
            if (m_editLabel && !m_editLabel->selectedChildren().isEmpty())
                KsSelectionMove::moveBy(m_editLabel->selectedChildren(), dx, dy);
        };
    };
    key(QKeySequence(Qt::Key_Left), nudge(-0.5, 0));
    key(QKeySequence(Qt::Key_Right), nudge(0.5, 0));
    key(QKeySequence(Qt::Key_Up), nudge(0, -0.5));
    key(QKeySequence(Qt::Key_Down), nudge(0, 0.5));
}

double KsEditLabelViewController::bottomPanHeight() const
{
    return KsEditorRules::bottomPanHeight(QxDeviceHelper::keyboardHeight(), height(), toolBarHeight);
}

void KsEditLabelViewController::resizeEvent(QResizeEvent *event)
{
    KsBaseViewController::resizeEvent(event);
    // The positions are corrected at once so that the panels follow the window; just the
    // rebuilding of the entries waits for the later turn.
    placeBottomViews();
    // The entries are laid out for the new width in a later turn, never under a button's own click.
    QMetaObject::invokeMethod(
        this,
        [self = QPointer<KsEditLabelViewController>(this)] {
            if (!self)
                return;
            self->rebuildToolBar();
            self->rebuildInsertPanel();
        },
        Qt::QueuedConnection);
}

void KsEditLabelViewController::placeBottomViews()
{
    // A resize can arrive before viewDidLoad has built the bottom views.
    if (!m_collectionViewBottom)
        return;
    // A short window may leave no room, and a negative height is cut to zero.
    const int panel = std::max(0, int(bottomPanHeight()));
    m_collectionViewBottom->setFixedHeight(panel);
    // m_panelShown runs from 0, hidden below the edge, to 1, fully in. With a height of 800 and a
    // panel of 300, the top lies at 800 for 0, at 650 for 0.5 and at 500 for 1. isVisibleTo is
    // true for a panel that has been shown even while the screen itself is not on display.
    if (m_bottomPropertyView && m_bottomPropertyView->isVisibleTo(this))
        m_bottomPropertyView->setGeometry(0, height() - int(panel * m_panelShown), width(), panel);
    // The typing cover reaches over the tool strip as well as the panel, so neither can be clicked
    // while text is being entered.
    if (m_hideKeyboardView && m_hideKeyboardView->isVisible())
        m_hideKeyboardView->setGeometry(0, height() - panel - toolBarHeight, width(), panel + toolBarHeight);
}

void KsEditLabelViewController::loadData()
{
    if (!m_labelEditor)
        return;
    // The label may be null here; refreshTitle then leaves the title empty.
    m_labelEditor->setLabel(m_editLabel, labelMargin);
    refreshTitle();
    loadTopFunctionData();
    loadBottomFunctionData();
}

void KsEditLabelViewController::refreshTitle()
{
    const QString name = m_editLabel ? m_editLabel->labelName() : QString();
    m_buttonTitle->setText(name);
    // A button without text would have nothing for a screen reader to announce, so a general
    // wording stands in for a missing name.
    m_buttonTitle->setAccessibleName(name.isEmpty() ? text(u"标签名称"_s) : name);
}

// Lifecycle -----------------------------------------------------------------------------------------------

void KsEditLabelViewController::viewWillAppear()
{
    KsBaseViewController::viewWillAppear();
    // This screen brings its own top bar; viewWillDisappear gives the navigation bar back to the
    // next one.
    if (auto *stack = navigationController())
        stack->setNavigationBarHidden(true);
    // The handlers below are handed to shared helpers that can outlive this screen, so they hold a
    // guarded pointer and test it before use.
    QPointer<KsEditLabelViewController> self(this);
    // Always the label held when the history changes, never one of an earlier appearance.
    QxUndo::didChangedActionList([self] {
        // An entry that can be redone counts as a change too: after one edit and one undo, canUndo
        // is false but canRedo is true, and the label still counts as unsaved.
        if (self && self->m_editLabel)
            self->m_editLabel->setNeedSave(QxUndo::canUndo() || QxUndo::canRedo());
    });
    // The first handler puts the pending label on the canvas without making it the edited one. The
    // second restores the held label or, when there is none, leaves the screen. The third builds a
    // fresh label from the pending one's name, size, gap and orientation, so the pending object
    // itself is not adopted.
    KsCreateLabelHelper::didShowLabelHandler(
        [self](const std::shared_ptr<KsLabel> &pending) {
            if (self)
                self->m_labelEditor->setLabel(pending, labelMargin);
        },
        [self] {
            if (!self)
                return;
            // The isAppeared test keeps a call that comes while the screen is going away from
            // leaving it a second time; viewWillDisappear itself dismisses the helper.
            if (self->m_editLabel)
                self->m_labelEditor->setLabel(self->m_editLabel, labelMargin);
            else if (self->isAppeared())
                self->leave();
        },
        [self](const std::shared_ptr<KsLabel> &pending) {
            if (self)
                self->createLabelWithName(pending->labelName(), pending->labelWidth(), pending->labelHeight(),
                    pending->gapType(), pending->printOrientation());
        });
    // Read before the reload, so that the callback acts on the request as it stood when the screen
    // appeared.
    const bool reopenPrint = shouldShowPrintLabelView();
    m_labelEditor->reload([self, reopenPrint] {
        if (!self)
            return;
        // A waiting picture goes first, and the print view is not reopened in that case. Both wait
        // for the canvas to finish its reload.
        if (!self->m_insertedImage.isNull())
            self->insertPendingImage();
        else if (reopenPrint && self->m_editLabel && KsEditorRoutes::shared().showPrintLabel)
            KsEditorRoutes::shared().showPrintLabel(self, self->m_editLabel, false);
        // The panel opens past its first title.
        self->m_collectionViewBottom->verticalScrollBar()->setValue(29);
    });
    if (QWidget *window = this->window()) {
        // The window is remembered so that viewWillDisappear removes the filter from the same one.
        // Installing the filter again on a later appearance does not double it, since Qt keeps one
        // entry per filter object.
        m_closingWindow = window;
        window->installEventFilter(this);
    }
}

void KsEditLabelViewController::viewDidAppear()
{
    KsBaseViewController::viewDidAppear();
    placeBottomViews();
    rebuildToolBar();
    rebuildInsertPanel();
    // The screen's keys need the focus inside it.
    if (!isAncestorOf(QApplication::focusWidget()))
        setFocus(Qt::OtherFocusReason);
}

void KsEditLabelViewController::viewWillDisappear()
{
    KsBaseViewController::viewWillDisappear();
    if (auto *stack = navigationController())
        stack->setNavigationBarHidden(false);
    // Typing ends before the box is emptied, so the undo group is closed and the normal face is
    // back by then.
    finishEdit();
    // Without the flag, emptying the box could pass for the user deleting the text, and the
    // selected elements would lose their content.
    m_writingText = true;
    m_textViewEdit->clear();
    m_writingText = false;
    KsCreateLabelHelper::dismiss();
    if (const auto &dismissPrint = KsEditorRoutes::shared().dismissPrintLabel)
        dismissPrint();
    // Once the screen is off display, closing the window is no longer held up by its save
    // question.
    if (m_closingWindow)
        m_closingWindow->removeEventFilter(this);
}

void KsEditLabelViewController::clean()
{
    KsBaseViewController::clean();
    // The history is shared by the program and its entries refer to elements of this screen's
    // label, so it must not outlast the screen's use of them.
    QxUndo::clean();
}

// Taking a label ------------------------------------------------------------------------------------------

void KsEditLabelViewController::createLabelWithName(
    const QString &name, double width, double height, uint gapType, int orientation)
{
    setEditLabel(std::make_shared<KsLabel>(name, width, height, gapType, orientation));
}

void KsEditLabelViewController::editLabelWithPath(const QString &path)
{
    std::shared_ptr<KsLabel> label(KsLabel::initWithPath(path));
    // An unreadable file leaves the label held so far, and its unsaved edits, untouched.
    if (!label) {
        qCWarning(lcEditor) << "标签文件无法读取" << path;
        return;
    }
    QPointer<KsEditLabelViewController> self(this);
    // The label becomes the edited one after its workbook has loaded, so the screen does not show
    // it without its data. Until setEditLabel takes it, the callback is what keeps it alive.
    label->loadExcel([self, label] {
        if (self)
            self->setEditLabel(label);
    });
}

void KsEditLabelViewController::setEditLabel(std::shared_ptr<KsLabel> label)
{
    // The order matters: typing ends while the old label is still held, then the history goes, and
    // then the old label is cleaned, because undo entries refer to its elements.
    finishEdit();
    QxUndo::clean();
    // Setting the label already held must not clean it, as it stays in use.
    if (m_editLabel && m_editLabel != label)
        m_editLabel->clean();
    m_editLabel = std::move(label);
    // This points at an element of the previous label and must not be compared with elements of
    // the new one.
    m_lastEditObject = nullptr;
    // Set before loadData, so that the tools are loaded for the selection the new label brings
    // along.
    m_isShowEditObjectsPropertyButton = m_editLabel && !m_editLabel->selectedChildren().isEmpty();
    KsCreateLabelHelper::dismiss();
    if (m_editLabel) {
        // A label just taken in counts as saved, until the undo history reports a change.
        m_editLabel->setNeedSave(false);
        QPointer<KsEditLabelViewController> self(this);
        m_editLabel->didChangedLabelHandler([self](bool needEditContent) {
            if (self)
                self->handleChangedLabel(needEditContent);
        });
    }
    // An open panel was given a raw pointer to the previous label, so it is fed the new one at
    // once. In position mode with nothing selected, this closes the panel instead.
    if (m_isShowEditPropertyTableView)
        showLabelProperty();
    loadData();
    // If the screen is not on display yet, the picture stays pending and viewWillAppear inserts it
    // after its own reload.
    if (!m_insertedImage.isNull() && isAppeared())
        m_labelEditor->reload([self = QPointer<KsEditLabelViewController>(this)] {
            if (self)
                self->insertPendingImage();
        });
}

void KsEditLabelViewController::setInsertedImage(const QImage &image, const QString &extension, double fileSize)
{
    // This only stores the picture. It goes in after the next reload made by viewWillAppear, or by
    // setEditLabel while the screen is on display.
    m_insertedImage = image;
    m_imageExtension = extension;
    m_imageFileSize = fileSize;
}

void KsEditLabelViewController::insertPendingImage()
{
    if (m_insertedImage.isNull() || !m_editLabel)
        return;
    // Taken now, so the picture goes into this label once, however often the canvas draws meanwhile.
    const QImage image = std::exchange(m_insertedImage, QImage());
    insertImage(image, m_imageExtension, m_imageFileSize, false, false);
}

// The label's changes -------------------------------------------------------------------------------------

void KsEditLabelViewController::handleChangedLabel(bool needEditContent)
{
    if (!m_editLabel)
        return;
    // Counted ahead of the early returns below, so that saveKSLB notices changes that need no
    // further work here.
    ++m_changeSerial;
    refreshTitle();
    const QList<KsRectObject *> selected = m_editLabel->selectedChildren();
    // Equality means the flag is out of date: it is true with nothing selected, or false with
    // something selected. The tools are loaded again on that switch, not on each change of
    // selection.
    if (selected.isEmpty() == m_isShowEditObjectsPropertyButton) {
        m_isShowEditObjectsPropertyButton = !selected.isEmpty();
        loadTopFunctionData();
    } else if (m_toolFunctions.size() == 12
        && m_toolFunctions.last().imageName != (m_editLabel->isLocked() ? u"tool_unlock"_s : u"tool_lock"_s)) {
        // The last tool offers the opposite of the present state, so a locked label should have
        // tool_unlock there. A different name means the lock changed after the tools were loaded.
        // The length test limits this to the list that ends with the lock tool.
        loadTopFunctionData();
    }
    // The paper line follows panel edits, undo and redo of the paper.
    const QString paper = KsLabelEditor::paperInfo(*m_editLabel);
    // The exchange stores the new text even when no reload follows. The second test leaves the
    // canvas alone while it shows another label, such as one pending in KsCreateLabelHelper.
    if (paper != std::exchange(m_paperInfo, paper) && m_labelEditor->label() == m_editLabel.get())
        m_labelEditor->reload();
    if (m_isShowEditPropertyTableView)
        showLabelProperty();
    // With nothing selected there is no element to type into.
    if (selected.isEmpty()) {
        finishEdit();
        return;
    }
    // The last selected element decides what the text box shows, here as in enterContent and
    // textViewDidChange.
    KsRectObject *last = selected.last();
    if (!takesTypedContent(*last) || last->hasClassType(KsClassType::Logo)) {
        if (m_textViewEdit->hasFocus())
            finishEdit();
        // Such an element has no text to type, so a request to edit its content opens the property
        // panel in property mode instead. A panel already open was refreshed above.
        if (needEditContent && !m_isShowEditPropertyTableView)
            showLabelProperty(true);
        return;
    }
    if (m_textViewEdit->hasFocus()) {
        const QString content = static_cast<KsContentObject *>(last)->content();
        // Replacing the text moves the caret to the start, so it is done just when the label's
        // content differs, as after an undo. The flag keeps the replacement from being recorded as
        // typing.
        if (m_textViewEdit->toPlainText() != content) {
            m_writingText = true;
            m_textViewEdit->setPlainText(content);
            m_writingText = false;
        }
        // Puts back the selection saved by textViewDidChange, cut to the new length: with 5 to 8
        // saved and 6 characters left, 5 to 6 is selected. Setting the anchor first and then
        // moving with KeepAnchor preserves the direction of the selection.
        if (last == m_lastEditObject) {
            QTextCursor cursor = m_textViewEdit->textCursor();
            const int end = int(content.size());
            cursor.setPosition(std::min(m_selectionStart, end));
            cursor.setPosition(std::min(m_selectionEnd, end), QTextCursor::KeepAnchor);
            m_textViewEdit->setTextCursor(cursor);
        } else {
            // The saved caret belongs to another element's text and is no longer of use.
            m_lastEditObject = nullptr;
        }
        changeTextViewOffset();
    }
    if (needEditContent)
        enterContent();
}

// Text entry ----------------------------------------------------------------------------------------------

void KsEditLabelViewController::enterContent()
{
    if (!m_editLabel)
        return;
    const QList<KsRectObject *> selected = m_editLabel->selectedChildren();
    if (selected.isEmpty())
        return;
    // Typing writes into the whole selection, so a single picture or date in it keeps the text box
    // from opening.
    for (KsRectObject *element : selected)
        if (!takesTypedContent(*element))
            return;
    m_writingText = true;
    // The box starts with the last element's content. The others keep their own until something is
    // typed, and then all of them take the same text.
    m_textViewEdit->setPlainText(static_cast<KsContentObject *>(selected.last())->content());
    m_writingText = false;
    // The face must be visible before the focus is set, since a hidden box would not receive it
    // yet. The focus-in event then runs textEntryBegan through the event filter.
    m_viewEdit->show();
    m_viewAction->hide();
    m_textViewEdit->setFocus(Qt::OtherFocusReason);
    m_textViewEdit->moveCursor(QTextCursor::End);
}

void KsEditLabelViewController::editContent(int kind)
{
    // didEditContent passes 0 for typing and 1 for the camera.
    if (kind == 0) {
        enterContent();
        return;
    }
    // The scanned text, or an empty one when a photo held none, replaces the content of the whole selection.
    scanWithCamera([self = QPointer<KsEditLabelViewController>(this)](const QString &scanned) {
        if (self && self->m_editLabel)
            self->m_editLabel->editSelectedChildrenWithValue(scanned.isNull() ? u""_s : scanned, u"content"_s);
    });
}

bool KsEditLabelViewController::eventFilter(QObject *watched, QEvent *event)
{
    // The focus events are merely observed: they go on to the base filter, so the box still
    // handles them itself.
    if (watched == m_textViewEdit) {
        if (event->type() == QEvent::FocusIn)
            textEntryBegan();
        else if (event->type() == QEvent::FocusOut)
            textEntryEnded();
    } else if (watched == m_closingWindow && event->type() == QEvent::Close && m_editLabel && m_editLabel->needSave()) {
        // Closing the window with unsaved edits asks the same question as Back.
        event->ignore();
        // The question is answered in a later turn, so this close is refused now and the window is
        // closed anew once the user agrees. The window may be gone by then, hence the guarded
        // pointer.
        QPointer<QWidget> window = m_closingWindow;
        checkLabelNeedSave([self = QPointer<KsEditLabelViewController>(this), window] {
            if (!self || !window)
                return;
            // After choosing not to save, the label would still count as unsaved. Clearing the
            // mark and removing the filter let the second close go through without asking again.
            if (self->m_editLabel)
                self->m_editLabel->setNeedSave(false);
            window->removeEventFilter(self);
            window->close();
        });
        // Stops the event here, so the window's own close handling does not run for a close that
        // was refused.
        return true;
    }
    return KsBaseViewController::eventFilter(watched, event);
}

void KsEditLabelViewController::textEntryBegan()
{
    // The cover is built at the first typing and reused afterwards.
    if (!m_hideKeyboardView) {
        m_hideKeyboardView = new QWidget(this);
        m_hideKeyboardView->setObjectName(u"hideKeyboardView"_s);
        m_hideKeyboardView->setAutoFillBackground(true);
        QPalette palette = m_hideKeyboardView->palette();
        palette.setColor(QPalette::Window, QColor(u"#D0D3D8"_s));
        palette.setColor(QPalette::WindowText, QColor(u"#4A4D52"_s));
        m_hideKeyboardView->setPalette(palette);
        // The computer's own keyboard types here: the cover says so, rather than standing empty.
        auto *hint = new QLabel(text(u"用键盘输入文字，点击“完成”结束"_s), m_hideKeyboardView);
        hint->setObjectName(u"hideKeyboardHint"_s);
        hint->setAlignment(Qt::AlignCenter);
        hint->setWordWrap(true);
        hint->setForegroundRole(QPalette::WindowText);
        auto *column = new QVBoxLayout(m_hideKeyboardView);
        column->setContentsMargins(QxTheme::margin, QxTheme::margin, QxTheme::margin, QxTheme::margin);
        column->addWidget(hint);
    }
    m_hideKeyboardView->show();
    // The property panel is a sibling in the same area, so the cover has to be lifted above it.
    // placeBottomViews follows because it skips a cover that is not visible.
    m_hideKeyboardView->raise();
    placeBottomViews();
    // enterContent has usually done this already; repeating it serves a focus that came to the box
    // by another way.
    m_viewEdit->show();
    m_viewAction->hide();
    changeTextViewOffset();
}

void KsEditLabelViewController::textEntryEnded()
{
    if (m_hideKeyboardView)
        m_hideKeyboardView->hide();
    // Ends the group that typing opened, so the next round of typing becomes a step of its own.
    // This method can run twice in a row, from the focus-out event and from finishEdit, and
    // repeating its steps changes nothing.
    QxUndo::closeGroup();
    m_viewEdit->hide();
    m_viewAction->show();
    // Several typed lines may have made the bar taller; the buttons need its normal height.
    m_viewTop->setFixedHeight(topBarHeight);
}

void KsEditLabelViewController::textViewDidChange()
{
    // Just the user's own typing passes: not text written by the screen, and not changes made
    // while the box lacks the focus.
    if (m_writingText || !m_editLabel || !m_textViewEdit->hasFocus())
        return;
    // An input method's pre-edit text is not yet typed.
    const QTextLayout *layout = m_textViewEdit->textCursor().block().layout();
    if (layout && !layout->preeditAreaText().isEmpty())
        return;
    const QList<KsRectObject *> selected = m_editLabel->selectedChildren();
    if (selected.isEmpty())
        return;
    // The element and caret are saved before the entries are added, because handleChangedLabel
    // reads them when the label reports the change.
    m_lastEditObject = selected.last();
    const QTextCursor cursor = m_textViewEdit->textCursor();
    m_selectionStart = cursor.anchor();
    m_selectionEnd = cursor.position();
    const QString typed = m_textViewEdit->toPlainText();
    const QString digits = Qx::numberStrValue(typed);
    // The group is opened at each change and closed when typing ends, while begin and end enclose
    // the entries of a single change across all selected elements.
    QxUndo::openGroup();
    QxUndo::begin();
    for (KsRectObject *element : selected) {
        // The elements are tested again here, since the selection may have changed after
        // enterContent checked it. Those that take no typed content are passed over and the rest
        // still get the text.
        auto *content = qobject_cast<KsContentObject *>(element);
        if (!content || !takesTypedContent(*element))
            continue;
        QxUndo::addUndoObject(content, typed, u"content"_s);
        // A serial number's digit length follows the typed digits up to 9: 4 digits give 4, and 12
        // give 9. Without digits the length stays as it is.
        if (content->contentType() == KsContentObject::contentSerial && !digits.isEmpty())
            QxUndo::addUndoObject(content, int(std::min<qsizetype>(digits.size(), 9)), u"degreeLength"_s);
    }
    QxUndo::end();
}

void KsEditLabelViewController::changeTextViewOffset()
{
    // The lines, and the box's frame and margins around them, so that every line up to the bar's limit shows.
    const double frame = 2 * (m_textViewEdit->frameWidth() + m_textViewEdit->document()->documentMargin());
    // For a plain text document the layout gives its height in lines, not pixels, hence the
    // factor. Three lines at a spacing of 16, with a frame of 1 and a margin of 2 on each side,
    // make 48 + 6 = 54.
    const double content = m_textViewEdit->document()->documentLayout()->documentSize().height()
            * QFontMetricsF(m_textViewEdit->font()).lineSpacing()
        + frame;
    const KsEditorRules::TextBar bar = KsEditorRules::textBarFor(content, m_textViewEdit->viewport()->height());
    // The bar grows with the text but does not go below its normal height, whatever textBarFor
    // returns.
    if (m_viewTop->height() != int(bar.height))
        m_viewTop->setFixedHeight(std::max(topBarHeight, int(bar.height)));
    // Tall content is scrolled to its end. In the example above, five lines make 86 and stay put,
    // while six make 102 and scroll.
    if (content > 100)
        m_textViewEdit->verticalScrollBar()->setValue(m_textViewEdit->verticalScrollBar()->maximum());
}

void KsEditLabelViewController::finishEdit()
{
    // Clearing the focus sends the focus-out event, which already runs textEntryEnded through the
    // event filter. The null tests are needed because setEditLabel can call this before the view
    // is loaded.
    if (m_textViewEdit && m_textViewEdit->hasFocus())
        m_textViewEdit->clearFocus();
    QxUndo::closeGroup();
    // Covers the case where the box is showing without having had the focus, so no focus-out came
    // to put the buttons back.
    if (m_viewEdit && m_viewEdit->isVisible())
        textEntryEnded();
}

// The property panel --------------------------------------------------------------------------------------

void KsEditLabelViewController::initEditPropertyViewController()
{
    // Built at the first opening and kept afterwards; dismissing merely hides it.
    if (m_editPropertyViewController && m_bottomPropertyView)
        return;
    m_bottomPropertyView = new QWidget(this);
    m_bottomPropertyView->setObjectName(u"bottomPropertyView"_s);
    m_bottomPropertyView->setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(m_bottomPropertyView);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *header = new QWidget(m_bottomPropertyView);
    header->setFixedHeight(40);
    header->setObjectName(u"bottomPropertyHeader"_s);
    header->setAttribute(Qt::WA_StyledBackground);
    header->setStyleSheet(
        u"#bottomPropertyHeader { border-top: 0.5px solid #d0d0d0; border-bottom: 0.5px solid #d0d0d0; }"_s);
    auto *row = new QHBoxLayout(header);
    // The right margin matches the width of the close button on the left, which keeps the title
    // centred in the header.
    row->setContentsMargins(0, 0, 48, 0);
    auto *close = barButton(header, u"propertyClose"_s, u"expend"_s, QString());
    close->setAccessibleName(text(u"关闭"_s));
    close->setFixedWidth(48);
    m_bottomPropertyViewTitleButton = barButton(header, u"propertyTitle"_s, QString(), QString());
    m_bottomPropertyViewTitleButton->setIcon({});
    QFont bold = m_bottomPropertyViewTitleButton->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    m_bottomPropertyViewTitleButton->setFont(bold);
    row->addWidget(close);
    row->addWidget(m_bottomPropertyViewTitleButton, 1);
    connect(close, &QPushButton::clicked, this, &KsEditLabelViewController::dismissBottomPropertyView);
    connect(m_bottomPropertyViewTitleButton, &QPushButton::clicked, this,
        &KsEditLabelViewController::dismissBottomPropertyView);
    layout->addWidget(header);
    m_editPropertyViewController = new KsEditLabelPropertyViewController(m_bottomPropertyView);
    // The panel's view is loaded now because showLabelProperty uses its groupedView() right after
    // this method.
    m_editPropertyViewController->loadViewIfNeeded();
    layout->addWidget(m_editPropertyViewController, 1);
    m_bottomPropertyView->hide();
}

void KsEditLabelViewController::showLabelProperty(bool editProperty)
{
    // The mode is kept, so that later refreshes from handleChangedLabel show the panel in the same
    // one.
    m_isEditProperty = editProperty;
    showLabelProperty();
}

void KsEditLabelViewController::showLabelProperty()
{
    // A panel already open is refreshed in place, without sliding in again or going back to the
    // top.
    if (m_isShowEditPropertyTableView) {
        reloadLabelProperty(m_isEditProperty);
        return;
    }
    // Position and size belong to selected elements, so that mode needs a selection; property mode
    // opens without one.
    if (!m_isEditProperty && (!m_editLabel || m_editLabel->selectedChildren().isEmpty()))
        return;
    m_isShowEditPropertyTableView = true;
    initEditPropertyViewController();
    // Shown before it is placed, because placeBottomViews skips a hidden panel. Its first position
    // is still below the edge, as m_panelShown has not risen yet.
    m_bottomPropertyView->show();
    m_bottomPropertyView->raise();
    placeBottomViews();
    // Every opening starts at the first section.
    m_editPropertyViewController->groupedView()->setScrollPosition(0);
    reloadLabelProperty(m_isEditProperty);
    slideBottomPropertyView(true);
}

void KsEditLabelViewController::reloadLabelProperty(bool editProperty)
{
    if (!m_editPropertyViewController)
        return;
    // In position mode the panel closes itself once the selection is gone, for instance after its
    // last element was deleted.
    if (!editProperty && (!m_editLabel || m_editLabel->selectedChildren().isEmpty())) {
        dismissBottomPropertyView();
        m_isLastEditProperty = editProperty;
        return;
    }
    const QString title = text(editProperty ? u"属性"_s : u"位置大小"_s);
    m_bottomPropertyViewTitleButton->setText(title);
    m_bottomPropertyViewTitleButton->setAccessibleName(title);
    // The panel gets a raw pointer to the label, so whatever replaces the label must call this
    // again, as setEditLabel does for an open panel.
    m_editPropertyViewController->showLabelProperty(m_editLabel.get(), editProperty, this);
    if (editProperty != m_isLastEditProperty) {
        // Another mode shows other sections: it starts at the top once the rows of the rebuild are in.
        QMetaObject::invokeMethod(
            m_editPropertyViewController,
            [panel = m_editPropertyViewController] { panel->groupedView()->setScrollPosition(0); },
            Qt::QueuedConnection);
    }
    m_isLastEditProperty = editProperty;
}

void KsEditLabelViewController::dismissBottomPropertyView()
{
    // Marked closed at once, so that opening it again while it slides out brings it back.
    m_isShowEditPropertyTableView = false;
    if (m_bottomPropertyView && m_bottomPropertyView->isVisibleTo(this))
        slideBottomPropertyView(false);
}

void KsEditLabelViewController::slideBottomPropertyView(bool in)
{
    if (!m_panelSlide)
        m_panelSlide = new QxTween(this);
    // On its way down it is no longer there for the pointer: clicks reach the panel beneath.
    m_bottomPropertyView->setAttribute(Qt::WA_TransparentForMouseEvents, !in);
    // Starting from the present share lets a slide turn round midway. Reopened at 0.4, the panel
    // runs from 0.4 to 1 and stands at 0.7 halfway, with no jump.
    const double from = m_panelShown;
    const double to = in ? 1.0 : 0.0;
    m_panelSlide->start(
        panelSlideMsecs,
        [this, from, to](double progress) {
            m_panelShown = from + (to - from) * progress;
            placeBottomViews();
        },
        [this, in] {
            // Hidden after the slide out is complete; hiding it earlier would cut the movement
            // short.
            if (!in)
                m_bottomPropertyView->hide();
        });
}

void KsEditLabelViewController::didEditContent(ContentEntry entry)
{
    editContent(entry == ContentEntry::Type ? 0 : 1);
}

void KsEditLabelViewController::didEditContentTypeDataFile()
{
    if (!m_editLabel)
        return;
    // With a data file bound, the column can be chosen directly. Otherwise a file is asked for
    // first and the column choice follows in the completion.
    if (!m_editLabel->dataFile().isEmpty()) {
        editContentDataColumn();
        return;
    }
    QxProgress::showMarkWithDismiss(text(u"请先选择数据源进行绑定！"_s));
    QPointer<KsEditLabelViewController> self(this);
    editLabelDataFile([self] {
        if (self)
            self->editContentDataColumn();
    });
}

void KsEditLabelViewController::didEditContentDataColumn()
{
    editContentDataColumn();
}

void KsEditLabelViewController::didEditLabelTypeDataFile()
{
    if (!m_editLabel)
        return;
    // A label that already has a file simply goes to the choice of another. A first file is
    // followed by inserting a data column.
    if (!m_editLabel->dataFile().isEmpty()) {
        editLabelDataFile({});
        return;
    }
    QPointer<KsEditLabelViewController> self(this);
    editLabelDataFile([self] {
        if (self)
            self->insertObjectWithType(InsertObjectTypeDataColumn);
    });
}

bool KsEditLabelViewController::hasLocalLabelWithLabelName(const QString &labelName)
{
    // The list of names comes from an optional route; without it no name counts as taken. The
    // message is shown here, so a caller just has to stop on true.
    const auto &names = KsEditorRoutes::shared().localLabelNames;
    if (!names || !names().contains(labelName))
        return false;
    QxProgress::showMarkWithDismiss(text(u"已存在同名标签！"_s));
    return true;
}

// Renaming, the save question and saving ------------------------------------------------------------------

void KsEditLabelViewController::editTitle()
{
    if (!m_editLabel)
        return;
    QPointer<KsEditLabelViewController> self(this);
    showAlertViewWithTitle(text(u"标签名称"_s), QString(), m_editLabel->labelName(), text(u"请输入标签名称"_s),
        QxKeyboardType::Default, text(u"取消"_s), text(u"确定"_s), [self](const QString &typed) {
            if (self)
                self->renameLabel(typed);
        });
}

void KsEditLabelViewController::renameLabel(const QString &typed)
{
    if (!m_editLabel)
        return;
    if (typed.isEmpty()) {
        QxProgress::showMarkWithDismiss(text(u"标签名称不能为空！"_s));
        return;
    }
    // The label's own name is compared first: it may well be among the local names, and confirming
    // it unchanged should not be reported as a duplicate.
    if (typed == m_editLabel->labelName() || hasLocalLabelWithLabelName(typed))
        return;
    m_editLabel->editLabelWithValue(typed, u"labelName"_s);
    refreshTitle();
}

void KsEditLabelViewController::checkLabelNeedSave(const std::function<void()> &block)
{
    // The block runs at once when nothing is unsaved, after a successful save when the user
    // chooses to save, and directly when the user declines. Choosing to think again, or a failed
    // save, leaves it uncalled, so whatever was about to happen does not.
    if (!m_editLabel || !m_editLabel->needSave()) {
        if (block)
            block();
        return;
    }
    QPointer<KsEditLabelViewController> self(this);
    showAlertViewWithTitle(
        text(u"提示"_s), text(u"当前标签已修改，是否需要保存？"_s), text(u"再想想"_s), {}, text(u"保存"_s),
        [self, block] {
            if (self)
                self->saveLabelSelf(block);
        },
        text(u"不保存"_s),
        [block] {
            if (block)
                block();
        });
}

void KsEditLabelViewController::saveLabelSelf(std::function<void()> block)
{
    QxProgress::showState(text(u"正在保存标签……"_s));
    // On failure saveKSLB has already shown the error, so the block is just dropped.
    saveKSLB([block = std::move(block)](bool saved) {
        if (saved && block)
            block();
    });
}

void KsEditLabelViewController::saveKSLB(std::function<void(bool saved)> block)
{
    // Ends the typing before the label's text is made.
    finishEdit();
    if (!m_editLabel) {
        // Takes down the progress message that saveLabelSelf put up before calling.
        QxProgress::dismiss();
        if (block)
            block(false);
        return;
    }
    // The text is made here, on the GUI thread; only writing the file leaves it.
    const std::shared_ptr<KsLabel> label = m_editLabel;
    const QString info = label->info();
    const QString path = label->labelPath();
    // If the save starts at 7 and an edit raises the count to 8 before the file is written, the
    // numbers differ and the label keeps its unsaved mark.
    const quint64 serial = m_changeSerial;
    QPointer<KsEditLabelViewController> self(this);
    Qx::runInBackground(
        this, [info, path] { return Qx::writeToFilePath(info, path); },
        [self, label, path, serial, block = std::move(block)](bool saved) {
            // Once the screen is gone, the block is not called at all, neither with true nor with
            // false.
            if (!self)
                return;
            if (!saved) {
                qCWarning(lcEditor) << "保存标签失败" << path;
                QxProgress::showError(text(u"保存标签失败！"_s));
                if (block)
                    block(false);
                return;
            }
            // Edits made while the file was written keep the label changed.
            if (self->m_changeSerial == serial)
                label->setNeedSave(false);
            // The canvas is touched just when it should still show this label, since another may
            // have been opened during the write.
            if (self->m_editLabel == label)
                self->m_labelEditor->setLabel(label, labelMargin);
            KsConfigHelper::addNearLabelPath(path);
            QxProgress::dismiss();
            if (block)
                block(true);
        });
}

void KsEditLabelViewController::save()
{
    saveLabelSelf([] { QxProgress::showMarkWithDismiss(text(u"保存标签成功！"_s)); });
}

void KsEditLabelViewController::back()
{
    QPointer<KsEditLabelViewController> self(this);
    checkLabelNeedSave([self] {
        if (self)
            self->leave();
    });
}

// The window's Esc comes here: it ends the typing, else closes the property panel, else goes back as the Back
// button does, asking about unsaved edits.
void KsEditLabelViewController::pop()
{
    if (m_viewEdit && m_viewEdit->isVisible())
        finishEdit();
    else if (m_isShowEditPropertyTableView)
        dismissBottomPropertyView();
    else
        back();
}

void KsEditLabelViewController::leave()
{
    finishEdit();
    // The history is dropped along with the edits, so the next screen does not begin with steps of
    // this label.
    QxUndo::clean();
    dismissBottomPropertyView();
    // Calls the base version explicitly: this class's own pop() would lead back to the save
    // question.
    KsBaseViewController::pop();
}

// Copies each picture file under the label's new file name; the label takes the new names on the GUI thread
// once every copy is made, and keeps its old ones otherwise.
void KsEditLabelViewController::copyFiles(const QString &oldFileDire, std::function<void(bool copied)> block)
{
    if (!m_editLabel) {
        if (block)
            block(false);
        return;
    }
    struct Copy
    {
        // The copies are made in the background, and an element may be deleted meanwhile. The
        // guarded pointer then becomes null and the element is skipped.
        QPointer<QObject> owner;
        QString key;
        QString source;
        QString target;
    };
    const QString newFileName = m_editLabel->fileName();
    // Names planned in this run do not exist on disk yet, so they are remembered here to keep two
    // pictures from getting the same target.
    std::set<QString> taken;
    QList<Copy> copies;
    // All names are planned before the first file is copied, so one refused name means nothing is
    // copied.
    bool refused = false;
    const auto plan = [&](QObject *owner, const QString &key, const QString &name) {
        const std::optional<QString> target
            = KsEditorRules::copiedPictureName(name, newFileName, [&](const QString &candidate) {
                  return taken.count(candidate) > 0 || Qx::isExistFile(u"Local/"_s + candidate);
              });
        if (!target) {
            qCWarning(lcEditor) << "图片文件名无效" << name;
            refused = true;
            return;
        }
        taken.insert(*target);
        copies.append({ owner, key, oldFileDire + u'/' + name, u"Local/"_s + *target });
    };
    // The background is a property of the label itself, so it goes through the same plan with the
    // label as its owner.
    if (!m_editLabel->background().isEmpty())
        plan(m_editLabel.get(), u"background"_s, m_editLabel->background());
    for (KsPrintedObject *element : m_editLabel->elements()) {
        auto *picture = qobject_cast<KsContentObject *>(element);
        if (picture && picture->hasClassType(KsClassType::Image) && !picture->content().isEmpty())
            plan(picture, u"content"_s, picture->content());
    }
    if (refused) {
        if (block)
            block(false);
        return;
    }
    // The worker receives plain path strings and does not touch the label or its elements, which
    // belong to the GUI thread.
    QList<std::pair<QString, QString>> paths;
    for (const Copy &copy : copies)
        paths.append({ Qx::fullDocumentPath(copy.source), Qx::fullDocumentPath(copy.target) });
    Qx::runInBackground(
        this,
        [paths] {
            // The first copy that fails ends the loop and makes the whole result false.
            for (const auto &[source, target] : paths)
                if (!Qx::copyFileToPath(source, target, true))
                    return false;
            return true;
        },
        [copies, block = std::move(block)](bool copied) {
            // The label and its elements store the bare file name, so the folder is cut off:
            // Local/a.png is set as a.png.
            if (copied)
                for (const Copy &copy : copies)
                    if (copy.owner)
                        copy.owner->setProperty(
                            copy.key.toUtf8().constData(), copy.target.mid(QStringLiteral("Local/").size()));
            if (block)
                block(copied);
        });
}

// Notifications -------------------------------------------------------------------------------------------

void KsEditLabelViewController::handleSelectLabelPathNotification(const QVariant &object)
{
    // The label is opened here: the request to edit it is answered, so the main screen, when it is shown
    // again, does not open the editor a second time.
    KsLabelHelper::setNeedEditLabel(false);
    const QString path = object.toString();
    // A label may also come unasked, such as a printer model's default label once a printer is joined: the
    // edits of the label held are not dropped without the save question, which the Open entry has asked.
    if (std::exchange(m_openedLabelsScreen, nullptr)) {
        // The exchange in the condition also forgets the labels screen, so the exemption from the
        // question holds for one label.
        editLabelWithPath(path);
        return;
    }
    QPointer<KsEditLabelViewController> self(this);
    checkLabelNeedSave([self, path] {
        if (self)
            self->editLabelWithPath(path);
    });
}

void KsEditLabelViewController::handleLoginNotification(const QVariant &)
{
    loadTopFunctionData();
    loadBottomFunctionData();
}

void KsEditLabelViewController::handleLogoutNotification(const QVariant &)
{
    loadTopFunctionData();
    loadBottomFunctionData();
}

void KsEditLabelViewController::handleDidRevicedExcelNotification(const QVariant &object)
{
    // Without a route for showing the received file, the base screen's handling applies.
    const auto &show = KsEditorRoutes::shared().showReviceDataFile;
    if (!show) {
        KsBaseViewController::handleDidRevicedExcelNotification(object);
        return;
    }
    const QString file = object.toString();
    QPointer<KsEditLabelViewController> self(this);
    // The flag tells the route whether a label is held. The file is bound once the route calls
    // back, and bindDataFile then checks again that there is a label.
    show(this, bool(m_editLabel), [self, file] {
        if (self)
            self->bindDataFile(file, {});
    });
}

void KsEditLabelViewController::handleDidRevicedImageNotification(const QVariant &object)
{
    // The object is a list of the image, its extension and its size as text. value() gives an
    // invalid entry past the end, so a short list yields a null image and the method returns. A
    // size that is not a number becomes 0.
    const QVariantList parts = object.toList();
    const QImage image = parts.value(0).value<QImage>();
    const QString extension = parts.value(1).toString();
    const double fileSize = parts.value(2).toString().toDouble();
    const auto &show = KsEditorRoutes::shared().showReviceImage;
    if (!show || image.isNull())
        return;
    QPointer<KsEditLabelViewController> self(this);
    // The two callbacks are the two uses of the picture: the first makes it the label's
    // background, the second inserts it as an element.
    show(
        this, bool(m_editLabel),
        [self, image, extension, fileSize] {
            if (self)
                self->bindBackground(image, extension, fileSize);
        },
        [self, image, extension, fileSize] {
            if (self)
                self->insertImage(image, extension, fileSize, false, false);
        });
}

// Binds the file as one undo step; a workbook that cannot be read is reported and binds nothing.
void KsEditLabelViewController::bindDataFile(const QString &file, std::function<void()> completion)
{
    if (!m_editLabel)
        return;
    QxProgress::showLoad(10);
    // A weak pointer, so a slow load does not keep a label alive that the screen has given up.
    std::weak_ptr<KsLabel> weak = m_editLabel;
    m_editLabel->bindDataFileByUndo(file, [weak, file, completion = std::move(completion)] {
        const std::shared_ptr<KsLabel> bound = weak.lock();
        if (!bound)
            return;
        // The binding counts as good when the label still names this file and its workbook has at
        // least one sheet. The undo below depends on the first part: if another file has been
        // bound meanwhile, the latest step is not this one and must stay.
        if (bound->dataFile() != file || !bound->excel() || bound->excel()->sheetCount() == 0) {
            // The binding is the last step: taking it back leaves the label as it was.
            if (bound->dataFile() == file)
                QxUndo::undo();
            QxProgress::showError(text(u"无法读取数据文件！"_s));
            return;
        }
        QxProgress::showMarkWithDismiss(text(u"已绑定当前标签！"_s));
        // Reached on success alone, so a following step such as choosing a column can count on a
        // readable workbook.
        if (completion)
            completion();
    });
}

// A background that could not be stored is reported, and the label keeps the one it has.
void KsEditLabelViewController::bindBackground(const QImage &image, const QString &extension, double fileSize)
{
    if (!m_editLabel)
        return;
    QxProgress::showLoad(10);
    // Storing the picture may finish after the label was replaced; the result is then dropped
    // without a message.
    std::weak_ptr<KsLabel> weak = m_editLabel;
    KsPictureStore::saveWithLabel(image, *m_editLabel, extension, fileSize, [weak](const QString &name) {
        const std::shared_ptr<KsLabel> label = weak.lock();
        if (!label)
            return;
        if (name.isEmpty()) {
            QxProgress::showError(text(u"图片保存失败！"_s));
            return;
        }
        // The label keeps the stored file's name, not the image. The name is set by the same call
        // that renameLabel uses for the label's name.
        label->editLabelWithValue(name, u"background"_s);
        QxProgress::dismiss();
    });
}

void KsEditLabelViewController::chooseFont(FontHandler didSelectedFont)
{
    auto *fonts = new KsFontViewController;
    // The handler is in place before the screen is pushed, so a choice made there has somewhere to
    // go.
    fonts->didSelectedFontHandler(std::move(didSelectedFont));
    pushViewController(fonts);
}

void KsEditLabelViewController::chooseLogo(LogoHandler didSelectedLogo)
{
    auto *logos = new KsLogoViewController;
    // The property panel replaces a logo's picture in place, so where it is stacked does not matter there.
    logos->didSelectedLogoHandler([didSelectedLogo = std::move(didSelectedLogo)](
                                      const QImage &image, const QString &fileName, bool, double size) {
        if (didSelectedLogo)
            didSelectedLogo(image, fileName, size);
    });
    pushViewController(logos);
}
