#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

#include <utility>

namespace SimTest {

// Hex digits with any blanks between them.
inline QByteArray bytes(const char *hex)
{
    return QByteArray::fromHex(QByteArray(hex).replace(' ', ""));
}

// The rows of a page as hex text, equal neighbours folded into "count x hex".
inline QStringList rows(const QImage &image)
{
    QStringList folded;
    QString previous;
    int count = 0;
    const auto flush = [&] {
        if (count > 0)
            folded.append(QString::number(count) + QStringLiteral(" x ") + previous);
    };
    for (int row = 0; row < image.height(); ++row) {
        const QString line = QString::fromLatin1(
            QByteArray(reinterpret_cast<const char *>(image.constScanLine(row)), (image.width() + 7) / 8).toHex());
        if (line == previous) {
            ++count;
            continue;
        }
        flush();
        previous = line;
        count = 1;
    }
    flush();
    return folded;
}

} // namespace SimTest
