#pragma once

#include "PanelFixture.h"
#include "base/ui/QxPicker.h"
#include "base/ui/QxPickerSheet.h"
#include "base/ui/QxSegmentedControl.h"
#include "base/ui/QxStepper.h"
#include "base/ui/QxSwitch.h"
#include "document/elements/KsRectObject.h"
#include "editor/panel/KsElementChoosers.h"

#include <QListView>

// The property panel with elements on its label: the editor's part as PanelTest plays it, with the
// library's choosers answering at once with what the test has put in.
class ChoosingHost : public PanelHost, public KsElementChoosers
{
public:
    QString font;
    QImage logo;
    QString logoName = QStringLiteral("logo.png");

    void chooseFont(FontHandler didSelectedFont) override { didSelectedFont(font); }
    void chooseLogo(LogoHandler didSelectedLogo) override { didSelectedLogo(logo, logoName, 100); }
};

class ElementPanel : public PanelTest
{
protected:
    // Shows a new label with the panel's host offering the choosers.
    void showWithChoosers()
    {
        show();
        label->didChangedLabelHandler([this](bool) { panel->showLabelProperty(label.get(), mode, &choosers); });
        panel->showLabelProperty(label.get(), mode, &choosers);
        driver.settle();
    }

    // An element made as the tool bar makes it, selected alone, with no undo step left behind.
    template<class T> T *insert(KsClassType kind, const QString &content = {})
    {
        label->deselectAllChildren();
        auto *element = qobject_cast<T *>(label->createChild(kind, content));
        EXPECT_TRUE(element);
        QxUndo::clean();
        driver.settle();
        return element;
    }

    void select(const QList<KsRectObject *> &elements)
    {
        label->deselectAllChildren();
        for (KsRectObject *element : elements)
            label->selectChild(element);
        driver.settle();
    }

    QStringList sectionTitles() const
    {
        QStringList titles;
        for (const QString &line : shown()) {
            if (line.startsWith(QStringLiteral("# ")))
                titles.append(line.mid(2));
        }
        return titles;
    }

    // The rows of the section of that title, as shown() writes them.
    QStringList section(const QString &title) const
    {
        const QStringList lines = shown();
        const qsizetype start = lines.indexOf(QStringLiteral("# ") + title);
        if (start < 0)
            return {};
        QStringList rows;
        for (qsizetype i = start + 1; i < lines.size() && !lines[i].startsWith(QStringLiteral("# ")); ++i)
            rows.append(lines[i]);
        return rows;
    }

    int selectedSegment(const QString &rowName) const
    {
        auto *segment = panel->findChild<QxSegmentedControl *>(rowName + QStringLiteral("_segmentValue"));
        return segment ? segment->selectedSegmentIndex() : -2;
    }

    QxStepper *stepper(const QString &rowName) const
    {
        return panel->findChild<QxStepper *>(rowName + QStringLiteral("_stepperValue"));
    }

    // Picks the row in the picker that is up and presses OK.
    void pick(int row)
    {
        QxPickerSheet *picker = QxPicker::currentPicker();
        ASSERT_TRUE(picker);
        QListView *column = picker->column(0);
        column->setCurrentIndex(column->model()->index(row, 0));
        QxPicker::selectRow();
        driver.settle();
    }

    QStringList pickerItems() const
    {
        QStringList items;
        if (QxPickerSheet *picker = QxPicker::currentPicker()) {
            const QAbstractItemModel *model = picker->column(0)->model();
            for (int row = 0; row < model->rowCount(); ++row)
                items.append(model->index(row, 0).data().toString());
        }
        return items;
    }

    int pickerRow() const
    {
        QxPickerSheet *picker = QxPicker::currentPicker();
        return picker ? picker->column(0)->currentIndex().row() : -1;
    }

    // Undoes the last step and says whether that was the only one.
    bool undoOnlyStep()
    {
        QxUndo::undo();
        driver.settle();
        return !QxUndo::canUndo();
    }

    ChoosingHost choosers;
};
