/*
 * Reads a label from its XML file, writes it back, builds the embedded upload text and reacts when
 * a property changes. One static form lists a row per tag, and the same rows serve reading and
 * writing, so a tag's two directions stay side by side. initWithPath parses the file and hands the
 * root to initWithElement, which sets version, file name and folder before the form fills in the
 * rest. record() goes the other way, and info() and uploadInfo() turn its result into text.
 * observeValueForKey takes the property changes and leads them to paging, data loading or a
 * redraw.
 */
#include "document/label/KsLabel.h"

#include "base/foundation/FilePath.h"
#include "base/foundation/QxLanguage.h"
#include "base/foundation/QxProgress.h"
#include "base/foundation/QxXML.h"
#include "base/foundation/StringFormat.h"
#include "document/elements/KsContentObject.h"
#include "document/elements/KsTable.h"
#include "document/file/KsElementKinds.h"
#include "document/file/KsFormRows.h"
#include "document/file/KsXML.h"
#include "document/file/LabelFiles.h"

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcLabel, "kesto.document")

using T = KsLabel;
using Row = KsFormRow<KsLabel>;

constexpr KsRows::Bounds pageBounds { -1000000000, 1000000000 };

// The file keeps one less than a darkness or speed level, and 255 for the printer's own setting. Files
// before version 1 kept the level itself.
uint levelFromStored(const QString &text, const QString &version, quint64 highest)
{
    // With version 1.2 a stored 14 gives level 15 and a stored 255 gives 0, the printer's own
    // setting. Without a version, or below 1, a stored 14 stays 14. A level above the highest
    // falls back to 0, and so does a negative number, which becomes huge or wraps to 0 as an
    // unsigned value.
    const qint64 stored = Ks::longValue(text);
    const bool isShifted = !version.isNull() && Ks::realValue(version) >= 1;
    const quint64 level = isShifted ? (stored == 255 ? 0 : quint64(stored) + 1) : quint64(stored);
    return level > highest ? 0 : uint(level);
}

// The inverse of the shifted reading: level 15 is written as 14 and level 0 as 255. It knows no
// unshifted form, so its output needs a file version of at least 1.
QString storedFromLevel(uint level)
{
    return QString::number(level >= 1 ? level - 1 : 255);
}

// The alias is a second tag name under which the level may be found; writing uses the tag alone.
// The getter and setter are member pointers, so darkness and speed share this row and differ in
// tag and highest level.
Row levelRow(const QString &tag, const QString &alias, uint (KsPropertyLabel::*get)() const,
    void (KsPropertyLabel::*set)(uint), quint64 highest)
{
    Row row;
    row.tags = { tag };
    if (!alias.isEmpty())
        row.aliases.insert(alias, tag);
    row.read = [tag, set, highest](T &label, const KsFound &found) {
        (label.*set)(levelFromStored(found.text(tag), found.context().version, highest));
        return true;
    };
    row.write = [tag, get](const T &label, KsRecord &record) { record.addText(tag, storedFromLevel((label.*get)())); };
    return row;
}

// A background named after another label's file name is renamed to this one's.
Row backgroundRow()
{
    // Only the reading is replaced; the writing stays that of the plain text row.
    Row row = KsRows::text<T>(u"background"_s, &T::background, &T::setBackground);
    row.read = [](T &label, const KsFound &found) {
        const QString name = found.text(u"background"_s);
        // An empty name means no background and stays empty, without a label prefix.
        label.setBackground(name.isEmpty() ? name : Ks::withLabelPrefix(name, found.context().fileName));
        return true;
    };
    return row;
}

