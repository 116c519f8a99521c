#pragma once

#include <QString>

class QWidget;

// What the property panel asks of the screen that hosts it (the editor): the actions that need the editor's
// own sheets and screens, the library's name check, and the window that a file dialog belongs to. The host
// outlives the panel, or detaches itself from it first.
class KsEditLabelPropertyHost
{
public:
    // How the content of the selection is to be entered.
    enum class ContentEntry { Type = 0, Scan = 1 };

    virtual ~KsEditLabelPropertyHost() = default;

    // Enter the content of the selection by typing or scanning it.
    virtual void didEditContent(ContentEntry entry) = 0;
    // Let the selection take its content from a data column (choosing a data file first when there is none).
    virtual void didEditContentTypeDataFile() = 0;
    // Choose the data column of the selection.
    virtual void didEditContentDataColumn() = 0;
    // Choose the label's data file.
    virtual void didEditLabelTypeDataFile() = 0;
    // Whether a local label already has exactly this name; when it has, the user is told so. The label
    // library's answer unless the host knows better.
    virtual bool hasLocalLabelWithLabelName(const QString &labelName);
    // The widget that dialogs opened from a row belong to.
    virtual QWidget *hostWidget() = 0;
};
