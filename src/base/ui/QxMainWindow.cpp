/*
 * Holds the root stack and a list of presented layers, each with a stack of its own, the last on
 * top. A stack's stackChanged leads to screensChanged(), which compares the visible screen with
 * the one that last appeared, runs the leaving one's hooks and queues settleAppearance() for the
 * coming one. Presenting and dismissing call it themselves once the list is up to date. The
 * appeared pointer is set or cleared before any hook runs, because a hook may change the stacks
 * and come back in here.
 */
#include "base/ui/QxMainWindow.h"

#include "base/ui/QxBaseViewController.h"
#include "base/ui/QxNavigationController.h"
#include "base/ui/QxOverlay.h"
#include "base/ui/QxProgressOverlay.h"
#include "base/ui/QxSheetHost.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QPointer<QxMainWindow> mainInstance;

// Looks among direct children, where presentViewController() puts the stack, so one nested deeper
// in a screen is not taken for it. A layer already destroyed gives nullptr.
QxNavigationController *stackOf(QxOverlay *layer)
{
    return layer ? layer->findChild<QxNavigationController *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

} // namespace

QxMainWindow::QxMainWindow(QWidget *parent)
    : QWidget(parent)
    , root(new QxNavigationController(this))
    , sheets(nullptr)
{
    setObjectName(u"mainWindow"_s);
    setAccessibleName(u"mainWindow"_s);
    setMinimumSize(400, 640);
    resize(820, 720);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(root);
    sheets = new QxSheetHost(this);
    connect(root, &QxNavigationController::stackChanged, this, &QxMainWindow::screensChanged);
    mainInstance = this;
    QxProgressOverlay::install();
}

QxMainWindow::~QxMainWindow()
{
    // A window made later may have taken over mainInstance; then it and the progress overlay are
    // left alone.
    if (mainInstance == this) {
        mainInstance = nullptr;
        QxProgressOverlay::uninstall();
    }
    // The screens go while the window is whole, so that their clean() may still reach it.
    disconnect(root, nullptr, this, nullptr);
    for (const auto &layer : std::as_const(presented)) {
        if (auto *stack = stackOf(layer)) {
            // The signals are cut before each teardown, so that emptying the stacks does not run
            // screensChanged() here.
            disconnect(stack, nullptr, this, nullptr);
            stack->teardownAll();
        }
    }
    root->teardownAll();
}

QxMainWindow *QxMainWindow::mainWindow()
{
    return mainInstance;
}

QWidget *QxMainWindow::currentWindow()
{
    if (mainInstance)
        return mainInstance;
    if (QWidget *active = QApplication::activeWindow())
        return active;
    const auto windows = QApplication::topLevelWidgets();
    const auto visible = std::find_if(windows.begin(), windows.end(), [](QWidget *w) { return w->isVisible(); });
    return visible == windows.end() ? nullptr : *visible;
}

QxNavigationController *QxMainWindow::navigationController() const
{
    return root;
}

void QxMainWindow::setRootViewController(QxBaseViewController *screen)
{
    root->setRootViewController(screen);
}

QxBaseViewController *QxMainWindow::visibleViewController() const
{
    for (auto it = presented.rbegin(); it != presented.rend(); ++it) {
        if (auto *stack = stackOf(*it))
            return stack->topViewController();
    }
    return root->topViewController();
}

QxBaseViewController *QxMainWindow::appearedViewController() const
{
    return appeared;
}

void QxMainWindow::presentViewController(QxBaseViewController *screen)
{
    if (!screen)
        return;
    auto *layer = new QxOverlay(QxOverlay::Level::Presentation, this);
    layer->setObjectName(u"presentation"_s);
    layer->setAccessibleName(u"presentation"_s);
    auto *stack = new QxNavigationController(layer);
    stack->setPresentation(true);
    auto *column = new QVBoxLayout(layer);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(stack);
    presented.append(layer);
    // Filled before its signal is connected, so screensChanged() runs once, below, when the layer
    // is already shown.
    stack->setRootViewController(screen);
    connect(stack, &QxNavigationController::stackChanged, this, &QxMainWindow::screensChanged);
    connect(stack, &QxNavigationController::dismissRequested, this, [this, stack] { dismissPresentation(stack); });
    layer->show();
    layer->bringToFront();
    screensChanged();
}

