/*
 * Gives a screen its life cycle: it loads once, appears and disappears, and is torn down once,
 * which cuts the connections that loading and appearing made. Pushing, presenting, popping and
 * showing alerts are queued to the event loop, so they happen after the handler that asked for
 * them has returned. Size, keyboard, network and language changes arrive here, update the stored
 * state and are passed on to empty virtual methods for a screen to override. The navigation
 * controller is set from outside and may be null, which the methods that use it check for.
 */
#include "base/ui/QxBaseViewController.h"

#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxWeb.h"
#include "base/platform/QxDeviceHelper.h"
#include "base/ui/QxAlertSheet.h"
#include "base/ui/QxIcon.h"
#include "base/ui/QxKeyboard.h"
#include "base/ui/QxMainWindow.h"
#include "base/ui/QxNavigationBar.h"
#include "base/ui/QxNavigationController.h"
#include "base/ui/QxNavigationItem.h"
#include "base/ui/QxSheetHost.h"
#include "base/ui/QxTheme.h"

#include <QAction>
#include <QResizeEvent>

#include <typeinfo>

using namespace Qt::StringLiterals;

namespace {

constexpr int portraitOnly = 2;

// Whether the screen is of the other's class or of a subclass of it. Qt's class data answers for classes
// that declare Q_OBJECT; two classes that share it because one of them does not are told apart by C++.
bool isOfClassOf(const QObject *screen, const QObject *other)
{
    if (typeid(*screen) == typeid(*other))
        return true;
    // If B derives from A without Q_OBJECT, both report A's class data, and inherits() would hold
    // in both directions. Equal class data for different C++ types therefore counts as no
    // relation.
    const QMetaObject *own = screen->metaObject();
    return own != other->metaObject() && own->inherits(other->metaObject());
}
constexpr int allOrientations = 30;

// Fits a handler without arguments to the alert's signature, which passes the fields' texts. An
// empty handler stays an empty function: a wrapper around it would look callable and throw
// std::bad_function_call when run.
QxAlertAction action(const QString &title, QxAlertAction::Style style, std::function<void()> handler)
{
    return { title, style,
        handler ? [handler = std::move(handler)](const QStringList &) { handler(); }
                : std::function<void(const QStringList &)> {} };
}

} // namespace

QxBaseViewController::QxBaseViewController(QWidget *parent)
    : QWidget(parent)
    , item(new QxNavigationItem(this))
{
    setAttribute(Qt::WA_StyledBackground);
    if (objectName().isEmpty())
        setObjectName(u"screen"_s);
    // Assistive tools call a screen by its title.
    connect(item, &QxNavigationItem::changed, this, [this] { setAccessibleName(item->title()); });
}

QxBaseViewController::~QxBaseViewController()
{
    // A screen deleted without a teardown still stops hearing; its subclasses' clean() cannot run here.
    if (!tornDown) {
        tornDown = true;
        for (const auto &connection : std::as_const(lifeObservers))
            disconnect(connection);
    }
}

void QxBaseViewController::loadViewIfNeeded()
{
    if (loaded)
        return;
    // Set before the call, so that a request to load made from within viewDidLoad() does not load
    // the screen twice.
    loaded = true;
    viewDidLoad();
}

bool QxBaseViewController::isViewLoaded() const
{
    return loaded;
}

// Runs once, however often it is called. The connections are cut first, so that no notification
// reaches a half cleaned screen; then prepareTeardown() releases what a base class holds, and
// clean() comes last. Observers added with addNotificationCenter() are not part of this and are
// removed by name.
void QxBaseViewController::teardown()
{
    if (tornDown)
        return;
    tornDown = true;
    observeKeyboard(false);
    for (const auto &connection : std::as_const(lifeObservers))
        disconnect(connection);
    lifeObservers.clear();
    prepareTeardown();
    clean();
}

void QxBaseViewController::prepareTeardown()
{ }

bool QxBaseViewController::isAppeared() const
{
    return appearedNow;
}

QxNavigationItem *QxBaseViewController::navigationItem() const
{
    return item;
}

QxNavigationController *QxBaseViewController::navigationController() const
{
    return stack;
}

QxMainWindow *QxBaseViewController::mainWindow() const
{
    // A screen that is not inside a main window yet fails this cast, and the class is asked for
    // the main window instead.
    if (auto *shown = qobject_cast<QxMainWindow *>(window()))
        return shown;
    return QxMainWindow::mainWindow();
}

