#pragma once

#include <QLocale>

#include <clocale>
#include <string>

namespace KsTest {

// Puts the process under a German locale while it lives, where numbers are written with a decimal comma:
// Qt's default locale and, where the C library has it, LC_NUMERIC.
class DecimalCommaLocale
{
public:
    DecimalCommaLocale()
        : previousQt(QLocale())
        , previousC(std::setlocale(LC_NUMERIC, nullptr))
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        cLocaleSet = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    }
    ~DecimalCommaLocale()
    {
        QLocale::setDefault(previousQt);
        std::setlocale(LC_NUMERIC, previousC.c_str());
    }
    DecimalCommaLocale(const DecimalCommaLocale &) = delete;
    DecimalCommaLocale &operator=(const DecimalCommaLocale &) = delete;

    // Whether the C library writes decimal commas too (the locale may not be installed).
    bool coversTheCLibrary() const { return cLocaleSet; }

private:
    QLocale previousQt;
    std::string previousC;
    bool cLocaleSet = false;
};

} // namespace KsTest
