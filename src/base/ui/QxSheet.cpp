/*
 * Holds what a sheet decides for itself: its size, its focus order, and what Enter and Esc do. The
 * host calls these methods while the sheet is up, and close() hands control back to it through the
 * parent widget, so it has an effect only once the host has adopted the sheet.
 */
#include "base/ui/QxSheet.h"

#include "base/ui/QxSheetHost.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>

QxSheet::QxSheet(Placement placement, QWidget *parent)
    : QWidget(parent)
    , where(placement)
{
    setAttribute(Qt::WA_StyledBackground);
}

QxSheet::Placement QxSheet::placement() const
{
    return where;
}

void QxSheet::cancel()
{
    close();
}

void QxSheet::accept()
{
    // A focused button wins over the default one, so Enter on a focused Cancel button cancels even
    // if OK is the default.
    auto *focused = qobject_cast<QAbstractButton *>(QApplication::focusWidget());
    if (focused && isAncestorOf(focused) && focused->isEnabled()) {
        focused->click();
        return;
    }
    if (defaultChoice && defaultChoice->isEnabled())
        defaultChoice->click();
}

void QxSheet::setDefaultButton(QAbstractButton *button)
{
    defaultChoice = button;
}

QAbstractButton *QxSheet::defaultButton() const
{
    return defaultChoice;
}

void QxSheet::setFocusOrder(const QList<QWidget *> &controls)
{
    order.clear();
    for (QWidget *control : controls)
        order.append(control);
}

QList<QWidget *> QxSheet::focusOrder() const
{
    QList<QWidget *> controls;
    for (const auto &control : order) {
        // Visibility is judged relative to the sheet, so the result is the same before the sheet
        // itself is shown.
        if (control && control->isVisibleTo(this) && control->isEnabled() && control->focusPolicy() & Qt::TabFocus)
            controls.append(control);
    }
    return controls;
}

bool QxSheet::cancelsOnOutsideClick() const
{
    return where == Placement::Bottom;
}

QSize QxSheet::sizeFor(const QSize &window) const
{
    const int margin = 12;
    if (where == Placement::Center) {
        const int width = std::min(380, window.width() - 4 * margin);
        const int height = std::min(
            heightForWidth(width) > 0 ? heightForWidth(width) : sizeHint().height(), window.height() - 4 * margin);
        return { width, height };
    }
    const int width = std::min(560, window.width() - 2 * margin);
    // In a window of 400 by 800 the width is 376 and this fallback is 320; it applies only when
    // neither heightForWidth() nor sizeHint() gives a height above 0.
    const int keyboard = std::max(251, int(window.height() * 0.4));
    const int needed = heightForWidth(width) > 0 ? heightForWidth(width) : sizeHint().height();
    return { width, std::min(needed > 0 ? needed : keyboard, window.height() - 2 * margin) };
}

void QxSheet::mousePressEvent(QMouseEvent *event)
{
    // A plain widget ignores the press, which would then travel to the host and cancel a bottom
    // sheet.
    event->accept();
}

void QxSheet::close()
{
    if (auto *host = qobject_cast<QxSheetHost *>(parentWidget()))
        host->dismiss(this);
}
