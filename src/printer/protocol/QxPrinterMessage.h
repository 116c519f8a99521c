#pragma once

#include <QString>
#include <QStringView>

// A text of the printer layer in the app's three languages. The printer layer keeps its own texts rather than
// the text tables, so its toasts and job messages come out the same wherever the layer is used. Values, made
// from literals.
struct QxPrinterMessage
{
    QStringView simplifiedChinese;
    QStringView traditionalChinese;
    QStringView english;

    // Simplified Chinese when the interface language is, else Traditional Chinese when it is, else English.
    // GUI thread only, as the language is.
    QString text() const;
};
