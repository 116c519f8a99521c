/*
 * Shows one label with its paper line, canvas and page bar, or a picture and text inviting a new
 * label when there is none. setLabel attaches a host to the label, through which the label asks
 * for the edit mode and sends its redraws to the canvas. Changes of the label or its page count
 * come back through handlers and end in rebuild, queued to the event loop, which sets visibility,
 * then geometry, then the canvas. Page turns run through the arrows or keys as a slide, or through
 * a dialog that jumps to a page.
 */
#include "document/view/KsLabelEditor.h"

#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxProgress.h"
#include "base/ui/QxBaseViewController.h"
#include "base/ui/QxIcon.h"
#include "base/ui/QxTheme.h"
#include "base/ui/QxTween.h"
#include "base/ui/ViewLookup.h"
#include "document/label/KsLabel.h"
#include "document/label/KsLabelHost.h"
#include "document/view/KsLabelView.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Length of one half of a page slide; a whole turn runs two of them, 600 ms.
constexpr int slideMsecs = 300;
constexpr int infoLineHeight = 20;

// Empty until the app sets one; changePage then offers nothing but typing a page number.
KsLabelEditor::SelectDataScreenFactory &selectDataScreenFactory()
{
    static KsLabelEditor::SelectDataScreenFactory factory;
    return factory;
}

QString text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

// The paper kinds by gapType.
QString paperName(uint gapType)
{
    static const char16_t *const names[] = { u"连续纸", u"定位孔", u"间隙纸", u"黑标纸" };
    // Type 2 gives the gapped paper's name; a type beyond 3 gives an empty string instead of
    // reading past the table.
    return gapType < std::size(names) ? text(QString::fromUtf16(names[gapType])) : QString();
}

} // namespace

// The label's view of the container: how it is shown, and its redraws, which go to the canvas.
class KsLabelEditor::Host : public KsLabelHost
{
public:
    explicit Host(KsLabelEditor &editor)
        : editor(editor)
    { }
    LabelEditMode editMode() const override { return editor.editMode(); }
    bool isMultiple() const override { return editor.isMultiple(); }
    // Goes straight to the canvas, without the queued rebuild of the whole container.
    void reloadDraw(std::function<void()> completion) override { editor.m_labelView->reload(std::move(completion)); }

private:
    // The editor owns this host, so the reference holds for as long as the host lives.
    KsLabelEditor &editor;
};

void KsLabelEditor::setSelectDataScreenFactory(SelectDataScreenFactory factory)
{
    selectDataScreenFactory() = std::move(factory);
}

