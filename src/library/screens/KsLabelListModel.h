#pragma once

#include "library/screens/LabelListRules.h"

#include <QAbstractListModel>
#include <QCache>
#include <QImage>
#include <QSet>
#include <QStringList>

#include <memory>

class KsLabel;

// One list of labels for the labels screens: each row a label with its text, colour, orientation, buttons
// and a miniature. The miniature is drawn only when a row asks for it, which the view does for the rows it
// paints, and kept in a bounded cache. Owned by the list view that shows it.
class KsLabelListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    using Label = std::shared_ptr<KsLabel>;

    enum Role {
        LabelRole = Qt::UserRole + 1,
        // The row's text colour, invalid for the list's own.
        TextColorRole,
        OrientationRole,
        // Ks::RowButtons
        ButtonsRole,
        PreviewRole,
        // Whether the row is chosen, for a list that marks its rows; invalid for one that does not.
        MarkRole,
    };

    struct Options
    {
        Ks::LabelListMode mode = Ks::LabelListMode::Library;
        bool showAction = true;
        bool showSign = false;
        // Each row shows a chosen or not-chosen mark (a picker's rows).
        bool showMark = false;
    };

    explicit KsLabelListModel(QObject *parent = nullptr);
    ~KsLabelListModel() override;

    void setLabels(QList<Label> labels);
    const QList<Label> &labels() const { return m_labels; }
    void setOptions(const Options &options);
    // The file names of the rows marked as chosen.
    void setMarkedFileNames(const QStringList &fileNames);
    const Options &options() const { return m_options; }
    Label labelAt(int row) const;

    // Where a label lives: Local, the signed-in account's cloud folder, or elsewhere.
    static Ks::LabelFolder folderOf(const KsLabel &label);
    // The buttons of a row now, by the login and the network.
    Ks::RowButtons buttonsFor(const KsLabel &label) const;
    // Re-reads the buttons and texts of every row (login, network).
    void refreshRows();
    // The rows whose miniature was asked for since the labels were set; only rows being painted ask.
    const QSet<int> &previewedRows() const { return m_previewedRows; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    QImage preview(int row) const;

    QList<Label> m_labels;
    Options m_options;
    QStringList m_marked;
    struct Preview
    {
        // The label drawn, so that a new label at a freed one's address is not taken for it.
        std::weak_ptr<KsLabel> label;
        QImage image;
    };
    mutable QCache<const KsLabel *, Preview> m_previews;
    mutable QSet<int> m_previewedRows;
};
