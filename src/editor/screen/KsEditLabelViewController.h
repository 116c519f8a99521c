#pragma once

#include "base/ui/KsBaseViewController.h"
#include "editor/panel/KsEditLabelPropertyHost.h"
#include "editor/panel/KsElementChoosers.h"
#include "editor/screen/KsToolFunction.h"

#include <QImage>
#include <QPointer>

#include <functional>
#include <memory>

class KsEditLabelPropertyViewController;
class KsLabel;
class KsLabelEditor;
class KsRectObject;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QToolButton;
class QWidget;
class QxTween;

// The editor screen: where one label is changed. A top bar (back, the label's name, save; while the text box
// has the keyboard, the text box and Done in its place), the label's canvas, a tool bar of commands on the
// selection and the label, the insert and more panel, and the property panel that slides up over it. The
// main screen makes one, gives it a label (a file or a new label) and pushes it; the screen owns the label
// it edits and shares it with its canvas. Every change of the label reaches it through the label's change
// handler, which refreshes the tool bar, the title and the property panel.
class KsEditLabelViewController : public KsBaseViewController, public KsEditLabelPropertyHost, public KsElementChoosers
{
    Q_OBJECT

public:
    // Codes of the insert entries: the label's kind bits and the editor's own input actions.
    enum InsertObjectType : quint32 {
        InsertObjectTypeScan = 0x8000,
        InsertObjectTypeVoice = 0x10000,
        InsertObjectTypeImageText = 0x20000,
        InsertObjectTypeDataColumn = 0x80000,
    };

    static constexpr double labelMargin = 12;
    static constexpr int toolBarHeight = 56;
    static constexpr int topBarHeight = 44;
    static constexpr int panelSlideMsecs = 500;

    explicit KsEditLabelViewController(QWidget *parent = nullptr);
    ~KsEditLabelViewController() override;

    // Taking a label.
    void createLabelWithName(const QString &name, double width, double height, uint gapType, int orientation);
    // Reads the file (relative to Documents) and takes it once its spreadsheet is loaded; an unreadable file
    // changes nothing.
    void editLabelWithPath(const QString &path);
    void setEditLabel(std::shared_ptr<KsLabel> label);
    KsLabel *editLabel() const { return m_editLabel.get(); }
    const std::shared_ptr<KsLabel> &sharedEditLabel() const { return m_editLabel; }
    // A picture that the main screen hands over; it is inserted into the label held at the next appearance.
    void setInsertedImage(const QImage &image, const QString &extension, double fileSize);

    // Asks whether a changed label is to be saved; the block runs when the user goes on (after a save that
    // worked, or without saving), never after "再想想" or a failed save.
    void checkLabelNeedSave(const std::function<void()> &block);
    // Saves with the HUD; the block runs only when the file was written.
    void saveLabelSelf(std::function<void()> block);
    void saveKSLB(std::function<void(bool saved)> block);
    // Copies the label's picture files under its new file name into "Local"; the block gets whether all
    // were copied. The label's names change only when all were.
    void copyFiles(const QString &oldFileDire, std::function<void(bool copied)> block);

    // The property panel.
    void showLabelProperty(bool editProperty);
    void showLabelProperty();
    void reloadLabelProperty(bool editProperty);
    void dismissBottomPropertyView();
    bool isShowEditPropertyTableView() const { return m_isShowEditPropertyTableView; }
    KsEditLabelPropertyViewController *propertyViewController() const { return m_editPropertyViewController; }

    // Text entry for the selection.
    void enterContent();
    void editContent(int kind);
    void finishEdit();
    QPlainTextEdit *textViewEdit() const { return m_textViewEdit; }

    // The command lists, built anew from the state they show.
    void loadTopFunctionData();
    void loadBottomFunctionData();
    const QList<KsToolFunction> &toolFunctions() const { return m_toolFunctions; }
    const QList<KsToolFunction> &insertFunctions() const { return m_insertFunctions; }
    const QList<KsToolFunction> &labelFunctions() const { return m_labelFunctions; }

    // Inserting.
    void insertObjectWithType(quint32 type);
    void insertImage(const QImage &image, const QString &extension, double fileSize, bool isLogo, bool isFirstChild);
    void editLabelDataFile(std::function<void()> completion);
    void editContentDataColumn();
    void insertExcelObject();
    // Opens the speech text page with the text, with or without its record button; the page's finished
    // text goes to handleScanText().
    void pushTextToEditView(const QString &text, bool isShowRecordButton);
    // Gathered text ends in the "解析到的内容" sheet, shown scanSheetDelayMsecs later.
    void handleScanText(const QString &text, int dataColumn = -1);
    static constexpr int scanSheetDelayMsecs = 700;

