// An xlsx two ways. With the first byte odd, the rest is the file itself, through the checked unpacker.
// With it even, the rest is a list of parts (a byte choosing the part's name, a 16-bit length, the
// text), packed into an archive first, so that mutations reach the XML of each part rather than dying
// at the archive's checksums.

#include "FuzzQuiet.h"
#include "base/foundation/QxUnzip.h"
#include "base/spreadsheet/XlsxSheetReader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <zip.h>

namespace {

const char *const partNames[] = {
    "xl/workbook.xml",
    "xl/_rels/workbook.xml.rels",
    "xl/sharedStrings.xml",
    "xl/styles.xml",
    "xl/worksheets/sheet1.xml",
    "xl/worksheets/sheet2.xml",
    "xl/worksheets/_rels/sheet1.xml.rels",
    "xl/drawings/drawing1.xml",
    "xl/drawings/_rels/drawing1.xml.rels",
    "xl/media/image1.png",
    "../escape.xml",
    "xl/worksheets/sheet3.xml",
};

QTemporaryDir *scratch = nullptr;

QString scratchPath(const char *name)
{
    return scratch->filePath(QString::fromLatin1(name));
}

bool writeFile(const QString &path, const uint8_t *data, size_t size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly)
        && file.write(reinterpret_cast<const char *>(data), qint64(size)) == qint64(size);
}

bool packParts(const QString &path, const uint8_t *data, size_t size)
{
    zipFile zip = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    if (!zip)
        return false;
    size_t at = 0;
    while (at + 3 <= size) {
        const char *name = partNames[data[at] % std::size(partNames)];
        const size_t length = std::min<size_t>(size_t(data[at + 1]) | (size_t(data[at + 2]) << 8), size - at - 3);
        at += 3;
        zip_fileinfo info {};
        if (zipOpenNewFileInZip64(zip, name, &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 1, 0) == ZIP_OK) {
            zipWriteInFileInZip(zip, data + at, unsigned(length));
            zipCloseFileInZip(zip);
        }
        at += length;
    }
    return zipClose(zip, nullptr) == ZIP_OK;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    silenceLogs();
    const QString shared = QStringLiteral("/dev/shm");
    scratch = new QTemporaryDir(QDir(shared).exists() ? shared + QStringLiteral("/kesto-fuzz-XXXXXX") : QString());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const QString archive = scratchPath("book.xlsx");
    QFile::remove(archive);
    const bool written
        = (data[0] & 1) ? writeFile(archive, data + 1, size - 1) : packParts(archive, data + 1, size - 1);
    if (!written)
        return 0;
    const QString folder = scratchPath("unzip/book");
    if (QxUnzip::unzipFile(archive, folder, { .maxTotalBytes = 8 << 20, .maxEntries = 64 })
        != QxUnzip::Result::Unpacked)
        return 0;
    if (QFileInfo::exists(scratchPath("unzip/escape.xml")) || QFileInfo::exists(scratchPath("escape.xml")))
        __builtin_trap();
    const SheetRead read = XlsxSheetReader::readUnpacked(folder, scratchPath("pictures"));
    // A load gives a dictionary, and so does a damaged part, with what came before the damage; every
    // dictionary names its sheet count.
    if ((read.loaded && !read.dictionary)
        || (read.dictionary && !read.dictionary->contains(SheetDictionary::sheetCountKey())))
        __builtin_trap();
    return 0;
}
