#pragma once

#include "base/ui/KsBaseDetailViewController.h"
#include "base/ui/QxAlert.h"
#include "editor/panel/KsEditLabelPropertyHost.h"

#include <QPointer>

#include <functional>

class KsLabel;

// The property panel of the editor: a grouped list through which the user changes every property of the
// label and of the selected elements. In property mode it shows the label's sections when nothing is
// selected and the sections of the selected kinds otherwise; in position-and-size mode it shows where the
// selection lies. It never changes the model itself: every row calls one of the label's undoable
// operations, and the whole list is built again from the model after every change. The editor screen makes
// it once, places it in its bottom view and keeps it; the panel looks back at the label and the host.
class KsEditLabelPropertyViewController : public KsBaseDetailViewController
{
    Q_OBJECT

public:
    explicit KsEditLabelPropertyViewController(QWidget *parent = nullptr);
    ~KsEditLabelPropertyViewController() override;

    // Shows the label in the mode (true: properties, false: position and size) for the host. The host calls
    // it when it opens the panel, when the mode changes and after every change of the label.
    void showLabelProperty(KsLabel *label, bool editProperty, KsEditLabelPropertyHost *host);
    // Builds the sections at once and shows them in a later turn, after the event that caused the change.
    void loadFunctionData();
    // Builds the sections from the model.
    void createFunctionData();

    KsLabel *editLabel() const;
    bool editProperty() const;
    KsEditLabelPropertyHost *host() const;
    // The sections as built last.
    const QList<KsFunctionTree> &sections() const;

    // The host's actions; nothing without a host.
    void editContent(KsEditLabelPropertyHost::ContentEntry entry);
    void editContentTypeDataFile();
    void editContentDataColumn();
    void editLabelTypeDataFile();

    // A text alert with "取消" and "确定": "确定" hands the typed text over, "取消" only closes. The
    // handler does not run when the panel is gone by then.
    void showValueAlert(const QString &title, const QString &message, const QString &text, const QString &placeholder,
        QxKeyboardType keyboard, std::function<void(const QString &typed)> handler);

    bool showCustomBackButton() const override;

private:
    QPointer<KsLabel> label;
    bool propertyMode = true;
    KsEditLabelPropertyHost *panelHost = nullptr;
};
