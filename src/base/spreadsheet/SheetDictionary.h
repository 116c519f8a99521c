#pragma once

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>
#include <QVariant>

#include <atomic>
#include <optional>
#include <string_view>
#include <vector>

// One loaded workbook as a flat dictionary of text keys: the sheet count, each sheet's name, column and row
// counts, and the text of each cell. Sheets, columns and rows count from 1. The readers fill it; QxExcel
// answers from it and shares it, unchanged from then on, between the readers of one file.
//
// A sheet of 50,000 rows holds half a million cells, so the keys sit back to back in one buffer and the
// entries in one array, sorted by key on the first look-up. A later entry of the same key replaces an
// earlier one. Look-ups may come from several threads at once.
class SheetDictionary
{
public:
    static QString sheetCountKey();
    static QString sheetNameKey(int sheet);
    static QString columnCountKey(int sheet);
    static QString rowCountKey(int sheet);
    // "cell:1_B3": the column's letters, so every column past ZZ shares the letters ZZ.
    static QString cellKey(int sheet, int column, int row);
    // "cell:1_" followed by a reference as the file wrote it.
    static QString cellKey(int sheet, const QString &reference);

    SheetDictionary() = default;
    SheetDictionary(const SheetDictionary &other);
    SheetDictionary(SheetDictionary &&other) noexcept;
    SheetDictionary &operator=(const SheetDictionary &other);
    SheetDictionary &operator=(SheetDictionary &&other) noexcept;

    void setText(const QString &key, const QString &text);
    // The same as setText(cellKey(...), text), without building the key as a text first.
    void setCellText(int sheet, int column, int row, const QString &text);
    void setCellText(int sheet, QStringView reference, const QString &text);
    void setValue(const QString &key, const QVariant &value);
    // Room for this many more entries.
    void reserveMore(qsizetype entries);

    bool isEmpty() const;
    qsizetype size() const;
    bool contains(const QString &key) const;
    // A null text when the key is absent; other values as their text.
    QString text(const QString &key) const;
    // The integer that the value starts with; 0 when absent.
    int integer(const QString &key) const;
    QVariantHash toVariantHash() const;

    // Compact JSON, keys in sorted order so that the same workbook always gives the same bytes.
    QByteArray toJson() const;
    // Nothing when the text is not a JSON object.
    static std::optional<SheetDictionary> fromJson(const QByteArray &json);

private:
    struct Entry
    {
        quint32 keyOffset;
        quint32 keyLength;
        QString text;
        // Values of other types, which only ".data" files bring in: an index into others.
        qint32 other = -1;
    };

    // Adds the entry whose key was just written to keys from keyStart on.
    void append(qsizetype keyStart, QString text, qint32 other = -1);
    std::string_view keyOf(const Entry &entry) const;
    const Entry *find(const QString &key) const;
    void sortOnce() const;
    QVariant valueOf(const Entry &entry) const;

    QByteArray keys;
    mutable std::vector<Entry> entries;
    QList<QVariant> others;
    mutable std::atomic<bool> sorted { true };
    mutable QMutex sorting;
};
