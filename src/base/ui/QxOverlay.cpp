#include "base/ui/QxOverlay.h"

#include <QApplication>
#include <QEvent>

QxOverlay::QxOverlay(Level level, QWidget *window)
    : QWidget(window)
    , layerLevel(level)
{
    Q_ASSERT(window);
    setGeometry(window->rect());
    window->installEventFilter(this);
}

QxOverlay::Level QxOverlay::level() const
{
    return layerLevel;
}

void QxOverlay::bringToFront()
{
    QWidget *window = parentWidget();
    QList<QxOverlay *> layers;
    for (QObject *child : window->children()) {
        if (auto *layer = qobject_cast<QxOverlay *>(child); layer && layer != this && layer->level() > level())
            layers.append(layer);
    }
    // A stable sort keeps layers of one level in the order in which they were raised before.
    std::stable_sort(layers.begin(), layers.end(), [](QxOverlay *a, QxOverlay *b) { return a->level() < b->level(); });
    raise();
    for (QxOverlay *layer : std::as_const(layers))
        layer->raise();
}

bool QxOverlay::event(QEvent *event)
{
    // A sheet, the preview and the HUD stand between the user and the screen, so the screen's shortcuts wait
    // too; the key still reaches the layer's own controls. A presented screen keeps its shortcuts.
    if (event->type() == QEvent::ShortcutOverride && layerLevel != Level::Presentation) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

bool QxOverlay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

bool QxOverlay::cycleFocusWithin(bool next)
{
    return cycleFocus(tabStopsWithin(this), next);
}

bool QxOverlay::cycleFocus(const QList<QWidget *> &controls, bool next)
{
    if (controls.isEmpty())
        return true;
    const qsizetype at = controls.indexOf(QApplication::focusWidget());
    const qsizetype count = controls.size();
    const qsizetype to = at < 0 ? (next ? 0 : count - 1) : (at + (next ? 1 : count - 1)) % count;
    controls[to]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

QList<QWidget *> QxOverlay::tabStopsWithin(const QWidget *root)
{
    QList<QWidget *> controls;
    for (QWidget *candidate = root->nextInFocusChain(); candidate && candidate != root;
         candidate = candidate->nextInFocusChain()) {
        if (root->isAncestorOf(candidate) && (candidate->focusPolicy() & Qt::TabFocus) && candidate->isVisibleTo(root)
            && candidate->isEnabled() && !controls.contains(candidate))
            controls.append(candidate);
        if (candidate == root->window())
            break;
    }
    return controls;
}