KsLabelEditor::KsLabelEditor(QWidget *parent)
    : QWidget(parent)
    , m_host(std::make_unique<Host>(*this))
    , m_imageViewBack(new QWidget(this))
    , m_viewTop(new QWidget(this))
    , m_imageViewFont(new QWidget(m_viewTop))
    , m_labelView(new KsLabelView(m_viewTop))
    , m_viewBottom(new QWidget(this))
    , m_buttonPrev(new QToolButton(m_viewBottom))
    , m_buttonNext(new QToolButton(m_viewBottom))
    , m_buttonCurr(new QPushButton(m_viewBottom))
    , m_labelInfo(new QLabel(this))
    , m_slide(new QxTween(this))
{
    setObjectName(u"labelEditor"_s);
    setAccessibleName(text(u"标签预览"_s));
    setFocusPolicy(Qt::StrongFocus);
    m_imageViewBack->setObjectName(u"imageViewBack"_s);
    m_imageViewBack->setAutoFillBackground(true);
    m_imageViewBack->setBackgroundRole(QPalette::AlternateBase);
    m_viewTop->setObjectName(u"viewTop"_s);
    m_viewTop->setAttribute(Qt::WA_TransparentForMouseEvents, false);

    m_imageViewFont->setObjectName(u"imageViewFont"_s);
    m_imageViewFont->setAccessibleName(text(u"点击新建标签"_s));
    // Clicks pass through the picture and its parent to the editor, whose release handler treats
    // them as a tap on the empty container.
    m_imageViewFont->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *emptyLayout = new QVBoxLayout(m_imageViewFont);
    auto *emptyIcon = new QLabel(m_imageViewFont);
    emptyIcon->setObjectName(u"emptyIcon"_s);
    emptyIcon->setAlignment(Qt::AlignCenter);
    emptyIcon->setPixmap(QxIcon::pixmap(QxLanguage::isCNSLanguage() ? u"main_Alert_JianTiZhongWen"_s
            : QxLanguage::isCNTLanguage()                           ? u"main_Alert_FanTiZhongWen"_s
                                                                    : u"main_Alert_YingWen"_s,
        QSize(48, 48), devicePixelRatioF(), QxTheme::tintTextColor(palette())));
    auto *emptyText = new QLabel(text(u"点击新建标签"_s), m_imageViewFont);
    emptyText->setObjectName(u"emptyText"_s);
    emptyText->setAlignment(Qt::AlignCenter);
    emptyText->setWordWrap(true);
    emptyText->setFont(QxTheme::boldFont(2));
    emptyLayout->addStretch();
    emptyLayout->addWidget(emptyIcon);
    emptyLayout->addWidget(emptyText);
    emptyLayout->addStretch();
    m_imageViewFont->stackUnder(m_labelView);

    m_viewBottom->setObjectName(u"viewBottom"_s);
    m_buttonPrev->setObjectName(u"buttonPrev"_s);
    m_buttonPrev->setAccessibleName(text(u"上一页"_s));
    m_buttonPrev->setToolTip(text(u"上一页"_s));
    m_buttonNext->setObjectName(u"buttonNext"_s);
    m_buttonNext->setAccessibleName(text(u"下一页"_s));
    m_buttonNext->setToolTip(text(u"下一页"_s));
    for (QToolButton *arrow : { m_buttonPrev, m_buttonNext }) {
        arrow->setAutoRaise(true);
        arrow->setCursor(Qt::PointingHandCursor);
    }
    m_buttonCurr->setObjectName(u"buttonCurr"_s);
    m_buttonCurr->setAccessibleName(text(u"页数"_s));
    m_buttonCurr->setToolTip(text(u"输入直接跳转到第几页"_s));
    m_buttonCurr->setFlat(true);
    m_buttonCurr->setCursor(Qt::PointingHandCursor);
    QFont titleFont = m_buttonCurr->font();
    titleFont.setPixelSize(17);
    m_buttonCurr->setFont(titleFont);
    connect(m_buttonCurr, &QPushButton::clicked, this, &KsLabelEditor::changePage);
    connect(m_buttonPrev, &QToolButton::clicked, this, &KsLabelEditor::prevPage);
    connect(m_buttonNext, &QToolButton::clicked, this, &KsLabelEditor::nextPage);

    m_labelInfo->setObjectName(u"labelInfo"_s);
    // A click on the paper line counts as one on the editor.
    m_labelInfo->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_labelInfo->setForegroundRole(QPalette::PlaceholderText);

    // Bottom to top: background, canvas area, page bar, paper line.
    m_imageViewBack->lower();
    m_labelInfo->raise();
    tintArrows();
    initView({});
}

KsLabelEditor::~KsLabelEditor()
{
    // The label is shared and may live on after the editor. The host is taken off only if it is
    // still this one, since another editor may have attached its own to the same label.
    if (m_label && m_label->labelHost() == m_host.get())
        m_label->setLabelHost(nullptr);
}

void KsLabelEditor::setLabel(std::shared_ptr<KsLabel> label, double margin)
{
    // Setting the same label again, for instance with another margin, skips the detaching.
    if (m_label && m_label != label) {
        if (m_label->labelHost() == m_host.get())
            m_label->setLabelHost(nullptr);
        m_label->didChangedMaxPageHandler({}, {});
    }
    m_label = std::move(label);
    m_margin = margin;
    if (m_label) {
        // The handlers are stored in the label, which may outlive the editor, so they check a
        // QPointer before they touch it.
        QPointer<KsLabelEditor> self(this);
        m_label->didChangedMaxPageHandler(
            [self] {
                if (self)
                    self->initView({});
            },
            [self] {
                if (self)
                    self->initTitleButton();
            });
        m_label->setLabelHost(m_host.get());
    } else {
        // The canvas works with a plain pointer, so it lets go of the label at once; the queued
        // rebuild without a label just hides the canvas.
        m_labelView->setLabel(nullptr);
    }
    initView({});
}

