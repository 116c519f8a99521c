#pragma once

#include "../cloud/CloudFixture.h"
#include "base/foundation/QxWeb.h"
#include "base/ui/KsBaseViewController.h"
#include "base/ui/KsCellFunction.h"
#include "base/ui/KsFunctionTableViewCell.h"
#include "base/ui/QxGroupedListView.h"
#include "base/ui/QxMainWindow.h"
#include "base/ui/QxNavigationController.h"
#include "library/services/KsLabelHelper.h"
#include "printer/facade/QxPrinterHelper.h"
#include "support/ui/KsDriver.h"

#include <QLabel>

// The library's screens through the real window against the cloud simulator: a plain screen at the
// bottom of the stack to push them on, and the rows a grouped screen shows, read as a person reads them.
class ScreenFixture : public CloudFixture
{
protected:
    void SetUp() override
    {
        CloudFixture::SetUp();
        // No test here waits for a silent server; a slow machine (or a sanitizer build) must not time out.
        QxWeb::setRequestTimeout(10'000);
        root = new KsBaseViewController;
        root->setObjectName(QStringLiteral("rootScreen"));
        driver.window().setRootViewController(root);
        driver.settle();
    }

    // The printer screen, opened from the detail, starts the printer helpers; they end before the window, as
    // at the end of the app.
    ~ScreenFixture() override
    {
        driver.window().navigationController()->popToRootViewController();
        driver.settle();
        QxPrinterHelper::releaseHelper();
    }

    bool syncCloudLabels()
    {
        bool synced = false;
        KsLabelHelper::loadCloudLabels([&] { synced = true; });
        return waitFor([&] { return synced; });
    }

    // Each section's row titles (a button row's button title); the rows of a screen's own hooks show the
    // text of their title label, or name it when they draw it themselves.
    static QList<QStringList> rowTitles(QxGroupedListView *list)
    {
        QList<QStringList> sections;
        for (int section = 0; list && section < list->sectionCount(); ++section) {
            QStringList titles;
            for (QWidget *row : list->rows(section)) {
                if (auto *cell = qobject_cast<KsFunctionTableViewCell *>(row); cell && cell->function()) {
                    const auto function = cell->function();
                    titles.append(function->title.isEmpty() ? function->button1 : function->title);
                } else if (auto *plain = qobject_cast<QxBaseTableViewCell *>(row)) {
                    // A row that draws its own content says what it shows in its accessible name.
                    titles.append(plain->textLabel() ? plain->textLabel()->text() : plain->accessibleName());
                }
            }
            sections.append(titles);
        }
        return sections;
    }

    KsDriver driver;
    KsBaseViewController *root = nullptr;
};
