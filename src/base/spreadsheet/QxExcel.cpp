/*
 * Loads spreadsheets into one dictionary per reader and answers questions about its sheets,
 * columns and cells. Files are parsed in readFile(), which picks the parser by suffix; loads with
 * a key first ask the temporary store in keyedLoad(). Either way an Outcome comes back and apply()
 * moves it into the reader. Loads with a completion queue up and run one after another in the
 * background. The dictionary is never changed in place: a load replaces the pointer.
 */
#include "base/spreadsheet/QxExcel.h"

#include "base/foundation/AtomicWrite.h"
#include "base/foundation/Background.h"
#include "base/foundation/FilePath.h"
#include "base/foundation/PlainFileName.h"
#include "base/foundation/QxCache.h"
#include "base/foundation/QxUnzip.h"
#include "base/foundation/StringFormat.h"
#include "base/spreadsheet/CsvSheetReader.h"
#include "base/spreadsheet/DataSheetReader.h"
#include "base/spreadsheet/XlsSheetReader.h"
#include "base/spreadsheet/XlsxSheetReader.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMutex>
#include <QPointer>

#include <sys/stat.h>

Q_LOGGING_CATEGORY(lcExcel, "kesto.sheet")

using namespace Qt::StringLiterals;

namespace {

// Tells one version of a file from another: a file replaced by another of the same name has a new
// identity or a new change time.
struct FileStamp
{
    QString path;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    qint64 modified = 0;
    qint64 changed = 0;

