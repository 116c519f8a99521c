#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class KsLabel;
class QxBaseViewController;

// The editor's ways out to the layers beside and above it: the print panel, the printer, label, logo and
// data-file screens, the label library and the account. Start-up fills in what is built; a way left empty
// does nothing and says so in the log, so no entry pretends to reach something that is not there. One
// process-wide table; GUI thread only.
struct KsEditorRoutes
{
    // Screens by identifier ("KsPrinterViewController", "KsLabelViewController"); the stack takes it.
    std::function<QxBaseViewController *(const QString &identifier)> makeScreen;
    // The print panel over the screen, and closing it.
    std::function<void(QxBaseViewController *screen, const std::shared_ptr<KsLabel> &label, bool needSaveSetting)>
        showPrintLabel;
    std::function<void()> dismissPrintLabel;
    // The names of the local labels, read again from the folder.
    std::function<QStringList()> localLabelNames;
    // Sharing and uploading a saved label.
    std::function<void(const std::shared_ptr<KsLabel> &label)> sharedLabel;
    std::function<void(const std::shared_ptr<KsLabel> &label)> uploadLabel;
    // Signed in with an account that may upload.
    std::function<bool()> canUpload;
    // The data-file list: the file chosen goes to the block.
    std::function<void(QxBaseViewController *screen, const QString &current, std::function<void(const QString &file)>)>
        chooseDataFile;
    // The logo library: the picture, its file name, whether it goes beneath the others, its size in bytes.
    std::function<void(QxBaseViewController *screen,
        std::function<void(const QImage &image, const QString &fileName, bool isFirstChild, double fileSize)>)>
        chooseLogo;

    // The received-file sheets: a spreadsheet (bind handler), a picture (as background, or inserted).
    std::function<void(QxBaseViewController *screen, bool hasLabel, std::function<void()> didBind)> showReviceDataFile;
    std::function<void(QxBaseViewController *screen, bool hasLabel, std::function<void()> didBindBackground,
        std::function<void()> didInsertImage)>
        showReviceImage;

    static KsEditorRoutes &shared();
};