// An override has to call this, or the screen hears of no network or language changes. It must run
// once only, which loadViewIfNeeded() sees to: a second run would connect both observers again.
void QxBaseViewController::viewDidLoad()
{
    auto &center = QxNotificationCenter::defaultCenter();
    lifeObservers.append(center.observe(kChangedNetworkNotification, this,
        [this](const QVariant &object) { handleChangedNetworkNotification(object); }));
    lifeObservers.append(center.observe(kChangedLanguageNotification, this,
        [this](const QVariant &object) { handleChangedLanguageNotification(object); }));
    rotates = false;
    keyboardShown = false;
    resetViewRectAndOrientation();
}

// The keyboard is heard only between here and viewWillDisappear(), so a covered screen does not
// react to typing in another one. Overrides of either method have to call the base to keep that
// pairing.
void QxBaseViewController::viewWillAppear()
{
    appearedNow = true;
    observeKeyboard(true);
}

void QxBaseViewController::viewDidAppear()
{ }

void QxBaseViewController::viewWillDisappear()
{
    appearedNow = false;
    observeKeyboard(false);
}

void QxBaseViewController::viewDidDisappear()
{ }

// Takes over the screen it is given: it is either handed to the stack or deleted later, when there
// is no stack or when the screen on top is of the same class or a subclass. Callers should not
// count on the pointer afterwards. Null is ignored.
void QxBaseViewController::pushViewController(QxBaseViewController *screen)
{
    if (!screen)
        return;
    const auto alreadyOnTop = [screen](QxNavigationController *controller) {
        const QxBaseViewController *top = controller ? controller->topViewController() : nullptr;
        // The very same object on top is no double; counting it as one would delete the screen
        // being shown.
        return top && top != screen && isOfClassOf(top, screen);
    };
    QxNavigationController *controller = stack;
    if (!controller || alreadyOnTop(controller)) {
        screen->deleteLater();
        return;
    }
    // Held by the stack meanwhile, so that it goes with it; hidden until it is pushed.
    screen->setParent(controller);
    screen->hide();
    // The screen could be deleted before the queued call runs; the guarded pointer is then null.
    QPointer<QxBaseViewController> pushed(screen);
    // The controller is the context of the call, not this screen: the push still happens if this
    // screen goes meanwhile, and is dropped if the controller goes.
    QMetaObject::invokeMethod(
        controller,
        [controller, pushed, alreadyOnTop] {
            if (!pushed)
                return;
            // Asked again: two pushes queued by one double click would otherwise both go through.
            if (alreadyOnTop(controller)) {
                pushed->deleteLater();
                return;
            }
            controller->pushViewController(pushed);
        },
        Qt::QueuedConnection);
}

// Takes over the screen as a push does, with the main window as its parent and as the context of
// the queued call. There is no test here for a screen of the same class.
void QxBaseViewController::presentViewController(QxBaseViewController *screen)
{
    if (!screen)
        return;
    QxMainWindow *window = mainWindow();
    if (!window) {
        screen->deleteLater();
        return;
    }
    screen->setParent(window);
    screen->hide();
    QPointer<QxBaseViewController> presented(screen);
    QMetaObject::invokeMethod(
        window,
        [window, presented] {
            if (presented)
                window->presentViewController(presented);
        },
        Qt::QueuedConnection);
}

// The completion block is dropped at once, so finishCompletion() has to be called before pop() for
// a result to arrive. The pop itself is queued and comes after the click that asked for it has
// been handled. Without a stack nothing more happens.
void QxBaseViewController::pop()
{
    didFinishedCompletionBlock = {};
    QxNavigationController *controller = stack;
    if (!controller)
        return;
    QMetaObject::invokeMethod(controller, &QxNavigationController::popOrDismiss, Qt::QueuedConnection);
}

// Acts at once, unlike presenting.
void QxBaseViewController::dismissViewController()
{
    if (QxMainWindow *window = mainWindow())
        window->dismissViewController(this);
}

void QxBaseViewController::addCustomBackButton(const QString &title)
{
    auto *back = new QAction(QxIcon::tintedIcon(u"back"_s), title, item);
    back->setObjectName(u"backButton"_s);
    // Goes through the virtual pop(), so a subclass's override also decides what this button does.
    connect(back, &QAction::triggered, this, [this] { pop(); });
    item->setLeftBarButtonItem(back);
}

