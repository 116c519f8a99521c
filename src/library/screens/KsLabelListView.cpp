/*
 * Shows labels in a scrolling list and turns clicks, keys, row buttons and a context menu into
 * calls of KsLabelHelper or a push of the detail screen. The model supplies the rows and the
 * delegate draws them and reports presses on its buttons. Button presses and menu entries meet in
 * runButton, which looks the label up by row at that moment. The scroll position is written to an
 * integer owned by the caller, so that a list filled again can return to it.
 */
#include "library/screens/KsLabelListView.h"

#include "base/ui/QxBaseViewController.h"
#include "base/ui/QxTheme.h"
#include "library/screens/KsLabelTableViewCell.h"
#include "library/services/KsLabelHelper.h"

#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Walks up the parents to the nearest screen that sits on a page stack, passing over nested
// screens that have none; null when there is none.
QxBaseViewController *screenOf(QWidget *widget)
{
    for (QWidget *at = widget; at; at = at->parentWidget()) {
        if (auto *screen = qobject_cast<QxBaseViewController *>(at); screen && screen->navigationController())
            return screen;
    }
    return nullptr;
}

} // namespace

// rememberedOffset may be null, and then the list starts at the top. Otherwise it is read and
// written through the bare pointer, so it has to outlive the view.
KsLabelListView::KsLabelListView(int *rememberedOffset, QWidget *parent)
    : QListView(parent)
    , m_model(new KsLabelListModel(this))
    , m_cell(new KsLabelTableViewCell(this))
    , m_remembered(rememberedOffset)
{
    setModel(m_model);
    setItemDelegate(m_cell);
    // Every row is as high as the others, so the view lays out a thousand rows without asking each one.
    setUniformItemSizes(true);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setFrameShape(QFrame::NoFrame);
    setMouseTracking(true);
    setSpacing(0);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QListView::clicked, this, [this](const QModelIndex &index) {
        // A press on a row button is also a click on the row. buttonClicked comes first and sets
        // the flag; this click then clears it and does not open the label.
        if (!std::exchange(m_buttonTookClick, false))
            openLabelAt(index);
    });
    connect(this, &QListView::activated, this, &KsLabelListView::openLabelAt);
    connect(m_cell, &KsLabelTableViewCell::buttonClicked, this,
        [this](const QModelIndex &index, KsLabelTableViewCell::Button button) {
            m_buttonTookClick = true;
            runButton(index, int(button));
        });
    connect(this, &QWidget::customContextMenuRequested, this, &KsLabelListView::showContextMenu);
}

void KsLabelListView::resetLabel(QList<KsLabelListModel::Label> labels)
{
    // Setting new labels moves the scroll bar. The flag keeps scrollContentsBy from writing those
    // passing values over the remembered position.
    m_restoring = true;
    m_model->setLabels(std::move(labels));
    // The layout has to be done now, because the bar's maximum is still that of the old rows until
    // then.
    doItemsLayout();
    QScrollBar *bar = verticalScrollBar();
    // A shorter list may not reach the old position: with 900 remembered and a maximum of 600, it
    // ends at 600.
    bar->setValue(std::min(m_remembered ? *m_remembered : 0, bar->maximum()));
    m_restoring = false;
}

void KsLabelListView::setEmptyText(const QString &text)
{
    m_emptyText = text;
    viewport()->update();
}

void KsLabelListView::paintEvent(QPaintEvent *event)
{
    QListView::paintEvent(event);
    if (m_model->rowCount() > 0 || m_emptyText.isEmpty())
        return;
    // Painted over the empty viewport after the base class has finished, and only when there are
    // no rows.
    QPainter painter(viewport());
    painter.setPen(QxTheme::secondaryTextColor(palette()));
    painter.drawText(viewport()->rect().adjusted(QxTheme::margin * 2, 0, -QxTheme::margin * 2, 0),
        Qt::AlignCenter | Qt::TextWordWrap, m_emptyText);
}

void KsLabelListView::resizeEvent(QResizeEvent *event)
{
    QListView::resizeEvent(event);
    // The rows are as wide as the list: a new width is a new size of every row.
    scheduleDelayedItemsLayout();
}

void KsLabelListView::scrollContentsBy(int dx, int dy)
{
    QListView::scrollContentsBy(dx, dy);
    if (m_remembered && !m_restoring)
        *m_remembered = verticalScrollBar()->value();
}

