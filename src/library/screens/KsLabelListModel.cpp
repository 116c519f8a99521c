/*
 * Serves a list of labels to a view, working out texts, colours, buttons and miniatures when a
 * role is asked for instead of storing them per row. Since login, network and options feed into
 * these answers, a change of them needs refreshRows to make the view ask again. Miniatures go
 * through a bounded cache that the const data call fills.
 */
#include "library/screens/KsLabelListModel.h"

#include "base/foundation/QxWeb.h"
#include "document/label/KsLabel.h"
#include "library/services/KsLoginHelper.h"
#include "services/KsBaseHelper.h"
#include "services/KsConfigHelper.h"

#include <QColor>

using namespace Qt::StringLiterals;

namespace {

// Miniatures are kept this many at a time and drawn at most this wide, enough for a row on a large window.
constexpr int cachedPreviews = 64;
constexpr int previewWidth = 720;

} // namespace

KsLabelListModel::KsLabelListModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_previews(cachedPreviews)
{ }

KsLabelListModel::~KsLabelListModel() = default;

void KsLabelListModel::setLabels(QList<Label> labels)
{
    // A reset makes every index into the old list invalid, persistent ones included, so nobody
    // acts on a row that now holds another label.
    beginResetModel();
    m_labels = std::move(labels);
    // Miniatures of labels still listed stay; the cache checks each entry's label when it is read.
    m_previewedRows.clear();
    endResetModel();
}

void KsLabelListModel::setOptions(const Options &options)
{
    m_options = options;
    refreshRows();
}

void KsLabelListModel::setMarkedFileNames(const QStringList &fileNames)
{
    m_marked = fileNames;
    refreshRows();
}

KsLabelListModel::Label KsLabelListModel::labelAt(int row) const
{
    // A row outside the list gives null, which callers use as their check for a stale or invalid
    // index.
    return row >= 0 && row < m_labels.size() ? m_labels[row] : nullptr;
}

Ks::LabelFolder KsLabelListModel::folderOf(const KsLabel &label)
{
    if (label.fileDire() == u"Local"_s)
        return Ks::LabelFolder::Local;
    const std::optional<QString> cloud = KsBaseHelper::cloudLabelFolder();
    // With no cloud folder known, a label that is not local counts as Other.
    return cloud && label.fileDire() == *cloud ? Ks::LabelFolder::AccountCloud : Ks::LabelFolder::Other;
}

Ks::RowButtons KsLabelListModel::buttonsFor(const KsLabel &label) const
{
    return Ks::rowButtons({ .mode = m_options.mode,
        .showAction = m_options.showAction,
        .folder = folderOf(label),
        .networkUp = QxWeb::isEnableWIFI() || QxWeb::isEnableGPRS(),
        .canUpload = KsLoginHelper::hasLogined() && Ks::canChangeCloud(KsConfigHelper::loginType()) });
}

void KsLabelListModel::refreshRows()
{
    // An empty list has no first and last index to report.
    if (!m_labels.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_labels.size()) - 1));
}

int KsLabelListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: rows have no children, so a valid parent gives 0.
    return parent.isValid() ? 0 : int(m_labels.size());
}

QVariant KsLabelListModel::data(const QModelIndex &index, int role) const
{
    const Label label = index.isValid() ? labelAt(index.row()) : nullptr;
    if (!label)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: {
        const QString text = Ks::labelRowText(label->labelName(), label->labelWidth(), label->labelHeight());
        return m_options.showSign ? Ks::signedRowText(text, folderOf(*label)) : text;
    }
    case TextColorRole:
        // An invalid value tells the view to use its own text colour.
        if (!m_options.showSign)
            return {};
        switch (folderOf(*label)) {
        case Ks::LabelFolder::Local:
            return QColor(0x99, 0x66, 0x33);
        case Ks::LabelFolder::AccountCloud:
            return KsBaseHelper::myBaseColor();
        case Ks::LabelFolder::Other:
            return {};
        }
        return {};
    case OrientationRole:
        return label->printOrientation();
    case ButtonsRole:
        return QVariant::fromValue(buttonsFor(*label));
    case LabelRole:
        return QVariant::fromValue(label);
    case PreviewRole:
        return preview(index.row());
    case MarkRole:
        // A list without marks answers with an invalid value, which is different from false, a row
        // that is not chosen.
        return m_options.showMark ? QVariant(m_marked.contains(label->fileName())) : QVariant();
    default:
        return {};
    }
}

// The row has to be valid, which data checks before it calls this.
QImage KsLabelListModel::preview(int row) const
{
    const Label &label = m_labels[row];
    m_previewedRows.insert(row);
    // The cache is keyed by address, so the entry counts only if its weak pointer still leads to
    // this very label.
    if (const Preview *cached = m_previews.object(label.get()); cached && cached->label.lock() == label)
        return cached->image;
    QImage image = label->previewImage();
    // Only wide images are scaled down: 1440 by 400 becomes 720 by 200, and a narrower one is kept
    // as drawn.
    if (image.width() > previewWidth)
        image = image.scaledToWidth(previewWidth, Qt::SmoothTransformation);
    // The cache owns the entry from here on. Each counts as 1, so the 65th pushes out the one used
    // longest ago.
    m_previews.insert(label.get(), new Preview { label, image });
    return image;
}
