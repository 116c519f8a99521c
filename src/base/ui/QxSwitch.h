#pragma once

#include <QAbstractButton>
#include <QColor>

// An on/off switch: a rounded track with a knob, in the tint while on. Checkable; clicked(bool) is the
// user's change (mouse, or Space while focused), toggled(bool) every change. Owned by the row that shows it.
class QxSwitch : public QAbstractButton
{
    Q_OBJECT

public:
    explicit QxSwitch(QWidget *parent = nullptr);

    // The track's colour while on; the theme's tint when invalid.
    void setTintColor(const QColor &color);
    QColor tintColor() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &position) const override;

private:
    QColor tint;
};
