/*
 * Fills the process-wide table through which the app's own screens reach the print panels, the
 * label library, the received-file sheets and the scanner. installBuiltWays() stores small lambdas
 * in the table and also sets handlers on screens and helpers that must open or call something they
 * do not know themselves. Control later runs from a screen through such a lambda to the service
 * that does the work. The ways of the new-label sheet and the editor are not set here but by
 * KsEditorRouting::install(), which start-up calls next.
 */
#include "app/KsAppRoutes.h"

#include "base/ui/QxMainWindow.h"
#include "document/label/KsLabel.h"
#include "document/view/KsLabelEditor.h"
#include "library/screens/KsAccountViewController.h"
#include "library/screens/KsCreateUserViewController.h"
#include "library/screens/KsFontViewController.h"
#include "library/screens/KsLabelDetailViewController.h"
#include "library/screens/KsLabelTableViewCell.h"
#include "library/screens/KsLabelViewController.h"
#include "library/screens/KsLogoViewController.h"
#include "library/screens/KsUserViewController.h"
#include "library/services/KsLabelHelper.h"
#include "library/services/KsLoginHelper.h"
#include "library/services/KsOpenURLHelper.h"
#include "printer/barcode/QxBarcode.h"
#include "printing/job/KsPrintLabelHelper.h"
#include "printing/job/KsSelectDataViewController.h"
#include "printing/printers/KsPrinterViewController.h"
#include "services/KsBaseHelper.h"

#include <QHash>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

using ScreenMaker = QxBaseViewController *(*)();

// The screens that the app's own screens open by identifier, of the layers that have them.
const QHash<QString, ScreenMaker> &screenMakers()
{
    // The lambdas spell out the base class as return type; otherwise each would return its own
    // screen type and not convert to ScreenMaker.
    static const QHash<QString, ScreenMaker> makers {
        { u"KsPrinterViewController"_s, []() -> QxBaseViewController * { return new KsPrinterViewController; } },
        { u"KsAccountViewController"_s, []() -> QxBaseViewController * { return new KsAccountViewController; } },
        { u"KsFontViewController"_s, []() -> QxBaseViewController * { return new KsFontViewController; } },
        { u"KsLogoViewController"_s, []() -> QxBaseViewController * { return new KsLogoViewController; } },
        { u"KsLabelViewController"_s, []() -> QxBaseViewController * { return new KsLabelViewController; } },
    };
    return makers;
}

} // namespace

KsAppRoutes &KsAppRoutes::shared()
{
    // Made at the first call and the same object from then on, so references to it may be kept.
    static KsAppRoutes routes;
    return routes;
}

