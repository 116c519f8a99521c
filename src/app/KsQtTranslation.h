#pragma once

#include <QTranslator>

#include <memory>

// Qt's own texts (the file dialog, the standard buttons, the context menus of text fields) in the app's language.
// The delegate owns one and applies it at start-up and after each change of language.
class KsQtTranslation
{
public:
    KsQtTranslation();
    ~KsQtTranslation();
    KsQtTranslation(const KsQtTranslation &) = delete;
    KsQtTranslation &operator=(const KsQtTranslation &) = delete;

    // Replaces the installed translation by the one of the language in force; English needs none.
    void apply();

private:
    std::unique_ptr<QTranslator> translator;
};
