/*
 * Tests texts against ICU patterns and reads fields out of identity numbers. The patterns are
 * function-local statics, compiled on first use and then shared, while each call makes its own
 * matcher. An identity number is checked for length, region, form with birth date, and lastly
 * check character; the order matters, because later steps index units and assume digits that
 * earlier ones have established. The readers of birth date and sex look at the length alone and
 * don't trim, so the positions they use count from the first unit of the text as passed.
 */
#include "base/foundation/StringValidate.h"

#include "base/foundation/DateFormat.h"
#include "base/foundation/IcuText.h"

#include <array>
#include <unicode/regex.h>

using namespace Qt::StringLiterals;

namespace {

// Compiled once; ICU patterns are immutable and may be shared between threads.
class WholeMatch
{
public:
    explicit WholeMatch(const char16_t *pattern, uint32_t flags = 0)
    {
        UErrorCode status = U_ZERO_ERROR;
        UParseError where {};
        compiled.reset(icu::RegexPattern::compile(icu::UnicodeString(pattern), flags, where, status));
        Q_ASSERT(U_SUCCESS(status));
    }

    bool operator()(const QString &text) const
    {
        UErrorCode status = U_ZERO_ERROR;
        // The matcher refers to this string without copying it, so it must be a variable that
        // outlives the matcher.
        const icu::UnicodeString subject = Qx::toIcu(text);
        const std::unique_ptr<icu::RegexMatcher> matcher(compiled->matcher(subject, status));
        // matches() demands the whole text, so a pattern without "$" still refuses a tail: "12a"
        // fails "^[0-9]+". The status is tested first because a failed creation leaves no matcher
        // to call, and again because matching itself can fail.
        return U_SUCCESS(status) && matcher->matches(status) && U_SUCCESS(status);
    }

private:
    std::unique_ptr<icu::RegexPattern> compiled;
};

bool isCommonHan(QChar c)
{
    return c >= u'\u4E00' && c <= u'\u9FA5';
}

// Compared as text with the first two units of a number; isIDCard() refuses any number whose code
// is not listed.
const std::array regionCodes
    = { u"11"_s, u"12"_s, u"13"_s, u"14"_s, u"15"_s, u"21"_s, u"22"_s, u"23"_s, u"31"_s, u"32"_s, u"33"_s, u"34"_s,
          u"35"_s, u"36"_s, u"37"_s, u"41"_s, u"42"_s, u"43"_s, u"44"_s, u"45"_s, u"46"_s, u"50"_s, u"51"_s, u"52"_s,
          u"53"_s, u"54"_s, u"61"_s, u"62"_s, u"63"_s, u"64"_s, u"65"_s, u"71"_s, u"81"_s, u"82"_s, u"91"_s };

// The birth dates of the two forms; in years divisible by 4 February has a 29th, 1900 included.
bool matchesIDCardForm(const QString &number)
{
    static const WholeMatch shortLeap(u"^[1-9][0-9]{5}[0-9]{2}((01|03|05|07|08|10|12)(0[1-9]|[1-2][0-9]|3[0-1])|"
                                      u"(04|06|09|11)(0[1-9]|[1-2][0-9]|30)|02(0[1-9]|[1-2][0-9]))[0-9]{3}$",
        UREGEX_CASE_INSENSITIVE);
    static const WholeMatch shortCommon(u"^[1-9][0-9]{5}[0-9]{2}((01|03|05|07|08|10|12)(0[1-9]|[1-2][0-9]|3[0-1])|"
                                        u"(04|06|09|11)(0[1-9]|[1-2][0-9]|30)|02(0[1-9]|1[0-9]|2[0-8]))[0-9]{3}$",
        UREGEX_CASE_INSENSITIVE);
    static const WholeMatch longLeap(u"^[1-9][0-9]{5}19[0-9]{2}((01|03|05|07|08|10|12)(0[1-9]|[1-2][0-9]|3[0-1])|"
                                     u"(04|06|09|11)(0[1-9]|[1-2][0-9]|30)|02(0[1-9]|[1-2][0-9]))[0-9]{3}[0-9Xx]$",
        UREGEX_CASE_INSENSITIVE);
    static const WholeMatch longCommon(u"^[1-9][0-9]{5}19[0-9]{2}((01|03|05|07|08|10|12)(0[1-9]|[1-2][0-9]|3[0-1])|"
                                       u"(04|06|09|11)(0[1-9]|[1-2][0-9]|30)|02(0[1-9]|1[0-9]|2[0-8]))[0-9]{3}[0-9Xx]$",
        UREGEX_CASE_INSENSITIVE);
    // The year starts at unit 6 in both forms, with two digits here and four in the longer one.
    // 1988 is divisible by 4, so 0229 passes; 1990 leaves 2, so it fails. Where the year isn't
    // numeric, toInt() gives 0 and the leap pattern is chosen, which then refuses the text.
    if (number.size() == 15)
        return (number.mid(6, 2).toInt() % 4 == 0 ? shortLeap : shortCommon)(number);
    return (number.mid(6, 4).toInt() % 4 == 0 ? longLeap : longCommon)(number);
}

// ISO 7064 MOD 11-2 over the first 17 digits, as GB 11643-1999 gives it.
QChar checkCharacter(const QString &number)
{
    // The number must have passed the form test, which guarantees the 17 ASCII digits that the
    // subtraction below relies on.
    static constexpr std::array weights = { 7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2 };
    int sum = 0;
    for (size_t i = 0; i < weights.size(); ++i)
        sum += (number.at(qsizetype(i)).unicode() - u'0') * weights[i];
    // The remainder is the index into this string: a sum of 167 leaves 2 and gives "X", a sum of
    // 165 leaves 0 and gives "1".
    return u"10X98765432"_s.at(sum % 11);
}

} // namespace