    // The label entries and the tool commands.
    void back();
    void save();
    void saveAs();
    void editTitle();
    void rotateSelection();
    void resizeSelection(bool larger);
    void toggleLock();
    void toggleSelect();
    void print();
    void newLabel();
    void openLabel();

    KsLabelEditor *labelEditor() const { return m_labelEditor; }
    double bottomPanHeight() const;

    // The property panel's host.
    void didEditContent(ContentEntry entry) override;
    void didEditContentTypeDataFile() override;
    void didEditContentDataColumn() override;
    void didEditLabelTypeDataFile() override;
    bool hasLocalLabelWithLabelName(const QString &labelName) override;

    // KsElementChoosers: the library's font list and logo library, pushed on this screen's stack.
    void chooseFont(FontHandler didSelectedFont) override;
    void chooseLogo(LogoHandler didSelectedLogo) override;
    QWidget *hostWidget() override { return this; }

    bool showCustomBackButton() const override { return false; }
    void viewDidLoad() override;
    // Ends the typing, else closes the property panel, else asks about unsaved edits and leaves.
    void pop() override;
    void viewWillAppear() override;
    void viewDidAppear() override;
    void viewWillDisappear() override;
    void clean() override;
    void handleSelectLabelPathNotification(const QVariant &object) override;
    void handleLoginNotification(const QVariant &object) override;
    void handleLogoutNotification(const QVariant &object) override;
    void handleDidRevicedExcelNotification(const QVariant &object) override;
    void handleDidRevicedImageNotification(const QVariant &object) override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildTopBar();
    void buildBottom();
    void installShortcuts();
    void loadData();
    void refreshTitle();
    void handleChangedLabel(bool needEditContent);
    void textViewDidChange();
    void changeTextViewOffset();
    void textEntryBegan();
    void textEntryEnded();
    void placeBottomViews();
    void initEditPropertyViewController();
    void slideBottomPropertyView(bool in);
    void rebuildToolBar();
    void sizeToolButton(QToolButton *button, int side) const;
    void rebuildInsertPanel();
    void insertPendingImage();
    void showScannedContentSheet(const QString &scanned, int dataColumn);
    void bindSelectionToColumn(int column);
    QStringList dataColumnTitles() const;
    QString currentCellText(int column) const;
    void pickImage();
    void recognizeImageText();
    // Asks for the camera, then shows the code scanner with the handler for its texts.
    void scanWithCamera(std::function<void(const QString &text)> didScan);
    void renameLabel(const QString &typed);
    void saveAsNamed(const QString &typed);
    void leave();
    void bindDataFile(const QString &file, std::function<void()> completion);
    void bindBackground(const QImage &image, const QString &extension, double fileSize);
    QList<KsToolFunction> makeToolFunctions();

    std::shared_ptr<KsLabel> m_editLabel;
    QPointer<KsRectObject> m_lastEditObject;
    int m_selectionStart = 0;
    int m_selectionEnd = 0;
    bool m_isShowEditObjectsPropertyButton = false;
    bool m_writingText = false;
    bool m_typingGroupOpen = false;
    quint64 m_changeSerial = 0;
    QString m_paperInfo;
    bool m_saving = false;
    // The labels screen that the Open entry pushed once the save question was answered; a label chosen
    // there is opened without asking again. It goes when the user leaves it.
    QPointer<QxBaseViewController> m_openedLabelsScreen;

    QList<KsToolFunction> m_toolFunctions;
    QList<KsToolFunction> m_insertFunctions;
    QList<KsToolFunction> m_labelFunctions;

    KsEditLabelPropertyViewController *m_editPropertyViewController = nullptr;
    QWidget *m_bottomPropertyView = nullptr;
    QPushButton *m_bottomPropertyViewTitleButton = nullptr;
    bool m_isShowEditPropertyTableView = false;
    bool m_isEditProperty = true;
    bool m_isLastEditProperty = false;
    // The panel's slide and how far it is in, from 0 (below the screen) to 1 (at rest).
    QxTween *m_panelSlide = nullptr;
    double m_panelShown = 0;

    QImage m_insertedImage;
    QString m_imageExtension;
    double m_imageFileSize = 0;

    KsLabelEditor *m_labelEditor = nullptr;
    QWidget *m_viewTop = nullptr;
    QWidget *m_viewAction = nullptr;
    QWidget *m_viewEdit = nullptr;
    QPlainTextEdit *m_textViewEdit = nullptr;
    QPushButton *m_buttonTitle = nullptr;
    QWidget *m_collectionViewTop = nullptr;
    QScrollArea *m_collectionViewBottom = nullptr;
    QWidget *m_hideKeyboardView = nullptr;
    QPointer<QWidget> m_closingWindow;
};
