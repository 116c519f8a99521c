#pragma once

#include "base/ui/KsBaseViewController.h"

#include <QStringList>

#include <functional>

class KsLabelListView;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QxTween;

// The labels screen's cloud tab: the sign-in form, or the account's cloud labels with a refresh that syncs
// the catalogue and, for company-level accounts, a side list of the company's users that signs in as the
// user clicked. Without a server in the settings it says which setting is missing. Made and shown by the
// labels screen, which places its view and calls its hooks.
class KsLabelCloudViewController : public KsBaseViewController
{
    Q_OBJECT

public:
    using Block = std::function<void()>;

    explicit KsLabelCloudViewController(QWidget *parent = nullptr);
    ~KsLabelCloudViewController() override;

    bool showCustomBackButton() const override { return false; }
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewWillDisappear() override;
    void networkDidChanged() override;
    void clean() override;
    void handleLoginNotification(const QVariant &object) override;
    void handleLogoutNotification(const QVariant &object) override;
    void handleRefreshCloudLabelNotification(const QVariant &object) override;
    void handleDidUploadedLabelNotification(const QVariant &object) override;

    void resetView();
    void lostFirstResponder();
    // The labels screen hides the tab or itself: editing ends and the refresh control closes.
    void tabWillHide();
    void showLabelView();
    void showLoginView();
    void showLabelGroup(bool show);
    void loadUser();
    void loadUserCache(Block completion);
    void loadNewUser(Block completion);
    void loadNewCloudTemplate(Block completion);
    void resetLabel();

    void login();
    void refreshData();
    void hideGroup();
    void showGroup();
    void clickBackground();
    void selectUserRow(int row);

    // Whether a server is set at all; without one the tab shows only the note of the missing setting.
    static bool hasServer();
    // The user list's rows for the login kind and the stored users: (rows, selected row).
    static std::pair<QStringList, int> userRows(qint64 loginType);

    bool isShowGroup() const { return m_isShowGroup; }
    const QStringList &group() const { return m_group; }
    KsLabelListView *tableViewCloudLabel() const { return m_tableViewCloudLabel; }

private:
    void buildLoginForm(QWidget *form);
    void buildLabelArea(QWidget *area);
    // Return in a field: the next empty field takes the focus, or the form signs in.
    void nextFieldOrLogin(QLineEdit *next);
    void applyGroupVisibility(bool show);
    void reloadGroupRows();
    void stopRefreshControl();
    void handleRefreshUserNotification(const QVariant &object);

    QStackedWidget *m_pages;
    QLabel *m_viewServer;
    QWidget *m_viewLogin;
    QWidget *m_viewLabel;
    QLineEdit *m_textFieldFactoryName;
    QLineEdit *m_textFieldUsername;
    QLineEdit *m_textFieldPassword;
    QPushButton *m_buttonLogin;
    QWidget *m_viewGroup;
    QPushButton *m_labelGroupTitle;
    QListWidget *m_tableViewGroup;
    QxTween *m_groupSlide = nullptr;
    QPushButton *m_buttonLeft;
    QPushButton *m_buttonRight;
    QPushButton *m_refreshControl;
    KsLabelListView *m_tableViewCloudLabel;
    QStringList m_group;
    bool m_isShowGroup = false;
    bool m_isRefreshing = false;
};
