#pragma once

#include "base/ui/QxOverlay.h"

#include <QPointer>

class QxSheet;

// The window's one place for sheets: it dims the window, takes its clicks and keys, and shows one sheet at a
// time, so showing a new sheet closes the one before without any screen having to know it. Owned by the
// window; hidden while no sheet is up.
class QxSheetHost : public QxOverlay
{
    Q_OBJECT

public:
    explicit QxSheetHost(QWidget *window);

    // The host of the window that holds the widget, or of the main window when the widget is in none.
    static QxSheetHost *of(const QWidget *widget);

    // Takes the sheet, closing the one shown before, and shows it with the focus on its first control.
    void present(QxSheet *sheet);
    void dismiss(QxSheet *sheet);
    QxSheet *currentSheet() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void place();
    // The sheet's controls that Tab reaches, in order.
    QList<QWidget *> focusables() const;

    QPointer<QxSheet> sheet;
    QPointer<QWidget> focusBefore;
};
