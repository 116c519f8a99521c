// The scanner entry of QxBarcode, apart from its encoders because it needs the widgets.
#include "base/ui/QxScanCodeViewController.h"
#include "printer/barcode/QxBarcode.h"

#include <QLoggingCategory>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcScanner, "kesto.barcode")

QxBarcode::ScanedCodeHandler &scanedCodeHandler()
{
    static QxBarcode::ScanedCodeHandler handler;
    return handler;
}

} // namespace

void QxBarcode::didScanedCodeHandler(ScanedCodeHandler handler)
{
    scanedCodeHandler() = std::move(handler);
}

void QxBarcode::clean()
{
    scanedCodeHandler() = nullptr;
}

void QxBarcode::showScanerInViewController(QxBaseViewController *screen)
{
    // A camera that is missing or fails is told on the scanner itself, whose photo button still works; the
    // callers have asked for the camera already.
    if (!screen) {
        qCWarning(lcScanner).noquote() << u"没有可以显示扫码界面的界面"_s;
        return;
    }
    auto *scanner = new QxScanCodeViewController;
    scanner->didReadCodeHandler([](const QString &text) {
        // A copy, since the handler may install another one.
        if (const ScanedCodeHandler handler = scanedCodeHandler())
            handler(text);
    });
    screen->presentViewController(scanner);
}
