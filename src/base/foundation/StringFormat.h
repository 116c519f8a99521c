#pragma once

#include <QString>

// Text formatting and tests over QString.
namespace Qx {

// Spreadsheet column letters of a 1-based column number: 1 is "A", 27 "AA", 702 "ZZ"; past 702 "ZZ", below 1 "A".
QString stringWithExcelColumn(int column);

} // namespace Qx