// A sheet only with a data file, and then at least the first.
Row dataSheetRow()
{
    Row row = KsRows::integer<T>(u"dataSheet"_s, &T::dataSheet, &T::setDataSheet, 0);
    row.read = [](T &label, const KsFound &found) {
        // The data file is looked up among the found values, not in the label, so the result does
        // not depend on which row is read first. With a data file, a missing sheet or a stored 0
        // gives 1 and a stored 3 gives 3; without one, any stored sheet gives 0.
        const bool hasFile = !found.text(u"dataFile"_s).isEmpty();
        const int sheet = found.has(u"dataSheet"_s) ? Ks::integerValue(found.text(u"dataSheet"_s)) : 1;
        label.setDataSheet(hasFile ? std::max(1, sheet) : 0);
        return true;
    };
    return row;
}

Row currentPageRow()
{
    Row row = KsRows::integer<T>(u"currPageNo"_s, &T::currentPageNumber, &T::setCurrentPageNumber, 1, pageBounds);
    row.aliases.insert(u"currentPageNumber"_s, u"currPageNo"_s);
    return row;
}

// The elements of the page go into the label as they are read, unknown children at their places.
Row pageRow()
{
    Row row;
    row.tags = { u"Page"_s };
    row.readList = [](T &label, QxXMLElement &page, const KsFormContext &context) {
        // Taking child 0 each time empties the page from the front and passes ownership here, so
        // an unknown child can move into the label instead of being copied. The order of the
        // children is the order in the label.
        while (std::unique_ptr<QxXMLElement> child = page.takeChild(0)) {
            KsElementKinds::Read read = KsElementKinds::elementWithElement(*child, context);
            if (!read.isKnown)
                label.appendUnknownChild(std::move(child));
            else if (!read.element)
                return false;
            else
                label.addChild(std::move(read.element));
        }
        return true;
    };
    // An unknown child goes into the record as a plain pointer to the node that the label owns, so
    // the record must be turned into text while the label still holds that node. An element that
    // is not created gets no member, and uploadInfo counts on exactly this rule.
    row.write = [](const T &label, KsRecord &record) {
        KsRecordItem &list = record.addList(u"Page"_s);
        for (const KsLabelChild &child : label.children()) {
            if (child.unknown)
                list.members.push_back({ nullptr, child.unknown.get() });
            else if (child.element->isCreated())
                list.members.push_back({ std::make_unique<KsRecord>(child.element->info()), nullptr });
        }
    };
    return row;
}

// A later list of histories replaces an earlier one; a later history of a row replaces an earlier.
Row printDataRecordsRow()
{
    Row row;
    row.tags = { u"PrintDataRecords"_s };
    row.readList = [](T &label, QxXMLElement &records, const KsFormContext &) {
        // The histories are collected here first and handed over in one go, so a broken record
        // fails the read without touching those the label already holds.
        KsDatabaseLabel::Histories histories;
        for (const auto &child : records.children()) {
            if (child->name() != u"DataRecord"_s)
                continue;
            std::unique_ptr<KsPrintDataHistory> history = KsPrintDataHistory::initWithElement(*child);
            if (!history)
                return false;
            const int printRow = history->printRow();
            histories[printRow] = std::move(history);
        }
        label.setPrintDataHistories(std::move(histories));
        return true;
    };
    row.write = [](const T &label, KsRecord &record) {
        KsRecordItem &list = record.addList(u"PrintDataRecords"_s);
        for (const auto &[printRow, history] : label.printDataHistories())
            list.members.push_back({ std::make_unique<KsRecord>(history->info()), nullptr });
    };
    return row;
}

} // namespace

