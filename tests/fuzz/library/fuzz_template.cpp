// A cloud template's content of any bytes: its embedded pictures and data file written out, and the text that
// names them opened as a label, as a download does.

#include "../FuzzQuiet.h"
#include "base/foundation/FileOperations.h"
#include "base/foundation/QxXML.h"
#include "document/label/KsLabel.h"
#include "library/services/KsLabelHelper.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

using namespace Qt::StringLiterals;

namespace {

QString home()
{
    static QTemporaryDir dir;
    return dir.path();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    silenceLogs();
    qputenv("KESTO_HOME", home().toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QDir(home()).mkpath(u"Documents/Data"_s);
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString content = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString folder = Qx::fullDocumentDirePath(u"Cloud/u1"_s);
    const QString imported = KsLabelHelper::contentFromCloudContent(content, u"T1"_s, folder);

    // A text that parsed still parses once its parts are written out.
    std::unique_ptr<QxXMLElement> root = QxXML::elementWithXML(imported);
    if (!root != !QxXML::elementWithXML(content))
        __builtin_trap();
    if (root)
        (void)KsLabel::initWithElement(*root, u"Cloud/u1/T1.kslb"_s);

    // Every part went into the folder or Data, by a plain name.
    for (const QString &dire : { folder, Qx::fullDocumentDirePath(u"Data"_s) }) {
        for (const QString &name : QDir(dire).entryList(QDir::Files | QDir::Hidden)) {
            if (!name.startsWith(u"T1"_s))
                __builtin_trap();
        }
    }
    QDir(folder).removeRecursively();
    QDir(Qx::fullDocumentDirePath(u"Data"_s)).removeRecursively();
    QDir().mkpath(Qx::fullDocumentDirePath(u"Data"_s));
    return 0;
}
