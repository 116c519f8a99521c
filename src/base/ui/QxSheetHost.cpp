/*
 * Shows one sheet above the window's content and routes input to it. present() adopts the sheet,
 * remembers the focus, places the sheet and picks the control to focus; dismiss() undoes this and
 * announces closed(). Key presses that the focused control leaves unhandled rise through the
 * parents to the host, which turns them into cancel() or accept().
 */
#include "base/ui/QxSheetHost.h"

#include "base/ui/QxMainWindow.h"
#include "base/ui/QxSheet.h"
#include "base/ui/QxTheme.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

using namespace Qt::StringLiterals;

QxSheetHost::QxSheetHost(QWidget *window)
    : QxOverlay(Level::Sheet, window)
{
    setObjectName(u"sheetHost"_s);
    setAccessibleName(u"sheetHost"_s);
    setFocusPolicy(Qt::StrongFocus);
    hide();
}

QxSheetHost *QxSheetHost::of(const QWidget *widget)
{
    // Gives null when there is no main window either, so callers must be ready for that.
    const QWidget *window = widget ? widget->window() : nullptr;
    if (auto *main = qobject_cast<const QxMainWindow *>(window))
        return main->sheetHost();
    QxMainWindow *main = QxMainWindow::mainWindow();
    return main ? main->sheetHost() : nullptr;
}

void QxSheetHost::present(QxSheet *next)
{
    if (!next)
        return;
    if (sheet && sheet != next)
        dismiss(sheet);
    // Dismissing an earlier sheet has hidden the host and handed the focus back, so a chain of
    // sheets still remembers the widget focused before the first one.
    if (!isVisible())
        focusBefore = QApplication::focusWidget();
    sheet = next;
    next->setParent(this);
    show();
    bringToFront();
    place();
    // setParent() hides a widget, so the sheet must be shown explicitly, and after place() so that
    // it appears at its final position.
    next->show();
    next->setFocus(Qt::OtherFocusReason);
    // The keyboard goes to the first field, else to the default button, else to the first control.
    const QList<QWidget *> controls = focusables();
    QWidget *first = controls.value(0);
    const bool isField = first && first->inherits("QLineEdit");
    QWidget *chosen = !isField && next->defaultButton() ? static_cast<QWidget *>(next->defaultButton()) : first;
    if (chosen)
        chosen->setFocus(Qt::TabFocusReason);
}

void QxSheetHost::dismiss(QxSheet *leaving)
{
    // A second close of the same sheet, or one from a sheet already replaced, ends here, so
    // closed() is not emitted twice.
    if (!leaving || leaving != sheet)
        return;
    // The host is reset before closed() is emitted, so a receiver can present the next sheet at
    // once. The deferred deletion keeps the old one valid for that signal and for a button handler
    // still running in it.
    sheet = nullptr;
    leaving->hide();
    leaving->deleteLater();
    hide();
    if (focusBefore)
        focusBefore->setFocus(Qt::OtherFocusReason);
    Q_EMIT leaving->closed();
}

QxSheet *QxSheetHost::currentSheet() const
{
    return sheet;
}

void QxSheetHost::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QxTheme::dimColor(palette()));
}

void QxSheetHost::resizeEvent(QResizeEvent *event)
{
    QxOverlay::resizeEvent(event);
    place();
}

void QxSheetHost::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (sheet && sheet->cancelsOnOutsideClick())
        sheet->cancel();
}

void QxSheetHost::keyPressEvent(QKeyEvent *event)
{
    event->accept();
    if (!sheet)
        return;
    switch (event->key()) {
    case Qt::Key_Escape:
        sheet->cancel();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        sheet->accept();
        break;
    default:
        break;
    }
}

bool QxSheetHost::focusNextPrevChild(bool next)
{
    // Tab goes round the sheet's controls and never leaves it for the screen beneath.
    return cycleFocus(focusables(), next);
}

QList<QWidget *> QxSheetHost::focusables() const
{
    if (!sheet)
        return {};
    const QList<QWidget *> controls = sheet->focusOrder();
    return controls.isEmpty() ? tabStopsWithin(sheet) : controls;
}

void QxSheetHost::place()
{
    if (!sheet)
        return;
    const QSize size = sheet->sizeFor(this->size());
    if (sheet->placement() == QxSheet::Placement::Center) {
        QRect frame(QPoint(0, 0), size);
        frame.moveCenter(rect().center());
        sheet->setGeometry(frame);
    } else {
        // The 12 below the sheet matches the margin in QxSheet::sizeFor(): a sheet of 376 by 320
        // in a window of 400 by 800 lands at 12, 468.
        sheet->setGeometry((width() - size.width()) / 2, height() - size.height() - 12, size.width(), size.height());
    }
}
