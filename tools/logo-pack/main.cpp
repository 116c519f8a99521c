// kesto-logo-pack TABLE OUTPUT-FOLDER CATALOGUE
//
// Makes the default logos from the table of drawings beside the SVGs: each drawing becomes a black picture on
// a clear ground, stored under the file name that the app gives a logo with the same download address, and
// the catalogue records every logo with its group, address and flag. The build zips the folder.

#include "base/foundation/PropertyList.h"
#include "base/foundation/StringFormat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QTextStream>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// Big enough for a logo some centimetres wide at the printers' resolutions.
constexpr int pictureSide = 256;
// Every default logo and the catalogue share one version; raise it when the drawings change.
const QString catalogueVersion = u"1"_s;
const QString logoVersion = u"1"_s;
const QString joiner = u"*****"_s;

struct Logo
{
    QString group;
    QString drawing; // "<source>/<name>"
    qlonglong flag = 0;
};

int fail(const QString &message)
{
    std::fprintf(stderr, "kesto-logo-pack: %s\n", qPrintable(message));
    return 1;
}

bool readTable(const QString &path, QList<Logo> &logos)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList fields = line.split(u'\t');
        bool isNumber = false;
        const qlonglong flag = fields.value(2).toLongLong(&isNumber);
        if (fields.size() != 3 || !fields[0].contains(u'/') || !isNumber)
            return false;
        logos.append({ fields[0], fields[1], flag });
    }
    return !logos.isEmpty();
}

// The address the logo would have on a server; the app names a logo's file after it.
QString downloadURL(const Logo &logo)
{
    return u"logo/default/"_s + QString(logo.drawing).replace(u'/', u'-') + u".png"_s;
}

QString fileName(const QString &url)
{
    return Qx::MD5(url.chopped(4)) + u".png"_s;
}

QImage render(const QString &svgPath)
{
    QFile file(svgPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The drawings take their colour from their surroundings; a label prints in black.
    QByteArray svg = file.readAll();
    svg.replace("currentColor", "#000000");
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return {};
    QImage picture(pictureSide, pictureSide, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    return picture;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 4)
        return fail(u"usage: kesto-logo-pack TABLE OUTPUT-FOLDER CATALOGUE"_s);
    QList<Logo> logos;
    if (!readTable(arguments[1], logos))
        return fail(u"unreadable table "_s + arguments[1]);
    const QDir sources = QFileInfo(arguments[1]).dir();
    QDir output(arguments[2]);
    if (!output.removeRecursively() || !QDir().mkpath(output.path()))
        return fail(u"cannot make "_s + output.path());

    QVariantList entries;
    for (const Logo &logo : logos) {
        const QImage picture = render(sources.filePath(logo.drawing + u".svg"_s));
        const QString url = downloadURL(logo);
        if (picture.isNull() || !picture.save(output.filePath(fileName(url)), "PNG"))
            return fail(u"cannot render "_s + logo.drawing);
        const QString key = logo.group + joiner + url + joiner + QString::number(logo.flag);
        entries.append(QVariantMap { { key, logoVersion } });
    }
    const std::optional<QByteArray> catalogue
        = Qx::propertyListData(QVariantMap { { u"logoVersion"_s, catalogueVersion }, { u"logoArray"_s, entries } });
    if (!catalogue || !writeFile(arguments[3], *catalogue))
        return fail(u"cannot write "_s + arguments[3]);
    return 0;
}