void QxMainWindow::dismissViewController(QxBaseViewController *screen)
{
    for (const auto &layer : std::as_const(presented)) {
        auto *stack = stackOf(layer);
        if (stack && stack->viewControllers().contains(screen)) {
            // The list is changed by this call, so the loop must not go on after it.
            dismissPresentation(stack);
            return;
        }
    }
}

QList<QxNavigationController *> QxMainWindow::presentations() const
{
    QList<QxNavigationController *> stacks;
    for (const auto &layer : presented) {
        if (auto *stack = stackOf(layer))
            stacks.append(stack);
    }
    return stacks;
}

QxSheetHost *QxMainWindow::sheetHost() const
{
    return sheets;
}

QSize QxMainWindow::sizeHint() const
{
    return { 820, 720 };
}

void QxMainWindow::keyPressEvent(QKeyEvent *event)
{
    // Esc reaches the window when nothing nearer the focus took it: it goes back from the visible screen.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (QxBaseViewController *screen = visibleViewController()) {
            auto *stack = screen->navigationController();
            // The window's first screen has nowhere to go back to and stays; the first screen of a
            // presentation may still pop.
            if (stack && (stack->viewControllers().size() > 1 || stack->isPresentation()))
                screen->pop();
        }
        event->accept();
        return;
    }
    // A focused button outside a sheet or alert ignores Enter (only a dialog's buttons take it); Enter
    // presses it here, as Space does.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    auto *button = qobject_cast<QAbstractButton *>(QApplication::focusWidget());
    // The focus widget may belong to another window of the app, so the button must lie inside this
    // one.
    if (enter && event->modifiers() == Qt::NoModifier && button && button->isEnabled() && isAncestorOf(button)) {
        button->click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void QxMainWindow::screensChanged()
{
    QxBaseViewController *visible = visibleViewController();
    if (appeared && appeared != visible) {
        QxBaseViewController *leaving = appeared;
        appeared = nullptr;
        leaving->viewWillDisappear();
        leaving->viewDidDisappear();
    }
    // Several changes in one turn share one queued call. When B is pushed over A and popped again
    // at once, A disappears, B's hooks never run, and A appears again in the later turn.
    if (!settlePending && visible && visible != appeared) {
        settlePending = true;
        QMetaObject::invokeMethod(this, &QxMainWindow::settleAppearance, Qt::QueuedConnection);
    }
}

void QxMainWindow::settleAppearance()
{
    // Cleared first, so that a change made by the hooks below can queue another call.
    settlePending = false;
    QxBaseViewController *visible = visibleViewController();
    if (!visible || visible == appeared)
        return;
    appeared = visible;
    visible->viewWillAppear();
    // A hook may have changed the stack; the screen that is visible now gets its turn then.
    if (appeared == visible)
        visible->viewDidAppear();
}

void QxMainWindow::dismissPresentation(QxNavigationController *stack)
{
    for (qsizetype i = 0; i < presented.size(); ++i) {
        if (stackOf(presented[i]) != stack)
            continue;
        // With layers A, B, C and B dismissed, i is 1: takeAt leaves A, C, the copy of those above
        // holds C, and the resize leaves A. The list is then right before screensChanged() looks
        // for the visible screen.
        QPointer<QxOverlay> layer = presented.takeAt(i);
        // Presentations above this one go with it.
        const auto above = presented.mid(i);
        presented.resize(i);
        layer->hide();
        for (const auto &upper : above) {
            if (upper)
                upper->hide();
        }
        // The leaving screen's disappear hooks run here, while its stack is still whole; teardown
        // comes after.
        screensChanged();
        for (const auto &gone : above + QList<QPointer<QxOverlay>> { layer }) {
            if (auto *goneStack = stackOf(gone)) {
                disconnect(goneStack, nullptr, this, nullptr);
                goneStack->teardownAll();
            }
            // Deleted later, since this may be running in a signal sent by the stack inside the
            // layer.
            if (gone)
                gone->deleteLater();
        }
        return;
    }
}
