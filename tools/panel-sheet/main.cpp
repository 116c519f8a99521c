// Pictures of the property panel in each of its states, for a person to look at:
//
//     QT_QPA_PLATFORM=offscreen kesto-panel-sheet OUT-DIR [--lang en] [--width 400]
//
// Each picture is OUT-DIR/<state>.png, the whole list at that width. The time of one edit in the panel is
// kesto-bench's "panel" workload.
#include "base/foundation/AtomicWrite.h"
#include "base/foundation/FilePath.h"
#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxUndo.h"
#include "base/ui/QxGroupedListView.h"
#include "base/ui/QxMainWindow.h"
#include "base/ui/QxTheme.h"
#include "document/elements/KsTable.h"
#include "document/label/KsLabel.h"
#include "document/label/KsLabelHost.h"
#include "editor/panel/KsEditLabelPropertyViewController.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The editor's part: edit mode, and the panel shown again after every change.
class Host : public KsLabelHost, public KsEditLabelPropertyHost
{
public:
    // Fixed to edit mode, so each picture shows the panel as it is while a label is being edited.
    LabelEditMode editMode() const override { return LabelEditMode::Edit; }
    bool isMultiple() const override { return true; }
    // Nothing is drawn here, so the completion runs at once, inside the call. A caller that goes
    // on in its completion has therefore finished when this returns.
    void reloadDraw(std::function<void()> completion) override
    {
        if (completion)
            completion();
    }
    void didEditContent(ContentEntry) override { }
    void didEditContentTypeDataFile() override { }
    void didEditContentDataColumn() override { }
    void didEditLabelTypeDataFile() override { }
    QWidget *hostWidget() override { return nullptr; }
};

// One window with the panel for one label, alive as long as one picture needs it. The members are
// destroyed from the last to the first, so the label goes before the host it points to and before
// the window that shows the panel.
struct Shown
{
    QxMainWindow window;
    Host host;
    std::unique_ptr<KsLabel> label;
    KsEditLabelPropertyViewController *panel = nullptr;
    // Passed to showLabelProperty at the first showing and again at each refresh, so a change in
    // the label keeps the same view. It is false just for the states whose names start with
    // "position-".
    bool mode = true;

    // The host and the change handler are in place before the panel first shows the label, so a
    // change made during that showing already leads to a refresh.
    Shown(int width, std::unique_ptr<KsLabel> shown, bool editProperty)
        : label(std::move(shown))
        , mode(editProperty)
    {
        window.resize(width, 720);
        window.show();
        panel = new KsEditLabelPropertyViewController;
        label->setLabelHost(&host);
        label->didChangedLabelHandler([this](bool) { panel->showLabelProperty(label.get(), mode, &host); });
        window.setRootViewController(panel);
        panel->showLabelProperty(label.get(), mode, &host);
        settle();
    }
    // The label's handler holds this and the label holds the address of host, so a copied or moved
    // object would leave both pointing at the old one.
    Shown(const Shown &) = delete;
    Shown &operator=(const Shown &) = delete;
    // Runs before any member is destroyed, so the label can still reach its host and the panel
    // while it cleans up.
    ~Shown() { label->clean(); }

    // Handling one event can post others, such as a layout request after a resize, so the queue is
    // worked through five times. It does not wait for time to pass: a timer that is not yet due
    // stays pending.
    static void settle()
    {
        for (int round = 0; round < 5; ++round) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }
};

std::unique_ptr<KsLabel> newLabel()
{
    return std::make_unique<KsLabel>(u"新建标签_1"_s, 40, 30, 0u, 0);
}

// Every row of the label's sections: a gapped flag label with a background, a bound sheet and settings.
std::unique_ptr<KsLabel> fullLabel()
{
    auto label = newLabel();
    label->setGapType(2);
    label->setIsFlagLabel(true);
    label->setTailDirection(3);
    label->setTailLength(20);
    label->setBackground(label->fileName() + u".1.png"_s);
    label->setPrintDarkness(6);
    label->setPrintSpeed(3);
    label->setPrintHorOffset(-1.5);
    const std::optional<QString> path = KsDatabaseLabel::dataFilePath(u"stock.csv"_s);
    // The data folder may not exist yet in the fresh home folder, and the file can only be written
    // into a folder that does.
    QDir().mkpath(QFileInfo(*path).path());
    // The label is bound to the sheet only once the file is on disk, because loadExcelFromPath
    // reads it from there.
    if (Qx::writeFileAtomically(*path, "name,qty\npen,3\n")) {
        label->setDataFile(u"T1*****stock.csv"_s);
        label->setDataSheet(1);
        label->loadExcelFromPath(*path);
    }
    return label;
}

// A label of the elements given, all of them selected.
std::unique_ptr<KsLabel> labelWith(const QList<KsClassType> &kinds)
{
    auto label = newLabel();
    QList<KsRectObject *> made;
    // All elements exist before the first is selected, so no creation comes between two
    // selections.
    for (KsClassType kind : kinds)
        made.append(label->createChild(kind, u"A1"_s));
    for (KsRectObject *element : made)
        label->selectChild(element);
    QxUndo::clean();
    return label;
}

