#pragma once

#include "base/ui/KsBaseDetailViewController.h"

#include <QStringList>

#include <functional>

// The company's printer models with their default label or favourite labels. In the account mode a tap
// opens the template picker for that model and sends the change; in the select mode (the label detail) taps
// choose models, and "确定" hands the choice, with what was added and dropped against the choice at
// opening, to the opener's block once. The opener makes it, sets it up and pushes it; the stack owns it.
class KsPrinterModelViewController : public KsBaseDetailViewController
{
    Q_OBJECT

public:
    // The base mode values.
    static constexpr quint64 AccountMode = 0;
    static constexpr quint64 SelectMode = 2;

    using SelectedHandler
        = std::function<void(const QStringList &selected, const QStringList &added, const QStringList &removed)>;

    explicit KsPrinterModelViewController(QWidget *parent = nullptr);
    ~KsPrinterModelViewController() override;

    void setIsDefaultModel(bool isDefault) { isDefaultModel = isDefault; }
    // 0 or less: no limit.
    void setMaxSelectCount(qint32 count) { maxSelectCount = count; }
    void setSelectedPrinterModels(const QStringList &models) { selectedPrinterModels = models; }
    void didSelectedPrinterModelsHandler(SelectedHandler handler) { didSelected = std::move(handler); }

    const QStringList &selectedModels() const { return selectedPrinterModels; }
    const QStringList &addPrinterModels() const { return added; }
    const QStringList &delPrinterModels() const { return removed; }

    void viewDidLoad() override;
    void clean() override;

    void selectModel();
    // What a model's row says about its labels, and whether that is the grey "nothing set" look.
    struct CountText
    {
        QString text;
        bool isEmpty = false;
    };
    CountText countText(const QString &defaultTemplateId, const QStringList &favorIds) const;

    int numberOfRowsInSection(int section) override;
    QxBaseTableViewCell *cellForRowAtIndexPath(int section, int row) override;
    void didSelectRowAtIndexPath(int section, int row) override;

private:
    void loadGroups();
    void openTemplatePicker(const QString &model, const QString &defaultTemplateId, const QStringList &favorIds);
    void toggle(const QString &model);

    bool isDefaultModel = false;
    qint32 maxSelectCount = 0;
    QStringList selectedPrinterModels;
    QStringList openingModels;
    QStringList added;
    QStringList removed;
    SelectedHandler didSelected;
};