void KsLabelEditor::reload(std::function<void()> completion)
{
    initView(std::move(completion));
}

void KsLabelEditor::openMultiple()
{
    m_isMultiple = true;
    QxProgress::showMarkWithDismiss(text(u"进入多选模式"_s));
}

void KsLabelEditor::closeMultiple()
{
    // The flag changes before the deselection, so a redraw caused by it already sees single
    // selection through the host.
    m_isMultiple = false;
    if (m_label)
        m_label->deselectAllChildrenAndRedraw();
    QxProgress::showMarkWithDismiss(text(u"进入单选模式"_s));
}

// Queued, so a label handler that calls this returns before the views change. Calls are not
// merged; each brings its own rebuild. Qt discards the call if the editor is destroyed first. The
// completion travels on to the canvas, so without a label it is not run.
void KsLabelEditor::initView(std::function<void()> completion)
{
    QMetaObject::invokeMethod(
        this, [this, completion = std::move(completion)] { rebuild(completion); }, Qt::QueuedConnection);
}

// The light counterpart of initView for a change that touches just the page number: title and
// arrows, no layout and no canvas redraw.
void KsLabelEditor::initTitleButton()
{
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_buttonCurr->setText(pageTitle());
            tintArrows();
        },
        Qt::QueuedConnection);
}

int KsLabelEditor::barHeight() const
{
    // A still preview shows no page bar, even with many pages.
    if (m_label && m_editMode == LabelEditMode::StaticPreview)
        return 0;
    // A data file brings the bar even when it yields a single page; without one it takes at least
    // two pages.
    const bool paged = m_label && (!m_label->dataFile().isEmpty() || m_label->maxPageNumber() >= 2);
    // A large font can make the page button taller than the usual bar, and the bar then grows with
    // it.
    return paged ? std::max(pageBarHeight, m_buttonCurr->sizeHint().height()) : 0;
}

void KsLabelEditor::rebuild(const std::function<void()> &completion)
{
    const bool still = m_label && m_editMode == LabelEditMode::StaticPreview;
    // Visibility is settled before placeViews, which reserves the band above the canvas only if
    // the paper line is visible.
    m_labelInfo->setVisible(!still);
    m_imageViewBack->setVisible(!still);
    m_viewBottom->setVisible(barHeight() > 0);
    tintArrows();
    placeViews();
    if (m_label) {
        m_labelInfo->setText(paperInfo(*m_label));
        m_labelView->show();
        m_imageViewFont->hide();
        // The canvas gets its label and margin before it is told to reload, so the drawing uses
        // both.
        m_labelView->setLabel(m_label.get());
        m_labelView->setMargin(m_margin);
        m_labelView->reload(completion);
    } else {
        m_labelView->hide();
        m_imageViewFont->show();
    }
    m_buttonCurr->setText(pageTitle());
    tintArrows();
}