namespace Qx {

bool isNumber(const QString &text)
{
    static const WholeMatch match(u"^[0-9]+");
    return match(text);
}

bool hasNumber(const QString &text)
{
    static const WholeMatch match(u".*\\d+.*");
    return match(text);
}

bool isEnglish(const QString &text)
{
    static const WholeMatch match(u"^[a-zA-Z]+");
    return match(text);
}

bool isChinese(const QString &text)
{
    // all_of() is true for an empty range, so the empty text is excluded first.
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), isCommonHan);
}

bool hasChinese(const QString &text)
{
    static const WholeMatch match(u"^.*[\u4E00-\u9FA5].*$");
    return match(text);
}

bool isNumberAndEnglish(const QString &text)
{
    static const WholeMatch match(u"^[a-zA-Z0-9]+");
    return match(text);
}

bool isNumberAndEnglishAndUnderLine(const QString &text)
{
    static const WholeMatch match(u"\\w+$");
    return match(text);
}

bool isIDCard(const QString &text)
{
    const QString number = text.trimmed();
    if (number.size() != 15 && number.size() != 18)
        return false;
    if (std::find(regionCodes.begin(), regionCodes.end(), number.left(2)) == regionCodes.end())
        return false;
    if (!matchesIDCardForm(number))
        return false;
    // The 15-digit form carries no check character and is accepted before unit 17 is touched. The
    // computed letter is a capital, so a final "x" is raised to match.
    return number.size() == 15 || checkCharacter(number) == number.at(17).toUpper();
}

QDateTime birthDateFromIDCard(const QString &text)
{
    if (text.size() < 18)
        return {};
    // Units 6 to 9 are the year, 10 and 11 the month, 12 and 13 the day, so 19900307 becomes
    // "1990-03-07".
    const QString day = u"%1-%2-%3"_s.arg(text.mid(6, 4), text.mid(10, 2), text.mid(12, 2));
    return dateWithFormat(day, DateFormatIndex::Day);
}

QString sexFromIDCard(const QString &text)
{
    if (text.size() < 18)
        return {};
    // Counted from 0, this is the unit just before the check character; a 3 there is odd and gives
    // "男".
    const QChar unit = text.at(16);
    const int value = unit >= u'0' && unit <= u'9' ? unit.unicode() - u'0' : 0;
    return value % 2 == 1 ? u"男"_s : u"女"_s;
}

} // namespace Qx
