#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringList>

#include <memory>

class QTranslator;

// Posted, without object and on the calling thread, when the interface language changes.
inline constexpr QLatin1StringView kChangedLanguageNotification { "kChangedLanguageNotification" };

// The language of the user interface inside the app, independent of the system's, and the text tables of
// that language. A language's texts are its compiled translation (":/translations/kesto_<code>.qm"); the
// context of a text is its table name ("KsCommon", "InfoPlist"), the source its key. While the app follows
// the system, or the chosen code has no translation, texts come from the translation of the system's
// preferred languages. One shared instance, made on first use and kept for the life of the process; GUI
// thread only.
class QxLanguage
{
public:
    static QxLanguage &shared();

    // Chooses the interface language ("" follows the system), keeps the choice in the user defaults and
    // posts kChangedLanguageNotification. The code already in force changes nothing.
    static void setLanguage(const QString &code);
    // The text of the key in the table; the key itself when the table lacks it.
    static QString stringForKey(const QString &key, const QString &table);
    // The same for a key that one screen reads otherwise than the rest: the text kept under the key and that
    // disambiguation, else the key's own text.
    static QString stringForKey(const QString &key, const QString &table, const char *disambiguation);

    static bool isCNSLanguage();
    static bool isCNTLanguage();
    static bool isENGLanguage();
    static bool isChineseLanguage();

    // The chosen language's translation, or nullptr for the system's.
    const QTranslator *bundle() const;
    void setBundle(std::shared_ptr<const QTranslator> bundle);
    // The chosen code; empty while the app follows the system.
    QString language() const;
    // Only stores the code; setLanguage() is the operation that switches languages.
    void storeLanguage(const QString &code);

    // The system's preferred interface languages, most preferred first. Tests put their own in place; an
    // empty list returns to the system's.
    static QStringList preferredLanguages();
    static void setPreferredLanguages(const QStringList &languages);

    ~QxLanguage();

private:
    QxLanguage();
    struct Private;
    std::unique_ptr<Private> d;
};