const KsForm<KsLabel> &KsLabel::form()
{
    using namespace KsRows;
    // Built once, at the first call, and shared by all labels. The rows capture no label; each
    // read or write passes its own.
    static const KsForm<KsLabel> form(u"Ovrin"_s,
        { {
            text<T>(u"labelName"_s, &T::labelName, &T::setLabelName),
            millimetres<T>(u"labelWidth"_s, &T::labelWidth, &T::setLabelWidth, 40),
            millimetres<T>(u"labelHeight"_s, &T::labelHeight, &T::setLabelHeight, 30),
            integer<T>(u"gapType"_s, &T::gapType, &T::setGapType, 2),
            millimetres<T>(u"gapLength"_s, &T::gapLength, &T::setGapLength, 3),
            integer<T>(u"printOrientation"_s, &T::printOrientation, &T::setPrintOrientation, 0),
            millimetres<T>(u"printHorOffset"_s, &T::printHorOffset, &T::setPrintHorOffset, 0),
            millimetres<T>(u"printVerOffset"_s, &T::printVerOffset, &T::setPrintVerOffset, 0),
            levelRow(u"printDarkness"_s, u"printStrength"_s, &T::printDarkness, &T::setPrintDarkness, 15),
            levelRow(u"printSpeed"_s, {}, &T::printSpeed, &T::setPrintSpeed, 5),
            backgroundRow(),
            text<T>(u"dataFile"_s, &T::dataFile, &T::setDataFile),
            dataSheetRow(),
            flag<T>(u"repeatRemind"_s, &T::isRepeatRemind, &T::setIsRepeatRemind, false),
            flag<T>(u"lockMovement"_s, &T::isLocked, &T::setIsLocked, false),
            currentPageRow(),
            flag<T>(u"isFlagLabel"_s, &T::isFlagLabel, &T::setIsFlagLabel, false),
            integer<T>(u"mirrorMode"_s, &T::mirrorMode, &T::setMirrorMode, 0),
            integer<T>(u"tailDirection"_s, &T::tailDirection, &T::setTailDirection, 0),
            millimetres<T>(u"tailLength"_s, &T::tailLength, &T::setTailLength, 0),
            flag<T>(u"isOpenRFID"_s, &T::isOpenRFID, &T::setIsOpenRFID, false),
            text<T>(u"RFID"_s, &T::RFID, &T::setRFID),
            pageRow(),
            printDataRecordsRow(),
        } });
    return form;
}

KsLabel::KsLabel() = default;

// A new label starts with no data file and therefore sheet 0, the same pairing that dataSheetRow
// keeps when reading. A fresh UUID serves as file name, apart from the visible label name.
KsLabel::KsLabel(const QString &name, double width, double height, uint gapType, int orientation)
{
    setLabelName(name);
    setLabelWidth(width);
    setLabelHeight(height);
    setGapType(gapType);
    setGapLength(3);
    setPrintOrientation(orientation);
    setBackground(u""_s);
    setDataFile(u""_s);
    setDataSheet(0);
    setIsRepeatRemind(true);
    setVersion(fileVersion);
    setFileName(Qx::UUID());
    setFileDire(u"Local"_s);
    initClassTypeAndAddObserver();
}

KsLabel::~KsLabel() = default;

std::unique_ptr<KsLabel> KsLabel::initWithPath(const QString &path)
{
    std::unique_ptr<QxXMLElement> root = QxXML::elementWithPath(Qx::fullDocumentPath(path));
    if (!root) {
        qCWarning(lcLabel).noquote() << u"标签文件无法读取：%1"_s.arg(path);
        return nullptr;
    }
    return initWithElement(*root, path);
}

std::unique_ptr<KsLabel> KsLabel::initWithElement(QxXMLElement &root, const QString &path)
{
    // The default constructor is private, which std::make_unique could not reach.
    std::unique_ptr<KsLabel> label(new KsLabel);
    // The rows need both values while they read: the version decides how the levels are stored,
    // the file name becomes the background's prefix.
    const KsFormContext context { Qx::fileNameWithoutExtension(path), root.valueForKey(u"version"_s) };
    label->setVersion(context.version);
    label->setFileName(context.fileName);
    // QFileInfo gives "." for a bare file name, which is kept as an empty folder; "Local/a.xml"
    // gives "Local".
    label->setFileDire(QFileInfo(path).path() == u"."_s ? QString() : QFileInfo(path).path());
    // On failure the half-filled label is dropped here, so a caller gets a complete label or null.
    if (!form().read(*label, root, context)) {
        qCWarning(lcLabel).noquote() << u"标签文件含有无法使用的值：%1"_s.arg(path);
        return nullptr;
    }
    label->initClassTypeAndAddObserver();
    return label;
}