// Lays the views out by hand from the current size, for rebuild and for each resize. The paper
// line is tested with isVisibleTo, which answers correctly even before the editor itself is on
// screen.
void KsLabelEditor::placeViews()
{
    const int W = width();
    const int H = height();
    const int b = barHeight();
    // The page bar keeps clear of the container's bottom edge, so whatever lies below never covers its button.
    const int bar = b > 0 ? b + pageBarGap : 0;
    // The paper line has a band of its own above the canvas, so that it never covers the label.
    const int infoBand = m_label && m_labelInfo->isVisibleTo(this) ? infoLineHeight + 4 : 0;
    m_imageViewBack->setGeometry(0, 0, W, H);
    // While a slide runs it owns the position of the canvas area; setting the geometry here would
    // make it jump back.
    if (!m_slide->isRunning())
        m_viewTop->setGeometry(0, infoBand, W, m_label ? H - bar - infoBand : H);
    // A width of 640 gives a side of 280 and a height of at least 140.
    const int side = W * 140 / 320;
    // At least as large as its picture and text need, so a narrow window clips neither.
    const int emptyWidth = std::min(W, std::max(side, m_imageViewFont->sizeHint().width()));
    const int emptyHeight = std::max(side / 2, m_imageViewFont->heightForWidth(emptyWidth));
    m_imageViewFont->setGeometry((W - emptyWidth) / 2, (H - emptyHeight) / 2, emptyWidth, emptyHeight);
    m_viewBottom->setGeometry(0, H - bar, W, b);
    // The arrows are centred at one sixth and five sixths of the width, with the page button in
    // the middle third. For W = 600 and b = 40 they cover 60 to 140 and 460 to 540, and the button
    // 200 to 400.
    m_buttonPrev->setGeometry(W / 6 - b, 0, 2 * b, b);
    m_buttonCurr->setGeometry(W / 3, 0, W / 3, b);
    m_buttonNext->setGeometry(W / 6 + 2 * W / 3 - b, 0, 2 * b, b);
    // Capped at the usual bar height, so the arrows do not grow with a large font. With no bar the
    // size would be -8, hence the lower limit of 0.
    const int iconSide = std::max(0, std::min(b, pageBarHeight) - 8);
    m_buttonPrev->setIconSize(QSize(iconSide, iconSide));
    m_buttonNext->setIconSize(QSize(iconSide, iconSide));
    const int m = int(m_margin);
    if (m_label)
        m_labelInfo->setGeometry(m, 4, W - 2 * m, infoLineHeight);
}

// An arrow that can move is drawn in the palette's text colour, one that cannot in its disabled text colour,
// so that the pair reads the same way round in a light and a dark theme. The buttons stay enabled; canMove
// says whether they move.
void KsLabelEditor::tintArrows()
{
    const bool canPrev = m_label && m_label->canPrevPage();
    const bool canNext = m_label && m_label->canNextPage();
    const QColor cannot = palette().color(QPalette::Disabled, QPalette::WindowText);
    m_buttonPrev->setIcon(QxIcon::icon(u"labelEditor_Left"_s, canPrev ? QColor() : cannot));
    m_buttonNext->setIcon(QxIcon::icon(u"labelEditor_Right"_s, canNext ? QColor() : cannot));
    m_buttonPrev->setProperty("canMove", canPrev);
    m_buttonNext->setProperty("canMove", canNext);
}

QString KsLabelEditor::pageTitle() const
{
    if (!m_label)
        return {};
    const int page = m_label->currentPageNumber();
    // With a data file the title reads like "3 / 120". Otherwise it is the page number alone,
    // padded with zeros to pageNumberIndex digits: page 7 with a width of 3 shows as "007".
    if (!m_label->dataFile().isEmpty())
        return u"%1 / %2"_s.arg(page).arg(m_label->maxPageNumber());
    return u"%1"_s.arg(page, m_label->pageNumberIndex(), 10, QChar(u'0'));
}

QString KsLabelEditor::paperInfo(const KsLabel &label)
{
    // The translated text carries %d and %@, which QString::arg does not fill, so they are
    // replaced by hand. A type without a name leaves its place empty.
    return text(u"旋转方向：%d | 纸张类型：%@"_s)
        .replace(u"%d"_s, QString::number(label.printOrientation()))
        .replace(u"%@"_s, paperName(label.gapType()));
}

void KsLabelEditor::prevPage()
{
    // The arrow buttons stay enabled at the first and last page and Page Up comes here too, so the
    // check has to be made at this point.
    if (m_label && m_label->canPrevPage())
        slidePage(false);
}

void KsLabelEditor::nextPage()
{
    if (m_label && m_label->canNextPage())
        slidePage(true);
}

