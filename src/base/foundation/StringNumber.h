#pragma once

#include <QString>

// The serial-number rule of label contents: the digits at the end of a text count up from page to page.
namespace Qx {

// The last run of ASCII digits in the text, at most nine long and ending at the text's last digit, so that
// "No.12-B" gives "12" and "1234567890" gives "234567890". The text before the run goes to head and the text
// after it to footer, each when given. A null result, and neither out-parameter touched, when the text holds
// no ASCII digit.
[[nodiscard]] QString numberStrValue(const QString &text, QString *head = nullptr, QString *footer = nullptr);

} // namespace Qx
