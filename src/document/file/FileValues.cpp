#include "document/file/FileValues.h"

#include "base/foundation/StringFloat.h"
#include "base/foundation/StringFormat.h"

#include <charconv>
#include <limits>

namespace {

qsizetype skipSpace(QStringView text)
{
    qsizetype at = 0;
    while (at < text.size() && text[at].isSpace())
        ++at;
    return at;
}

// The digits after an optional sign, as one value that saturates at the type's limits.
template<class Int> Int leadingInteger(const QString &text)
{
    qsizetype at = skipSpace(text);
    bool negative = false;
    if (at < text.size() && (text[at] == u'+' || text[at] == u'-'))
        negative = text[at++] == u'-';
    constexpr Int top = std::numeric_limits<Int>::max();
    constexpr Int bottom = std::numeric_limits<Int>::min();
    Int value = 0;
    for (; at < text.size() && text[at] >= u'0' && text[at] <= u'9'; ++at) {
        const int digit = text[at].unicode() - u'0';
        if (negative)
            value = value < (bottom + digit) / 10 ? bottom : value * 10 - digit;
        else
            value = value > (top - digit) / 10 ? top : value * 10 + digit;
    }
    return value;
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The length of the longest decimal number at the start: digits, a fraction, an exponent with digits.
qsizetype numberLength(QStringView text)
{
    qsizetype at = 0;
    if (at < text.size() && (text[at] == u'+' || text[at] == u'-'))
        ++at;
    qsizetype digits = 0;
    for (; at < text.size() && isDigit(text[at]); ++at)
        ++digits;
    if (at < text.size() && text[at] == u'.') {
        ++at;
        for (; at < text.size() && isDigit(text[at]); ++at)
            ++digits;
    }
    if (digits == 0)
        return 0;
    if (at < text.size() && (text[at] == u'e' || text[at] == u'E')) {
        qsizetype exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == u'+' || text[exponent] == u'-'))
            ++exponent;
        if (exponent < text.size() && isDigit(text[exponent])) {
            while (exponent < text.size() && isDigit(text[exponent]))
                ++exponent;
            at = exponent;
        }
    }
    return at;
}

} // namespace

qint32 Ks::integerValue(const QString &text)
{
    return leadingInteger<qint32>(text);
}

qint64 Ks::longValue(const QString &text)
{
    return leadingInteger<qint64>(text);
}

double Ks::realValue(const QString &text)
{
    const QStringView rest = QStringView(text).mid(skipSpace(text));
    const qsizetype length = numberLength(rest);
    if (length == 0)
        return 0;
    QByteArray number = rest.left(length).toLatin1();
    const bool negative = number.startsWith('-');
    if (number.startsWith('+') || negative)
        number.remove(0, 1);
    float value = 0;
    const auto [end, error] = std::from_chars(number.constData(), number.constData() + number.size(), value);
    Q_UNUSED(end);
    if (error == std::errc::result_out_of_range) {
        // Too large gives infinity, too small zero, as the C library's reading does.
        const bool tiny = number.contains("e-") || number.contains("E-");
        value = tiny ? 0.0f : std::numeric_limits<float>::infinity();
    }
    return negative ? -double(value) : double(value);
}

bool Ks::boolValue(const QString &text)
{
    return Qx::boolWithString(text);
}

QString Ks::millimetreText(double value)
{
    return Qx::stringWithFixed(value, 3);
}

QString Ks::withLabelPrefix(const QString &name, const QString &fileName)
{
    // The suffix is the extension, with the picture's number before it when there is one, so that a file
    // name with points of its own stays whole.
    const QStringList parts = name.split(u'.');
    if (parts.size() < 2)
        return fileName;
    qsizetype kept = 1;
    const QString &number = parts[parts.size() - 2];
    const bool isNumber = !number.isEmpty()
        && std::all_of(number.begin(), number.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (parts.size() > 2 && isNumber)
        kept = 2;
    return fileName + u'.' + parts.mid(parts.size() - kept).join(u'.');
}
