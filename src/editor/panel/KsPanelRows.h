#pragma once

#include "base/ui/KsCellFunction.h"

#include <QColor>
#include <QString>

// The small pieces that every section of the property panel builds its rows from.
namespace KsPanelRows {

// A length in millimetres as the panel shows it: two decimals and the unit.
QString millimetres(double value);
// A "%.2f"-style format filled with the numbers; the format is the caller's, looked up or not.
QString formatted(const QString &format, double a);
QString formatted(const QString &format, double a, double b);
// A number typed into a value alert: the number at the start of the text, read as a float; 0 when the
// text does not start with one.
double typedNumber(const QString &text);
// The panel's buttons: white titles on the app's colour.
QColor buttonTitleColor();
QColor buttonBackColor();

std::shared_ptr<KsCellFunction> oneButtonRow(const QString &title, bool enabled, KsCellFunction::Block tap);
std::shared_ptr<KsCellFunction> twoButtonRow(const QString &title1, bool enabled1, KsCellFunction::Block tap1,
    const QString &title2, bool enabled2, KsCellFunction::Block tap2);
std::shared_ptr<KsCellFunction> threeButtonRow(const QString &title1, bool enabled1, KsCellFunction::Block tap1,
    const QString &title2, bool enabled2, KsCellFunction::Block tap2, const QString &title3, bool enabled3,
    KsCellFunction::Block tap3);

} // namespace KsPanelRows
