// A label file of any bytes: opened, drawn for the screen and for the printer, paged, and saved. What saving
// writes must open again and save to the same text.

#include "../FuzzQuiet.h"
#include "base/foundation/QxXML.h"
#include "document/label/KsLabel.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

using namespace Qt::StringLiterals;

namespace {

const QString labelPath = u"Local/fuzz.kslb"_s;

std::unique_ptr<KsLabel> labelWithData(const QByteArray &data)
{
    std::unique_ptr<QxXMLElement> root = QxXML::elementWithData(data);
    return root ? KsLabel::initWithElement(*root, labelPath) : nullptr;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    silenceLogs();
    static QTemporaryDir home;
    qputenv("KESTO_HOME", home.path().toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QDir(home.path()).mkpath(u"Documents/Local"_s);
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    std::unique_ptr<KsLabel> label = labelWithData(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!label)
        return 0;
    label->setNeedShowJumping(false);
    const QString saved = label->info();
    (void)label->previewImage();
    (void)label->printedImage();
    if (label->maxPageNumber() > 1) {
        label->setNeedSave(true);
        label->jumpToPage(label->maxPageNumber(), {});
        (void)label->printedImage();
    }

    // Saving must give a file that opens and saves to the same text.
    std::unique_ptr<KsLabel> reopened = labelWithData(saved.toUtf8());
    if (!reopened || reopened->info() != saved)
        __builtin_trap();
    return 0;
}
