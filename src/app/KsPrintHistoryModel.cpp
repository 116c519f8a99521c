/*
 * Lists the stored pages from disk and serves them to the view as one flat list of headers and
 * pages. readDays collects the folders, and setDays flattens them into rows that point back into
 * the day list by index. data answers from those rows; a preview that is not cached is requested
 * from a worker and announced later through dataChanged, so the view asks twice for the same
 * picture.
 */
#include "app/KsPrintHistoryModel.h"

#include "app/KsPrintHistoryEntry.h"
#include "base/foundation/Background.h"
#include "base/foundation/DateFormat.h"
#include "base/foundation/FileOperations.h"
#include "base/foundation/FilePath.h"
#include "base/foundation/FolderList.h"
#include "base/foundation/QxClock.h"
#include "base/foundation/QxLanguage.h"

#include <QImageReader>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Previews are kept at most this wide, and this many of them.
constexpr int previewWidth = 640;
// QCache counts a cost of 1 for an entry inserted without one, so this limit is a number of
// pictures, not of bytes.
constexpr int cachedPreviews = 120;

QString previewPath(const QString &date, const QString &fileName)
{
    return u"HistoryPerview/"_s + date + u'/' + fileName;
}

QImage readPreview(const QString &path)
{
    QImageReader reader(path);
    const QSize size = reader.size();
    // Scaling while decoding saves memory: 1280 x 800 is read as 640 x 400. Narrower pictures, and
    // those whose size the reader cannot tell beforehand, are read as they are.
    if (size.isValid() && size.width() > previewWidth)
        reader.setScaledSize(size.scaled(previewWidth, size.height(), Qt::KeepAspectRatio));
    return reader.read();
}

} // namespace

KsPrintHistoryModel::KsPrintHistoryModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_previews(cachedPreviews)
{ }

KsPrintHistoryModel::~KsPrintHistoryModel() = default;

QList<KsPrintHistoryModel::Day> KsPrintHistoryModel::readDays()
{
    const QString root = u"HistoryPerview"_s;
    Qx::fullDocumentDirePath(root);
    QList<Day> days;
    for (const QString &entry : Qx::arrayWithDirePath(root).value_or(QStringList())) {
        const QString folder = root + u'/' + entry;
        if (!Qx::isExistDire(folder))
            continue;
        QStringList files = Qx::arrayWithDirePath(folder).value_or(QStringList());
        // Descending text order is newest first because the names begin with the print date; the
        // day folders below rely on yyyy-MM-dd in the same way.
        std::sort(files.begin(), files.end(), std::greater<>());
        days.append({ entry, files });
    }
    std::sort(days.begin(), days.end(), [](const Day &a, const Day &b) { return a.date > b.date; });
    return days;
}

void KsPrintHistoryModel::setDays(QList<Day> days)
{
    beginResetModel();
    m_days = std::move(days);
    m_rows.clear();
    // Two days with two files and one file become the rows (0,-1), (0,0), (0,1), (1,-1), (1,0). A
    // day without files still gets its header. m_rows holds indexes into m_days, so both must
    // change inside the same reset.
    for (int day = 0; day < m_days.size(); ++day) {
        m_rows.append({ day, -1 });
        for (int file = 0; file < m_days[day].fileNames.size(); ++file)
            m_rows.append({ day, file });
    }
    m_previews.clear();
    endResetModel();
}

int KsPrintHistoryModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QString KsPrintHistoryModel::dayTitle(const QString &day)
{
    const QString today = Qx::stringValueWithFormat(QxClock::now(), Qx::DateFormatIndex::Day);
    return day == today ? QxLanguage::stringForKey(u"今天"_s, u"KsCommon"_s) : day;
}

QVariant KsPrintHistoryModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row &row = m_rows[index.row()];
    const Day &day = m_days[row.day];
    if (row.file < 0) {
        switch (role) {
        case IsHeaderRole:
            return true;
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return dayTitle(day.date);
        default:
            return {};
        }
    }
    const QString &fileName = day.fileNames[row.file];
    switch (role) {
    case IsHeaderRole:
        return false;
    case HistoryDateRole:
        return day.date;
    case HistoryFileNameRole:
        return fileName;
    case InfoTextRole:
    case Qt::AccessibleTextRole: {
        const auto entry = KsPrintHistoryEntry::fromFileName(fileName);
        return entry ? entry->infoText() : QString();
    }
    case PreviewRole: {
        const QString key = previewPath(day.date, fileName);
        // The cache may drop a picture at a later insert, so the image is returned by value and
        // not as the cache's pointer.
        if (const QImage *cached = m_previews.object(key))
            return *cached;
        loadPreview(day.date, fileName, index.row());
        return {};
    }
    default:
        return {};
    }
}

void KsPrintHistoryModel::loadPreview(const QString &date, const QString &fileName, int row) const
{
    const QString key = previewPath(date, fileName);
    // The view may ask again on each repaint while the read is running; the set keeps it to one
    // read per picture.
    if (m_loading.contains(key))
        return;
    m_loading.insert(key);
    auto *self = const_cast<KsPrintHistoryModel *>(this);
    const QString path = Qx::fullDocumentPath(key);
    Qx::runInBackground(
        self, [path] { return readPreview(path); },
        [self, key, row](const QImage &image) {
            self->m_loading.remove(key);
            // A missing preview is kept as an empty picture, so it is not read again and again.
            self->m_previews.insert(key, new QImage(image));
            // The list may have been reset to fewer rows while the picture was read.
            if (row < self->m_rows.size())
                Q_EMIT self->dataChanged(self->index(row), self->index(row), { PreviewRole });
        });
}
