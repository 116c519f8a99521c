#pragma once

#include "printing/job/KsDimmedOverlay.h"

class QLabel;
class QPushButton;

// The box that shows a running print job's progress over the whole window, with its Cancel button. Made by
// KsPrintLabelHelper for a job and removed at its end; owned by the window.
class KsPrintProgressView final : public KsDimmedOverlay
{
    Q_OBJECT

public:
    explicit KsPrintProgressView(QWidget *window);

    void setText(const QString &text);
    QString text() const;
    QPushButton *cancelButton() const { return cancel; }

Q_SIGNALS:
    void cancelPressed();

protected:
    void place() override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *box;
    QLabel *status;
    QPushButton *cancel;
};
