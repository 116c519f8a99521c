#pragma once

#include "base/foundation/AppNotifications.h"
#include "base/foundation/QxLanguage.h"
#include "base/ui/QxNavigationController.h"
#include "base/ui/QxNavigationItem.h"

#include <QString>
#include <QVariant>

// What the app adds to both screen bases (KsBaseViewController, KsBaseTableViewController): the app's
// notifications wired to handlers that screens override, the default alerts for received files, the back
// button with the text of "返回", and the print panel's flag. Base is QxBaseViewController or a subclass.
template<typename Base> class KsAppScreen : public Base
{
public:
    using Base::Base;

    // Asked once, when the screen loads: YES gives the screen the back button.
    virtual bool showCustomBackButton() const { return true; }

    bool shouldShowPrintLabelView() const { return printLabelView; }
    void setShouldShowPrintLabelView(bool show) { printLabelView = show; }

    // Heard from load until clean.
    virtual void handleSelectLabelPathNotification(const QVariant &) { }
    virtual void handleLoginNotification(const QVariant &) { }
    virtual void handleLogoutNotification(const QVariant &) { }
    virtual void handleRefreshLocalLabelNotification(const QVariant &) { }
    virtual void handleRefreshCloudLabelNotification(const QVariant &) { }
    virtual void handleDidUploadedLabelNotification(const QVariant &) { }
    // Heard only while the screen is visible.
    virtual void handleDidRevicedExcelNotification(const QVariant &)
    {
        showNotice(QxLanguage::stringForKey(
            QStringLiteral("已经将Excel文件复制到本地Data目录下"), QStringLiteral("KsCommon")));
    }
    virtual void handleDidRevicedFontNotification(const QVariant &)
    {
        showNotice(
            QxLanguage::stringForKey(QStringLiteral("已经将字体文件复制到本地Font目录下"), QStringLiteral("KsCommon")));
    }
    virtual void handleDidRevicedLabelNotification(const QVariant &)
    {
        showNotice(QxLanguage::stringForKey(
            QStringLiteral("已经将标签文件复制到本地Local目录下"), QStringLiteral("KsCommon")));
    }
    virtual void handleDidRevicedImageNotification(const QVariant &) { }

    void pop() override
    {
        if (auto *stack = this->navigationController())
            stack->setNavigationBarHidden(false);
        Base::pop();
    }

    void clean() override
    {
        Base::clean();
        for (const auto &entry : lifeLong)
            this->removeNotificationCenter(entry.name);
    }

    void viewDidLoad() override
    {
        Base::viewDidLoad();
        for (const auto &entry : lifeLong)
            this->addNotificationCenter(entry.name, entry.handler);
        if (auto *stack = this->navigationController())
            stack->setNavigationBarHidden(false);
        if (showCustomBackButton())
            this->addCustomBackButton(QxLanguage::stringForKey(QStringLiteral("返回"), QStringLiteral("KsCommon")));
    }

    void viewWillAppear() override
    {
        Base::viewWillAppear();
        for (const auto &entry : whileVisible)
            this->addNotificationCenter(entry.name, entry.handler);
    }

    void viewDidAppear() override
    {
        Base::viewDidAppear();
        printLabelView = false;
    }

    void viewWillDisappear() override
    {
        Base::viewWillDisappear();
        for (const auto &entry : whileVisible)
            this->removeNotificationCenter(entry.name);
    }

    void viewDidDisappear() override
    {
        Base::viewDidDisappear();
        this->navigationItem()->setHidesBackButton(true);
    }

private:
    struct Observed
    {
        QLatin1StringView name;
        void (KsAppScreen::*handler)(const QVariant &);
    };

    // The order in which they are observed and stopped.
    static constexpr Observed lifeLong[] = {
        { kSelectLabelPathNotification, &KsAppScreen::handleSelectLabelPathNotification },
        { kLoginNotification, &KsAppScreen::handleLoginNotification },
        { kLogoutNotification, &KsAppScreen::handleLogoutNotification },
        { kRefreshLocalLabelNotification, &KsAppScreen::handleRefreshLocalLabelNotification },
        { kRefreshCloudLabelNotification, &KsAppScreen::handleRefreshCloudLabelNotification },
        { kDidUploadedLabelNotification, &KsAppScreen::handleDidUploadedLabelNotification },
    };
    static constexpr Observed whileVisible[] = {
        { kDidRevicedExcelNotification, &KsAppScreen::handleDidRevicedExcelNotification },
        { kDidRevicedFontNotification, &KsAppScreen::handleDidRevicedFontNotification },
        { kDidRevicedLabelNotification, &KsAppScreen::handleDidRevicedLabelNotification },
        { kDidRevicedImageNotification, &KsAppScreen::handleDidRevicedImageNotification },
    };

    // The message comes translated, so that each text is looked up where it is named.
    void showNotice(const QString &message)
    {
        const auto text = [](const QString &key) { return QxLanguage::stringForKey(key, QStringLiteral("KsCommon")); };
        this->showAlertViewWithTitle(text(QStringLiteral("提示")), message, text(QStringLiteral("知道了")));
    }

    bool printLabelView = false;
};
