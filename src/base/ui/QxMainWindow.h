#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class QxBaseViewController;
class QxNavigationController;
class QxOverlay;
class QxSheetHost;

// The app's one window: a navigation bar and page stack, screens presented over it, and the layers of sheets,
// HUD and toast. It decides which screen is visible and runs the screens' appear and disappear hooks: the
// leaving screen's at once, the coming screen's in a later turn of the event loop, so that it sees what the
// leaving one has just stored. Esc goes back from the visible screen. Made by main(); while it lives it is
// where the HUD, the toast and the sheets go.
class QxMainWindow : public QWidget
{
    Q_OBJECT

public:
    explicit QxMainWindow(QWidget *parent = nullptr);
    ~QxMainWindow() override;

    // The app's main window (the last one made that still exists), or nullptr.
    static QxMainWindow *mainWindow();
    // The window that overlays go to: the main window, else the active window, else a visible one.
    static QWidget *currentWindow();

    QxNavigationController *navigationController() const;
    // Replaces the whole stack (a new language gives the window a new root screen).
    void setRootViewController(QxBaseViewController *screen);
    // The screen that the user sees: the top screen of the top presentation, else of the window's stack.
    QxBaseViewController *visibleViewController() const;
    // The screen whose appear hooks ran last and whose disappear hooks have not run since.
    QxBaseViewController *appearedViewController() const;

    // Shows the screen over everything, in a stack of its own with its own way back.
    void presentViewController(QxBaseViewController *screen);
    // Ends the presentation that holds the screen.
    void dismissViewController(QxBaseViewController *screen);
    QList<QxNavigationController *> presentations() const;

    QxSheetHost *sheetHost() const;

    QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void screensChanged();
    void settleAppearance();
    void dismissPresentation(QxNavigationController *presentation);

    QxNavigationController *root;
    QList<QPointer<QxOverlay>> presented;
    QxSheetHost *sheets;
    QPointer<QxBaseViewController> appeared;
    bool settlePending = false;
};
