/*
 * Turns an image name into an SVG text, puts a colour into it and renders it as an icon or a
 * pixmap. A name goes through fileOf to a resource path, svgSource reads and caches that file, and
 * svg replaces the colour placeholder in a copy. The icons carry an engine that keeps the name and
 * the wish for a colour, not a finished picture, so colorFor reads the application's palette again
 * at each drawing. The engine and the static pixmap function share this path, and hasImage decides
 * beforehand whether there is something to draw.
 */
#include "base/ui/QxIcon.h"

#include "base/ui/QxTheme.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QLoggingCategory>
#include <QPainter>
#include <QPalette>
#include <QSvgRenderer>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcIcon, "kesto.icon")

struct ImageName
{
    // Compared with case, which is why the table lists both "xls" and "XLS".
    QLatin1StringView name;
    // The bare file name, to which fileOf adds folder and extension. Several names may share one
    // drawing, as "printer_0" to "printer_2" do.
    QLatin1StringView file;
};

// The image names that the screens ask for, and the drawing of the icon set that stands for each.
const ImageName imageNames[] = {
    { "QxCommon.bundle/success-white.png"_L1, "circle-check"_L1 },
    { "QxCommon.bundle/error-white.png"_L1, "circle-x"_L1 },
    { "select"_L1, "circle-check"_L1 },
    { "unselect"_L1, "circle"_L1 },
    { "insert_Scan"_L1, "scan-line"_L1 },
    { "warn"_L1, "triangle-alert"_L1 },
    { "close"_L1, "x"_L1 },
    { "closeFlashlight"_L1, "flashlight-off"_L1 },
    { "openFlashlight"_L1, "flashlight"_L1 },
    { "openPicture"_L1, "image"_L1 },
    { "back"_L1, "chevron-left"_L1 },
    { "disclosure"_L1, "chevron-right"_L1 },
    { "arrowLeft"_L1, "chevron-left"_L1 },
    { "arrowUp"_L1, "chevron-up"_L1 },
    { "arrowRight"_L1, "chevron-right"_L1 },
    { "arrowDown"_L1, "chevron-down"_L1 },
    { "search"_L1, "search"_L1 },
    { "info"_L1, "info"_L1 },
    { "check"_L1, "check"_L1 },
    { "plus"_L1, "plus"_L1 },
    { "minus"_L1, "minus"_L1 },
    { "edit_rectangle"_L1, "square"_L1 },
    { "edit_roundedrectangle"_L1, "square-rounded"_L1 },
    { "edit_ellipse"_L1, "ellipse"_L1 },
    { "edit_circular"_L1, "circle"_L1 },
    { "print_Back"_L1, "x"_L1 },
    { "print_Print"_L1, "printer"_L1 },
    { "print_More"_L1, "list-checks"_L1 },
    { "printer_0"_L1, "signal-low"_L1 },
    { "printer_1"_L1, "signal-low"_L1 },
    { "printer_2"_L1, "signal-low"_L1 },
    { "printer_3"_L1, "signal-medium"_L1 },
    { "printer_4"_L1, "signal-high"_L1 },
    { "printer_5"_L1, "signal"_L1 },
    // The label canvas, the main screen and the settings.
    { "labelEditor_Left"_L1, "chevron-left"_L1 },
    { "labelEditor_Right"_L1, "chevron-right"_L1 },
    { "main_Alert_JianTiZhongWen"_L1, "file-plus"_L1 },
    { "main_Alert_FanTiZhongWen"_L1, "file-plus"_L1 },
    { "main_Alert_YingWen"_L1, "file-plus"_L1 },
    { "main_Scan"_L1, "scan-qr-code"_L1 },
    { "main_Setting"_L1, "settings"_L1 },
    { "main_New"_L1, "file-plus"_L1 },
    { "main_Print"_L1, "printer"_L1 },
    { "main_File"_L1, "layout-template"_L1 },
    { "main_WiFi"_L1, "wifi"_L1 },
    { "main_Ble"_L1, "bluetooth"_L1 },
    { "Setting_Printer"_L1, "printer"_L1 },
    { "Setting_History"_L1, "history"_L1 },
    { "Setting_Font"_L1, "type"_L1 },
    { "Setting_Logo"_L1, "image"_L1 },
    { "Setting_Language"_L1, "languages"_L1 },
    { "Setting_Asses"_L1, "message-square-heart"_L1 },
    { "Setting_Version"_L1, "info"_L1 },
    { "history_Clean"_L1, "trash-2"_L1 },
    { "action_Label"_L1, "tag"_L1 },
    { "insert_Text"_L1, "type"_L1 },
    { "insert_Barcode"_L1, "barcode"_L1 },
    { "insert_QRCode"_L1, "qr-code"_L1 },
    { "insert_Image"_L1, "image"_L1 },
    { "insert_Rectangle"_L1, "square"_L1 },
    // The editor's top bar, tool bar, insert and more panel, and property panel.
    { "edit_Back"_L1, "chevron-left"_L1 },
    { "edit_Save"_L1, "save"_L1 },
    { "edit_Done"_L1, "check"_L1 },
    { "expend"_L1, "chevron-down"_L1 },
    { "tool_delete"_L1, "trash-2"_L1 },
    { "tool_rotate"_L1, "rotate-cw"_L1 },
    { "refresh"_L1, "rotate-cw"_L1 },
    { "tool_move"_L1, "move"_L1 },
    { "tool_print"_L1, "printer"_L1 },
    { "tool_object_p"_L1, "sliders-horizontal"_L1 },
    { "tool_label_p"_L1, "tag"_L1 },
    { "tool_minus"_L1, "zoom-out"_L1 },
    { "tool_add"_L1, "zoom-in"_L1 },
    { "tool_undo"_L1, "undo-2"_L1 },
    { "tool_redo"_L1, "redo-2"_L1 },
    { "tool_copy"_L1, "copy"_L1 },
    { "tool_single"_L1, "mouse-pointer-2"_L1 },
    { "tool_multiple"_L1, "box-select"_L1 },
    { "tool_lock"_L1, "lock"_L1 },
    { "tool_unlock"_L1, "lock-open"_L1 },
    { "tool_excel"_L1, "sheet"_L1 },
    { "insert_Logo"_L1, "stamp"_L1 },
    { "insert_Line"_L1, "slash"_L1 },
    { "insert_Table"_L1, "table"_L1 },
    { "insert_Number"_L1, "hash"_L1 },
    { "insert_Time"_L1, "clock"_L1 },
    { "insert_DistinguishVoice"_L1, "mic"_L1 },
    { "insert_DistinguishImage"_L1, "scan-text"_L1 },
    { "voice_Record"_L1, "mic"_L1 },
    { "voice_Stop"_L1, "square"_L1 },
    { "action_New"_L1, "file-plus"_L1 },
    { "create_New"_L1, "file-plus"_L1 },
    { "action_Open"_L1, "folder-open"_L1 },
    { "action_SaveOther"_L1, "save"_L1 },
    { "shared"_L1, "share-2"_L1 },
    { "action_Upload"_L1, "upload"_L1 },
    // The label detail's actions.
    { "edit"_L1, "pencil"_L1 },
    { "print2"_L1, "printer"_L1 },
    { "upload"_L1, "upload"_L1 },
    { "trash"_L1, "trash-2"_L1 },
    { "xls"_L1, "file-spreadsheet"_L1 },
    { "xlsx"_L1, "file-spreadsheet"_L1 },
    { "csv"_L1, "file-text"_L1 },
    { "XLS"_L1, "file-spreadsheet"_L1 },
    { "XLSX"_L1, "file-spreadsheet"_L1 },
    { "CSV"_L1, "file-text"_L1 },
    { "more"_L1, "info"_L1 },
    { "0"_L1, "chevron-up"_L1 },
    { "90"_L1, "chevron-right"_L1 },
    { "180"_L1, "chevron-down"_L1 },
    { "270"_L1, "chevron-left"_L1 },
};

