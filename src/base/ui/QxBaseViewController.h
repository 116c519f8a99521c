#pragma once

#include "base/foundation/QxNotificationCenter.h"
#include "base/ui/QxAlert.h"

#include <QHash>
#include <QPointer>
#include <QRectF>
#include <QVariant>
#include <QWidget>

#include <functional>

class QxMainWindow;
class QxNavigationController;
class QxNavigationItem;

// The base of every screen: a page of the window's stack with the hooks that the window and the app run
// (load, appear, disappear, keyboard, network, language, window size, clean) and the operations a screen
// uses (push, present, pop, back button, alerts and action sheets, notification observers, a finish
// completion and a free mode number). Navigation and alerts are queued to a later turn of the event loop.
// A screen belongs to its navigation controller from the push on; before that to whoever made it.
class QxBaseViewController : public QWidget
{
    Q_OBJECT

public:
    using ActionHandler = std::function<void()>;
    using TextHandler = std::function<void(const QString &text)>;
    using TwoTextHandler = std::function<void(const QString &textA, const QString &textB)>;
    using CompletionBlock = std::function<void(const QVariant &object)>;
    using NotificationHandler = QxNotificationCenter::Handler;

    explicit QxBaseViewController(QWidget *parent = nullptr);
    ~QxBaseViewController() override;

    // Runs viewDidLoad() once; the stack does it before the screen is first shown.
    void loadViewIfNeeded();
    bool isViewLoaded() const;
    // Ends the screen's life as a screen: stops the network and language observers, then clean(). Once;
    // the stack does it when the screen leaves for good.
    void teardown();
    // Between viewWillAppear() and viewWillDisappear().
    bool isAppeared() const;

    QxNavigationItem *navigationItem() const;
    QxNavigationController *navigationController() const;
    // The window that shows the screen, else the app's main window.
    QxMainWindow *mainWindow() const;

    // Lifecycle hooks, in this order; overrides call the base first.
    virtual void viewDidLoad();
    virtual void viewWillAppear();
    virtual void viewDidAppear();
    virtual void viewWillDisappear();
    virtual void viewDidDisappear();

    // Navigation. A push is queued and dropped when the top screen is already of the pushed screen's class
    // (or a subclass of it), tested when asked and again when it runs. The stack takes the screen.
    virtual void pushViewController(QxBaseViewController *screen);
    // Shows the screen over the window in a stack of its own, in a later turn; nullptr does nothing.
    virtual void presentViewController(QxBaseViewController *screen);
    // Drops the finish completion, then pops the top screen of this screen's stack in a later turn; at the
    // root of a presentation the presentation ends.
    virtual void pop();
    // Ends the presentation that holds this screen.
    void dismissViewController();
    // A back button with the title at the left of the navigation bar; it calls pop().
    void addCustomBackButton(const QString &title);
    // The mouse's back button pops (on by default) or not.
    void openPopGestureRecognizer();
    void closePopGestureRecognizer();

    // Hooks that screens override; the defaults do nothing.
    virtual void keyboardWillAppear();
    virtual void keyboardWillDisappear();
    virtual void networkDidChanged();
    virtual void languageDidChanged();
    virtual void actionBeforeRotateOrientation();
    virtual void actionWhenRotateOrientation();
    virtual void actionAfterRotateOrientation();
    virtual void clean();

    // Observes the name from any sender until removeNotificationCenter() or teardown.
    void addNotificationCenter(const QString &name, NotificationHandler handler);
    template<typename Screen> void addNotificationCenter(const QString &name, void (Screen::*method)(const QVariant &))
    {
        auto *screen = static_cast<Screen *>(this);
        addNotificationCenter(name, [screen, method](const QVariant &object) { (screen->*method)(object); });
    }
    void removeNotificationCenter(const QString &name);

    void didFinishedCompletionHandler(CompletionBlock block);
    void finishCompletion();
    // Calls the stored block, which stays stored.
    void finishCompletion(const QVariant &object);

    quint64 mode() const;
    void setMode(quint64 mode);

