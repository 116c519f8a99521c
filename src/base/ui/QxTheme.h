#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

class QApplication;

// Kesto's look in one place: the three app colours, spacing, radii, fonts and the one style sheet. Text and
// background colours come from the palette in force, so a light and a dark desktop theme both read well.
// No instances; the app applies the theme once at start-up and again whenever the palette changes.
class QxTheme
{
public:
    // The app's main tint (buttons, switches, links, the navigation bar's actions).
    static QColor tint();
    // The deep blue of headers and pressed states.
    static QColor deepTint();
    // The green of success marks.
    static QColor accent();
    // The red of destructive actions and errors.
    static QColor destructive();

    // Metrics in logical pixels.
    static constexpr int spacing = 8;
    static constexpr int margin = 16;
    static constexpr int radius = 12;
    static constexpr int smallRadius = 8;
    static constexpr int rowHeight = 48;
    static constexpr int navigationBarHeight = 52;
    static constexpr int iconSize = 20;
    static constexpr int controlHeight = 34;

    static bool isDark(const QPalette &palette);
    // The colours of the overlays: the HUD's and the toast's box, and the layer that dims the window.
    static QColor hudBackground(const QPalette &palette);
    static QColor dimColor(const QPalette &palette);
    // A raised surface (cards, sheets, alerts) and a hairline between rows.
    static QColor cardColor(const QPalette &palette);
    static QColor separatorColor(const QPalette &palette);
    static QColor secondaryTextColor(const QPalette &palette);
    // The tint as text and small icons on the palette's surfaces, dark or light enough to read.
    static QColor tintTextColor(const QPalette &palette);
    // The background of a primary button, under white text.
    static QColor primaryColor();

    static QFont titleFont();
    static QFont boldFont(int pointSizeDelta = 0);

    // The palette of the desktop with the tint as highlight and link colour.
    static QPalette tinted(QPalette palette);
    // A dark palette, for a desktop without its own dark theme and for tests.
    static QPalette darkPalette();
    static QString styleSheet(const QPalette &palette);

    // Fusion style, the tinted palette and the style sheet; follows later palette changes by itself.
    static void apply(QApplication &app);
    // Applies the given palette (the desktop's when invalid) and the style sheet made for it.
    static void applyPalette(QApplication &app, const QPalette &palette);
};
