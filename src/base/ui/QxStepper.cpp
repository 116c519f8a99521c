/*
 * Keeps a value between two limits and lets two buttons move it. Button clicks run through
 * stepBy(), the one place that emits valueChanged(); the setters clamp the value silently. Limits
 * should be set before the value, which is otherwise clamped to the old ones, and the minimum
 * before the maximum, since a maximum is raised to the minimum in force.
 */
#include "base/ui/QxStepper.h"

#include "base/foundation/QxLanguage.h"
#include "base/ui/QxIcon.h"

#include <QHBoxLayout>
#include <QToolButton>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QToolButton *stepButton(const QIcon &icon, const QString &edge, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setIcon(icon);
    button->setIconSize(QSize(16, 16));
    button->setProperty("qxRole", u"stepper"_s);
    button->setProperty("qxEdge", edge);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::StrongFocus);
    // A button held down keeps emitting clicked(), so the value runs on until release or until
    // refresh() disables the button at a limit.
    button->setAutoRepeat(true);
    return button;
}

// Sums of binary fractions drift (0.1 + 0.2); values are kept to ten decimals, far below any step shown.
double tidy(double value)
{
    // For example, 0.1 + 0.2 yields 0.30000000000000004, which becomes 0.3 again.
    return std::round(value * 1e10) / 1e10;
}

} // namespace

QxStepper::QxStepper(QWidget *parent)
    : QWidget(parent)
    , minus(stepButton(QxIcon::tintedIcon(u"minus"_s), u"first"_s, this))
    , plus(stepButton(QxIcon::tintedIcon(u"plus"_s), u"last"_s, this))
{
    auto *pair = new QHBoxLayout(this);
    pair->setContentsMargins(0, 0, 0, 0);
    pair->setSpacing(0);
    pair->addWidget(minus);
    pair->addWidget(plus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(minus, &QToolButton::clicked, this, [this] { stepBy(-1); });
    connect(plus, &QToolButton::clicked, this, [this] { stepBy(1); });
    setNames(u"stepper"_s, QString());
}

void QxStepper::setStepValue(double newStep)
{
    step = newStep > 0 ? newStep : 1;
}

void QxStepper::setMinimumValue(double newMinimum)
{
    minimum = newMinimum;
    // std::clamp() requires the lower limit not to exceed the upper one. With limits 0 and 100, a
    // new minimum of 150 moves the maximum and the value to 150 as well.
    maximum = std::max(maximum, minimum);
    setValue(current);
}

void QxStepper::setMaximumValue(double newMaximum)
{
    maximum = std::max(newMaximum, minimum);
    setValue(current);
}

void QxStepper::setValue(double value)
{
    current = std::clamp(value, minimum, maximum);
    refresh();
}

double QxStepper::value() const
{
    return current;
}

double QxStepper::stepValue() const
{
    return step;
}

double QxStepper::minimumValue() const
{
    return minimum;
}

double QxStepper::maximumValue() const
{
    return maximum;
}

void QxStepper::setNames(const QString &objectName, const QString &accessibleTitle)
{
    setObjectName(objectName);
    minus->setObjectName(objectName + u"Minus"_s);
    plus->setObjectName(objectName + u"Plus"_s);
    const auto text = [](const QString &key) { return QxLanguage::stringForKey(key, u"KsCommon"_s); };
    const QString prefix = accessibleTitle.isEmpty() ? QString() : accessibleTitle + u' ';
    // The spoken names carry the title, to tell several steppers on a screen apart; the tooltips
    // leave it out.
    minus->setAccessibleName(prefix + text(u"减少"_s));
    plus->setAccessibleName(prefix + text(u"增加"_s));
    minus->setToolTip(text(u"减少"_s));
    plus->setToolTip(text(u"增加"_s));
}

QToolButton *QxStepper::minusButton() const
{
    return minus;
}

QToolButton *QxStepper::plusButton() const
{
    return plus;
}

void QxStepper::stepBy(int steps)
{
    // A step that overshoots stops at the limit: from 9 with step 4 and maximum 10 the value
    // becomes 10, and a step down then gives 6. Clamping after the rounding keeps the limits
    // exact.
    const double next = std::clamp(tidy(current + steps * step), minimum, maximum);
    if (next == current)
        return;
    current = next;
    refresh();
    Q_EMIT valueChanged(current);
}

void QxStepper::refresh()
{
    minus->setEnabled(current > minimum);
    plus->setEnabled(current < maximum);
}
