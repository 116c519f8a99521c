#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringDecoder>

// A bounds-checked cursor over the data of one BIFF record and its CONTINUE records. Reading past the end
// gives zeros and clears ok(), so a damaged record yields nothing worse than wrong values. Texts are
// BIFF8's UTF-16 or Latin-1 strings, whose characters may run on into a CONTINUE record with a new flag
// byte, or BIFF5's byte strings in the workbook's code page. Used by the xls reader for one record.
class BiffData
{
public:
    explicit BiffData(QByteArrayView data);
    explicit BiffData(QList<QByteArrayView> parts);

    bool ok() const { return good; }
    qsizetype remaining() const;

    quint8 u8();
    quint16 u16();
    quint32 u32();
    double f64();
    void skip(qsizetype count);

    // BIFF8 strings: a length of 8 or 16 bits, then flags, runs, extension and characters.
    QString unicodeString(int lengthBits);
    // BIFF5 strings: a length of 8 or 16 bits, then bytes in the code page.
    QString byteString(int lengthBits, QStringDecoder &codePage);

private:
    bool take(void *out, qsizetype count);
    bool atPartEnd() const;
    bool nextPart();

    QList<QByteArrayView> parts;
    qsizetype part = 0;
    qsizetype at = 0;
    bool good = true;
};