void KsAppRoutes::installBuiltWays()
{
    KsAppRoutes &routes = shared();
    routes.makeScreen = [](const QString &identifier) -> QxBaseViewController * {
        // An unknown identifier yields a null maker from the hash, and so a null screen; callers
        // must check the result.
        const ScreenMaker make = screenMakers().value(identifier);
        return make ? make() : nullptr;
    };
    // Screens reached from the account screen have a factory of their own and are not found
    // through makeScreen.
    KsAccountViewController::setUserScreenFactory([](const QString &identifier) -> QxBaseViewController * {
        if (identifier == "KsCreateUserViewController"_L1)
            return new KsCreateUserViewController;
        if (identifier == "KsUserViewController"_L1)
            return new KsUserViewController;
        return nullptr;
    });
    // The labels screen's row detail and account button.
    KsLabelTableViewCell::setDetailScreenMaker([](const std::shared_ptr<KsLabel> &label) -> QxBaseViewController * {
        auto *detail = new KsLabelDetailViewController;
        // The label is set before the screen is handed over, so the detail screen has it by the
        // time it is shown.
        detail->setLabel(label);
        return detail;
    });
    KsLabelDetailViewController::setDismissCreateLabelHandler([] {
        // The way is looked up when the handler runs, not now, because it is still empty at this
        // point of the launch.
        if (shared().dismissCreateLabel)
            shared().dismissCreateLabel();
    });
    KsLabelViewController::setAccountScreenMaker(
        []() -> QxBaseViewController * { return new KsAccountViewController; });
    // An upload for chosen users: the user list in pick mode on the screen in view.
    KsLabelHelper::setSelectUsersHandler([](std::function<void(const QStringList &userIds)> didSelect) {
        QxMainWindow *window = QxMainWindow::mainWindow();
        QxBaseViewController *top = window ? window->visibleViewController() : nullptr;
        // With no screen in view there is nowhere to put the list; the request ends here and
        // didSelect is not called.
        if (!top)
            return;
        top->pushViewController(KsUserViewController::receiverPicker(std::move(didSelect)));
    });
    routes.showPrintLabel
        = [](QxBaseViewController *screen, const std::shared_ptr<KsLabel> &label, bool needSaveSetting) {
              // The panel gets a plain pointer, while the route's caller holds the shared one.
              KsPrintLabelHelper::showInViewController(screen, label.get(), needSaveSetting);
          };
    routes.showPrintImage = [](QxBaseViewController *screen, const QImage &image, uint gapType, int gapLength,
                                uint printDarkness, uint printSpeed) {
        KsPrintLabelHelper::showInViewController(screen, image, gapType, gapLength, printDarkness, printSpeed);
    };
    routes.dismissPrintLabel = [] { KsPrintLabelHelper::dismiss(); };
    KsLabelEditor::setSelectDataScreenFactory([](KsLabel *label, std::function<void(int page)> didSelectPage) {
        auto *select = new KsSelectDataViewController;
        select->setLabel(label);
        // The editor wants one page, so the list is limited to a single row and only the first of
        // the two handlers is given.
        select->setMaxSelectCount(1);
        select->didSelectedDataRowHandler(std::move(didSelectPage), {});
        return select;
    });
    // One label in either list is enough. The lists are read as they stand, without a reload.
    routes.hasLibraryLabels
        = [] { return !KsLabelHelper::localLabels().isEmpty() || !KsLabelHelper::cloudLabels().isEmpty(); };
    routes.selectLabelWithFileName = [](const QString &fileName, const std::function<void()> &completion) {
        KsLabelHelper::selectLabelWithFileName(fileName, false, completion);
    };
    routes.needEditLabel = [] { return KsLabelHelper::needEditLabel(); };
    routes.uploadCrash = [](const QString &report) { KsLoginHelper::uploadCrash(report); };
    // KsBaseHelper gets the login check as a handler, so it can ask for one without depending on
    // the login service.
    KsBaseHelper::setCheckLoginHandler([] { KsLoginHelper::checkLoginId(); });
    routes.loadLabelsWithPrinterModel
        = [](const QString &model) { KsLabelHelper::loadLabelsWithPrinterModel(model, {}); };
    KsPrintLabelHelper::setMarkPrintLabelHandler([](KsLabel *label, int pages) {
        // A null label means that a stored picture was printed. Three pages of a label are counted
        // on that label, while three pages of a picture go to the separate image count.
        if (label)
            KsLabelHelper::markPrintedPages(*label, pages);
        else
            KsLabelHelper::markPrintedImagePages(pages);
    });
    routes.beginHandleRecivedURL = [] { KsOpenURLHelper::beginHandleRecivedURL(); };
    routes.showReviceDataFile = [](QxBaseViewController *screen, bool hasLabel, std::function<void()> didBind) {
        KsOpenURLHelper::showReviceDataFileInViewController(screen, hasLabel, std::move(didBind));
    };
    routes.showReviceImage = [](QxBaseViewController *screen, bool hasLabel, std::function<void()> didBindBackground,
                                 std::function<void()> didInsertImage) {
        KsOpenURLHelper::showReviceImageInViewController(
            screen, hasLabel, std::move(didBindBackground), std::move(didInsertImage));
    };
    routes.showScanner = [](QxBaseViewController *screen, std::function<void(const QString &text)> didScan) {
        // The answer about the camera may come after the user has left the screen, so the screen
        // is held weakly and tested again. If the camera is refused or the screen is gone, the
        // scanner stays closed and didScan is not called.
        QPointer<QxBaseViewController> shown(screen);
        KsBaseHelper::checkCameraInViewController(screen, [shown, didScan = std::move(didScan)](bool granted) {
            if (!granted || !shown)
                return;
            // The handler is set before the scanner opens, so the first code scanned already
            // reaches it.
            QxBarcode::didScanedCodeHandler(didScan);
            QxBarcode::showScanerInViewController(shown);
        });
    };
}