KsRecord KsLabel::record() const
{
    KsRecord record = form().write(*this);
    // The levels are written in the shifted form whatever version the label was read from, so the
    // record must carry the current version. Under an old one, darkness 10, stored as 9, would be
    // read back as 9.
    record.version = fileVersion;
    return record;
}

QString KsLabel::info() const
{
    return KsXML::XMLWithObject(record());
}

QString KsLabel::uploadInfo() const
{
    KsRecord record = this->record();
    if (KsRecordItem *item = record.item(u"background"_s))
        item->text = Ks::embeddedUsingFile(fileDire(), background());
    if (KsRecordItem *item = record.item(u"dataFile"_s)) {
        // A data file kept under an account's prefix travels under its own name.
        QStringList parts = dataFile().split(u"*****"_s);
        // "abc*****sales.xls" becomes "sales.xls", and a name without the separator stays whole.
        // Only the first part is dropped, so a separator further on survives.
        if (parts.size() >= 2)
            parts.removeFirst();
        const QString name = Qx::fileNameWithExtension(parts.join(u"*****"_s));
        // The file is looked up under its full stored name, prefix included. In the embedded text,
        // what stands before the first separator is then replaced by the short name.
        const QString embedded = Ks::embeddedUsingFile(Ks::dataFolder, dataFile());
        item->text = embedded.isEmpty() ? QString() : u'\n' + name + embedded.mid(embedded.indexOf(u"*****"_s));
    }
    if (KsRecordItem *page = record.item(u"Page"_s)) {
        // Index into the record's members, which skip elements that are not created. For children
        // A, B (not created), an unknown C and D, the members are A, C, D: B must not advance the
        // index, while C must, although its member stays as it is. Otherwise D's upload record
        // would land in the wrong place.
        std::size_t member = 0;
        for (const KsLabelChild &child : children()) {
            if (child.element && !child.element->isCreated())
                continue;
            if (child.element)
                page->members[member].record = std::make_unique<KsRecord>(child.element->uploadInfo());
            ++member;
        }
    }
    return KsXML::XMLWithObject(record);
}

void KsLabel::clean()
{
    didChangedLabelHandler({});
    didBeginEditingHandler({});
    didChangedMaxPageHandler({}, {});
    for (KsPrintedObject *element : elements()) {
        QList<KsPrintedObject *> targets { element };
        // Cells carry handlers of their own, so a table brings its cells along.
        if (auto *table = qobject_cast<KsTable *>(element))
            targets.append(table->cellList());
        for (KsPrintedObject *target : targets) {
            target->didCreatedHandler({}, {}, {}, {});
            if (auto *content = qobject_cast<KsContentObject *>(target))
                content->didChangedContentTypeHandler({}, {});
        }
    }
}

void KsLabel::observeValueForKey(const QString &key)
{
    // The key is the property name that the setters pass, not the file's tag: the lock arrives as
    // isLocked, though the file calls it lockMovement.
    if (key == u"dataFile"_s) {
        if (dataFile().isEmpty())
            setMaxPageNumber(1);
        else
            loadExcel();
    } else if (key == u"dataSheet"_s) {
        checkMaxPage();
    } else {
        if (key == u"isLocked"_s) {
            const QString text = isLocked() ? u"标签已锁定"_s : u"标签已解锁"_s;
            QxProgress::showMarkWithDismiss(QxLanguage::stringForKey(text, u"KsCommon"_s));
        }
        // Without a host this does nothing, so a label that is not on screen can be changed
        // freely.
        reloadDraw({});
    }
    // Reached for every key, the two data keys included.
    runChangedLabel(false);
}
