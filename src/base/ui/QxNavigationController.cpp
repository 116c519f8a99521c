/*
 * Keeps a list of screens in step with a QStackedWidget and the navigation bar. A change edits the
 * list first, then showTop() switches page and bar and sends stackChanged(), and only then are
 * leaving screens released. The list holds QPointers, so a screen deleted elsewhere reads as null.
 * The bar's back button and the mouse's meet in goBack(), which hands the request to the top
 * screen.
 */
#include "base/ui/QxNavigationController.h"

#include "base/ui/QxBaseViewController.h"
#include "base/ui/QxNavigationBar.h"
#include "base/ui/QxNavigationItem.h"

#include <QMouseEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

QxNavigationController::QxNavigationController(QWidget *parent)
    : QWidget(parent)
    , bar(new QxNavigationBar(this))
    , pages(new QStackedWidget(this))
{
    setObjectName(u"navigationController"_s);
    setAccessibleName(u"navigationController"_s);
    setAttribute(Qt::WA_StyledBackground);
    pages->setObjectName(u"pageStack"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(bar);
    column->addWidget(pages, 1);
    connect(bar, &QxNavigationBar::backRequested, this, &QxNavigationController::goBack);
}

QxNavigationController::~QxNavigationController()
{
    // Must run here: release() needs pages, and the child widgets are destroyed only after this
    // body.
    teardownAll();
}

QxNavigationBar *QxNavigationController::navigationBar() const
{
    return bar;
}

void QxNavigationController::setNavigationBarHidden(bool hidden)
{
    bar->setVisible(!hidden);
}

bool QxNavigationController::isNavigationBarHidden() const
{
    // Tests the bar's own hidden state; isVisible() would also be false while the window is not
    // shown.
    return bar->isHidden();
}

void QxNavigationController::setRootViewController(QxBaseViewController *screen)
{
    // The copy keeps the old screens at hand until showTop() has put the new root in place.
    const auto old = stack;
    stack.clear();
    if (screen)
        adopt(screen);
    showTop();
    for (auto it = old.rbegin(); it != old.rend(); ++it) {
        // A new root that was already in the stack is kept: with A, B and new root A, only B is
        // released.
        if (*it && *it != screen)
            release(*it);
    }
}

void QxNavigationController::pushViewController(QxBaseViewController *screen)
{
    if (!screen || stack.contains(screen))
        return;
    adopt(screen);
    showTop();
}

void QxNavigationController::popViewController()
{
    if (stack.size() < 2)
        return;
    // Taken off before showTop(), so receivers of stackChanged() see the new top while the leaving
    // screen still exists.
    QxBaseViewController *leaving = stack.takeLast();
    showTop();
    release(leaving);
}

void QxNavigationController::popToRootViewController()
{
    if (stack.size() < 2)
        return;
    const auto leaving = stack.mid(1);
    stack.resize(1);
    showTop();
    for (auto it = leaving.rbegin(); it != leaving.rend(); ++it)
        release(*it);
}

void QxNavigationController::popToViewControllerOfClass(const char *className)
{
    const QList<QxBaseViewController *> screens = viewControllers();
    // Searches from the root up. The result points into the local list, so it stays valid while
    // the pops below change the stack: with A, B, C and a match at B, only C goes.
    const auto found = std::find_if(screens.cbegin(), screens.cend(),
        [className](QxBaseViewController *screen) { return screen->inherits(className); });
    if (found == screens.cend())
        return;
    while (!viewControllers().isEmpty() && viewControllers().constLast() != *found)
        popViewController();
}

void QxNavigationController::popOrDismiss()
{
    if (stack.size() > 1)
        popViewController();
    else if (presentation)
        Q_EMIT dismissRequested();
}

QxBaseViewController *QxNavigationController::topViewController() const
{
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        if (*it)
            // cppcheck-suppress identicalInnerCondition ; the condition tests the QPointer, the return gives its screen
            return *it;
    }
    return nullptr;
}

QList<QxBaseViewController *> QxNavigationController::viewControllers() const
{
    QList<QxBaseViewController *> screens;
    for (const auto &screen : stack) {
        if (screen)
            screens.append(screen);
    }
    return screens;
}

void QxNavigationController::setPresentation(bool isPresented)
{
    // The new value can change whether the root has a way back, so the bar is set again;
    // stackChanged() is sent too, although the top stays the same.
    presentation = isPresented;
    showTop();
}

bool QxNavigationController::isPresentation() const
{
    return presentation;
}

void QxNavigationController::setBackGestureEnabled(bool enabled)
{
    backGesture = enabled;
}

bool QxNavigationController::isBackGestureEnabled() const
{
    return backGesture;
}

void QxNavigationController::teardownAll()
{
    // Emptied before the first release, so code run by a teardown already finds no screens.
    // showTop() is not called, so no stackChanged() is sent.
    const auto leaving = stack;
    stack.clear();
    for (auto it = leaving.rbegin(); it != leaving.rend(); ++it) {
        if (*it)
            release(*it);
    }
}

void QxNavigationController::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::BackButton && backGesture) {
        goBack();
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void QxNavigationController::adopt(QxBaseViewController *screen)
{
    // Set before the view loads, so code that builds the view can already reach its controller.
    screen->setNavigationController(this);
    screen->loadViewIfNeeded();
    pages->addWidget(screen);
    stack.append(screen);
}

void QxNavigationController::release(QxBaseViewController *screen)
{
    // This takes the screen out of the pages but leaves it their child.
    pages->removeWidget(screen);
    screen->hide();
    // The window runs the disappear hooks first (stackChanged was sent); then the screen is gone for good.
    screen->teardown();
    screen->setNavigationController(nullptr);
    // Deferred, because the pop may have been started by code of this very screen that is still
    // running.
    screen->deleteLater();
}

void QxNavigationController::showTop()
{
    QxBaseViewController *top = topViewController();
    if (top)
        pages->setCurrentWidget(top);
    // One screen alone has no way back unless the stack is presented; an empty stack gives the bar
    // no item.
    bar->setItem(top ? top->navigationItem() : nullptr, presentation || stack.size() > 1);
    Q_EMIT stackChanged();
}

void QxNavigationController::goBack()
{
    QxBaseViewController *top = topViewController();
    if (!top)
        return;
    if (stack.size() > 1 || presentation)
        top->pop();
}