// Walks the table from the top and takes the first match: "main_Print" gives
// ":/icons/printer.svg". An unknown name gives an empty string, which svgSource takes as having no
// file to open.
QString fileOf(const QString &name)
{
    for (const auto &entry : imageNames) {
        if (entry.name == name)
            return u":/icons/%1.svg"_s.arg(entry.file);
    }
    return {};
}

// Answers the SVG text with its placeholder still in it. The reference points into the hash, and a
// later insertion may move the entries, so a caller uses or copies it before it looks up another
// name. The hash has no lock, which keeps these lookups to one thread.
const QByteArray &svgSource(const QString &name)
{
    static QHash<QString, QByteArray> loaded;
    auto found = loaded.find(name);
    if (found != loaded.end())
        return *found;
    QByteArray source;
    const QString path = fileOf(name);
    if (!path.isEmpty()) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            source = file.readAll();
        else
            qCWarning(lcIcon).noquote() << u"图片资源不存在："_s << path;
    }
    // Failures are stored too, as an empty text. An unknown name is therefore searched for once,
    // and an unreadable file is warned about once, not at every repaint; a file that appears later
    // is not noticed.
    return *loaded.insert(name, source);
}

// The order of the tests is the precedence: disabled beats the tint, the tint beats the chosen
// colour, and the palette's text colour is the last resort. A disabled red icon is thus drawn in
// the disabled text colour, not in red.
QColor colorFor(const QColor &chosen, QIcon::Mode mode, bool tinted = false)
{
    const QPalette palette = QApplication::palette();
    if (mode == QIcon::Disabled)
        return palette.color(QPalette::Disabled, QPalette::WindowText);
    if (tinted)
        return QxTheme::tintTextColor(palette);
    return chosen.isValid() ? chosen : palette.color(QPalette::WindowText);
}

