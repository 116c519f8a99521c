#pragma once

#include <QPointer>
#include <QWidget>

class QAbstractButton;

// The content of a sheet: an alert in the middle of the window, or a panel at its bottom (action sheets,
// pickers). Shown by the window's QxSheetHost, which owns it from then on. Esc calls cancel(), Enter
// accept(); a click on the dimmed window beside a bottom sheet cancels it too. Subclasses give the size they
// want and close themselves with close() once their work is done.
class QxSheet : public QWidget
{
    Q_OBJECT

public:
    enum class Placement { Center, Bottom };

    explicit QxSheet(Placement placement, QWidget *parent = nullptr);

    Placement placement() const;

    // Esc: by default, closes the sheet.
    virtual void cancel();
    // Enter: by default, clicks the focused button of the sheet, else the default button.
    virtual void accept();
    void setDefaultButton(QAbstractButton *button);
    QAbstractButton *defaultButton() const;
    // The order in which Tab goes round the sheet's controls; empty: Qt's order of the focus chain.
    void setFocusOrder(const QList<QWidget *> &controls);
    QList<QWidget *> focusOrder() const;
    // Whether a click beside the sheet cancels it: by default for bottom sheets only.
    virtual bool cancelsOnOutsideClick() const;

    // The width and height that the sheet takes in a window of that size. By default: a centred sheet is
    // at most 380 wide, a bottom sheet at most 560; both as high as they need (a bottom sheet that says
    // nothing of its height is as high as a keyboard: 40 % of the window, at least 251) and never higher
    // than the window.
    virtual QSize sizeFor(const QSize &window) const;

    // Leaves the host; the sheet is deleted later.
    void close();

protected:
    // A click on the sheet stays there: only a click beside it reaches the host.
    void mousePressEvent(QMouseEvent *event) override;

Q_SIGNALS:
    // The sheet left the window (closed, cancelled, or replaced by the next sheet).
    void closed();

private:
    Placement where;
    QPointer<QAbstractButton> defaultChoice;
    QList<QPointer<QWidget>> order;
};
