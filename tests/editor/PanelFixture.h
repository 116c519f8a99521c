#pragma once

#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxUndo.h"
#include "base/ui/KsFunctionTableViewCell.h"
#include "base/ui/QxElidedLabel.h"
#include "base/ui/QxGroupedListView.h"
#include "base/ui/QxMainWindow.h"
#include "document/label/KsLabel.h"
#include "document/label/KsLabelHost.h"
#include "editor/panel/KsEditLabelPropertyViewController.h"
#include "support/ui/KsDriver.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>
#include <memory>

// The editor's part around the property panel, as a test plays it: it shows the label in edit mode, hosts
// the panel in the window and shows the panel again after every change of the label, as the editor does.
class PanelHost : public KsLabelHost, public KsEditLabelPropertyHost
{
public:
    QStringList actions;

    LabelEditMode editMode() const override { return LabelEditMode::Edit; }
    bool isMultiple() const override { return false; }
    void reloadDraw(std::function<void()> completion) override
    {
        if (completion)
            completion();
    }

    void didEditContent(ContentEntry entry) override
    {
        actions.append(entry == ContentEntry::Type ? QStringLiteral("type") : QStringLiteral("scan"));
    }
    void didEditContentTypeDataFile() override { actions.append(QStringLiteral("contentTypeDataFile")); }
    void didEditContentDataColumn() override { actions.append(QStringLiteral("dataColumn")); }
    void didEditLabelTypeDataFile() override { actions.append(QStringLiteral("labelDataFile")); }
    QWidget *hostWidget() override { return nullptr; }
};

class PanelTest : public ::testing::Test
{
protected:
    PanelTest()
    {
        QxLanguage::setLanguage(QStringLiteral("zh-Hans"));
        QxUndo::clean();
    }
    ~PanelTest() override
    {
        if (label)
            label->clean();
        QxUndo::clean();
        QxLanguage::setLanguage(QString());
    }

    // A new 40 x 30 mm label of continuous paper, shown in the mode.
    void show(bool editProperty = true, std::unique_ptr<KsLabel> shown = {})
    {
        label = shown ? std::move(shown) : std::make_unique<KsLabel>(QStringLiteral("新建标签_1"), 40, 30, 0u, 0);
        label->setLabelHost(&host);
        mode = editProperty;
        panel = new KsEditLabelPropertyViewController;
        label->didChangedLabelHandler([this](bool) { panel->showLabelProperty(label.get(), mode, &host); });
        driver.window().setRootViewController(panel);
        panel->showLabelProperty(label.get(), mode, &host);
        driver.settle();
    }

    // What the panel shows, a text for each section and row: the section title, then each row's visible
    // texts joined by " | "; a disabled button is marked with "(off)".
    QStringList shown() const
    {
        QStringList lines;
        QxGroupedListView *list = panel->groupedView();
        for (int s = 0; s < list->sectionCount(); ++s) {
            auto *title = qobject_cast<QLabel *>(list->header(s));
            lines.append(QStringLiteral("# ") + (title ? title->text() : QString()));
            for (int r = 0;; ++r) {
                QxBaseTableViewCell *cell = panel->cellAt(s, r);
                if (!cell)
                    break;
                lines.append(rowText(cell));
            }
        }
        return lines;
    }

    static QString rowText(QWidget *cell)
    {
        QStringList parts;
        const QString name = cell->objectName();
        for (const char *field : { "labelTitle", "textFieldValue" }) {
            if (auto *text = cell->findChild<QxElidedLabel *>(name + QLatin1Char('_') + QLatin1String(field)))
                parts.append(text->text());
        }
        for (const char *field : { "buttonValue", "button1", "button2", "button3" }) {
            if (auto *button = cell->findChild<QPushButton *>(name + QLatin1Char('_') + QLatin1String(field)))
                parts.append(button->text() + (button->isEnabled() ? QString() : QStringLiteral("(off)")));
        }
        for (const char *field : { "labelLeftTop", "labelRightBottom" }) {
            if (auto *text = cell->findChild<QLabel *>(name + QLatin1Char('_') + QLatin1String(field)))
                parts.append(text->text());
        }
        return parts.join(QStringLiteral(" | "));
    }

    // The row name ("row<section>_<row>") of the first row whose title is the text.
    QString rowTitled(const QString &title) const
    {
        QxGroupedListView *list = panel->groupedView();
        for (int s = 0; s < list->sectionCount(); ++s) {
            for (int r = 0;; ++r) {
                QxBaseTableViewCell *cell = panel->cellAt(s, r);
                if (!cell)
                    break;
                auto *text = cell->findChild<QxElidedLabel *>(cell->objectName() + QStringLiteral("_labelTitle"));
                if (text && text->text() == title)
                    return cell->objectName();
            }
        }
        ADD_FAILURE() << "no row " << title.toStdString();
        return QString();
    }

    // Scrolls the panel to the control, then clicks it.
    void click(const QString &name)
    {
        QWidget *control = panel->findChild<QWidget *>(name);
        ASSERT_TRUE(control) << name.toStdString();
        panel->groupedView()->ensureWidgetVisible(control, 0, 0);
        driver.settle();
        driver.click(name);
        driver.settle();
    }

    // Opens the row's value alert, types the text in place of what it shows and presses "确定".
    void enter(const QString &rowName, const QString &typed)
    {
        click(rowName);
        driver.settle();
        auto *field = driver.find<QLineEdit>(QStringLiteral("alertField0"));
        ASSERT_TRUE(field) << rowName.toStdString();
        field->clear();
        driver.type(QStringLiteral("alertField0"), typed);
        driver.pressAlertButton(QStringLiteral("确定"));
        driver.settle();
    }

    KsDriver driver;
    PanelHost host;
    std::unique_ptr<KsLabel> label;
    KsEditLabelPropertyViewController *panel = nullptr;
    bool mode = true;
};
