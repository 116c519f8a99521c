#pragma once

#include "base/ui/KsBaseViewController.h"

#include <memory>

class KsLabel;
class KsLabelEditor;
class QPushButton;
class QxImageButton;
class QxTimer;

// The home screen: a preview of the current label (the newest recent label that still exists), the printer
// button that names the connected printer and blinks while one connects, and the three big buttons New
// label, Print label and Label templates; the bar holds the code scanner and the settings. It takes the
// spreadsheets, pictures and labels that arrive while it is shown. Start-up makes it the window's root,
// again after every language change.
class KsMainViewController : public KsBaseViewController
{
    Q_OBJECT

public:
    static constexpr double previewMargin = 12;
    static constexpr int blinkMsecs = 200;

    explicit KsMainViewController(QWidget *parent = nullptr);
    ~KsMainViewController() override;

    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewWillDisappear() override;
    void languageDidChanged() override;
    bool showCustomBackButton() const override { return false; }

    // Picks and shows the current label.
    void loadLabel();
    const std::shared_ptr<KsLabel> &showLabel() const { return m_showLabel; }

    void openLabelViewController();
    void openPrinterViewController();
    void printLabel();
    void scan();
    void setting();

    void startRefreshPrinter();
    void refreshButton();
    void stopRefreshPrinter();
    void resetPrinterButtonState();
    bool isBlinking() const;

    void handleDidStartConnectPrinterNotification(const QVariant &object);
    void handleDidConnectedPrinterNotification(const QVariant &object);
    void handleDidDisconnectedPrinterNotification(const QVariant &object);
    void handleDidRevicedExcelNotification(const QVariant &object) override;
    void handleDidRevicedImageNotification(const QVariant &object) override;
    void handleDidRevicedLabelNotification(const QVariant &object) override;

    // Binds the spreadsheet of Documents/Data to the current label once it has been read; one that cannot
    // be read leaves the binding as it was and says so.
    void bindDataFile(const QString &fileName);

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildViews();
    void showCreateLabel();
    void openEditor(const QString &labelPath);
    void uploadCrashReport();
    void setPrinterTitle(const QString &title);
    void placeBottom();
    void fitIcons();

    KsLabelEditor *labelEditor;
    QWidget *viewTop;
    QWidget *viewBottom;
    QPushButton *buttonCurrentLabel;
    QPushButton *buttonCurrentPrinter;
    QxImageButton *buttonNewLabel;
    QxImageButton *buttonPrint;
    QxImageButton *buttonTemplate;

    std::shared_ptr<KsLabel> m_showLabel;
    QxTimer *refreshTimer = nullptr;
    int refreshKey = 1;
    // Read when the screen is about to appear: the print panel opened another screen and comes back.
    bool reopenPrintPanel = false;
};