void QxBaseViewController::openPopGestureRecognizer()
{
    if (stack)
        stack->setBackGestureEnabled(true);
}

void QxBaseViewController::closePopGestureRecognizer()
{
    if (stack)
        stack->setBackGestureEnabled(false);
}

// The hooks from here to clean() do nothing by default. Those for the keyboard are called after
// the stored keyboard state has changed, so an override can read it.
void QxBaseViewController::keyboardWillAppear()
{ }
void QxBaseViewController::keyboardWillDisappear()
{ }
void QxBaseViewController::networkDidChanged()
{ }
void QxBaseViewController::languageDidChanged()
{ }
void QxBaseViewController::actionBeforeRotateOrientation()
{ }
void QxBaseViewController::actionWhenRotateOrientation()
{ }
void QxBaseViewController::actionAfterRotateOrientation()
{ }
void QxBaseViewController::clean()
{ }

// Handlers add up under a name: adding one twice keeps two connections, and removing the name cuts
// both.
void QxBaseViewController::addNotificationCenter(const QString &name, NotificationHandler handler)
{
    observers[name].append(QxNotificationCenter::defaultCenter().observe(name, this, std::move(handler)));
}

void QxBaseViewController::removeNotificationCenter(const QString &name)
{
    // take() removes the entry as it reads it; a name that was never added gives an empty list,
    // and nothing happens.
    const auto connections = observers.take(name);
    for (const auto &connection : connections)
        disconnect(connection);
}

void QxBaseViewController::didFinishedCompletionHandler(CompletionBlock block)
{
    didFinishedCompletionBlock = std::move(block);
}

void QxBaseViewController::finishCompletion()
{
    finishCompletion(QVariant());
}

// The block stays stored, so a second call runs it again until pop() or a new block replaces it.
// Without a block the call does nothing.
void QxBaseViewController::finishCompletion(const QVariant &object)
{
    if (didFinishedCompletionBlock)
        didFinishedCompletionBlock(object);
}

quint64 QxBaseViewController::mode() const
{
    return screenMode;
}

void QxBaseViewController::setMode(quint64 mode)
{
    screenMode = mode;
}

QRectF QxBaseViewController::navBarRect() const
{
    return navBar;
}

QRectF QxBaseViewController::tabBarRect() const
{
    return tabBar;
}

QRectF QxBaseViewController::keyboardRect() const
{
    return keyboard;
}

bool QxBaseViewController::isViewVertical() const
{
    return viewVertical;
}

bool QxBaseViewController::canRotateView() const
{
    return rotates;
}

// viewDidLoad() sets this back to false, so a screen that may rotate has to call it after the
// base's viewDidLoad() and not in its constructor.
void QxBaseViewController::setCanRotateView(bool can)
{
    rotates = can;
}

bool QxBaseViewController::isShowKeyboard() const
{
    return keyboardShown;
}

bool QxBaseViewController::shouldAutorotate() const
{
    return rotates;
}

int QxBaseViewController::supportedInterfaceOrientations() const
{
    return rotates ? allOrientations : portraitOnly;
}

void QxBaseViewController::resetViewRectAndOrientation()
{
    resetViewOrientation();
    resetViewRect();
}

// Judges by the window and not by the screen's own size. A square counts as vertical: 800 by 800
// gives true, 801 wide by 800 high false.
void QxBaseViewController::resetViewOrientation()
{
    const QWidget *shown = window();
    viewVertical = shown->height() >= shown->width();
}

// Takes the bar's place in window coordinates and then moves it to the top edge with its size
// kept: a bar of 400 by 44 at (0, 30) gives (0, 0) with 400 by 44. Without a stack, or with the
// bar hidden, the rectangle is empty, as the tab bar's is in either case.
void QxBaseViewController::resetViewRect()
{
    navBar = {};
    if (stack && !stack->isNavigationBarHidden()) {
        const QxNavigationBar *bar = stack->navigationBar();
        navBar = QRectF(QPointF(bar->mapTo(bar->window(), QPoint(0, 0))), QSizeF(bar->size()));
    }
    tabBar = {};
    navBar.moveTop(0);
}

