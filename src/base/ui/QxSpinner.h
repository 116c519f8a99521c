#pragma once

#include <QColor>
#include <QWidget>

class QxTimer;

// The app's busy indicator: an arc that turns while the spinner runs and is hidden while it stands. Placed by
// its owner (the HUD, lists that load); turns on the app's clock.
class QxSpinner : public QWidget
{
    Q_OBJECT

public:
    explicit QxSpinner(QWidget *parent = nullptr);

    void startAnimating();
    void stopAnimating();
    bool isAnimating() const;
    void setColor(const QColor &color);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QxTimer *frames;
    QColor color;
};
