/*
 * Renders the number in a spreadsheet cell as the text its format asks for. numberCell() takes
 * stored numbers and stringWithString() takes texts that may merely begin with a number; both end
 * in builtIn(), for ids in a table, or custom(), for codes from 164 up with a format string. Dates
 * pass through dateWithXLSNumber() and an ICU pattern, grouped numbers through an ICU decimal
 * pattern, and the rest is printed directly. A value or pattern that cannot be rendered leaves the
 * cell's text. Formatters, compiled formats and recent date texts are cached per thread, and
 * clearing a cache ends the life of pointers taken from it.
 */
#include "base/spreadsheet/QxSheetFormat.h"

#include "base/foundation/IcuText.h"

#include <QLocale>
#include <QTimeZone>

#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <memory>
#include <unicode/decimfmt.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unordered_map>

using namespace Qt::StringLiterals;

namespace {

// ---- Texts and numbers ------------------------------------------------------------------------------

bool isDigitsAndPoints(const QString &text)
{
    // An empty text passes, and so does "1.2.3". formattableValue() uses this to tell a written
    // zero such as "0.00" from a word, which also reads as 0.
    for (const QChar c : text) {
        if (!(c.isDigit() && c.unicode() < 128) && c != u'.')
            return false;
    }
    return true;
}

// The number that a text starts with, read as decimal the way every platform reads "12.5kg" or "1e3";
// 0 when it starts with none.
double leadingNumber(const QString &text)
{
    // A character outside Latin-1 becomes a byte that is no digit, so it ends the number just as a
    // letter does.
    const QByteArray bytes = text.trimmed().toLatin1();
    qsizetype end = 0;
    const auto digitsFrom = [&](qsizetype at) {
        qsizetype i = at;
        while (i < bytes.size() && bytes[i] >= '0' && bytes[i] <= '9')
            ++i;
        return i;
    };
    if (end < bytes.size() && (bytes[end] == '+' || bytes[end] == '-'))
        ++end;
    qsizetype mantissaEnd = digitsFrom(end);
    // One digit on either side of the point is enough: "12." and ".5" are numbers, while "-" and
    // "." give 0.
    bool anyDigit = mantissaEnd > end;
    if (mantissaEnd < bytes.size() && bytes[mantissaEnd] == '.') {
        const qsizetype fractionEnd = digitsFrom(mantissaEnd + 1);
        anyDigit = anyDigit || fractionEnd > mantissaEnd + 1;
        mantissaEnd = fractionEnd;
    }
    if (!anyDigit)
        return 0;
    end = mantissaEnd;
    // The exponent counts only when a digit follows it: "1e3" reads as 1000, but "2em" stays 2,
    // because end is left in front of the "e".
    if (end < bytes.size() && (bytes[end] == 'e' || bytes[end] == 'E')) {
        qsizetype exponent = end + 1;
        if (exponent < bytes.size() && (bytes[exponent] == '+' || bytes[exponent] == '-'))
            ++exponent;
        const qsizetype exponentEnd = digitsFrom(exponent);
        if (exponentEnd > exponent)
            end = exponentEnd;
    }
    bool ok = false;
    const double value = bytes.left(end).toDouble(&ok);
    return ok ? value : 0;
}

// The number a cell stores, as QString::toDouble reads it. Workbooks store plain ASCII numbers, which
// from_chars reads without Qt's locale machinery (a fifth of reading a large sheet); anything else, or
// anything it does not take whole, or a value below the normal range, is Qt's to read.
std::optional<double> storedNumber(QStringView text)
{
    // Longer texts do not fit this buffer and go to Qt below.
    std::array<char, 32> ascii {};
    bool plain = !text.isEmpty() && text.size() <= qsizetype(ascii.size());
    for (qsizetype i = 0; plain && i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // '+' is left out, as from_chars refuses a leading one; a text such as "1E+20" therefore
        // takes the Qt path.
        plain = (c >= u'0' && c <= u'9') || c == u'-' || c == u'.' || c == u'e' || c == u'E';
        ascii[size_t(i)] = char(c);
    }
    if (plain) {
        double value = 0;
        const char *end = ascii.data() + text.size();
        const auto [stop, error] = std::from_chars(ascii.data(), end, value);
        // The whole text must be used up: "1-2" passes the character test, but from_chars stops
        // after the "1".
        if (error == std::errc() && stop == end && (value == 0 || std::abs(value) >= DBL_MIN))
            return value;
    }
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

// Callers work out the decimals from the length of a format, which can fall below zero: "0%" gives
// 2 - 3 = -1. The clamp turns that into no decimals and keeps a long format from asking for more
// than 30.
QString printed(double value, int decimals)
{
    return QString::asprintf("%.*f", std::clamp(decimals, 0, 30), value);
}

// "_x" leaves the room of x and "*x" fills with x: neither shows a character of its own here.
QString withoutSpacers(const QString &format)
{
    // "0.00_ " becomes "0.00", and "#,##0_);" becomes "#,##0;". A marker at the very end has no
    // character to take along and stays. Callers that measure a format's length depend on the
    // spacers being gone.
    QString out;
    out.reserve(format.size());
    for (qsizetype i = 0; i < format.size(); ++i) {
        if ((format[i] == u'_' || format[i] == u'*') && i + 1 < format.size()) {
            ++i;
            continue;
        }
        out += format[i];
    }
    return out;
}

// Sections are parted by ';', and a format without one comes back whole. The first section is used
// for values of either sign.
QString firstSection(const QString &format)
{
    return format.section(u';', 0, 0);
}

// ---- ICU ---------------------------------------------------------------------------------------------

// Day serials always count Gregorian days, whatever calendar the computer's language prefers.
icu::Locale icuLocale(const QLocale &locale)
{
    // Qt names its neutral locale "C", which is given to ICU as en_US_POSIX. Other names are kept,
    // so "zh_CN" becomes "zh_CN@calendar=gregorian".
    const QString name = locale.name();
    return icu::Locale(((name == u"C" ? u"en_US_POSIX"_s : name) + u"@calendar=gregorian"_s).toLatin1().constData());
}

// ICU formatters are costly to make and not to be shared between threads: each thread keeps a few, for
// the language in use.
// Counts the times a thread's formatters were thrown away, so that nothing remembered from one of them is
// taken for another made at the same address.
thread_local quint64 formatterGeneration = 0;

// Finds or makes the formatter for a pattern. The cache owns it, so the pointer is good until a
// later call clears the cache, and it must not be kept without formatterGeneration beside it. A
// null from make() is stored too, so a pattern that ICU refuses is not tried again for each cell.
// Number and date formatters have separate caches but share the generation count; a clear in one
// just costs the other a lookup.
template<typename Formatter, typename Make> Formatter *cachedFormatter(const QString &pattern, Make make)
{
    thread_local std::unordered_map<QString, std::unique_ptr<Formatter>> cache;
    thread_local QLocale language = QLocale::c();
    // The default QLocale is compared on each call, since formatters made for the former language
    // would go on writing its month names and separators.
    if (const QLocale current; current != language) {
        cache.clear();
        ++formatterGeneration;
        language = current;
    }
    // Cells of one column ask for the same pattern, the very same text, again and again.
    thread_local QString lastPattern;
    // isSharedWith() compares buffers, not characters. That is sound because lastPattern holds a
    // reference to its buffer, which therefore cannot be freed and reused for another text. After
    // a clear this pointer dangles, and the generation test is what keeps it from being returned.
    thread_local Formatter *lastFormatter = nullptr;
    thread_local quint64 lastGeneration = 0;
    if (lastFormatter && lastGeneration == formatterGeneration && lastPattern.isSharedWith(pattern))
        return lastFormatter;
    // A pattern with equal characters in another buffer is found here. builtIn() builds its
    // pattern string anew for each cell and so comes this way.
    if (auto found = cache.find(pattern); found != cache.end()) {
        lastPattern = pattern;
        lastGeneration = formatterGeneration;
        return lastFormatter = found->second.get();
    }
    // Clearing frees the formatters, so the generation has to rise with it; otherwise
    // lastFormatter and the remembered date texts could match a dead address.
    if (cache.size() > 64) {
        cache.clear();
        ++formatterGeneration;
    }
    return cache.emplace(pattern, make(icuLocale(language))).first->second.get();
}

// Gives nothing when ICU refuses the pattern; the callers then show the cell's text.
std::optional<QString> numberWithPattern(double value, const QString &pattern)
{
    auto *formatter = cachedFormatter<icu::DecimalFormat>(pattern, [&](const icu::Locale &locale) {
        UErrorCode status = U_ZERO_ERROR;
        // The DecimalFormat adopts the symbols, hence the release() in the next statement.
        auto symbols = std::make_unique<icu::DecimalFormatSymbols>(locale, status);
        auto made = std::make_unique<icu::DecimalFormat>(Qx::toIcu(pattern), symbols.release(), status);
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    });
    if (!formatter)
        return std::nullopt;
    icu::UnicodeString out;
    formatter->format(value, out);
    return Qx::fromIcu(out);
}

// Formats a date that dateWithXLSNumber() made in UTC, and gives nothing when ICU refuses the
// pattern.
std::optional<QString> dateWithPattern(const QDateTime &date, const QString &pattern)
{
    auto *formatter = cachedFormatter<icu::SimpleDateFormat>(pattern, [&](const icu::Locale &locale) {
        UErrorCode status = U_ZERO_ERROR;
        auto made = std::make_unique<icu::SimpleDateFormat>(Qx::toIcu(pattern), locale, status);
        if (U_FAILURE(status))
            return std::unique_ptr<icu::SimpleDateFormat>();
        // The dates are built in UTC, so the formatter has to read them in GMT; in the computer's
        // own zone the hours, and near midnight the day, would shift.
        made->setTimeZone(*icu::TimeZone::getGMT());
        return made;
    });
    if (!formatter)
        return std::nullopt;
    // A column of dates repeats its days: the texts of recent ones are remembered.
    struct Remembered
    {
        const void *formatter = nullptr;
        quint64 generation = 0;
        qint64 msecs = 0;
        QString text;
    };
    // The size is tied to the shift below: the top 10 bits of a 64-bit hash give 0 to 1023. Change
    // both together.
    thread_local std::vector<Remembered> remembered(1024);
    const qint64 msecs = date.toMSecsSinceEpoch();
    const quint64 hash = (quint64(msecs / 1000) ^ quint64(quintptr(formatter))) * 0x9E3779B97F4A7C15ull;
    Remembered &slot = remembered[size_t(hash >> 54)];
    // The hash merely picks the slot, so formatter, generation and time are compared in full. Two
    // dates that meet in one slot replace each other's text, which costs time but not correctness.
    // An unused slot holds a null formatter and cannot match.
    if (slot.formatter == formatter && slot.generation == formatterGeneration && slot.msecs == msecs)
        return slot.text;
    icu::UnicodeString out;
    formatter->format(UDate(msecs), out);
    slot = { formatter, formatterGeneration, msecs, Qx::fromIcu(out) };
    return slot.text;
}

// ---- Dates -------------------------------------------------------------------------------------------

constexpr double lastSerial = 2958466; // the day after 31 December 9999

// Where the morning or afternoon mark goes and how it is written. After and Suffix put AM or PM
// behind the text, with and without a space; Before and Prefix put the Chinese words in front. The
// built-in table uses After and Before, custom formats Suffix and Prefix.
enum class Mark { None, After, Before, Suffix, Prefix };

QString markText(Mark mark, const QDateTime &date)
{
    // Midnight (hour 0) counts as morning and noon (hour 12) as afternoon.
    const bool morning = date.time().hour() < 12;
    switch (mark) {
    case Mark::None:
        return {};
    case Mark::After:
        return morning ? u" AM"_s : u" PM"_s;
    case Mark::Suffix:
        return morning ? u"AM"_s : u"PM"_s;
    case Mark::Before:
    case Mark::Prefix:
        return morning ? u"上午"_s : u"下午"_s;
    }
    return {};
}

// Hours, minutes or seconds counted from serial 0, for "[h]", "[mm]" and "[ss]".
QString elapsedText(QStringView unit, double serial)
{
    // Rounding to whole seconds comes first, so that a serial a hair below a full hour does not
    // lose that hour in the division. Serial 1.5 is 129600 seconds: "h" gives 36, "mm" gives 2160.
    // The unit's length is the least width, so 5 hours in "hh" is "05".
    const qint64 seconds = qint64(std::llround(serial * 86400.0));
    const QChar letter = unit.front().toLower();
    const qint64 value = letter == u'h' ? seconds / 3600 : letter == u'm' ? seconds / 60 : seconds;
    return QString::number(value).rightJustified(unit.size(), u'0');
}

// Takes the text between the brackets: one or two of the same letter, in either case. "h" and "MM"
// pass; "hhh", "Red" and an empty text do not. The size test must come first, as front() needs a
// character.
bool isElapsedUnit(QStringView inside)
{
    if (inside.isEmpty() || inside.size() > 2)
        return false;
    const QChar first = inside.front().toLower();
    return (first == u'h' || first == u'm' || first == u's') && inside.back().toLower() == first;
}

// Wraps text so that ICU prints it as it is: "o'clock" becomes "'o''clock'". Empty text stays
// empty, because a bare pair of apostrophes would print one apostrophe.
QString quoted(const QString &literal)
{
    if (literal.isEmpty())
        return {};
    QString out = literal;
    out.replace(u"'"_s, u"''"_s);
    return u'\'' + out + u'\'';
}

// Renders a serial with an ICU pattern and sets the mark before or after the whole text.
// elapsedPattern, when given, is the bracketed unit as it stands in the pattern. Its count goes in
// quoted: serial 1.5 with "[h]:mm:ss" gives the pattern "'36':mm:ss" and the text "36:00:00". The
// result is empty when the serial is out of range or ICU refuses the pattern.
std::optional<QString> renderDate(
    double serial, const QString &pattern, Mark mark, QxDateSystem system, const QString &elapsedPattern = {})
{
    const auto date = QxSheetFormat::dateWithXLSNumber(serial, system);
    if (!date)
        return std::nullopt;
    QString icuPattern = pattern;
    if (!elapsedPattern.isEmpty())
        icuPattern.replace(
            elapsedPattern, quoted(elapsedText(QStringView(elapsedPattern).mid(1, elapsedPattern.size() - 2), serial)));
    const auto body = dateWithPattern(*date, icuPattern);
    if (!body)
        return std::nullopt;
    const QString text = markText(mark, *date);
    return (mark == Mark::Before || mark == Mark::Prefix) ? text + *body : *body + text;
}

// Turns the date part of a workbook's format into an ICU pattern. Letters follow the workbook's meaning:
// "m" is the minute next to an hour or a second and the month elsewhere, "ddd" a weekday, and "h" counts
// 24 hours unless the format has a morning or afternoon mark. Quoted and escaped text stays as it is.
class DatePattern
{
public:
    // The serial is read just for elapsed units such as "[h]". A format without one gives the same
    // pattern for any serial, which is why compile() can pass 0 and keep the result.
    DatePattern(const QString &format, bool twelveHour, double serial)
        : in(format)
        , twelveHour(twelveHour)
        , serial(serial)
    { }

    QString icuPattern()
    {
        while (at < in.size())
            step();
        flushLiteral();
        return out;
    }

private:
    // Handles one piece of the format at "at". Each branch moves "at" forward, which is what ends
    // the loop in icuPattern(). Text gathers in "literal" until a field or the end flushes it.
    void step()
    {
        const QChar c = in[at];
        if (c == u'"') {
            // A quote without a partner takes the rest of the format as text; "at" then lands past
            // the end, which stops the loop.
            const qsizetype close = in.indexOf(u'"', at + 1);
            const qsizetype end = close < 0 ? in.size() : close;
            literal += in.mid(at + 1, end - at - 1);
            at = end + 1;
        } else if (c == u'\\' && at + 1 < in.size()) {
            literal += in[at + 1];
            at += 2;
        } else if ((c == u'_' || c == u'*') && at + 1 < in.size()) {
            at += 2;
        } else if (c == u'[') {
            bracket();
        } else if (c.isLetter() && c.unicode() < 128) {
            letters();
        } else if (c == u'0' && lastField == u's' && !literal.isEmpty() && literal.endsWith(u'.')) {
            // Zeros right after a seconds field and a point are fractions of a second: "ss.000"
            // becomes "ss.SSS". The point is still waiting in "literal" and must be flushed before
            // the S letters. Zeros beyond three are skipped.
            const qsizetype end = runEnd(at);
            flushLiteral();
            out += QString(std::min<qsizetype>(end - at, 3), u'S');
            at = end;
        } else {
            literal += c;
            ++at;
        }
    }

    // Puts an elapsed count into the text and drops other brackets, such as a colour. A bracket
    // that is not closed ends the format.
    void bracket()
    {
        const qsizetype close = in.indexOf(u']', at);
        if (close < 0) {
            at = in.size();
            return;
        }
        const QString inside = in.mid(at + 1, close - at - 1);
        if (isElapsedUnit(inside)) {
            literal += elapsedText(inside, serial);
            // Recorded as a field so that the "mm" in "[h]:mm" is read as minutes.
            lastField = inside.front().toLower();
        }
        at = close + 1;
    }

    // The end of a run of one letter, whatever its case: "Mm" is a single run of two.
    qsizetype runEnd(qsizetype from) const
    {
        qsizetype end = from;
        while (end < in.size() && in[end].toLower() == in[from].toLower())
            ++end;
        return end;
    }

    // The next date letter after the current run, skipping literal text.
    QChar nextField(qsizetype from) const
    {
        for (qsizetype i = from; i < in.size(); ++i) {
            const QChar c = in[i].toLower();
            if (c == u'"') {
                const qsizetype close = in.indexOf(u'"', i + 1);
                if (close < 0)
                    return {};
                i = close;
            } else if (c == u'y' || c == u'm' || c == u'd' || c == u'h' || c == u's') {
                return c;
            }
        }
        return {};
    }

    // Turns one run of letters into an ICU field: "ddd" becomes "EEE", "aaaa" becomes "EEEE", and
    // "hh" becomes "hh" or "HH" depending on the mark. Letters with no meaning here are kept as
    // text and leave lastField alone.
    void letters()
    {
        const qsizetype end = runEnd(at);
        const qsizetype count = end - at;
        const QChar letter = in[at].toLower();
        QString field;
        if (letter == u'y') {
            field = count <= 2 ? u"yy"_s : u"yyyy"_s;
        } else if (letter == u'd') {
            field = count <= 2 ? QString(count, u'd') : count == 3 ? u"EEE"_s : u"EEEE"_s;
        } else if (letter == u'a' && count >= 3) {
            field = count == 3 ? u"EEEEE"_s : u"EEEE"_s;
        } else if (letter == u'h') {
            field = QString(std::min<qsizetype>(count, 2), twelveHour ? u'h' : u'H');
        } else if (letter == u's') {
            field = QString(std::min<qsizetype>(count, 2), u's');
        } else if (letter == u'm') {
            // In "h:mm" the field before is an hour, and in "mm:ss" the next one is a second, so
            // both mean minutes. In "yyyy-mm" neither holds and the month is meant. Three or more
            // letters are a month wherever they stand.
            const bool minute = count <= 2 && (lastField == u'h' || nextField(end) == u's');
            field = minute ? QString(count, u'm') : QString(std::min<qsizetype>(count, 5), u'M');
        } else {
            literal += in.mid(at, count);
            at = end;
            return;
        }
        // Text collected so far stands before this field, so it has to be written first.
        flushLiteral();
        out += field;
        lastField = letter == u'a' ? u'd' : letter;
        at = end;
    }

    void flushLiteral()
    {
        QString text;
        for (const QChar c : std::as_const(literal)) {
            if ((c.isLetter() && c.unicode() < 128) || c == u'\'')
                text += quoted(QString(c));
            else
                text += c;
        }
        out += text;
        literal.clear();
    }

    // A reference, not a copy: the format string must outlive this object.
    const QString &in;
    bool twelveHour;
    double serial;
    qsizetype at = 0;
    QString literal;
    QString out;
    // The last field written, in lower case, and null before the first one. It decides between
    // minute and month, and whether zeros are fractions of a second.
    QChar lastField;
};

// ---- Built-in ids ------------------------------------------------------------------------------------

enum class Rule { IntegerPart, TwoDecimals, Grouped, Percent, Date };

// One row of the table below. What the pattern is depends on the rule: an ICU pattern for Grouped
// and Date, a printf format for Percent, and unused for IntegerPart and TwoDecimals.
struct BuiltInFormat
{
    int id;
    Rule rule;
    const char16_t *pattern;
    Mark mark = Mark::None;
};

// Hours count to 24 unless the id shows a morning or afternoon mark.
const BuiltInFormat builtInFormats[] = {
    { 1, Rule::IntegerPart, u"" },
    { 2, Rule::TwoDecimals, u"" },
    { 3, Rule::Grouped, u"#,##0" },
    { 5, Rule::Grouped, u"#,##0" },
    { 6, Rule::Grouped, u"#,##0" },
    { 41, Rule::Grouped, u"#,##0" },
    { 4, Rule::Grouped, u"#,##0.00" },
    { 7, Rule::Grouped, u"#,##0.00" },
    { 8, Rule::Grouped, u"#,##0.00" },
    { 43, Rule::Grouped, u"#,##0.00" },
    { 9, Rule::Percent, u"%.f%%" },
    { 10, Rule::Percent, u"%.2f%%" },
    { 14, Rule::Date, u"yyyy/M/d" },
    { 15, Rule::Date, u"d-MMM-yy" },
    { 16, Rule::Date, u"d-MMM" },
    { 17, Rule::Date, u"MMM-yy" },
    { 18, Rule::Date, u"h:mm", Mark::After },
    { 19, Rule::Date, u"h:mm:ss", Mark::After },
    { 20, Rule::Date, u"H:mm" },
    { 21, Rule::Date, u"H:mm:ss" },
    { 22, Rule::Date, u"M/d/yy H:mm" },
    { 27, Rule::Date, u"yyyy年M月" },
    { 36, Rule::Date, u"yyyy年M月" },
    { 50, Rule::Date, u"yyyy年M月" },
    { 52, Rule::Date, u"yyyy年M月" },
    { 57, Rule::Date, u"yyyy年M月" },
    { 28, Rule::Date, u"M月d日" },
    { 29, Rule::Date, u"M月d日" },
    { 51, Rule::Date, u"M月d日" },
    { 53, Rule::Date, u"M月d日" },
    { 54, Rule::Date, u"M月d日" },
    { 58, Rule::Date, u"M月d日" },
    { 30, Rule::Date, u"M-d-yy" },
    { 31, Rule::Date, u"yyyy年M月d日" },
    { 32, Rule::Date, u"H时mm分" },
    { 33, Rule::Date, u"H时mm分ss秒" },
    { 34, Rule::Date, u"h时mm分", Mark::Before },
    { 55, Rule::Date, u"h时mm分", Mark::Before },
    { 35, Rule::Date, u"h时mm分ss秒", Mark::Before },
    { 56, Rule::Date, u"h时mm分ss秒", Mark::Before },
    { 45, Rule::Date, u"mm:ss" },
    { 46, Rule::Date, u"[h]:mm:ss" },
    { 47, Rule::Date, u"mmss.0" },
};

// Null for an id that has no row, such as 12; callers then show the text unformatted.
const BuiltInFormat *builtInFormat(int id)
{
    for (const BuiltInFormat &format : builtInFormats) {
        if (format.id == id)
            return &format;
    }
    return nullptr;
}

// A carry through the integer digits as written, so that no digit is lost to a double.
QString movedFromZero(const QString &integerPart)
{
    // Adds one to the size of the number and keeps its sign: "199" gives "200", "-199" gives
    // "-200", "99" gives "100". An empty part, as in ".999", counts as "0" and gives "1".
    const bool negative = integerPart.startsWith(u'-');
    QString digits = negative ? integerPart.mid(1) : integerPart;
    if (digits.isEmpty())
        digits = u"0"_s;
    qsizetype i = digits.size() - 1;
    while (i >= 0 && digits[i] == u'9')
        digits[i--] = u'0';
    if (i < 0)
        digits.prepend(u'1');
    else if (digits[i].isDigit())
        digits[i] = QChar(digits[i].unicode() + 1);
    return negative ? u'-' + digits : digits;
}

// Rounds the written fraction in single precision, as workbooks of this kind have always shown it.
QString twoDecimals(const QString &text, double value)
{
    // Only the fraction passes through a number; the integer digits are copied from the text, so a
    // long integer part keeps all its digits. A text without a point is printed from the value.
    const qsizetype point = text.indexOf(u'.');
    if (point < 0)
        return QString::asprintf("%.2f", value);
    QString integerPart = text.left(point);
    const float fraction = QString(u"0."_s + text.mid(point + 1)).toFloat();
    QString rounded = QString::asprintf("%.2f", double(fraction));
    // A leading 1 means the fraction rounded up to a whole: "2.999" has the fraction 0.999, which
    // prints as "1.00", so 2 becomes 3 and the result is "3.00".
    if (rounded.startsWith(u'1')) {
        integerPart = movedFromZero(integerPart);
        rounded[0] = u'0';
    }
    return integerPart + rounded.mid(1);
}

// Applies one table row. The text is passed along with the value because some rules work on the
// digits as written, and because it is the fallback when ICU or the date range refuses.
QString builtIn(const QString &text, double value, const BuiltInFormat &format, QxDateSystem system)
{
    const QString pattern = QString::fromUtf16(format.pattern);
    switch (format.rule) {
    case Rule::IntegerPart:
        // Cut, not rounded: "12.9" shows as "12".
        return text.section(u'.', 0, 0);
    case Rule::TwoDecimals:
        return twoDecimals(text, value);
    case Rule::Grouped:
        return numberWithPattern(value, pattern).value_or(text);
    case Rule::Percent:
        // 0.256 prints as "26%" with id 9 and as "25.60%" with id 10.
        return QString::asprintf(pattern.toLatin1().constData(), value * 100);
    case Rule::Date:
        // Id 46 is the one row with an elapsed unit, so its "[h]" is named here for renderDate()
        // to replace.
        return renderDate(value, pattern, format.mark, system, format.id == 46 ? u"[h]"_s : QString()).value_or(text);
    }
    return text;
}

// ---- Custom formats ----------------------------------------------------------------------------------

// Leading "[Red]", "[$-409]" or "[DBNum1]" say how to show the rest; elapsed "[h]" is part of it.
QString withoutBracketedPrefixes(const QString &format)
{
    QString rest = format;
    // Several prefixes can follow one another: "[Red][h]:mm" loses "[Red]" and stops at "[h]". A
    // bracket that is not closed also stops the loop.
    while (rest.startsWith(u'[')) {
        const qsizetype close = rest.indexOf(u']');
        if (close < 0 || isElapsedUnit(QStringView(rest).mid(1, close - 1)))
            break;
        rest.remove(0, close + 1);
    }
    return rest;
}

// Looks for a date letter that is really a field. Quoted text, escaped or spacer characters and
// brackets are stepped over, so that the "d" in "[Red]" or in a quoted "days" does not turn a
// number format into a date.
bool isDateFormat(const QString &section)
{
    if (section.contains(u"上午/下午"_s) || section.contains(u"AM/PM"_s, Qt::CaseInsensitive))
        return true;
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section[i].toLower();
        if (c == u'"') {
            const qsizetype close = section.indexOf(u'"', i + 1);
            if (close < 0)
                return false;
            i = close;
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            ++i;
        } else if (c == u'[') {
            const qsizetype close = section.indexOf(u']', i);
            if (close < 0)
                return false;
            if (isElapsedUnit(QStringView(section).mid(i + 1, close - i - 1)))
                return true;
            i = close;
        } else if (c == u'y' || c == u'm' || c == u'd' || c == u'h' || c == u's') {
            return true;
        }
    }
    return false;
}

// Nothing but '0' and '#', with at least one '0': "00000" and "#0" pass, "###" and "0.0" do not.
bool isDigitFormat(const QString &section)
{
    return !section.isEmpty() && section.contains(u'0')
        && std::all_of(section.begin(), section.end(), [](QChar c) { return c == u'0' || c == u'#'; });
}

// Rounds to an integer and fills up to as many digits as the section has zeros: 42 in "00000"
// gives "00042", and -7.6 in "000" gives "-008".
QString zeroPadded(double value, const QString &section)
{
    const QString digits = QString::number(std::round(std::abs(value)), 'f', 0);
    const QString padded = digits.rightJustified(section.count(u'0'), u'0');
    // The limit matches std::round, which takes -0.5 to -1. A value nearer to zero rounds to 0 and
    // gets no minus sign.
    return (value <= -0.5 ? u"-"_s : QString()) + padded;
}

// Tries the shapes of number format in order, and the first match decides. The number of decimals
// comes from the length of the format, and a format that matches none leaves the cell's text.
QString customNumber(const QString &text, double value, const QString &format)
{
    if (format.contains(u"#,##0"_s)) {
        QString pattern = firstSection(withoutSpacers(format));
        // Only the quote and escape signs go; the text they enclosed stays in the pattern as ICU's
        // prefix or suffix.
        pattern.remove(u'"').remove(u'\\');
        return numberWithPattern(value, pattern).value_or(text);
    }
    QString g = format;
    // Optional digits must go before the lengths below are measured, since each remaining
    // character after "0." counts as one decimal.
    g.remove(u'#');
    if (g.contains(u'0') && (g.contains(u';') || g.contains(u'_'))) {
        // "0.00_);(0.00)" loses its spacer and its second section, leaving "0.00": 4 characters,
        // less 2 for "0.", gives 2 decimals. A section such as "0" is too short to have any.
        const qsizetype length = firstSection(withoutSpacers(g)).size();
        return length < 3 ? printed(value, 0) : printed(value, int(length) - 2);
    }
    if (g.contains(u'0') && g.contains(u'%'))
        return printed(value * 100, int(g.size()) - 3) + u'%';
    if (g.contains(u"0.0"_s))
        return printed(value, int(g.size()) - 2);
    return text;
}

// Decides whether a date pattern can be kept or has to be built for each cell. Brackets that hold
// something else are passed over and the search goes on.
bool hasElapsedUnit(const QString &section)
{
    for (qsizetype open = section.indexOf(u'['); open >= 0; open = section.indexOf(u'[', open + 1)) {
        const qsizetype close = section.indexOf(u']', open);
        if (close > open && isElapsedUnit(QStringView(section).mid(open + 1, close - open - 1)))
            return true;
    }
    return false;
}

// What a custom format string says, worked out once for each format string rather than for each cell.
struct CustomFormat
{
    // custom() picks the renderer by this: General writes the plain number, Text returns the
    // cell's text, and the others go to renderDate(), zeroPadded() and customNumber().
    enum class Kind { General, Text, Date, Digits, Number };
    Kind kind = Kind::General;
    // The format without its bracketed prefixes but with all its sections, as customNumber() needs
    // it.
    QString format;
    // The first section; for a date, the morning or afternoon mark has been taken out of it.
    QString section;
    Mark mark = Mark::None;
    bool elapsed = false;
    // The ICU pattern of a date without an elapsed part, which does not depend on the cell.
    QString icuPattern;
};

// Sorts a format string into its kind. The order matters: General and "@" are settled by the whole
// section, and dates are tested before numbers because a date section may contain zeros too, as in
// "ss.000".
CustomFormat compile(const QString &formatValue)
{
    CustomFormat compiled;
    compiled.format = withoutBracketedPrefixes(formatValue);
    compiled.section = firstSection(compiled.format);
    if (compiled.format.isEmpty() || compiled.section.compare(u"General"_s, Qt::CaseInsensitive) == 0) {
        compiled.kind = CustomFormat::Kind::General;
    } else if (compiled.section == u"@") {
        compiled.kind = CustomFormat::Kind::Text;
    } else if (isDateFormat(compiled.section)) {
        compiled.kind = CustomFormat::Kind::Date;
        // The mark has to leave the section before DatePattern reads it, as the M in "AM/PM" would
        // be taken for a month or a minute.
        if (compiled.section.contains(u"上午/下午"_s)) {
            compiled.section.remove(u"上午/下午"_s);
            compiled.mark = Mark::Prefix;
        } else if (compiled.section.contains(u"AM/PM"_s, Qt::CaseInsensitive)) {
            compiled.section.remove(u"AM/PM"_s, Qt::CaseInsensitive);
            compiled.mark = Mark::Suffix;
        }
        compiled.elapsed = hasElapsedUnit(compiled.section);
        if (!compiled.elapsed)
            compiled.icuPattern = DatePattern(compiled.section, compiled.mark != Mark::None, 0).icuPattern();
    } else if (isDigitFormat(compiled.section)) {
        compiled.kind = CustomFormat::Kind::Digits;
    } else {
        compiled.kind = CustomFormat::Kind::Number;
    }
    return compiled;
}

// The reference stays good until a later call on this thread clears the cache; adding entries does
// not move the ones already there. As in cachedFormatter(), lastText keeps its buffer alive so
// that the sharing test can be relied on. Nothing here depends on the language, so a change of
// language needs no clearing.
const CustomFormat &compiledFormat(const QString &formatValue)
{
    thread_local std::unordered_map<QString, CustomFormat> cache;
    thread_local QString lastText;
    thread_local const CustomFormat *last = nullptr;
    if (last && lastText.isSharedWith(formatValue))
        return *last;
    auto found = cache.find(formatValue);
    if (found == cache.end()) {
        if (cache.size() > 256)
            cache.clear();
        found = cache.emplace(formatValue, compile(formatValue)).first;
    }
    lastText = formatValue;
    // Set on each pass through the lookup, so it cannot go on pointing at an entry that the clear
    // above removed.
    last = &found->second;
    return *last;
}

QString custom(const QString &text, double value, const QString &formatValue, QxDateSystem system)
{
    const CustomFormat &format = compiledFormat(formatValue);
    switch (format.kind) {
    case CustomFormat::Kind::General:
        return QxSheetFormat::generalNumber(value);
    case CustomFormat::Kind::Text:
        return text;
    case CustomFormat::Kind::Date: {
        // An elapsed count is part of the pattern and differs by cell, so such a pattern is built
        // from the cell's own value.
        const QString pattern = format.elapsed
            ? DatePattern(format.section, format.mark != Mark::None, value).icuPattern()
            : format.icuPattern;
        return renderDate(value, pattern, format.mark, system).value_or(text);
    }
    case CustomFormat::Kind::Digits:
        return zeroPadded(value, format.section);
    case CustomFormat::Kind::Number:
        return customNumber(text, value, format.format);
    }
    return text;
}

// The first step of both renderers: words stay words, numbers and number-like texts are formatted.
std::optional<double> formattableValue(const QString &text)
{
    // "0.00" is formatted as zero and "12.5kg" as 12.5, but "abc" and "0kg" read as 0 without
    // being plain digits and stay as they are.
    const double value = leadingNumber(text);
    if (!std::isfinite(value) || (!isDigitsAndPoints(text) && value == 0))
        return std::nullopt;
    return value;
}

// "12.5", "-0.07", "3": what generalNumber() would write for the number the text holds, as most files
// write their numbers, so the text can be kept without reading and writing the number again.
bool isGeneralForm(QStringView text)
{
    // Any rule loosened here must still match generalNumber(), since numberCell() returns such a
    // text unchanged. Needless zeros, as in "007" or "1.50", a '+' and an exponent all fail.
    qsizetype i = text.startsWith(u'-') ? 1 : 0;
    const qsizetype integerStart = i;
    while (i < text.size() && text[i] >= u'0' && text[i] <= u'9')
        ++i;
    const qsizetype integerDigits = i - integerStart;
    if (integerDigits == 0 || (integerDigits > 1 && text[integerStart] == u'0'))
        return false;
    // Zeros in front of the first other digit are not significant: "0.0012" counts 2. The limit of
    // 15 at the end is the number of digits generalNumber() keeps.
    qsizetype significant = text[integerStart] == u'0' ? 0 : integerDigits;
    if (i < text.size()) {
        if (text[i] != u'.' || i + 1 == text.size() || text.back() == u'0')
            return false;
        bool leading = significant == 0;
        for (++i; i < text.size(); ++i) {
            if (text[i] < u'0' || text[i] > u'9')
                return false;
            leading = leading && text[i] == u'0';
            significant += leading ? 0 : 1;
        }
    } else if (integerDigits == 1 && text[integerStart] == u'0' && integerStart == 1) {
        // "-0" fails because generalNumber() writes zero without a sign.
        return false;
    }
    return significant <= 15 && integerDigits <= 15;
}

// Codes of 0 or less show the text as it is, 164 and above use the format string, and the rest are
// looked up in the table. The text must already be in the form of generalNumber(), as it is also
// what an unknown id shows.
QString renderNumber(
    const QString &text, double value, int formatCode, const QString &formatString, QxDateSystem system)
{
    if (formatCode <= 0)
        return text;
    if (formatCode >= 164)
        return custom(text, value, formatString, system);
    const BuiltInFormat *format = builtInFormat(formatCode);
    return format ? builtIn(text, value, *format, system) : text;
}

} // namespace