    // Layout values: the navigation bar's frame in the window (its y is the status bar's height, 0 here),
    // the tab bar's (none here), the bottom panel that stands for the keyboard (40 % of the window, at
    // least 251, along its bottom edge).
    QRectF navBarRect() const;
    QRectF tabBarRect() const;
    QRectF keyboardRect() const;
    // The window is taller than wide.
    bool isViewVertical() const;
    bool canRotateView() const;
    void setCanRotateView(bool can);
    bool isShowKeyboard() const;
    bool shouldAutorotate() const;
    int supportedInterfaceOrientations() const;
    void resetViewRectAndOrientation();
    void resetViewOrientation();
    void resetViewRect();

    // The keyboard's handlers while the screen is visible; screens may override them.
    virtual void showKeyboard(const QRectF &keyboard);
    virtual void hideKeyboard();
    void handleChangedNetworkNotification(const QVariant &object);
    void handleChangedLanguageNotification(const QVariant &object);

    // Alerts and action sheets, shown in a later turn; a button closes them, then runs its handler.
    void showActionSheetWithTitle(const QString &title, const QString &message, const QString &cancel,
        const QString &actionA, ActionHandler actionAHandler, const QString &actionB, ActionHandler actionBHandler);
    void showActionSheetWithTitle(const QString &title, const QString &message, const QString &cancel,
        const QString &actionA, ActionHandler actionAHandler, const QString &actionB, ActionHandler actionBHandler,
        const QString &actionC, ActionHandler actionCHandler);
    void showActionSheetWithTitle(const QString &title, const QString &message, const QString &cancel,
        const QString &actionA, ActionHandler actionAHandler, const QString &actionB, ActionHandler actionBHandler,
        const QString &actionC, ActionHandler actionCHandler, const QString &actionD, ActionHandler actionDHandler);
    void showAlertViewWithTitle(const QString &title, const QString &message, const QString &cancel);
    void showAlertViewWithTitle(const QString &title, const QString &message, const QString &cancel,
        ActionHandler cancelHandler, const QString &action, ActionHandler actionHandler);
    void showAlertViewWithTitle(const QString &title, const QString &message, const QString &cancel,
        ActionHandler cancelHandler, const QString &actionA, ActionHandler actionAHandler, const QString &actionB,
        ActionHandler actionBHandler);
    void showAlertViewWithTitle(const QString &title, const QString &message, const QString &text,
        const QString &placeholder, QxKeyboardType keyboardType, const QString &cancel, const QString &action,
        TextHandler actionHandler);
    void showAlertViewWithTitle(const QString &title, const QString &message, const QString &textA,
        const QString &placeholderA, QxKeyboardType keyboardTypeA, const QString &textB, const QString &placeholderB,
        QxKeyboardType keyboardTypeB, const QString &cancel, const QString &action, TwoTextHandler actionHandler);
    // Any alert or action sheet, in a later turn, in the window's sheet host.
    void showAlert(QxAlert alert);

    // Set by the stack that holds the screen.
    void setNavigationController(QxNavigationController *controller);

protected:
    void resizeEvent(QResizeEvent *event) override;
    // Runs in teardown() after the observers have stopped and before clean().
    virtual void prepareTeardown();

private:
    void queueSizeChange();
    void sizeChangeEnded();
    void observeKeyboard(bool observe);
    void showActionSheet(const QString &title, const QString &message, const QString &cancel,
        const QList<std::pair<QString, ActionHandler>> &choices);

    QxNavigationItem *item;
    QPointer<QxNavigationController> stack;
    QHash<QString, QList<QMetaObject::Connection>> observers;
    QList<QMetaObject::Connection> lifeObservers;
    QList<QMetaObject::Connection> keyboardObservers;
    CompletionBlock didFinishedCompletionBlock;
    quint64 screenMode = 0;
    QRectF navBar;
    QRectF tabBar;
    QRectF keyboard;
    bool viewVertical = true;
    bool rotates = false;
    bool keyboardShown = false;
    bool loaded = false;
    bool tornDown = false;
    bool appearedNow = false;
    bool sizeChangePending = false;
};
