#pragma once

#include "base/ui/KsBaseDetailViewController.h"
#include "library/services/KsLabelHelper.h"

#include <QPointer>

#include <functional>
#include <memory>

class KsActionFunction;
class KsLabel;
class KsLabelEditor;
class QLabel;
class QWidget;

// The screen of one label of the library: a large preview, the label's facts, the row of its five actions
// (edit, print, upload, share, delete) and, for a company account's cloud label, its assignment as default
// or favourite label of printer models. The labels screen makes one per opening (pushForLabel) and the page
// stack owns it. The preview and printing use a fresh copy read from the label's file; the list's label is
// only looked at while it lives.
class KsLabelDetailViewController : public KsBaseDetailViewController
{
    Q_OBJECT

public:
    explicit KsLabelDetailViewController(QWidget *parent = nullptr);
    ~KsLabelDetailViewController() override;

    // Opens the detail of the label on top of the screen's stack.
    static KsLabelDetailViewController *pushForLabel(QxBaseViewController *screen, const KsLabelHelper::Label &label);

    void setLabel(const KsLabelHelper::Label &label);
    // The new-label sheet belongs to the editor, above this layer: the app hands over how to close it.
    static void setDismissCreateLabelHandler(std::function<void()> dismiss);
    KsLabelHelper::Label label() const { return listLabel.lock(); }
    // The copy read from the label's file, with its data file; null when the file could not be read.
    const std::shared_ptr<KsLabel> &showLabel() const { return shownLabel; }

    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewWillDisappear() override;
    void clean() override;

    void loadData();
    void loadFunctionData();
    // The model assignment rows are shown: a company account looks at one of its cloud labels and has models.
    bool showSetFavorLabels() const;
    void popToLabelViewController();

    // The facts text of a label whose file was changed at the date (invalid: no such file).
    static QString labelInfo(const KsLabel &label, const QDateTime &modified);
    const QList<std::shared_ptr<KsActionFunction>> &actionFunctions() const { return functions; }

    int numberOfRowsInSection(int section) override;
    QxBaseTableViewCell *cellForRowAtIndexPath(int section, int row) override;
    int heightForRowAtIndexPath(int section, int row) override;

private:
    void loadGroups();
    void setPrinterModels(bool isDefaultModel);
    bool canDelete(const KsLabel &label) const;
    QWidget *actionRow();
    static std::function<void()> &dismissCreateLabel();

    std::weak_ptr<KsLabel> listLabel;
    std::shared_ptr<KsLabel> shownLabel;
    QList<std::shared_ptr<KsActionFunction>> functions;
    QString infoText;
    QPointer<KsLabelEditor> labelEditor;
    QPointer<QLabel> labelInfoView;
};
