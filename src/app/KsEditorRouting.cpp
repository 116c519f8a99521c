/*
 * Connects the label editor with the rest of the app in both directions. installAppWays() gives
 * the app's table the ways into the editor and the new-label sheet, and pushedEditor() decides
 * there whether an open editor is used again or a new one is pushed. installEditorWays() gives the
 * editor its ways out to printing, the library, logos, data files and received files. Some of
 * these call the services directly and others pass through the app's table.
 */
#include "app/KsEditorRouting.h"

#include "app/KsAppRoutes.h"
#include "base/ui/QxBaseViewController.h"
#include "document/label/KsLabel.h"
#include "editor/screen/KsCreateLabelHelper.h"
#include "editor/screen/KsEditLabelViewController.h"
#include "editor/screen/KsEditorRoutes.h"
#include "library/screens/KsDataViewController.h"
#include "library/screens/KsLogoViewController.h"
#include "library/services/KsLabelHelper.h"
#include "library/services/KsLoginHelper.h"
#include "services/KsConfigHelper.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

// The editor that is open; a new one is made for each opening, as the stack deletes a screen it pops.
QPointer<KsEditLabelViewController> &openEditor()
{
    // The pointer does not own the editor. It turns null by itself when the stack deletes the
    // screen.
    static QPointer<KsEditLabelViewController> editor;
    return editor;
}

KsEditLabelViewController *pushedEditor(QxBaseViewController *from)
{
    // An editor in view is used again and from is then not touched. One that exists but has not
    // appeared is passed over, and a new editor takes its place in the pointer.
    if (openEditor() && openEditor()->isAppeared())
        // cppcheck-suppress CastIntegerToAddressAtReturn ; a QPointer, not an integer
        return openEditor();
    auto *editor = new KsEditLabelViewController;
    // The view is loaded before the push because callers give the editor its label or picture as
    // soon as this returns.
    editor->loadViewIfNeeded();
    openEditor() = editor;
    from->pushViewController(editor);
    return editor;
}

void installAppWays()
{
    KsAppRoutes &routes = KsAppRoutes::shared();
    routes.editLabelWithPath
        = [](QxBaseViewController *from, const QString &path) { pushedEditor(from)->editLabelWithPath(path); };
    routes.editNewLabel = [](QxBaseViewController *from, const std::shared_ptr<KsLabel> &pending) {
        // Only the name, size, gap type and orientation are taken over; the editor makes its own
        // label from them, and pending must not be null.
        pushedEditor(from)->createLabelWithName(pending->labelName(), pending->labelWidth(), pending->labelHeight(),
            pending->gapType(), pending->printOrientation());
    };
    routes.editLabelWithImage = [](QxBaseViewController *from, const QString &path, const QImage &image,
                                    const QString &extension, double fileSize) {
        KsEditLabelViewController *editor = pushedEditor(from);
        // The picture is set before the label is opened, so it is there when the editor loads the
        // file. With an empty path no label is opened and the editor just receives the picture.
        editor->setInsertedImage(image, extension, fileSize);
        if (!path.isEmpty())
            editor->editLabelWithPath(path);
    };
    routes.releaseEditor = [] {
        // This only forgets the editor and deletes nothing, as the stack owns it. An editor in
        // view stays known and can still be used again.
        if (openEditor() && !openEditor()->isAppeared())
            openEditor() = nullptr;
    };
    routes.showCreateLabel = [] { KsCreateLabelHelper::show(); };
    routes.dismissCreateLabel = [] { KsCreateLabelHelper::dismiss(); };
    routes.createLabelHandlers = [](KsCreateLabelHelper::LabelHandler shown, std::function<void()> dismissed,
                                     KsCreateLabelHelper::LabelHandler created) {
        KsCreateLabelHelper::didShowLabelHandler(std::move(shown), std::move(dismissed), std::move(created));
    };
}

// The editor's ways out read the app's table when they are used, so later fillings count.
void installEditorWays()
{
    KsEditorRoutes &ways = KsEditorRoutes::shared();
    // Here and below a way is set only while it is empty, so one put in earlier stays. The app's
    // ways above are overwritten each time.
    if (!ways.makeScreen)
        ways.makeScreen = [](const QString &identifier) -> QxBaseViewController * {
            // The result is null both when the app has no maker and when it does not know the
            // identifier.
            const auto &make = KsAppRoutes::shared().makeScreen;
            return make ? make(identifier) : nullptr;
        };
    if (!ways.showPrintLabel)
        ways.showPrintLabel = [](QxBaseViewController *screen, const std::shared_ptr<KsLabel> &label, bool save) {
            if (const auto &print = KsAppRoutes::shared().showPrintLabel)
                print(screen, label, save);
        };
    if (!ways.dismissPrintLabel)
        ways.dismissPrintLabel = [] {
            if (const auto &dismiss = KsAppRoutes::shared().dismissPrintLabel)
                dismiss();
        };
    if (!ways.localLabelNames)
        ways.localLabelNames = [] {
            // The list is read from the files first, so the names include labels saved or removed
            // since the last reload.
            KsLabelHelper::reloadLocalLabelFiles();
            QStringList names;
            for (const KsLabelHelper::Label &label : KsLabelHelper::localLabels())
                names.append(label->labelName());
            return names;
        };
    if (!ways.chooseLogo)
        ways.chooseLogo = [](QxBaseViewController *screen, KsLogoViewController::LogoBlock didSelectedLogo) {
            auto *logos = new KsLogoViewController;
            // The handler is set before the push, so a choice made on the new screen has somewhere
            // to go.
            logos->didSelectedLogoHandler(std::move(didSelectedLogo));
            screen->pushViewController(logos);
        };
    if (!ways.sharedLabel)
        ways.sharedLabel = [](const std::shared_ptr<KsLabel> &label) { KsLabelHelper::sharedLabel(label); };
    if (!ways.uploadLabel)
        ways.uploadLabel = [](const std::shared_ptr<KsLabel> &label) { KsLabelHelper::uploadLabel(label); };
    if (!ways.canUpload)
        ways.canUpload = [] {
            // Both conditions must hold: a login of kind 1, 2 or 3 may upload, while kind 0 or 4
            // may not even when logged in.
            const qint64 kind = KsConfigHelper::loginType();
            return KsLoginHelper::hasLogined() && kind >= 1 && kind <= 3;
        };
    if (!ways.chooseDataFile)
        ways.chooseDataFile = [](QxBaseViewController *screen, const QString &current,
                                  std::function<void(const QString &file)> chosen) {
            auto *list = new KsDataViewController;
            // The file in use and the handler are given before the push, so the list knows the
            // current file when it is shown.
            list->setCurrentDataFile(current);
            list->didSelectedDataFileHandler(std::move(chosen));
            screen->pushViewController(list);
        };
    if (!ways.showReviceDataFile)
        ways.showReviceDataFile = [](QxBaseViewController *screen, bool hasLabel, std::function<void()> didBind) {
            // With no such way in the app's table the call does nothing, and didBind is not run.
            if (const auto &show = KsAppRoutes::shared().showReviceDataFile)
                show(screen, hasLabel, std::move(didBind));
        };
    if (!ways.showReviceImage)
        ways.showReviceImage = [](QxBaseViewController *screen, bool hasLabel, std::function<void()> background,
                                   std::function<void()> insert) {
            if (const auto &show = KsAppRoutes::shared().showReviceImage)
                show(screen, hasLabel, std::move(background), std::move(insert));
        };
}

} // namespace

void KsEditorRouting::install()
{
    installAppWays();
    installEditorWays();
}
