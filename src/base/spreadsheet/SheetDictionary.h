#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariant>

#include <optional>

// One loaded workbook as a flat dictionary of text keys: the sheet count, each sheet's name, column and row
// counts, and the text of each cell. Sheets, columns and rows count from 1. The readers fill it; QxExcel
// answers from it and shares it, unchanged from then on, between the readers of one file.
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

    void setText(const QString &key, const QString &text);
    void setValue(const QString &key, const QVariant &value);
    void reserve(qsizetype size);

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
    QHash<QString, QString> texts;
    // Values of other types, which only ".data" files bring in.
    QHash<QString, QVariant> others;
};