// A table with two of its cells selected.
std::unique_ptr<KsLabel> labelWithCells()
{
    auto label = labelWith({ KsClassType::Table });
    // labelWith leaves exactly the table selected, which is why the first selected child can be
    // taken as one. The table itself is then deselected so that the selection holds nothing but
    // cells.
    auto *table = qobject_cast<KsTable *>(label->selectedChildren().constFirst());
    label->deselectAllChildren();
    // The two cells differ in both row and column, so the panel gets a selection that is not a
    // single row or column.
    label->selectChild(table->cellWithRow(1, 1));
    label->selectChild(table->cellWithRow(2, 2));
    QxUndo::clean();
    return label;
}

// Returns the first row with exactly this title, searching the sections in order, or null when no
// row has it. Titles are compared as shown, so the caller passes the text in the current language.
std::shared_ptr<KsCellFunction> rowTitled(const KsEditLabelPropertyViewController &panel, const QString &title)
{
    for (const KsFunctionTree &section : panel.sections()) {
        for (const auto &row : section.children()) {
            if (row->title == title)
                return row;
        }
    }
    return nullptr;
}

// Returns the exit code of the program. It stops at the first picture that cannot be saved, and
// the pictures written before it stay in the folder.
int pictures(const QString &folder, int width)
{
    QDir().mkpath(folder);
    const struct
    {
        const char *name;
        // A plain function pointer, so the lambdas below can capture nothing. Each label is made
        // only when its turn comes, not when the table is built.
        std::unique_ptr<KsLabel> (*make)();
        bool editProperty;
    } states[] = {
        { "label-new", newLabel, true },
        { "label-full", fullLabel, true },
        { "position-one-text", [] { return labelWith({ KsClassType::Text }); }, false },
        { "position-three",
            [] {
                return labelWith({ KsClassType::Barcode, KsClassType::QRCode, KsClassType::Line });
            },
            false },
        { "element-text", [] { return labelWith({ KsClassType::Text }); }, true },
        { "element-time", [] { return labelWith({ KsClassType::Time }); }, true },
        { "element-barcode", [] { return labelWith({ KsClassType::Barcode }); }, true },
        { "element-qrcode", [] { return labelWith({ KsClassType::QRCode }); }, true },
        { "element-image", [] { return labelWith({ KsClassType::Image }); }, true },
        { "element-line", [] { return labelWith({ KsClassType::Line }); }, true },
        { "element-rectangle", [] { return labelWith({ KsClassType::Rectangle }); }, true },
        { "element-table", [] { return labelWith({ KsClassType::Table }); }, true },
        { "element-cells", labelWithCells, true },
        { "position-cells", labelWithCells, false },
    };
    for (const auto &state : states) {
        // Lives for one pass of the loop, so the window and label of one state are gone before the
        // next label is made.
        Shown shown(width, state.make(), state.editProperty);
        QWidget *body = shown.panel->groupedView()->widget();
        // The window is 720 high, but the body is stretched to its full height, so rows that would
        // need scrolling are in the picture too. A body that asks for 1500 becomes 1500 high, at
        // the width it has in the window.
        body->resize(shown.panel->groupedView()->viewport()->width(), body->sizeHint().height());
        Shown::settle();
        const QString file = QDir(folder).filePath(QString::fromLatin1(state.name) + u".png"_s);
        // The format follows from the .png suffix. A folder that could not be made above shows up
        // here as well, as a picture that cannot be saved.
        if (!body->grab().save(file)) {
            std::fprintf(stderr, "kesto-panel-sheet: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    // The value alert of the width, over the whole window.
    Shown shown(width, newLabel(), true);
    // The title is looked up by key and not written out, so the row is found whichever language
    // --lang chose.
    rowTitled(*shown.panel, QxLanguage::stringForKey(u"标签宽度"_s, u"KsCommon"_s))->editCellBlock();
    Shown::settle();
    const QString file = QDir(folder).filePath(u"alert-width.png"_s);
    if (!shown.window.grab().save(file)) {
        std::fprintf(stderr, "kesto-panel-sheet: cannot write %s\n", qPrintable(file));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // Declared before the application so that it outlives it; the folder and all that was written
    // there are removed when main returns.
    QTemporaryDir home;
    // Set before the application and any label exist, so that whatever reads the variable later
    // finds the temporary folder and not the user's own.
    qputenv("KESTO_HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    QxTheme::apply(app);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    // Gives the argument after the first occurrence of name, or the fallback when the name is
    // missing or comes last: "out --lang en" gives en, while "out --lang" gives zh-Hans.
    const auto option = [&](const QString &name, const QString &fallback) {
        const qsizetype at = arguments.indexOf(name);
        return at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1) : fallback;
    };
    QxLanguage::setLanguage(option(u"--lang"_s, u"zh-Hans"_s));
    // The folder has to come first: "--lang en out" ends in the usage message.
    if (arguments.isEmpty() || arguments.first().startsWith(u"--"_s)) {
        std::fprintf(stderr, "usage: kesto-panel-sheet OUT-DIR [--lang en] [--width 400]\n");
        return 1;
    }
    return pictures(arguments.first(), option(u"--width"_s, u"820"_s).toInt());
}
