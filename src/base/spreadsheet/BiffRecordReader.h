#pragma once

#include <QByteArrayView>
#include <QList>

// Walks the records of one BIFF5 or BIFF8 workbook stream: a 16-bit type, a 16-bit length and the data.
// Never reads past the stream; a record that would is the end. Owned by the xls reader for one read.
class BiffRecordReader
{
public:
    explicit BiffRecordReader(QByteArrayView stream);

    // Moves to the next record; false at the end of the stream or at a damaged record.
    bool next();
    // Continues from a stream offset, as a sheet's entry in the workbook gives it.
    bool seek(qsizetype offset);

    quint16 type() const { return recordType; }
    QByteArrayView data() const { return recordData; }
    // The record's data followed by those of the CONTINUE records after it, one part each; the
    // reader then stands on the last of them.
    QList<QByteArrayView> continued();

private:
    QByteArrayView stream;
    qsizetype nextOffset = 0;
    quint16 recordType = 0;
    QByteArrayView recordData;
};