QString QxSheetFormat::numberCell(double value, int formatCode, const QString &formatString, QxDateSystem dateSystem)
{
    // Infinity and NaN have no digits to format, so they bypass the format.
    if (!std::isfinite(value))
        return generalNumber(value);
    return renderNumber(generalNumber(value), value, formatCode, formatString, dateSystem);
}

// Works on the number as the file wrote it. Nothing is returned when the text is not a finite
// number, which leaves the choice of what to show to the caller.
std::optional<QString> QxSheetFormat::numberCell(
    const QString &written, int formatCode, const QString &formatString, QxDateSystem dateSystem)
{
    const bool general = isGeneralForm(written);
    // The quickest way out: an unformatted number already in its final form is neither parsed nor
    // printed.
    if (general && formatCode <= 0)
        return written;
    const std::optional<double> value = storedNumber(written);
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    return renderNumber(general ? written : generalNumber(*value), *value, formatCode, formatString, dateSystem);
}

QString QxSheetFormat::stringWithString(
    const QString &text, int formatCode, const QString &formatString, QxDateSystem dateSystem)
{
    if (formatCode <= 0)
        return text;
    if (formatCode < 164)
        return stringWithString(text, formatCode, dateSystem);
    return stringWithString(text, formatString, dateSystem);
}

