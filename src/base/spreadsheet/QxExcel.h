#pragma once

#include "base/spreadsheet/QxSheetFormat.h"
#include "base/spreadsheet/SheetDictionary.h"

#include <QObject>
#include <QString>
#include <QVariantHash>

#include <functional>
#include <memory>
#include <vector>

// One label's spreadsheet: reads a ".data", csv, xls or xlsx file into a sheet dictionary and answers the
// sheet names, counts, column titles and cell texts from it. The label's data binding owns one reader per
// label. Keyed loads share one dictionary between the readers of one file through the temporary store,
// until the file is replaced or deleted. Lives on the GUI thread; loads may run on a worker.
class QxExcel : public QObject
{
    Q_OBJECT

public:
    using Completion = std::function<void(bool loaded)>;

    explicit QxExcel(QObject *parent = nullptr);
    ~QxExcel() override;

    // The folder that workbooks are unpacked in, under Documents; "TempExcelUnzip" until the app sets one.
    static void setUnzipDirePath(const QString &path);
    static QString unzipDire();

    // The folder, under Documents, that the pictures of an xlsx are moved to.
    void setImageBasePath(const QString &path);
    QString imageBasePath() const;
    // The folder of the unpacked xlsx last read; empty after a keyed load from the store.
    QString unzipPath() const;
    bool isLoading() const;

    // Loads on a worker and calls the completion on this reader's thread, unless the reader is gone
    // first. A load asked for while another runs runs after it.
    void loadExcelFromPath(const QString &path, const QString &key, Completion completion);
    // The same keyed load on the calling thread; false, loading nothing, while another load runs.
    [[nodiscard]] bool loadExcelFromPath(const QString &path, const QString &key);
    // Reads the file by its kind, without the store. False when it could not be read; the dictionary is
    // then what the file kind leaves (see SheetRead).
    [[nodiscard]] bool loadExcelFromPath(const QString &path);
    // Reads the unpacked xlsx in unzipPath().
    [[nodiscard]] bool createXLSXDictionary();

    // Writes the dictionary as compact JSON, the ".data" form; false when empty or not written.
    [[nodiscard]] bool saveDictionaryToPath(const QString &path) const;

    QVariantHash dictionary() const;
    std::shared_ptr<const SheetDictionary> sheetDictionary() const;
    int sheetCount() const;
    QString sheetNameWithSheetIndex(int sheet) const;
    int colCountWithSheetIndex(int sheet) const;
    int rowCountWithSheetIndex(int sheet) const;
    QString stringWithSheetIndex(int sheet, int col, int row) const;
    // The column's first-row text, or its reference ("AB1") when the column has no first-row cell.
    QString titleWithSheetIndex(int sheet, int col) const;

    static std::optional<QDateTime> dateWithXLSNumber(double serial, QxDateSystem dateSystem = QxDateSystem::From1900);
    static QString stringWithString(const QString &text, int formatCode, const QString &foematValue,
        QxDateSystem dateSystem = QxDateSystem::From1900);
    static QString stringWithString(const QString &text, int formatCode);
    static QString stringWithString(const QString &text, const QString &formatValue);

private:
    struct Request;
    struct Outcome;

    static Outcome keyedLoad(
        const QString &path, const QString &key, const QString &unzipFolder, const QString &imageFolder);
    static Outcome readFile(const QString &path, const QString &unzipFolder, const QString &imageFolder);
    void apply(const Outcome &outcome);
    void startNextLoad();

    std::shared_ptr<const SheetDictionary> excelDt;
    QString unzipPathValue;
    QString imageBasePathValue;
    bool loading = false;
    std::vector<Request> pending;
};