    static std::optional<FileStamp> of(const QString &path)
    {
        struct stat info
        {
        };
        if (::stat(QFile::encodeName(path).constData(), &info) != 0)
            return std::nullopt;
        const auto nanoseconds
            = [](const timespec &time) { return qint64(time.tv_sec) * 1'000'000'000 + time.tv_nsec; };
        // Nanoseconds tell apart two writes within one second where the file system records them.
        // The absolute path lets a relative and an absolute spelling compare equal.
        return FileStamp { QFileInfo(path).absoluteFilePath(), info.st_dev, info.st_ino, info.st_size,
            nanoseconds(info.st_mtim), nanoseconds(info.st_ctim) };
    }

    bool operator==(const FileStamp &) const = default;
};

// What the temporary store keeps for a key: the dictionary and the file version it was read from.
struct CachedWorkbook
{
    std::shared_ptr<const SheetDictionary> dictionary;
    FileStamp stamp;
};

using CachedWorkbookPointer = std::shared_ptr<const CachedWorkbook>;

// One folder for all readers of the process; the mutex guards path.
struct UnzipFolder
{
    QMutex mutex;
    QString path;
};

UnzipFolder &unzipFolder()
{
    static UnzipFolder folder;
    return folder;
}

// Workbooks of one name unpack into one folder, so one unpack and read runs at a time.
QMutex &xlsxMutex()
{
    static QMutex mutex;
    return mutex;
}

} // namespace

struct QxExcel::Request
{
    QString path;
    QString key;
    Completion completion;
};

// The dictionary has three states: nothing keeps the reader's own, a null pointer clears it, and
// any other pointer replaces it.
struct QxExcel::Outcome
{
    // Nothing: the reader keeps the dictionary it has.
    std::optional<std::shared_ptr<const SheetDictionary>> dictionary;
    QString unzipPath;
    bool loaded = false;
};

QxExcel::QxExcel(QObject *parent)
    : QObject(parent)
{ }

QxExcel::~QxExcel() = default;

void QxExcel::setUnzipDirePath(const QString &path)
{
    auto &folder = unzipFolder();
    const QMutexLocker lock(&folder.mutex);
    folder.path = Qx::fullDocumentPath(path);
}

// The default is settled on the first call and kept until setUnzipDirePath() changes it.
QString QxExcel::unzipDire()
{
    auto &folder = unzipFolder();
    const QMutexLocker lock(&folder.mutex);
    if (folder.path.isEmpty())
        folder.path = Qx::fullDocumentPath(u"TempExcelUnzip"_s);
    return folder.path;
}

void QxExcel::setImageBasePath(const QString &path)
{
    imageBasePathValue = Qx::fullDocumentPath(path);
}

QString QxExcel::imageBasePath() const
{
    return imageBasePathValue;
}

QString QxExcel::unzipPath() const
{
    return unzipPathValue;
}

// Still true while a completion runs, so a load asked for inside one is queued, and the keyed load
// without a completion returns false. The load by path alone neither checks nor sets it.
bool QxExcel::isLoading() const
{
    return loading;
}

void QxExcel::loadExcelFromPath(const QString &path, const QString &key, Completion completion)
{
    pending.push_back({ path, key, std::move(completion) });
    if (!loading)
        startNextLoad();
}

void QxExcel::startNextLoad()
{
    if (pending.empty())
        return;
    Request request = std::move(pending.front());
    pending.erase(pending.begin());
    loading = true;
    unzipPathValue.clear();
    // Copies for the background work, which touches no member. The folders are taken when a load
    // starts, not when it is asked for, so setImageBasePath() still reaches waiting loads.
    const QString path = request.path;
    const QString key = request.key;
    const QString unzipFolder = unzipDire();
    const QString imageFolder = imageBasePathValue;
    Qx::runInBackground(
        this, [path, key, unzipFolder, imageFolder] { return keyedLoad(path, key, unzipFolder, imageFolder); },
        [this, completion = std::move(request.completion)](const Outcome &outcome) {
            // The completion may delete this reader; afterwards members are touched only if it
            // still exists.
            const QPointer<QxExcel> self(this);
            // Applied before the completion, which can then already query the new dictionary.
            apply(outcome);
            if (completion)
                completion(outcome.loaded);
            if (!self)
                return;
            // Cleared after the completion: any earlier, a load asked for inside it would start at
            // once, and the call below could start a second beside it.
            loading = false;
            startNextLoad();
        });
}

bool QxExcel::loadExcelFromPath(const QString &path, const QString &key)
{
    // Refused while a background load runs, leaving the dictionary as it is. When nothing is
    // loading the queue is empty, so no waiting load has to be started at the end.
    if (loading)
        return false;
    loading = true;
    unzipPathValue.clear();
    const Outcome outcome = keyedLoad(path, key, unzipDire(), imageBasePathValue);
    apply(outcome);
    loading = false;
    return outcome.loaded;
}

// Does not use the store. Unlike with the keyed loads, a file that yields no dictionary leaves the
// old one in place, and the old unzip path stays unless an xlsx is unpacked.
bool QxExcel::loadExcelFromPath(const QString &path)
{
    const Outcome outcome = readFile(path, unzipDire(), imageBasePathValue);
    apply(outcome);
    return outcome.loaded;
}

// Reads the folder of the last unpacked xlsx again, with the image folder as set now. After a load
// answered from the store no folder is known, and this returns false.
bool QxExcel::createXLSXDictionary()
{
    if (unzipPathValue.isEmpty())
        return false;
    SheetRead read = XlsxSheetReader::readUnpacked(unzipPathValue, imageBasePathValue);
    if (read.dictionary)
        excelDt = std::make_shared<const SheetDictionary>(std::move(*read.dictionary));
    return read.loaded;
}

QxExcel::Outcome QxExcel::keyedLoad(
    const QString &path, const QString &key, const QString &unzipFolder, const QString &imageFolder)
{
    // Stamped before reading: if the file changes meanwhile, the stored stamp is the older one and
    // the next load reads the file again.
    const auto stamp = FileStamp::of(path);
    if (const auto cached = QxCache::tempObjectForKey(key).value<CachedWorkbookPointer>()) {
        if (stamp && cached->stamp == *stamp)
            return { cached->dictionary, {}, true };
        QxCache::removeTempObjectForKey(key);
    }
    const Outcome read = readFile(path, unzipFolder, imageFolder);
    // Nothing becomes a null pointer here, so a keyed load that yields no dictionary clears the
    // reader's.
    Outcome outcome { read.dictionary.value_or(nullptr), read.unzipPath, read.loaded };
    // Only successful loads are stored, so a failed one is tried afresh next time.
    if (read.loaded && *outcome.dictionary && stamp && !key.isEmpty()) {
        QxCache::addTempObject(QVariant::fromValue(CachedWorkbookPointer(std::make_shared<const CachedWorkbook>(
                                   CachedWorkbook { *outcome.dictionary, *stamp }))),
            key);
    }
    return outcome;
}

QxExcel::Outcome QxExcel::readFile(const QString &path, const QString &unzipFolder, const QString &imageFolder)
{
    const QFileInfo file(path);
    const QString kind = file.suffix().toLower();
    SheetRead read;
    QString unzipped;
    if (kind == u"data") {
        read = DataSheetReader::read(path);
    } else if (kind == u"csv") {
        read = CsvSheetReader::read(path);
    } else if (kind == u"xls") {
        read = XlsSheetReader::read(path);
    } else if (kind == u"xlsx") {
        const QString name = file.completeBaseName();
        // The base name becomes a folder under unzipFolder. A file called "...xlsx" has the base
        // name "..", which would lead to the folder above it.
        if (!Qx::isPlainFileName(name)) {
            qCWarning(lcExcel).noquote() << "读取表格失败，原因：" << path << u"文件名不可用"_s;
            return {};
        }
        const QString folder = QDir(unzipFolder).filePath(name);
        // Held until readUnpacked() is done; otherwise a second "sales.xlsx" from elsewhere could
        // unpack over the folder while it is being read.
        const QMutexLocker lock(&xlsxMutex());
        if (QxUnzip::unzipFile(path, folder) != QxUnzip::Result::Unpacked)
            return {};
        read = XlsxSheetReader::readUnpacked(folder, imageFolder);
        // Set even when the reading failed, so createXLSXDictionary() can try the folder again.
        unzipped = folder;
    } else {
        qCWarning(lcExcel).noquote() << "读取表格失败，原因：" << path << u"不支持的文件类型"_s;
        return {};
    }
    Outcome outcome;
    if (read.dictionary)
        outcome.dictionary = std::make_shared<const SheetDictionary>(std::move(*read.dictionary));
    outcome.unzipPath = unzipped;
    outcome.loaded = read.loaded;
    return outcome;
}

void QxExcel::apply(const Outcome &outcome)
{
    if (outcome.dictionary)
        excelDt = *outcome.dictionary;
    if (!outcome.unzipPath.isEmpty())
        unzipPathValue = outcome.unzipPath;
}

bool QxExcel::saveDictionaryToPath(const QString &path) const
{
    if (!excelDt || excelDt->isEmpty())
        return false;
    const QByteArray json = excelDt->toJson();
    const QString target = Qx::fullDocumentPath(path);
    // The target's folder has to exist before the write, so missing ones are made first.
    if (json.isEmpty() || !QDir().mkpath(QFileInfo(target).path()))
        return false;
    return Qx::writeFileAtomically(target, json);
}

QVariantHash QxExcel::dictionary() const
{
    return excelDt ? excelDt->toVariantHash() : QVariantHash();
}

// A caller that keeps this pointer keeps its version: later loads swap the reader's pointer and
// leave the old dictionary unchanged.
std::shared_ptr<const SheetDictionary> QxExcel::sheetDictionary() const
{
    return excelDt;
}

int QxExcel::sheetCount() const
{
    return excelDt ? excelDt->integer(SheetDictionary::sheetCountKey()) : 0;
}

QString QxExcel::sheetNameWithSheetIndex(int sheet) const
{
    return excelDt ? excelDt->text(SheetDictionary::sheetNameKey(sheet)) : QString();
}

int QxExcel::colCountWithSheetIndex(int sheet) const
{
    return excelDt ? excelDt->integer(SheetDictionary::columnCountKey(sheet)) : 0;
}

int QxExcel::rowCountWithSheetIndex(int sheet) const
{
    return excelDt ? excelDt->integer(SheetDictionary::rowCountKey(sheet)) : 0;
}

QString QxExcel::stringWithSheetIndex(int sheet, int col, int row) const
{
    return excelDt ? excelDt->text(SheetDictionary::cellKey(sheet, col, row)) : QString();
}

// The title is the cell in row 1. A missing one is replaced by the column's name with 1 appended;
// a stored title is returned even when it is empty.
QString QxExcel::titleWithSheetIndex(int sheet, int col) const
{
    const QString key = SheetDictionary::cellKey(sheet, col, 1);
    if (excelDt && excelDt->contains(key))
        return excelDt->text(key);
    return Qx::stringWithExcelColumn(col) + u'1';
}

// This and the stringWithString() forms forward to QxSheetFormat and need no loaded dictionary.
std::optional<QDateTime> QxExcel::dateWithXLSNumber(double serial, QxDateSystem dateSystem)
{
    return QxSheetFormat::dateWithXLSNumber(serial, dateSystem);
}

QString QxExcel::stringWithString(
    const QString &text, int formatCode, const QString &foematValue, QxDateSystem dateSystem)
{
    return QxSheetFormat::stringWithString(text, formatCode, foematValue, dateSystem);
}

QString QxExcel::stringWithString(const QString &text, int formatCode)
{
    return QxSheetFormat::stringWithString(text, formatCode);
}

QString QxExcel::stringWithString(const QString &text, const QString &formatValue)
{
    return QxSheetFormat::stringWithString(text, formatValue);
}
