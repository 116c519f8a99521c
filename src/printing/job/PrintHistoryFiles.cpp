/*
 * Builds the name under which a printed page is kept and writes its two pictures as JPEG files.
 * The name joins ten fields taken from the time and the label, and its two free texts are cut so
 * that the whole stays within 255 bytes. writePrintHistory puts both pictures under the same day
 * and name, each in its own folder, so one name finds both.
 */
#include "printing/job/PrintHistoryFiles.h"

#include "base/foundation/AtomicWrite.h"
#include "base/foundation/DateFormat.h"
#include "base/foundation/FilePath.h"
#include "document/label/KsLabel.h"

#include <QBuffer>
#include <QDir>
#include <QLoggingCategory>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcHistory, "kesto.printing")

namespace Ks {

namespace {

// File names of most file systems end at 255 bytes.
constexpr qsizetype maxFileNameBytes = 255;

// A name as one field of the file name: no path separator, no field separator, no control character.
QString fieldText(const QString &text)
{
    QString field = text;
    for (QChar &c : field) {
        // Even a single asterisk is replaced, not just a run of five: one at the end of a name
        // would blend into the separator that follows and shift the split.
        if (c == u'/' || c == u'\\' || c == u'*' || c.category() == QChar::Other_Control)
            c = u'_';
    }
    return field;
}

// The text cut at whole characters to at most that many UTF-8 bytes.
QString shortened(const QString &text, qsizetype bytes)
{
    QString result;
    qsizetype used = 0;
    for (qsizetype i = 0; i < text.size();) {
        // A character outside the basic plane takes two QChars and must not be split.
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const qsizetype size = text.mid(i, length).toUtf8().size();
        // Stops at the first character that does not fit, so the result is always a prefix. Two
        // characters of 3 bytes each, cut to 5 bytes, leave one.
        if (used + size > bytes)
            break;
        result += text.mid(i, length);
        used += size;
        i += length;
    }
    return result;
}

QString joined(const QStringList &fields)
{
    return fields.join(historyFieldSeparator) + u".jpg"_s;
}

QByteArray jpeg(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // An empty array stands for a failed encoding; writeInto checks for it.
    if (!image.save(&buffer, "JPG", historyJpegQuality))
        return {};
    return bytes;
}

bool writeInto(const QString &folder, const QString &day, const QString &fileName, const QImage &image)
{
    // A missing picture counts as success, so it does not make writePrintHistory report a failure.
    if (image.isNull())
        return true;
    const QByteArray bytes = jpeg(image);
    const QString dayPath = Qx::fullDocumentPath(Qx::pathAddComponent(folder, day));
    if (bytes.isEmpty() || !QDir().mkpath(dayPath)) {
        qCWarning(lcHistory).noquote() << u"打印记录无法保存：%1"_s.arg(fileName);
        return false;
    }
    return Qx::writeFileAtomically(Qx::pathAddComponent(dayPath, fileName), bytes);
}

} // namespace

QString printHistoryFileName(const KsLabel &label, const QDateTime &printed)
{
    const auto number = [](double value) { return QString::asprintf("%.3f", value); };
    // The shortening below reaches the two names as fields 1 and 9, so a field added or moved here
    // changes those indexes too.
    QStringList fields {
        Qx::stringValueWithFormat(printed, Qx::DateFormatIndex::Second),
        fieldText(label.fileName()),
        QString::number(label.printOrientation()),
        number(label.labelWidth()),
        number(label.labelHeight()),
        QString::number(label.gapType()),
        number(label.gapLength()),
        QString::number(label.printDarkness()),
        QString::number(label.printSpeed()),
        fieldText(label.labelName()),
    };
    // What remains is the size of the other eight fields, the nine separators and the extension,
    // counted in bytes because the limit is in bytes.
    const qsizetype fixed = joined(fields).toUtf8().size() - fields[1].toUtf8().size() - fields[9].toUtf8().size();
    const qsizetype room = std::max<qsizetype>(maxFileNameBytes - fixed, 0);
    // The file name keeps at least half of the room, the label name what is left.
    fields[1] = shortened(fields[1], std::max(room / 2, room - fields[9].toUtf8().size()));
    // Measured against the file name as already cut. With room for 180 bytes and names of 150 and
    // 60, the file name gets 120 and the label name 60; with 150 each, both get at most 90.
    fields[9] = shortened(fields[9], room - fields[1].toUtf8().size());
    return joined(fields);
}

QString printHistoryDay(const QDateTime &printed)
{
    return Qx::stringValueWithFormat(printed, Qx::DateFormatIndex::Day);
}

bool writePrintHistory(const QImage &printed, const QImage &preview, const QString &day, const QString &fileName)
{
    // Both writes run before the results are combined, so a failure of the first does not skip the
    // second.
    const bool printedWritten = writeInto(printHistoryFolder, day, fileName, printed);
    const bool previewWritten = writeInto(previewHistoryFolder, day, fileName, preview);
    return printedWritten && previewWritten;
}

} // namespace Ks