void QxBaseViewController::showKeyboard(const QRectF &panel)
{
    keyboard = panel;
    keyboardShown = true;
    keyboardWillAppear();
}

// The rectangle is kept, so keyboardRect() still gives the last panel after hiding;
// isShowKeyboard() tells whether it is current.
void QxBaseViewController::hideKeyboard()
{
    keyboardShown = false;
    keyboardWillDisappear();
}

void QxBaseViewController::handleChangedNetworkNotification(const QVariant &)
{
    networkDidChanged();
}

void QxBaseViewController::handleChangedLanguageNotification(const QVariant &)
{
    languageDidChanged();
}

// The three overloads only gather their choices in a list; showActionSheet() builds the alert from
// it.
void QxBaseViewController::showActionSheetWithTitle(const QString &title, const QString &message, const QString &cancel,
    const QString &actionA, ActionHandler actionAHandler, const QString &actionB, ActionHandler actionBHandler)
{
    showActionSheet(title, message, cancel, { { actionA, actionAHandler }, { actionB, actionBHandler } });
}

void QxBaseViewController::showActionSheetWithTitle(const QString &title, const QString &message, const QString &cancel,
    const QString &actionA, ActionHandler actionAHandler, const QString &actionB, ActionHandler actionBHandler,
    const QString &actionC, ActionHandler actionCHandler)
{
    showActionSheet(title, message, cancel,
        { { actionA, actionAHandler }, { actionB, actionBHandler }, { actionC, actionCHandler } });
}

void QxBaseViewController::showActionSheetWithTitle(const QString &title, const QString &message, const QString &cancel,
    const QString &actionA, ActionHandler actionAHandler, const QString &actionB, ActionHandler actionBHandler,
    const QString &actionC, ActionHandler actionCHandler, const QString &actionD, ActionHandler actionDHandler)
{
    showActionSheet(title, message, cancel,
        { { actionA, actionAHandler }, { actionB, actionBHandler }, { actionC, actionCHandler },
            { actionD, actionDHandler } });
}

void QxBaseViewController::showActionSheet(const QString &title, const QString &message, const QString &cancel,
    const QList<std::pair<QString, ActionHandler>> &choices)
{
    QxAlert sheet { title, message, QxAlert::Style::ActionSheet, {}, {} };
    // Cancel comes first, so the choices start at index 1: with two choices, Cancel is action 0
    // and the choices are actions 1 and 2.
    sheet.actions.append(action(cancel, QxAlertAction::Style::Cancel, {}));
    for (const auto &[choice, handler] : choices)
        sheet.actions.append(action(choice, QxAlertAction::Style::Default, handler));
    showAlert(std::move(sheet));
}

void QxBaseViewController::showAlertViewWithTitle(const QString &title, const QString &message, const QString &cancel)
{
    showAlert({ title, message, QxAlert::Style::Alert, { action(cancel, QxAlertAction::Style::Cancel, {}) }, {} });
}

// As in the action sheets, Cancel is action 0, but here it can have a handler of its own. An empty
// one leaves a button that just closes the alert.
void QxBaseViewController::showAlertViewWithTitle(const QString &title, const QString &message, const QString &cancel,
    ActionHandler cancelHandler, const QString &actionTitle, ActionHandler actionHandler)
{
    showAlert({ title, message, QxAlert::Style::Alert,
        { action(cancel, QxAlertAction::Style::Cancel, std::move(cancelHandler)),
            action(actionTitle, QxAlertAction::Style::Default, std::move(actionHandler)) },
        {} });
}

void QxBaseViewController::showAlertViewWithTitle(const QString &title, const QString &message, const QString &cancel,
    ActionHandler cancelHandler, const QString &actionA, ActionHandler actionAHandler, const QString &actionB,
    ActionHandler actionBHandler)
{
    showAlert({ title, message, QxAlert::Style::Alert,
        { action(cancel, QxAlertAction::Style::Cancel, std::move(cancelHandler)),
            action(actionA, QxAlertAction::Style::Default, std::move(actionAHandler)),
            action(actionB, QxAlertAction::Style::Default, std::move(actionBHandler)) },
        {} });
}

