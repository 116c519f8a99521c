#pragma once

#include <QLabel>

// A one-line label that ends its text with "…" when it has less room than the text needs, and then shows
// the whole text as its tool tip. Rows use it so that a long value gives way before the title does.
class QxElidedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit QxElidedLabel(QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;
    // The text as shown in the room there is.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;
};
