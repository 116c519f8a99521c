#pragma once

#include "base/ui/KsBaseDetailViewController.h"
#include "printing/job/PrintPages.h"

#include <QPointer>

#include <functional>

class KsLabel;
class QxBaseViewController;

// The table of the print sheet: printer, darkness, pages, copies and collation of the next job, and the
// data-row selection made on the data-row screens. It builds the job's page list; the print loop
// (KsPrintLabelHelper) owns it, shows it in its sheet and prints. When it opens another screen it marks its
// host, which opens the sheet again on its return; the panel then restores what it had, for the same label.
class KsPrintLabelDetailViewController : public KsBaseDetailViewController
{
    Q_OBJECT

public:
    // Makes the screen that the printer row opens in place of the printer screen (tests); empty: the printer
    // screen.
    using ScreenMaker = std::function<QxBaseViewController *()>;
    static void setPrinterScreenMaker(ScreenMaker maker);

    explicit KsPrintLabelDetailViewController(QWidget *parent = nullptr);
    ~KsPrintLabelDetailViewController() override;

    bool showCustomBackButton() const override { return false; }

    void showInViewController(QxBaseViewController *host, KsLabel *label, bool needSaveSetting);
    // An image reprint: no label, the darkness held here.
    void showInViewController(QxBaseViewController *host, uint printDarkness);
    // After a job: the label's current page has moved.
    void endPrintLabel(KsLabel *label);
    // Drops the host, the label and the live selection; the back-ups stay.
    void dismiss();

    KsPageList printRuleArrayFromLabel(const KsLabel *label) const;
    void moreSetting();
    void pushLabelViewController();
    void loadFunctionData();

    void editPrintDarkness(int value);
    void editPrintPages(int value);
    void editPrintPages();
    void editPrintCounts(int value);
    void editPrintCounts();
    void editOpenGroup(bool value);

    uint printDarkness() const { return darkness; }
    void setPrintDarkness(uint value) { darkness = value; }
    const Ks::PrintChoice &choice() const { return live; }
    int maxPage() const { return pages; }
    // The rows the panel shows: three, or five for a label of several pages.
    int rowCount() const;

    // The text of a darkness value; empty outside 0 ... 15.
    static QString darknessText(uint value);

    void viewDidLoad() override;
    void viewWillAppear() override;
    void clean() override;

Q_SIGNALS:
    // The rows were made anew, perhaps more or fewer of them.
    void rowsChanged();

private:
    void markHost(bool show);
    void follow(KsLabel *printed);
    void backUp();
    void restore(bool fromBackUp);
    void dropSelection();
    void takeSelection(const QList<int> &printList, const QList<int> &rows, bool sameCount);

    QPointer<QxBaseViewController> viewController;
    QPointer<KsLabel> label;
    // The rows follow the label's page count: a label opened anew counts its data rows only once its
    // workbook has been read in the background, which may be after the sheet has opened.
    QMetaObject::Connection labelCounted;
    bool needSaveSetting = false;
    bool needBackupSetting = false;
    // The label file the back-ups were taken for (a screen may open its label again from the file when it
    // comes back), or none for a page image.
    QPointer<KsLabel> backupLabel;
    QString backupLabelPath;
    bool backupForImage = false;
    Ks::PrintChoice live;
    Ks::PrintChoice backup;
    int pages = 1;
    uint darkness = 0;
};