// Draws the SVG at whatever size and ratio the icon is asked for, so that it stays sharp.
class SvgIconEngine : public QIconEngine
{
public:
    SvgIconEngine(QString name, QColor color, bool tinted)
        : name(std::move(name))
        , color(color)
        , tinted(tinted)
    { }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        // The colour is part of the SVG text, so a renderer is made for each drawing instead of
        // being kept.
        QSvgRenderer renderer(QxIcon::svg(name, colorFor(color, mode, tinted)));
        renderer.render(painter, QRectF(rect));
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State, qreal scale) override
    {
        // The icon's state plays no part, so on and off look alike, and of the modes Disabled
        // alone changes the colour.
        return QxIcon::pixmap(name, size, scale, colorFor(color, mode, tinted));
    }

    // QIcon asks for a clone when a shared icon has to detach. The copy takes the name and the
    // colour wish along, so it follows the palette as the first one does.
    QIconEngine *clone() const override { return new SvgIconEngine(name, color, tinted); }
    QString key() const override { return u"QxIcon"_s; }
    QString iconName() override { return name; }
    bool isNull() override { return !QxIcon::hasImage(name); }

private:
    QString name;
    // Invalid stands for the palette's text colour, looked up when drawing.
    QColor color;
    // When true, colorFor does not read the chosen colour.
    bool tinted;
};

} // namespace

QIcon QxIcon::icon(const QString &name, const QColor &color)
{
    if (!hasImage(name))
        return {};
    // The QIcon takes ownership of the engine.
    return QIcon(new SvgIconEngine(name, color, false));
}

QIcon QxIcon::tintedIcon(const QString &name)
{
    if (!hasImage(name))
        return {};
    return QIcon(new SvgIconEngine(name, {}, true));
}

QPixmap QxIcon::pixmap(const QString &name, const QSize &size, qreal devicePixelRatio, const QColor &color)
{
    // The colour is settled here because svg has no fallback of its own.
    const QByteArray source = svg(name, color.isValid() ? color : colorFor({}, QIcon::Normal));
    if (source.isEmpty() || size.isEmpty())
        return {};
    // The pixmap is made in device pixels: a size of 24 x 24 at ratio 2 gives 48 x 48.
    QPixmap drawn(size * devicePixelRatio);
    // A new pixmap has undefined contents, so it is cleared before the drawing is blended onto it.
    drawn.fill(Qt::transparent);
    QSvgRenderer renderer(source);
    QPainter painter(&drawn);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    // The ratio is attached after painting has ended, so the renderer fills the full device pixels
    // at a scale of 1. From then on the 48 x 48 pixmap counts as 24 x 24 in layouts and painting.
    drawn.setDevicePixelRatio(devicePixelRatio);
    return drawn;
}

bool QxIcon::hasImage(const QString &name)
{
    // False for a name outside the table and also for one whose file could not be read or is
    // empty. The first question about a name loads its file.
    return !svgSource(name).isEmpty();
}

// Lists the table in its own order without loading files, so a name in it may still fail hasImage.
QStringList QxIcon::names()
{
    QStringList all;
    for (const auto &entry : imageNames)
        all.append(entry.name);
    return all;
}

// Works on a copy, since the cached text must keep its "currentColor" for the next colour. Pure
// red is written in as "#ff0000"; that form has no alpha, so a translucent colour is drawn opaque.
// An invalid colour has to be replaced by the caller, as pixmap and the engine do.
QByteArray QxIcon::svg(const QString &name, const QColor &color)
{
    QByteArray source = svgSource(name);
    return source.replace("currentColor", color.name(QColor::HexRgb).toLatin1());
}
