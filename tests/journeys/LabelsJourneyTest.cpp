/*
 * Drives the whole app along one path, from label files on disk through simulated clicks and
 * typing to the label open on the main screen. Each step waits for a visible effect of the one
 * before it, because a screen or a result may need further turns of the event loop to appear. The
 * files have to be written before launch.
 */
#include "AppJourney.h"
#include "app/KsMainViewController.h"
#include "base/foundation/FilePath.h"
#include "base/foundation/QxLanguage.h"
#include "base/ui/QxMainWindow.h"
#include "base/ui/QxNavigationController.h"
#include "document/label/KsLabel.h"
#include "library/LibraryFiles.h"
#include "library/screens/KsLabelListView.h"

#include <QLineEdit>
#include <QTest>
#include <QtTest/qtest_widgets.h>

using namespace Qt::StringLiterals;

namespace {

// The size is set by replacing the template's exact default texts, so width and height need the
// same three-decimal form, such as 40.000. If the template wrote other defaults, nothing would be
// replaced and the label would keep them.
void writeLabel(const QString &fileName, const QString &name, const QString &width, const QString &height)
{
    LibraryFiles::write(Qx::fullDocumentPath(u"Local/"_s + fileName),
        LibraryFiles::label(name, QString(), QString())
            .replace(u"<labelWidth>50.000"_s, u"<labelWidth>"_s + width)
            .replace(u"<labelHeight>30.000"_s, u"<labelHeight>"_s + height)
            .toUtf8());
}

} // namespace

// From the main screen's label button to the search, and back with the label found as the main screen's.
TEST_F(AppJourney, SearchingTheLibraryFromTheMainScreenOpensTheLabelFound)
{
    writeLabel(u"tag.kslb"_s, u"Tag"_s, u"40.000"_s, u"30.500"_s);
    writeLabel(u"box.kslb"_s, u"Box"_s, u"60.000"_s, u"40.000"_s);
    // The rows' folder sign as a user of the Chinese texts sees it.
    QxLanguage::setLanguage(u"zh-Hans"_s);
    launch();

    click(u"buttonTemplate"_s);
    ASSERT_TRUE(waitFor([this] { return visibleScreenName() == u"labelScreen"_s; }));
    click(u"buttonSearch"_s);
    ASSERT_TRUE(waitFor([this] { return find(u"searchField"_s) != nullptr; }));
    auto *field = find<QLineEdit>(u"searchField"_s);
    field->setFocus();
    // Both labels have a 40, Tag as width and Box as height, but only Tag also has a 30, in 30.5,
    // so exactly one row must remain.
    QTest::keyClicks(field, u"40 30"_s);
    KsLabelListView *list = nullptr;
    ASSERT_TRUE(waitFor([&] {
        list = find<KsLabelListView>(u"tableViewSearchLabel"_s);
        return list && list->model()->rowCount() == 1;
    }));
    EXPECT_EQ(list->model()->index(0, 0).data().toString(), u"(本地)  Tag  (40 x 30.5)"_s);

    const QRect row = list->visualRect(list->model()->index(0, 0));
    // visualRect is in viewport coordinates, so the click goes to the viewport.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(row.x() + row.width() / 3, row.center().y()));
    KsMainViewController *main = nullptr;
    ASSERT_TRUE(waitFor([&] {
        main = qobject_cast<KsMainViewController *>(window().visibleViewController());
        return main && main->showLabel() && main->showLabel()->labelName() == u"Tag"_s;
    }));
    // Both the search and the labels screen are gone.
    EXPECT_EQ(window().visibleViewController()->navigationController()->viewControllers().size(), 1);
    QxLanguage::setLanguage(QString());
}