// The canvas leaves to one side, the label moves to the page, and the canvas comes back from the other side.
void KsLabelEditor::slidePage(bool forward)
{
    const int W = width();
    // The slide moves the area sideways only; its top, below the paper line's band, is kept.
    const int top = m_viewTop->y();
    // Going forward with W = 600, the area runs from 0 to -600, the page changes while it is out
    // of sight, and it returns from 600 to 0. Going back mirrors the signs.
    const int out = forward ? -W : W;
    m_slide->start(
        slideMsecs, [this, out, top](double progress) { m_viewTop->move(int(out * progress), top); },
        [this, forward, out, top] {
            if (!m_label)
                return;
            if (forward)
                m_label->nextPage();
            else
                m_label->prevPage();
            const int from = -out;
            m_viewTop->move(from, top);
            m_slide->start(
                slideMsecs, [this, from, top](double progress) { m_viewTop->move(int(from * (1 - progress)), top); });
        });
}

void KsLabelEditor::changePage()
{
    // The dialogs belong to the screen around the editor, so without one, or without a label,
    // nothing opens.
    QxBaseViewController *screen = Qx::viewController(this);
    if (!screen || !m_label)
        return;
    const auto &factory = selectDataScreenFactory();
    // The choice between typing and filtering makes sense only with data rows to filter and a
    // screen to do it.
    if (m_label->dataFile().isEmpty() || !factory) {
        showPageNumberAlert(screen);
        return;
    }
    // The sheet is answered later, when screen or label may be gone, so its callbacks hold neither
    // alive and check both.
    QPointer<QxBaseViewController> owner(screen);
    std::weak_ptr<KsLabel> shown = m_label;
    screen->showActionSheetWithTitle(
        {}, {}, text(u"取消"_s), text(u"直接输入页数"_s),
        [this, owner] {
            if (owner)
                showPageNumberAlert(owner);
        },
        text(u"通过条件筛选"_s),
        [owner, shown] {
            auto label = shown.lock();
            // Fetched again, because the factory may have been replaced while the sheet was open.
            const auto &make = selectDataScreenFactory();
            if (!owner || !label || !make)
                return;
            QxBaseViewController *select = make(label.get(), [shown](int page) {
                if (auto picked = shown.lock())
                    picked->jumpToPage(page, {});
            });
            if (select)
                owner->pushViewController(select);
        });
}

void KsLabelEditor::showPageNumberAlert(QxBaseViewController *screen)
{
    // The number goes to the label shown when the alert opened, even if the editor has moved to
    // another since, and is ignored if that label no longer exists.
    std::weak_ptr<KsLabel> shown = m_label;
    screen->showAlertViewWithTitle(text(u"页数"_s), text(u"输入直接跳转到第几页"_s),
        QString::number(m_label->currentPageNumber()), text(u"请输入页数"_s), QxKeyboardType::NumberPad,
        text(u"取消"_s), text(u"确定"_s), [shown](const QString &page) {
            if (auto label = shown.lock())
                label->jumpToPage(page.trimmed().toInt(), {});
        });
}

void KsLabelEditor::handleTapSelfGesture()
{
    // With a label, a tap beside the canvas's elements clears the selection; the empty container
    // reports the tap to its owner instead.
    if (m_label)
        m_label->deselectAllChildrenAndRedraw();
    else if (m_didEditedNoneBlock)
        m_didEditedNoneBlock();
}

void KsLabelEditor::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The arrow icons are made in a fixed colour taken from the palette, so a theme change has to
    // make them anew.
    if (event->type() == QEvent::PaletteChange)
        tintArrows();
}

void KsLabelEditor::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Placed at once, not queued, so the views follow the window while it is being resized.
    placeViews();
}

void KsLabelEditor::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    // These keys do what a click on the container does, so it can be used without a mouse.
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        handleTapSelfGesture();
        break;
    case Qt::Key_PageUp:
        prevPage();
        break;
    case Qt::Key_PageDown:
        nextPage();
        break;
    default:
        QWidget::keyPressEvent(event);
        // Leaves before the accept below, so a key that is not handled here can still reach the
        // parent widget.
        return;
    }
    event->accept();
}

void KsLabelEditor::mousePressEvent(QMouseEvent *event)
{
    // Taken, so that the release comes here too.
    event->setAccepted(event->button() == Qt::LeftButton);
}

void KsLabelEditor::mouseReleaseEvent(QMouseEvent *event)
{
    // A press that is dragged out of the editor before the release does not count as a tap.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        handleTapSelfGesture();
    QWidget::mouseReleaseEvent(event);
}
