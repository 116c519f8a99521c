#pragma once

#include "printing/job/KsDimmedOverlay.h"

#include <QPointer>

class KsPrintLabelDetailViewController;
class QPushButton;

// The print sheet: the window dimmed, and at its bottom the print panel with Cancel, More (labels with a data
// file) and Print. A click on the dimmed part or Esc presses Cancel, Enter presses Print. It holds the panel;
// KsPrintLabelHelper makes it, wires its buttons and owns it through the window.
class KsPrintSheetView final : public KsDimmedOverlay
{
    Q_OBJECT

public:
    explicit KsPrintSheetView(QWidget *window);

    KsPrintLabelDetailViewController *panel() const { return detail; }
    QPushButton *cancelButton() const { return buttons[0]; }
    QPushButton *moreButton() const { return buttons[1]; }
    QPushButton *printButton() const { return buttons[2]; }

    // More is shown only when the label has a data file.
    void resetFrame(bool showsMore);
    // The sheet's frame in this layer.
    QRect sheetGeometry() const;

Q_SIGNALS:
    void cancelPressed();
    void morePressed();
    void printPressed();

protected:
    void place() override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    QWidget *container;
    KsPrintLabelDetailViewController *detail;
    QPushButton *buttons[3];
};
