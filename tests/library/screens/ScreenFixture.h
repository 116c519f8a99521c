#pragma once

#include "../cloud/CloudFixture.h"
#include "base/ui/KsBaseViewController.h"
#include "base/ui/KsCellFunction.h"
#include "base/ui/KsFunctionTableViewCell.h"
#include "base/ui/QxGroupedListView.h"
#include "base/ui/QxMainWindow.h"
#include "library/services/KsLabelHelper.h"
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
        root = new KsBaseViewController;
        root->setObjectName(QStringLiteral("rootScreen"));
        driver.window().setRootViewController(root);
        driver.settle();
    }

    bool syncCloudLabels()
    {
        bool synced = false;
        KsLabelHelper::loadCloudLabels([&] { synced = true; });
        return waitFor([&] { return synced; });
    }

    // Each section's row titles (a button row's button title); the rows of a screen's own hooks show the
    // text of their title label.
    static QList<QStringList> rowTitles(QxGroupedListView *list)
    {
        QList<QStringList> sections;
        for (int section = 0; list && section < list->sectionCount(); ++section) {
            QStringList titles;
            for (QWidget *row : list->rows(section)) {
                if (auto *cell = qobject_cast<KsFunctionTableViewCell *>(row); cell && cell->function()) {
                    const auto function = cell->function();
                    titles.append(function->title.isEmpty() ? function->button1 : function->title);
                } else if (auto *plain = qobject_cast<QxBaseTableViewCell *>(row); plain && plain->textLabel()) {
                    titles.append(plain->textLabel()->text());
                }
            }
            sections.append(titles);
        }
        return sections;
    }

    KsDriver driver;
    KsBaseViewController *root = nullptr;
};