// Unlike numberCell(), this takes texts that just begin with a number. Words, empty texts and ids
// without a table row come back unchanged.
QString QxSheetFormat::stringWithString(const QString &text, int formatCode, QxDateSystem dateSystem)
{
    if (text.isEmpty())
        return text;
    const auto value = formattableValue(text);
    const BuiltInFormat *format = builtInFormat(formatCode);
    if (!value || !format)
        return text;
    return builtIn(text, *value, *format, dateSystem);
}

QString QxSheetFormat::stringWithString(const QString &text, const QString &formatValue, QxDateSystem dateSystem)
{
    if (text.isEmpty())
        return text;
    const auto value = formattableValue(text);
    if (!value)
        return text;
    return custom(text, *value, formatValue, dateSystem);
}

std::optional<QDateTime> QxSheetFormat::dateWithXLSNumber(double serial, QxDateSystem dateSystem)
{
    if (!std::isfinite(serial) || serial < 0 || serial >= lastSerial)
        return std::nullopt;
    // The 1900 system counts a 29 February 1900 that never was: serials before it count from
    // 31 December 1899, and that day itself shows as the 28th.
    double days = serial;
    QDate epoch(1904, 1, 1);
    if (dateSystem == QxDateSystem::From1900) {
        // A serial below 1 is a time without a day and is moved to 1 January 1900, so 0.5 becomes
        // noon of that day. elapsedText() works from the serial itself and does not see this
        // shift.
        days = serial < 1 ? serial + 1 : serial;
        // Serial 59 counts from 31 December and serial 60 from 30 December, so both give 28
        // February 1900; serial 61 is 1 March.
        epoch = days < 60 ? QDate(1899, 12, 31) : QDate(1899, 12, 30);
    }
    // Rounded to whole seconds, because a time such as one third of a day has no exact double and
    // would otherwise fall just short of its second.
    const qint64 seconds = qint64(std::llround(days * 86400.0));
    return QDateTime(epoch.startOfDay(QTimeZone::utc())).addSecs(seconds);
}

