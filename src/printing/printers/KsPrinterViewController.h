#pragma once

#include "base/ui/KsBaseViewController.h"

class QAction;
class QFrame;
class QPushButton;
class QStackedWidget;
class KsBLEPrinterViewController;
class KsPrinterListViewController;
class KsWiFiPrinterViewController;

// The printer screen: two tabs, the Bluetooth and the Wi-Fi printer lists, a search button that restarts
// the shown tab's discovery, and on the Wi-Fi tab the dialog that hands a printer this network's password.
// It closes itself as soon as any printer connects. Pushed by whichever screen wants a printer, owned by the
// page stack; the two lists are its own. The tab shown last stays selected for the rest of the run.
class KsPrinterViewController : public KsBaseViewController
{
    Q_OBJECT

public:
    enum class Tab { BLE = 1, WiFi = 2 };

    explicit KsPrinterViewController(QWidget *parent = nullptr);
    ~KsPrinterViewController() override;

    // The tab that the next printer screen opens on.
    static Tab selectedTab();

    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewWillDisappear() override;
    void clean() override;

    void ble();
    void wifi();
    void searchPrinter();
    void configWiFi();
    void handleDidConnectedPrinterNotification(const QVariant &object);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void selectTab(Tab tab);
    KsPrinterListViewController *listFor(Tab tab);
    void showPasswordDialog(const QString &text);
    void confirmPassword(const QString &password);

    QFrame *viewSign[2];
    QPushButton *buttonBLE;
    QPushButton *buttonWiFi;
    QStackedWidget *viewBottom;
    KsBLEPrinterViewController *blePrinterViewController = nullptr;
    KsWiFiPrinterViewController *wifiPrinterViewController = nullptr;
    QAction *buttonSearchPrinter = nullptr;
    QAction *buttonConfigWiFi = nullptr;
};