void QxBaseViewController::showAlertViewWithTitle(const QString &title, const QString &message, const QString &text,
    const QString &placeholder, QxKeyboardType keyboardType, const QString &cancel, const QString &actionTitle,
    TextHandler actionHandler)
{
    // Without a handler the action keeps an empty function, which must not be wrapped in a lambda
    // that would call it.
    QxAlertAction submit { actionTitle, QxAlertAction::Style::Destructive, {} };
    if (actionHandler)
        submit.handler
            = [actionHandler = std::move(actionHandler)](const QStringList &texts) { actionHandler(texts.value(0)); };
    showAlert({ title, message, QxAlert::Style::Alert, { action(cancel, QxAlertAction::Style::Cancel, {}), submit },
        { { text, placeholder, keyboardType } } });
}

void QxBaseViewController::showAlertViewWithTitle(const QString &title, const QString &message, const QString &textA,
    const QString &placeholderA, QxKeyboardType keyboardTypeA, const QString &textB, const QString &placeholderB,
    QxKeyboardType keyboardTypeB, const QString &cancel, const QString &actionTitle, TwoTextHandler actionHandler)
{
    QxAlertAction submit { actionTitle, QxAlertAction::Style::Destructive, {} };
    if (actionHandler)
        submit.handler = [actionHandler = std::move(actionHandler)](
                             const QStringList &texts) { actionHandler(texts.value(0), texts.value(1)); };
    // The fields' order here fixes the handler's arguments: the text of field A is entry 0 and
    // that of field B entry 1.
    showAlert({ title, message, QxAlert::Style::Alert, { action(cancel, QxAlertAction::Style::Cancel, {}), submit },
        { { textA, placeholderA, keyboardTypeA }, { textB, placeholderB, keyboardTypeB } } });
}

// The sheets and alerts above all end here. The queued call has this screen as its context, so
// nothing is shown if the screen is destroyed first. The host is looked up when the call runs; if
// there is none, the alert is dropped and no handler runs, not even Cancel's.
void QxBaseViewController::showAlert(QxAlert alert)
{
    QMetaObject::invokeMethod(
        this,
        [this, alert = std::move(alert)] {
            if (QxSheetHost *host = QxSheetHost::of(this))
                host->present(new QxAlertSheet(alert));
        },
        Qt::QueuedConnection);
}

// Only stores the pointer. While it is null, pushViewController() deletes the screen it is given
// and pop() moves nothing.
void QxBaseViewController::setNavigationController(QxNavigationController *controller)
{
    stack = controller;
}

void QxBaseViewController::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A first size, which comes with an invalid old one, is no change, and neither is a size set
    // before the screen has loaded.
    if (loaded && event->oldSize().isValid() && event->oldSize() != event->size())
        queueSizeChange();
}

void QxBaseViewController::queueSizeChange()
{
    // A drag of the window's edge sends many sizes; the screen hears of it once for each turn.
    if (sizeChangePending)
        return;
    sizeChangePending = true;
    // Called at the first of several sizes, while the stored rectangles and orientation are still
    // the old ones. With three sizes in one turn this hook runs once, and the other two run once
    // afterwards, with values measured from the last size.
    actionBeforeRotateOrientation();
    QMetaObject::invokeMethod(this, &QxBaseViewController::sizeChangeEnded, Qt::QueuedConnection);
}

void QxBaseViewController::sizeChangeEnded()
{
    // Cleared before the hooks run, so that a resize made by one of them queues a new round and is
    // not lost.
    sizeChangePending = false;
    resetViewRectAndOrientation();
    actionWhenRotateOrientation();
    actionAfterRotateOrientation();
}

// The old connections are dropped in either case, so asking to observe twice in a row does not
// report each change twice.
void QxBaseViewController::observeKeyboard(bool observe)
{
    for (const auto &connection : std::as_const(keyboardObservers))
        disconnect(connection);
    keyboardObservers.clear();
    if (!observe)
        return;
    auto &keys = QxKeyboard::shared();
    keyboardObservers.append(connect(&keys, &QxKeyboard::willShow, this, [this] {
        const QWidget *shown = window();
        const double height = QxDeviceHelper::keyboardHeight();
        // The panel is taken to fill the window's width at its bottom edge. In a window of 400 by
        // 800, a keyboard height of 300 gives a rectangle that starts at y 500 and is 400 wide and
        // 300 high.
        showKeyboard(QRectF(0, shown->height() - height, shown->width(), height));
    }));
    keyboardObservers.append(connect(&keys, &QxKeyboard::willHide, this, [this] { hideKeyboard(); }));
}
