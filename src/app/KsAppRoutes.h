#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class KsLabel;
class QxBaseViewController;

// The ways from the app's own screens (main, settings, history) into the services and screens of the layers
// below: the print panels, the recent-label list, the label library, the new-label sheet and the screens
// opened by identifier. Start-up fills them in, one for each part of the app that is there; a way left
// empty does nothing (and the screen that offers it says so in the log), so no screen pretends to reach
// something that is not built. One process-wide table; GUI thread only.
struct KsAppRoutes
{
    // Screens by identifier: "KsPrinterViewController", "KsFontViewController", "KsLogoViewController",
    // "KsLabelViewController", "KsEditLabelViewController", "KsAccountViewController". The stack that shows
    // it takes the screen.
    std::function<QxBaseViewController *(const QString &identifier)> makeScreen;

    // The print panel of a label, and of a stored page image (gap length in whole millimetres).
    std::function<void(QxBaseViewController *screen, const std::shared_ptr<KsLabel> &label, bool needSaveSetting)>
        showPrintLabel;
    std::function<void(QxBaseViewController *screen, const QImage &image, uint gapType, int gapLength,
        uint printDarkness, uint printSpeed)>
        showPrintImage;
    std::function<void()> dismissPrintLabel;

    // The new-label sheet; its three handlers: shown (the label being designed), dismissed, created.
    std::function<void()> showCreateLabel;
    std::function<void()> dismissCreateLabel;
    std::function<void(std::function<void(const std::shared_ptr<KsLabel> &label)> shown,
        std::function<void()> dismissed, std::function<void(const std::shared_ptr<KsLabel> &label)> created)>
        createLabelHandlers;

    // The library: whether it holds any local or cloud label, and making a local label the current one (the
    // completion runs only when it exists).
    std::function<bool()> hasLibraryLabels;
    std::function<void(const QString &fileName, std::function<void()> completion)> selectLabelWithFileName;
    // A one-shot flag: a label was chosen for editing in the library.
    std::function<bool()> needEditLabel;
    // Templates of a printer model, fetched when it is not among the favourite models.
    std::function<void(const QString &model)> loadLabelsWithPrinterModel;

    // The received-file sheets: ready for files, a spreadsheet (bind handler), a picture (background or insert).
    std::function<void()> beginHandleRecivedURL;
    std::function<void(QxBaseViewController *screen, bool hasLabel, std::function<void()> didBind)> showReviceDataFile;
    std::function<void(QxBaseViewController *screen, bool hasLabel, std::function<void()> didBindBackground,
        std::function<void()> didInsertImage)>
        showReviceImage;

    // The shared editor screen: opening a label file, a new label, or a picture to insert.
    std::function<void(QxBaseViewController *screen, const QString &labelPath)> editLabelWithPath;
    std::function<void(QxBaseViewController *screen, const std::shared_ptr<KsLabel> &label)> editNewLabel;
    std::function<void(QxBaseViewController *screen, const QString &labelPath, const QImage &image,
        const QString &extension, double fileSize)>
        editLabelWithImage;
    // Released on a language change so the next use builds it in the new language.
    std::function<void()> releaseEditor;

    // The code scanner; the handler gets each scanned text.
    std::function<void(QxBaseViewController *screen, std::function<void(const QString &text)> didScan)> showScanner;
    // The crash report left by the last run.
    std::function<void(const QString &report)> uploadCrash;

    static KsAppRoutes &shared();
    // Fills in the ways to what the layers below have built; start-up calls it before the first screen.
    static void installBuiltWays();
};
