#include "printer/barcode/QxEcode39Writer.h"

using namespace Qt::StringLiterals;

namespace {

QString fullAscii(char16_t c)
{
    const auto shifted = [](char16_t shift, int letter) {
        const QChar pair[] = { QChar(shift), QChar(u'A' + letter) };
        return QString(pair, 2);
    };
    if (c == 0)
        return u"%U"_s;
    if (c <= 26)
        return shifted(u'$', c - 1);
    if (c <= 31)
        return shifted(u'%', c - 27);
    if (c == u' ' || c == u'-' || c == u'.' || (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z'))
        return QString(QChar(c));
    if (c <= u',')
        return shifted(u'/', c - u'!');
    if (c == u'/')
        return u"/O"_s;
    if (c == u':')
        return u"/Z"_s;
    if (c <= u'?')
        return shifted(u'%', c - u';' + 5);
    if (c == u'@')
        return u"%V"_s;
    if (c <= u'_')
        return shifted(u'%', c - u'[' + 10);
    if (c == u'`')
        return u"%W"_s;
    if (c <= u'z')
        return shifted(u'+', c - u'a');
    return shifted(u'%', c - u'{' + 15);
}

} // namespace

QxEcode39Writer::QxEcode39Writer()
    : QxLibraryCodeWriter(ZXing::BarcodeFormat::Code39)
{ }

QxEncodedRow QxEcode39Writer::encode(const QString &text) const
{
    QString expanded;
    for (const QChar c : text) {
        if (c.unicode() > 127)
            return QxEncodedRow::failure(u"Requested content contains a non-encodable character: '%1'"_s.arg(c));
        expanded += fullAscii(c.unicode());
    }
    return QxLibraryCodeWriter::encode(expanded);
}
