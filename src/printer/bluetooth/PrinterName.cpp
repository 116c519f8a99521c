#include "printer/bluetooth/PrinterName.h"

#include "base/foundation/QxSettings.h"

#include <QList>
#include <QLoggingCategory>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcName, "kesto.printer.bluetooth")

constexpr qsizetype shortestSerial = 8;
constexpr qsizetype checkDigitIndex = 3;

bool isDecimal(QStringView text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

std::optional<QList<int>> weightsOf(const QString &checkRule)
{
    QList<int> weights;
    for (const QString &part : checkRule.split(u',')) {
        bool ok = false;
        const int weight = part.trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
        weights.append(weight);
    }
    return weights;
}

int checkDigit(QStringView serial, const QList<int> &weights)
{
    long long sum = 0;
    qsizetype taken = 0;
    for (qsizetype index = 0; index < serial.size(); ++index) {
        if (index == checkDigitIndex)
            continue;
        sum += qlonglong(serial[index].unicode() - u'0') * weights.at(taken++ % weights.size());
    }
    return int(((sum % 10) + 10) % 10);
}

} // namespace

bool Qx::isMyPrinterName(const QString &name)
{
    return isMyPrinterName(name, QxSettings::string(QxSettings::Key::PrinterNameCheckRule));
}

bool Qx::isMyPrinterName(const QString &name, const QString &checkRule)
{
    const QStringList parts = name.toUpper().split(u'-');
    if (parts.size() < 2)
        return false;
    const QString &serial = parts.last();
    if (serial.size() < shortestSerial || !isDecimal(serial))
        return false;
    const int digit = serial.at(checkDigitIndex).unicode() - u'0';
    if (digit == 0)
        return true;
    if (checkRule.trimmed().isEmpty())
        return false;
    const std::optional<QList<int>> weights = weightsOf(checkRule);
    if (!weights) {
        // Every advertisement is tested; one line for each rule is enough.
        static QString reported;
        if (std::exchange(reported, checkRule) != checkRule)
            qCWarning(lcName).noquote() << u"打印机名称校验规则无法读取："_s << checkRule;
        return false;
    }
    return digit == checkDigit(serial, *weights);
}
