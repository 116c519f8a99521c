#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

// The app's one icon set, looked up by the image names the screens use ("select", "insert_Scan",
// "QxCommon.bundle/success-white.png" ...). Each name stands for an SVG of the resources, drawn in a colour
// chosen at use and sharp at any device pixel ratio. No instances.
class QxIcon
{
public:
    // The icon of the name in the colour (the palette's text colour when invalid; disabled icons are drawn
    // in the disabled text colour). A null icon for an unknown name.
    static QIcon icon(const QString &name, const QColor &color = {});
    // The icon in the tint as it reads on the palette in force when it is drawn (QxTheme::tintTextColor).
    static QIcon tintedIcon(const QString &name);
    // The icon drawn at the size in logical pixels for the device pixel ratio.
    static QPixmap pixmap(const QString &name, const QSize &size, qreal devicePixelRatio, const QColor &color = {});
    static bool hasImage(const QString &name);
    // Every name of the table, for tests and galleries.
    static QStringList names();
    // The SVG text of the name with the colour filled in; empty for an unknown name.
    static QByteArray svg(const QString &name, const QColor &color);
};