void KsLabelListView::openLabelAt(const QModelIndex &index)
{
    const KsLabelListModel::Label label = m_model->labelAt(index.row());
    if (!label)
        return;
    // Opening a label leaves no row highlighted behind it.
    selectionModel()->clearSelection();
    // The callback may come after the list was destroyed, so it goes through a guarded pointer.
    QPointer<KsLabelListView> self(this);
    KsLabelHelper::selectLabel(label, false, [self] {
        if (self && self->m_didOpen)
            self->m_didOpen();
    });
}

void KsLabelListView::deleteLabelAt(const QModelIndex &index)
{
    const KsLabelListModel::Label label = m_model->labelAt(index.row());
    // Without a permission callback nothing is deleted; the callback is asked at each key press,
    // so its answer can change while the list is open.
    if (label && m_canDelete && m_canDelete())
        KsLabelHelper::removeLabel(label);
}

void KsLabelListView::runButton(const QModelIndex &index, int button)
{
    const KsLabelListModel::Label label = m_model->labelAt(index.row());
    if (!label)
        return;
    switch (KsLabelTableViewCell::Button(button)) {
    case KsLabelTableViewCell::Button::Shared:
        KsLabelHelper::sharedLabel(label);
        break;
    case KsLabelTableViewCell::Button::Upload:
        KsLabelHelper::uploadLabel(label);
        break;
    case KsLabelTableViewCell::Button::Delete:
        KsLabelHelper::removeLabel(label);
        break;
    case KsLabelTableViewCell::Button::More:
        // The detail screen comes from a function set elsewhere, so this list does not depend on
        // that class. If it is not set, or the list is on no page stack, the press does nothing.
        if (const auto &make = KsLabelTableViewCell::detailScreenMaker(); make) {
            if (QxBaseViewController *screen = screenOf(this))
                screen->pushViewController(make(label));
        }
        break;
    }
}

void KsLabelListView::keyPressEvent(QKeyEvent *event)
{
    // When deleting is not allowed, the key goes on to the base class like any other.
    if (event->key() == Qt::Key_Delete && currentIndex().isValid() && m_canDelete && m_canDelete()) {
        deleteLabelAt(currentIndex());
        return;
    }
    // The menu key offers the focused row's buttons, which Tab does not reach.
    if (event->key() == Qt::Key_Menu && currentIndex().isValid()) {
        showMenuFor(currentIndex(), viewport()->mapToGlobal(visualRect(currentIndex()).center()));
        return;
    }
    QListView::keyPressEvent(event);
}

void KsLabelListView::showContextMenu(const QPoint &at)
{
    // A click below the last row hits no index and opens no menu.
    if (const QModelIndex index = indexAt(at); index.isValid())
        showMenuFor(index, viewport()->mapToGlobal(at));
}

void KsLabelListView::showMenuFor(const QModelIndex &index, const QPoint &globalAt)
{
    static constexpr std::pair<KsLabelTableViewCell::Button, const char16_t *> entryNames[] = {
        { KsLabelTableViewCell::Button::Shared, u"sharedLabel" },
        { KsLabelTableViewCell::Button::Upload, u"uploadLabel" },
        { KsLabelTableViewCell::Button::Delete, u"deleteLabel" },
        { KsLabelTableViewCell::Button::More, u"labelDetail" },
    };
    const bool canDelete = m_canDelete && m_canDelete();
    // The entries come from the same button state and the same layout as the painted row, so the
    // menu offers no button that the row lacks. Delete needs the permission callback as well.
    const auto buttons = index.data(KsLabelListModel::ButtonsRole).value<Ks::RowButtons>();
    // Shown without waiting for it, so that no event loop runs inside this one.
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setObjectName(u"labelMenu"_s);
    // The list can change while the menu is open. A persistent index follows its row and turns
    // invalid on a reset, and the entry then does nothing.
    const QPersistentModelIndex row(index);
    QList<KsLabelTableViewCell::Button> shown;
    for (const auto &[button, rect] : KsLabelTableViewCell::buttonRects(visualRect(index), buttons))
        shown.append(button);
    for (const auto &[button, name] : entryNames) {
        if (!shown.contains(button) || (button == KsLabelTableViewCell::Button::Delete && !canDelete))
            continue;
        QAction *action
            = menu->addAction(KsLabelTableViewCell::buttonTitle(button), this, [this, row, pressed = button] {
                  if (row.isValid())
                      runButton(row, int(pressed));
              });
        action->setObjectName(QString::fromUtf16(name));
    }
    if (menu->isEmpty()) {
        // A menu that was never shown is never closed, so WA_DeleteOnClose would not free it.
        delete menu;
        return;
    }
    menu->popup(globalAt);
}
