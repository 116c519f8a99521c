/*
 * Provides screens whose hooks can be observed, either through a log or through counters. Several
 * screens can write into one list, so a test can read the order of events across them. The
 * subclasses that add nothing but a constructor exist as distinct types.
 */
#pragma once

#include "base/ui/KsBaseViewController.h"
#include "base/ui/QxBaseViewController.h"

#include <QPushButton>
#include <QStringList>

// Screens for the tests: each writes what happens to it into a shared log, as "name.hook".
class RecordingScreen : public QxBaseViewController
{
    Q_OBJECT

public:
    RecordingScreen(QString name, QStringList *log)
        : name(std::move(name))
        , log(log)
    {
        // The parameter hides the member and has been moved from by now, so this-> is needed to
        // reach the name.
        setObjectName(this->name);
    }

    void viewDidLoad() override
    {
        // The base class goes first, so anything logged while it runs comes before this screen's
        // own entry.
        QxBaseViewController::viewDidLoad();
        note(u"load");
    }
    void viewWillAppear() override
    {
        QxBaseViewController::viewWillAppear();
        note(u"willAppear");
    }
    void viewDidAppear() override
    {
        QxBaseViewController::viewDidAppear();
        note(u"didAppear");
    }
    void viewWillDisappear() override
    {
        QxBaseViewController::viewWillDisappear();
        note(u"willDisappear");
    }
    void viewDidDisappear() override
    {
        QxBaseViewController::viewDidDisappear();
        note(u"didDisappear");
    }
    // This hook and the ones down to clean() log without calling the base class, so its handling
    // does not run for these screens.
    void keyboardWillAppear() override { note(u"keyboardWillAppear"); }
    void keyboardWillDisappear() override { note(u"keyboardWillDisappear"); }
    void languageDidChanged() override { note(u"languageDidChanged"); }
    void networkDidChanged() override { note(u"networkDidChanged"); }
    void actionBeforeRotateOrientation() override { note(u"beforeRotate"); }
    void actionWhenRotateOrientation() override { note(u"whenRotate"); }
    void actionAfterRotateOrientation() override { note(u"afterRotate"); }
    void clean() override { note(u"clean"); }

    void note(QStringView hook)
    {
        // A null log is allowed and records nothing.
        if (log)
            log->append(name + u'.' + hook);
    }

    QString name;
    // Not owned: the list must outlive the screen, as hooks can still write to it late.
    QStringList *log;
};

class OtherScreen : public RecordingScreen
{
    Q_OBJECT

public:
    using RecordingScreen::RecordingScreen;
};

class DerivedOtherScreen : public OtherScreen
{
    Q_OBJECT

public:
    using OtherScreen::OtherScreen;
};

// An app screen that counts what reaches its handlers.
class CountingAppScreen : public KsBaseViewController
{
    Q_OBJECT

public:
    explicit CountingAppScreen(const QString &name) { setObjectName(name); }

    void handleLoginNotification(const QVariant &) override { ++logins; }
    void handleDidRevicedImageNotification(const QVariant &object) override
    {
        // The base class still handles the picture, unlike the login above, which is merely
        // counted.
        KsBaseViewController::handleDidRevicedImageNotification(object);
        ++pictures;
    }

    int logins = 0;
    int pictures = 0;
};

class OtherAppScreen : public CountingAppScreen
{
    Q_OBJECT

public:
    using CountingAppScreen::CountingAppScreen;
};

class ScreenWithoutBack : public KsBaseViewController
{
    Q_OBJECT

public:
    bool showCustomBackButton() const override { return false; }
};
