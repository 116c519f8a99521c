#pragma once

#include "KsPrinterSimulator.h"
#include "app/AppDelegate.h"
#include "support/KsTest.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <gtest/gtest.h>
#include <memory>

class QWidget;
class QxMainWindow;

// The whole app as a person meets it: launched by its delegate, as the program launches it, with a Wi-Fi
// printer simulated on the loopback and no Bluetooth service. The steps click the window's controls by
// object name where they are on screen; time is real, so waits are bounded.
class AppJourney : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the app (again, after quit()), with these command-line arguments from that folder.
    void launch(const QStringList &arguments = {}, const QString &folder = {});
    // Ends the app as quitting does: the window goes and the printer links end.
    void quit();
    QxMainWindow &window() const;

    // The visible widget of that name on the topmost layer; nullptr if none.
    QWidget *find(const QString &objectName) const;
    template<typename Widget> Widget *find(const QString &objectName) const
    {
        return qobject_cast<Widget *>(find(objectName));
    }
    // Waits for the control, then clicks its middle; fails the test when it does not show.
    void click(const QString &objectName);
    void pressAlertButton(const QString &title);
    // Runs what the last step queued.
    void settle();
    QString visibleScreenName() const;
    [[nodiscard]] bool waitFor(const std::function<bool()> &done, int msecs = 10000) const;

    // From the main screen: the printer button, the Wi-Fi tab, the simulated printer's row; back on the main
    // screen once it is connected.
    void connectFromThePrinterScreen();
    // Waits until the print sheet has slid in and stands still.
    void settleSheet();
    // Waits until the main screen's label has read its data sheet: that many pages.
    [[nodiscard]] bool labelHasPages(int pages);
    QString printerName() const;

    std::unique_ptr<KsPrinterSimulator> printer;
    // Where the app looks for Wi-Fi printers: the simulator's port unless a test moves it.
    quint16 discoveryPort = 0;
    std::unique_ptr<AppDelegate> delegate;
};
