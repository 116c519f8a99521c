#include "printer/barcode/BarcodeText.h"

#include <QStringView>

using namespace Qt::StringLiterals;

namespace Qx {

namespace {

QString digitsOnly(QString text)
{
    for (QChar &c : text) {
        if (c < u'0' || c > u'9')
            c = u'0';
    }
    return text;
}

QString padTo(const QString &text, qsizetype length)
{
    return text.size() >= length ? text : QString(length - text.size(), u'0') + text;
}

QString cutTo(const QString &text, qsizetype length)
{
    return text.left(length);
}

// The GS1 modulo-10 check digit: weights 3 and 1 alternating from the rightmost digit, which weighs 3.
QChar checkDigit(QStringView digits)
{
    int sum = 0;
    int weight = 3;
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        sum += (digits[i].unicode() - u'0') * weight;
        weight = 4 - weight;
    }
    return QChar(u'0' + (10 - sum % 10) % 10);
}

QString withCheckDigit(const QString &digits)
{
    return digits + checkDigit(digits);
}

QString fixedDigits(const QString &text, qsizetype length)
{
    return cutTo(padTo(digitsOnly(text), length), length);
}

// The eleven digits of the UPC-A number that a UPC-E number S X1 ... X6 stands for.
QString upcAExpansion(QStringView upcE)
{
    const QStringView s = upcE.first(1);
    const QStringView x = upcE.sliced(1, 6);
    switch (x[5].unicode()) {
    case u'0':
    case u'1':
    case u'2':
        return s + x.first(2) + x.sliced(5, 1) + u"0000"_s + x.sliced(2, 3);
    case u'3':
        return s + x.first(3) + u"00000"_s + x.sliced(3, 2);
    case u'4':
        return s + x.first(4) + u"00000"_s + x.sliced(4, 1);
    default:
        return s + x.first(5) + u"0000"_s + x.sliced(5, 1);
    }
}

QString upcEText(const QString &text)
{
    QString digits = fixedDigits(text, 7);
    if (digits[0] != u'0' && digits[0] != u'1')
        digits[0] = u'0';
    return digits + checkDigit(upcAExpansion(digits));
}

bool isCode39Character(QChar c, bool atAnEnd)
{
    static const QString symbols = u" $%+-./"_s;
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || symbols.contains(c) || (atAnEnd && c == u'*');
}

QString code39Text(const QString &text)
{
    QString upper = text.toUpper();
    for (qsizetype i = 0; i < upper.size(); ++i) {
        if (!isCode39Character(upper[i], i == 0 || i == upper.size() - 1))
            upper[i] = u'0';
    }
    if (!upper.startsWith(u'*'))
        upper.prepend(u'*');
    if (!upper.endsWith(u'*'))
        upper.append(u'*');
    return upper;
}

QString itfText(const QString &text)
{
    const QString digits = digitsOnly(text);
    return digits.size() % 2 ? u'0' + digits : digits;
}

// Characters outside 1 to 127 become "?".
QString asciiOnly(QString text)
{
    for (QChar &c : text) {
        if (c.unicode() == 0 || c.unicode() > 127)
            c = u'?';
    }
    return text;
}

QString codabarText(const QString &text)
{
    static const QString guards = u"ABCD"_s;
    QString ascii = asciiOnly(text);
    if (!guards.contains(ascii.front()))
        ascii.prepend(u'A');
    if (!guards.contains(ascii.back()))
        ascii.append(u'A');
    return ascii;
}

// An ISBN-10, with or without its check digit, keeps its first nine digits behind the prefix 978.
QString isbnText(const QString &text)
{
    QString digits = digitsOnly(text);
    if (digits.size() < 9)
        digits = u"978"_s + padTo(digits, 9);
    else if (digits.size() == 9)
        digits = u"978"_s + digits;
    else if (digits.size() <= 11)
        digits = u"978"_s + digits.left(9);
    return withCheckDigit(cutTo(digits, 12));
}

struct TextRule
{
    EncodeMode mode;
    const char16_t *defaultText;
    QString (*rule)(const QString &);
};

const TextRule textRules[] = {
    { EncodeMode::UPCA, u"69012345678", [](const QString &t) { return withCheckDigit(fixedDigits(t, 11)); } },
    { EncodeMode::UPCE, u"0123456", upcEText },
    { EncodeMode::EAN13, u"690123456789", [](const QString &t) { return withCheckDigit(fixedDigits(t, 12)); } },
    { EncodeMode::EAN8, u"6901234", [](const QString &t) { return withCheckDigit(fixedDigits(t, 7)); } },
    { EncodeMode::Code39, u"1234567890", code39Text },
    { EncodeMode::ITF25, u"1234567890", itfText },
    { EncodeMode::Codabar, u"1234567890", codabarText },
    { EncodeMode::Code93, u"1234567890", [](const QString &t) { return asciiOnly(t); } },
    { EncodeMode::Code128, u"1234567890", [](const QString &t) { return asciiOnly(t); } },
    { EncodeMode::ISBN, u"978012345678", isbnText },
    { EncodeMode::ExtendedCode39, u"1234567890", [](const QString &t) { return asciiOnly(t); } },
    { EncodeMode::ITF14, u"1234567890", [](const QString &t) { return withCheckDigit(fixedDigits(t, 13)); } },
    { EncodeMode::ChinaPost, u"1234567890", [](const QString &t) { return digitsOnly(t); } },
    { EncodeMode::Matrix25, u"1234567890", [](const QString &t) { return digitsOnly(t); } },
    { EncodeMode::Industrial25, u"1234567890", [](const QString &t) { return digitsOnly(t); } },
};

const TextRule *textRuleOf(EncodeMode mode)
{
    for (const TextRule &rule : textRules) {
        if (rule.mode == mode)
            return &rule;
    }
    return nullptr;
}

} // namespace

QString barcodeTextWithString(const QString &text, EncodeMode encodeMode)
{
    const TextRule *rule = textRuleOf(encodeMode);
    if (!rule)
        return text.isEmpty() ? u"1234567890"_s : text;
    return rule->rule(text.isEmpty() ? QString::fromUtf16(rule->defaultText) : text);
}

QString barcodeEncodedText(const QString &barcodeText, EncodeMode encodeMode)
{
    if (encodeMode != EncodeMode::Code39 || barcodeText.size() < 3)
        return barcodeText;
    QString text = barcodeText;
    if (text.startsWith(u'*'))
        text.remove(0, 1);
    if (text.endsWith(u'*'))
        text.chop(1);
    return text;
}

} // namespace Qx