// Writes up to 15 significant digits without an exponent, so 0.1 + 0.2 shows as "0.3".
// isGeneralForm() describes the same form and has to change along with this.
QString QxSheetFormat::generalNumber(double value)
{
    if (!std::isfinite(value))
        return QString::number(value);
    // Catches negative zero as well, which would otherwise keep its sign.
    if (value == 0)
        return u"0"_s;
    // "-1.23456789012346e+25": the digits and the place of the point, then written out in full.
    const QString scientific = QString::number(value, 'e', 14);
    const qsizetype e = scientific.indexOf(u'e');
    const bool negative = scientific.startsWith(u'-');
    QString digits = scientific.left(e).remove(u'.').remove(u'-');
    const int exponent = scientific.mid(e + 1).toInt();
    // 1500 arrives as "150000000000000" with exponent 3 and is cut to "15"; the zeros that belong
    // to its size are put back below.
    while (digits.size() > 1 && digits.endsWith(u'0'))
        digits.chop(1);
    QString plain;
    // With exponent -3, the digits "12" get two zeros in front: "0.0012". With exponent 3, "15"
    // gets two behind: "1500". With exponent 1, "125" is split after two digits: "12.5".
    if (exponent < 0)
        plain = u"0."_s + QString(-exponent - 1, u'0') + digits;
    else if (digits.size() <= exponent + 1)
        plain = digits + QString(exponent + 1 - digits.size(), u'0');
    else
        plain = digits.left(exponent + 1) + u'.' + digits.mid(exponent + 1);
    return negative ? u'-' + plain : plain;
}
