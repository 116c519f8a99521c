/*
 * Drives the property panel through the app's real widgets and reads back what was printed. Rows
 * are looked up by their displayed title in the panel's grouped list, which yields an object name
 * that the click helpers turn into a click on the row or one of its controls. The lookups read the
 * panel of the current editor, so the editor must be in view before they run.
 */
#include "EditorPanelJourney.h"

#include "KsSimPage.h"
#include "base/foundation/QxLanguage.h"
#include "base/ui/QxBaseTableViewCell.h"
#include "base/ui/QxElidedLabel.h"
#include "base/ui/QxGroupedListView.h"
#include "base/ui/QxMainWindow.h"
#include "editor/panel/KsEditLabelPropertyViewController.h"
#include "editor/screen/KsEditLabelViewController.h"

#include <QApplication>
#include <QLabel>

// QtTest declares its mouse events only where these say that the modules are linked.
#define QT_GUI_LIB
#define QT_WIDGETS_LIB
#include <QTest>

using namespace Qt::StringLiterals;

KsEditLabelViewController *EditorPanelJourney::editor() const
{
    return qobject_cast<KsEditLabelViewController *>(window().visibleViewController());
}

KsLabel &EditorPanelJourney::label() const
{
    // Nothing is checked here: wait until both editor() and its editLabel() are non-null before
    // calling.
    return *editor()->editLabel();
}

void EditorPanelJourney::openPanel()
{
    click(u"tool_object_p"_s);
    ASSERT_TRUE(editor()->isShowEditPropertyTableView());
    QWidget *panel = editor()->propertyViewController();
    QPoint last(-1, -1);
    int still = 0;
    ASSERT_TRUE(waitFor([&] {
        const QPoint now = panel->mapTo(&window(), QPoint());
        // Counts equal readings in a row, and any movement resets it to 0. Five repeats about 10
        // ms apart mean some 50 ms at rest.
        still = now == last ? still + 1 : 0;
        last = now;
        QTest::qWait(10);
        return still >= 5;
    })) << "the panel comes to rest";
}

void EditorPanelJourney::closePanel()
{
    click(u"propertyClose"_s);
    EXPECT_FALSE(editor()->isShowEditPropertyTableView());
    ASSERT_TRUE(waitFor([this] { return !editor()->propertyViewController()->isVisible(); }));
}

QString EditorPanelJourney::rowTitled(const QString &key) const
{
    KsEditLabelPropertyViewController *panel = editor()->propertyViewController();
    QxGroupedListView *list = panel->groupedView();
    for (int s = 0; s < list->sectionCount(); ++s) {
        // The first null cell ends the section, so rows are tried from 0 upwards.
        for (int r = 0; QxBaseTableViewCell *cell = panel->cellAt(s, r); ++r) {
            auto *title = cell->findChild<QxElidedLabel *>(cell->objectName() + u"_labelTitle"_s);
            if (title && title->text() == text(key))
                return cell->objectName();
        }
    }
    // This records a failure without stopping the test, so callers get an empty name and must
    // check it, as clickRow does.
    ADD_FAILURE() << "no panel row " << key.toStdString();
    return {};
}

QString EditorPanelJourney::sectionRow(const QString &key, int row) const
{
    KsEditLabelPropertyViewController *panel = editor()->propertyViewController();
    QxGroupedListView *list = panel->groupedView();
    for (int s = 0; s < list->sectionCount(); ++s) {
        auto *title = qobject_cast<QLabel *>(list->header(s));
        // A section with the right title but too few rows is passed over and the search goes on.
        if (title && title->text() == text(key) && panel->cellAt(s, row))
            return panel->cellAt(s, row)->objectName();
    }
    ADD_FAILURE() << "no panel section " << key.toStdString();
    return {};
}

void EditorPanelJourney::clickRow(const QString &key, const QString &control)
{
    const QString row = rowTitled(key);
    if (row.isEmpty())
        return;
    if (QWidget *cell = find(row))
        editor()->propertyViewController()->groupedView()->ensureWidgetVisible(cell);
    settle();
    // Row "row0_2" with control "stepperValuePlus" clicks "row0_2_stepperValuePlus".
    click(control.isEmpty() ? row : row + u'_' + control);
}

void EditorPanelJourney::typeKeys(const QString &typed)
{
    QWidget *field = QApplication::focusWidget();
    ASSERT_TRUE(field) << "no field has the focus";
    // Selecting everything lets the first key replace the old text; with nothing to type, the old
    // text stays.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, typed);
    settle();
}

QString EditorPanelJourney::text(const QString &key)
{
    return QxLanguage::stringForKey(key, u"KsCommon"_s);
}

QImage EditorPanelJourney::dotsOf(const KsSimPage &page)
{
    QImage dots(page.image.size(), QImage::Format_Grayscale8);
    // Pixels are read by palette index, not colour: index 1 is a burnt dot.
    for (int y = 0; y < dots.height(); ++y)
        for (int x = 0; x < dots.width(); ++x)
            dots.setPixel(x, y, page.image.pixelIndex(x, y) == 1 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    return dots;
}
