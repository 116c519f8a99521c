#pragma once

#include <QWidget>

class QToolButton;

// A pair of buttons that lower and raise a value by a step within a minimum and a maximum, as property rows
// use beside the value they show. valueChanged() is the user's change only. Owned by the row that shows it.
class QxStepper : public QWidget
{
    Q_OBJECT

public:
    explicit QxStepper(QWidget *parent = nullptr);

    // A step that is not above 0 counts as 1; a maximum below the minimum counts as the minimum.
    void setStepValue(double step);
    void setMinimumValue(double minimum);
    void setMaximumValue(double maximum);
    // Kept within the minimum and the maximum.
    void setValue(double value);
    double value() const;
    double stepValue() const;
    double minimumValue() const;
    double maximumValue() const;

    // Names the two buttons for assistive tools and the test driver: "<name>Minus", "<name>Plus".
    void setNames(const QString &objectName, const QString &accessibleTitle);
    QToolButton *minusButton() const;
    QToolButton *plusButton() const;

Q_SIGNALS:
    void valueChanged(double value);

private:
    void stepBy(int steps);
    void refresh();

    QToolButton *minus;
    QToolButton *plus;
    double current = 0;
    double step = 1;
    double minimum = 0;
    double maximum = 100;
};
