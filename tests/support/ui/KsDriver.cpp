/*
 * Plays the user for UI tests: it opens the app's main window under a manual clock, finds controls
 * by object name, sends mouse and key events, and reads back what is on screen. Clicks go to the
 * window at a point, not to the widget, so Qt's own hit testing decides who receives them. Actions
 * report a missing control as a test failure and carry on, while queries return empty values.
 * Clicking and typing do not call settle(), so a test calls it, or advance(), before it looks at
 * queued results.
 */
#include "support/ui/KsDriver.h"

#include "base/foundation/QxClock.h"
#include "base/ui/QxAlertSheet.h"
#include "base/ui/QxBaseViewController.h"
#include "base/ui/QxMainWindow.h"
#include "base/ui/QxNavigationBar.h"
#include "base/ui/QxNavigationController.h"
#include "base/ui/QxProView.h"
#include "base/ui/QxSheetHost.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// QtTest declares its mouse and key events only where these say that the modules are linked; the build drops
// them so that every target can share one precompiled header.
#define QT_GUI_LIB
#define QT_WIDGETS_LIB
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// How high the widget's layer stands among the window's children: later children are drawn above.
qsizetype depthOf(const QWidget *widget, const QWidget *window)
{
    // Climbs to the ancestor that is a direct child of the window, as only siblings in one child
    // list can be compared.
    const QWidget *layer = widget;
    while (layer->parentWidget() && layer->parentWidget() != window)
        layer = layer->parentWidget();
    return window->children().indexOf(const_cast<QWidget *>(layer));
}

} // namespace

KsDriver::KsDriver()
{
    // The clock is set before the window exists, so code that reads it during construction already
    // gets the fixed time, the same in each run.
    QxClock::setManual(QDateTime(QDate(2026, 1, 5), QTime(9, 0)));
    shownWindow = std::make_unique<QxMainWindow>();
    shownWindow->show();
    shownWindow->activateWindow();
    QApplication::setActiveWindow(shownWindow.get());
    settle();
}

KsDriver::~KsDriver()
{
    // The window goes first, then settle() runs the deletions it queued, and only then does real
    // time return, so that this clean-up still sees the manual clock.
    shownWindow.reset();
    settle();
    QxClock::setReal();
}

QxMainWindow &KsDriver::window() const
{
    return *shownWindow;
}

// Screens covered by others may hold visible controls of the same name, so the one in the topmost
// layer wins. Within one layer the first found stays, because only a greater depth replaces it.
// Hidden widgets are passed over; null means that none is visible.
QWidget *KsDriver::find(const QString &objectName) const
{
    QWidget *best = nullptr;
    qsizetype bestDepth = -1;
    const auto named = shownWindow->findChildren<QWidget *>(objectName);
    for (QWidget *widget : named) {
        if (!widget->isVisible())
            continue;
        const qsizetype depth = depthOf(widget, shownWindow.get());
        if (depth > bestDepth) {
            best = widget;
            bestDepth = depth;
        }
    }
    return best;
}

void KsDriver::click(const QString &objectName)
{
    QWidget *target = find(objectName);
    if (!target) {
        ADD_FAILURE() << "no control named " << objectName.toStdString() << " on screen";
        return;
    }
    // If something covers the centre of the control, it gets the click, as it would from a user.
    clickAt(target->mapTo(shownWindow.get(), target->rect().center()));
}

void KsDriver::doubleClick(const QString &objectName)
{
    QWidget *target = find(objectName);
    if (!target) {
        ADD_FAILURE() << "no control named " << objectName.toStdString() << " on screen";
        return;
    }
    // The point is worked out once, so both events land there even if the first click moves or
    // replaces the control.
    const QPoint point = target->mapTo(shownWindow.get(), target->rect().center());
    QWindow *handle = shownWindow->windowHandle();
    QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseDClick(handle, Qt::LeftButton, Qt::NoModifier, point);
}

void KsDriver::clickAt(const QPoint &windowPoint)
{
    QWindow *handle = shownWindow->windowHandle();
    // Moving the pointer first lets hover handling happen before the press.
    QTest::mouseMove(handle, windowPoint);
    QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier, windowPoint);
}

