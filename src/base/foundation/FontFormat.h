#pragma once

#include <QFont>
#include <QMap>
#include <QString>

// Fonts by name: the fonts the system knows, and font files under Documents that are registered for this
// process on first use. Callable from any thread; a print worker looks its fonts up as the screens do.
namespace Qx {

// The fonts registered so far: file name without its extension -> family name of the font in the file.
// Process-wide and never stored; this is a copy.
QMap<QString, QString> fontDictionary();

// The font named `name`, else the font already registered for a file of that name, else the font of the
// file fileDire/name.extension (when that is a plain file name), registered now. When none exists the result
// is the system font and `exit`, when given, is set to false; otherwise it is set to true (also for an empty
// name, which asks for the system font). Qt substitutes a similar font for a missing one without saying so;
// here a name counts only when a font of that very family is installed or registered.
//
// The size is in points. A point is one pixel on a device of 72 dots per inch, so on a page image whose dots
// per metre are 2835 the font is `size` dots, fractions included.
QFont initWithFontFileName(
    const QString &name, const QString &extension, const QString &fileDire, double size, bool *exit = nullptr);

// Registers the font file at the absolute path and remembers its family under the file name. Gives the
// family, or an empty text when there is no file or it holds no readable font.
QString fontNameWithPath(const QString &path);

// Counts the font files registered so far. A look-up that found its font gives the same font again until
// this changes; one that found none may find a file later.
quint64 fontRegistrations();

} // namespace Qx
