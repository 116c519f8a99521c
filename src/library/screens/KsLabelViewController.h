#pragma once

#include "base/ui/KsBaseViewController.h"

#include <QPointer>

#include <functional>

class KsLabelCloudViewController;
class KsLabelLocalViewController;
class QAction;
class QGridLayout;
class QPushButton;
class QStackedWidget;
class QxTween;

// The labels screen: the local and cloud tabs with their counts, the account and sort buttons, and the way
// into searching. Opened as the library from the main screen or as the chooser from the editor (the
// screen's mode); it leaves as soon as a label was chosen. Owned by the stack; the tab last used is kept for
// the whole run.
// The tabs are screens placed into this one's tab area, not screens of the stack: this screen runs their
// hooks, and only it answers the received-file notices, so that each notice shows once.
class KsLabelViewController : public KsBaseViewController
{
    Q_OBJECT

public:
    explicit KsLabelViewController(QWidget *parent = nullptr);
    ~KsLabelViewController() override;

    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewWillDisappear() override;
    void networkDidChanged() override;
    void clean() override;
    void handleSelectLabelPathNotification(const QVariant &object) override;
    void handleLoginNotification(const QVariant &object) override;
    void handleLogoutNotification(const QVariant &object) override;
    void handleRefreshLocalLabelNotification(const QVariant &object) override;
    void handleRefreshCloudLabelNotification(const QVariant &object) override;
    // The notice of the base, then the local tab reads the library again.
    void handleDidRevicedLabelNotification(const QVariant &object) override;

    void local();
    void cloud();
    void account();
    void sort();
    void startSearch();
    void resetView();
    void resetButtonTitle();

    // The account screen that the account button pushes; the button is hidden while there is none.
    using ScreenMaker = std::function<QxBaseViewController *()>;
    static void setAccountScreenMaker(ScreenMaker maker);
    static const ScreenMaker &accountScreenMaker();

    // The tab chosen last in this run: 0 none yet, 1 local, 2 cloud.
    static int currentTab();

    KsLabelLocalViewController *labelLocalViewController() const { return m_local; }
    KsLabelCloudViewController *labelCloudViewController() const { return m_cloud; }

private:
    static ScreenMaker &accountMaker();
    void showTab(int tab);
    void placeTab(QWidget *tab);
    QAction *accountButton();
    QAction *sortButton();
    // Puts the underline at a place between under the local tab (0) and under the cloud tab (1).
    void placeSign(double at);
    bool eventFilter(QObject *watched, QEvent *event) override;

    KsLabelLocalViewController *m_local = nullptr;
    KsLabelCloudViewController *m_cloud = nullptr;
    // The navigation item owns the bar's buttons and deletes the ones it drops: they are made anew then.
    QPointer<QAction> m_buttonAccount;
    QPointer<QAction> m_buttonSort;
    QPushButton *m_buttonLocal;
    QPushButton *m_buttonCloud;
    QPushButton *m_buttonSearch;
    QWidget *m_viewSign;
    // The underline's track below both tab buttons, and where on it the underline is.
    QWidget *m_signTrack;
    QxTween *m_signSlide;
    double m_signAt = 0;
    QGridLayout *m_tabs;
    QStackedWidget *m_viewBottom;
};