void KsDriver::type(const QString &objectName, const QString &text)
{
    click(objectName);
    // Looked up again, because the click may have changed the screen. A control missing from the
    // start was already reported by click().
    QWidget *field = find(objectName);
    if (!field)
        return;
    EXPECT_TRUE(field->hasFocus()) << objectName.toStdString() << " did not take the focus";
    // Keys for what a keyboard has; the rest comes as an input method's commit, as Chinese text does.
    for (const QChar ch : text) {
        // The range is printable ASCII, from the space to the tilde: in "a中" the letter becomes a
        // key press and the Chinese character a commit.
        if (ch.unicode() >= 0x20 && ch.unicode() < 0x7f) {
            QTest::keyClick(field, ch.toLatin1());
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(QString(ch));
            QApplication::sendEvent(field, &commit);
        }
    }
}

void KsDriver::press(int key, Qt::KeyboardModifiers modifiers)
{
    QWidget *target = QApplication::focusWidget();
    // With no widget focused, the key goes to the main window.
    QTest::keyClick(target ? target : shownWindow.get(), Qt::Key(key), modifiers);
}

void KsDriver::settle()
{
    // Queued work may queue more; a few rounds reach the end of such chains.
    for (int round = 0; round < 5; ++round) {
        QCoreApplication::sendPostedEvents();
        // Deletions are asked for by type, because outside a running event loop the plain call
        // leaves objects given to deleteLater() waiting.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

void KsDriver::advance(qint64 msecs)
{
    // Work already queued runs at the old time first; the second call delivers what the advance
    // has set off.
    settle();
    QxClock::advance(msecs);
    settle();
}

QxBaseViewController *KsDriver::screen() const
{
    return shownWindow->visibleViewController();
}

QString KsDriver::title() const
{
    QxBaseViewController *visible = screen();
    QxNavigationController *stack = visible ? visible->navigationController() : nullptr;
    return stack ? stack->navigationBar()->title() : QString();
}

void KsDriver::back()
{
    QxBaseViewController *visible = screen();
    QxNavigationController *stack = visible ? visible->navigationController() : nullptr;
    if (!stack) {
        ADD_FAILURE() << "no visible screen";
        return;
    }
    QxNavigationBar *bar = stack->navigationBar();
    // The bar's button may carry either name, and hidden ones are skipped, so the first visible
    // match is pressed.
    for (const QString &name : { u"backButton"_s, u"navigationBackButton"_s }) {
        const auto buttons = bar->findChildren<QPushButton *>(name);
        for (QPushButton *button : buttons) {
            if (button->isVisible()) {
                clickAt(button->mapTo(shownWindow.get(), button->rect().center()));
                return;
            }
        }
    }
    ADD_FAILURE() << "the visible screen shows no back button";
}

QString KsDriver::toast() const
{
    QxProView *toast = QxProView::shared();
    // An empty string stands both for no toast and for a hidden one.
    return toast && toast->isVisible() ? toast->text() : QString();
}

KsDriver::Hud KsDriver::hud() const
{
    QxProgressView *view = QxProgressView::shared();
    if (!view || !view->isVisible())
        return {};
    // The default Hud returned above stands for nothing shown; here the first value marks it as
    // visible.
    return { true, view->mark(), view->isSpinning(), view->text() };
}

KsDriver::Alert KsDriver::alert() const
{
    // The cast gives null when no sheet is open and also when the current one is of another kind,
    // so other sheets do not count as alerts.
    auto *sheet = qobject_cast<QxAlertSheet *>(shownWindow->sheetHost()->currentSheet());
    if (!sheet || !sheet->isVisible())
        return {};
    Alert shown { true, sheet->alert().style == QxAlert::Style::ActionSheet, sheet->alert().title,
        sheet->alert().message, {}, sheet->texts() };
    // Buttons are listed by accessible name, the same text that pressAlertButton() compares, so a
    // title from this list can be passed to it.
    for (const QPushButton *button : sheet->buttons())
        shown.buttons.append(button->accessibleName());
    return shown;
}

void KsDriver::pressAlertButton(const QString &title)
{
    auto *sheet = qobject_cast<QxAlertSheet *>(shownWindow->sheetHost()->currentSheet());
    const auto buttons = sheet ? sheet->buttons() : QList<QPushButton *> {};
    // The match is exact, and of two buttons with the same title the first is pressed.
    for (QPushButton *button : buttons) {
        if (button->accessibleName() == title) {
            clickAt(button->mapTo(shownWindow.get(), button->rect().center()));
            return;
        }
    }
    ADD_FAILURE() << "no alert button " << title.toStdString();
}
