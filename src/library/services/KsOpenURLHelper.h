#pragma once

#include <QString>
#include <QUrl>
#include <QVariant>

#include <functional>

class QxBaseViewController;

// Files and messages handed to the app from outside: a file or URL on the command line, a drop on the
// window, a file opened with Ctrl+O. A user's file is copied into Documents/Inbox first and only that copy
// is filed, so the user's own file is never moved or changed. Nothing is handled before the main screen has
// been shown once; until then only the last arrival is kept. Filing is by extension, compared without case:
// spreadsheets go to Data and fonts to Font under the lower-case extension, label files to Local with their
// embedded pictures, pictures to whichever screen wants them, firmware packages to the firmware update once
// a printer is connected. Each success is announced by its notification; a failure shows its error, leaves
// what was there and announces nothing. Class operations over process-wide state; GUI thread.
class KsOpenURLHelper
{
public:
    KsOpenURLHelper() = delete;

    // A file of the user's (absolute path): copied into Inbox, then received.
    static void recivedFile(const QString &path);
    // An argument of the command line or of a second start: the app's own URL, a file URL or a path.
    static void recivedArgument(const QString &argument, const QString &workingDirectory);
    static void recivedURL(const QUrl &url);
    // The URL as it was written: a message in the app's own URL need not be a valid URL.
    static void recivedURLText(const QString &url);
    // The main screen is shown: from now on arrivals are handled at once.
    static void beginHandleRecivedURL();
    static void handleRecivedURL(const QUrl &url);
    static void handleRecivedURLText(const QString &url);

    // Installed by the firmware update; without it firmware packages are not taken.
    static void setUpgradeDeviceHandler(std::function<void(const QString &path)> handler);
    static void handleDidConnectedPrinterNotification(const QVariant &printer);
    static void startConnectPrinterTimeout();
    static void connectPrinterTimeout();
    static void endConnectPrinterTimeout();

    // The questions a screen asks after a spreadsheet or a picture arrived.
    static void showReviceDataFileInViewController(
        QxBaseViewController *screen, bool hasLabel, std::function<void()> didBindHandler);
    static void showReviceImageInViewController(QxBaseViewController *screen, bool hasLabel,
        std::function<void()> didBindBackgroundHandler, std::function<void()> didInsertImageHandler);
};
