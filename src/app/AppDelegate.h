#pragma once

#include "app/KsQtTranslation.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>

#include <memory>

class QxBaseViewController;
class QxMainWindow;

// The application's delegate: the launch (launch values, start-up sequence, the window and its root screen),
// the root screen rebuilt in a new language, the ways files reach the app (arguments, drops, Ctrl+O) and the
// end of the session. Made once by main(), which owns it and the window's life.
class AppDelegate : public QObject
{
    Q_OBJECT

public:
    explicit AppDelegate(QObject *parent = nullptr);
    ~AppDelegate() override;

    // Runs the launch and shows the window; the arguments are files or URLs given on the command line.
    bool didFinishLaunching(const QStringList &arguments, const QString &workingDirectory);
    QxMainWindow *window() const;

    // The start-up sequence: crash hook, folders, clean-up, default fonts, printers, network watch, clock.
    static void initApp();
    // Deletes what no label uses in Local and in the account's cloud folder, then the files left in Inbox.
    static void cleanCaches();
    static void cleanLocalFiles();
    static void cleanCloudFiles();

    // A new root screen in the chosen language; the printers, the store and the timers stay.
    void handleChangedLanguageNotification();
    // A URL or file handed over by another program or a second start.
    void openURL(const QUrl &url);
    void openArguments(const QStringList &arguments, const QString &workingDirectory);

    void applicationDidBecomeActive();
    void applicationDidEnterBackground();

    // The screen that the window starts on and gets again after a language change.
    static QxBaseViewController *makeRootScreen();

private Q_SLOTS:
    // The session's suspend and resume: printers go idle before the computer sleeps and come back after.
    void prepareForSleep(bool sleeping);

private:
    void installWindowInputs();
    void observeSleep();
    void showOpenFileDialog();
    void showSaveCopyDialog(const QString &path);

    KsQtTranslation qtTranslation;
    std::unique_ptr<QxMainWindow> mainWindow;
};
