/*
 * Draws known lines into pictures, lets QxTextRecognizer read them and checks the lines, the
 * direction and the refusals. detect turns the call with its two callbacks into a plain return
 * value by running the event loop, and checks that exactly one answer comes. The tests need the
 * Chinese and English Tesseract data and a Chinese font on the machine; the last one hides the
 * data through an environment variable and then removes the variable again.
 */
#include "base/platform/QxTextRecognizer.h"

#include "support/KsTextPicture.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTransform>

#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Each callback sets its own optional and raises calls, so with calls at 1 exactly one of result
// and error is set.
struct Answer
{
    std::optional<QVariantMap> result;
    std::optional<QString> error;
    int calls = 0;
};

// Asks on the GUI thread and lets the event loop run until the one answer is in.
Answer detect(const QImage &image, const QVariantMap &options, bool *answeredAtOnce = nullptr)
{
    // The callbacks write into this local by reference, which is why the wait has to come before
    // the return.
    Answer answer;
    QxTextRecognizer::detectText(
        image, options,
        [&answer](const QVariantMap &result) {
            answer.result = result;
            ++answer.calls;
        },
        [&answer](const QString &error) {
            answer.error = error;
            ++answer.calls;
        });
    // Read before the event loop runs, so true would mean that detectText answered from within its
    // own call.
    if (answeredAtOnce)
        *answeredAtOnce = answer.calls > 0;
    EXPECT_TRUE(QTest::qWaitFor([&answer] { return answer.calls > 0; }, 60000));
    // Leaves 20 ms for a surplus second answer to arrive before the calls are counted.
    QTest::qWait(20);
    EXPECT_EQ(answer.calls, 1);
    return answer;
}

// The lines read, without the spaces Tesseract may put between Chinese characters.
QStringList wordsOf(const QVariantMap &result)
{
    // A result without words_result gives an empty list too, since a missing value converts to an
    // empty list.
    QStringList lines;
    for (const QVariant &entry : result.value(u"words_result"_s).toList())
        lines.append(entry.toMap().value(u"words"_s).toString().remove(u' '));
    return lines;
}

// Drawn with spaces, but compared without them: "Kesto Label 2026" is expected as
// "KestoLabel2026", because wordsOf removes each space.
const QStringList printed { u"价格标签 12元"_s, u"Kesto Label 2026"_s };

} // namespace

TEST(QxTextRecognizer, ReadsChineseAndEnglishLinesUprightOrTurned)
{
    ASSERT_TRUE(QxTextRecognizer::isAvailable()) << "the Chinese and English data are installed";
    const QImage upright = ksTextPicture(printed);
    ASSERT_FALSE(upright.isNull()) << "WenQuanYi Micro Hei is installed";
    struct Case
    {
        const char *name;
        QImage picture;
        int direction;
    };
    // Turned a quarter anticlockwise, the picture reads after a quarter turn clockwise.
    const Case cases[] = {
        { "upright", upright, 0 },
        { "turned", upright.transformed(QTransform().rotate(-90)), 1 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // detect_direction is passed as the text "true", not as a bool.
        const Answer answer
            = detect(c.picture, { { u"language_type"_s, u"CHN_ENG"_s }, { u"detect_direction"_s, u"true"_s } });
        ASSERT_TRUE(answer.result) << answer.error.value_or(QString()).toStdString();
        EXPECT_EQ(wordsOf(*answer.result), (QStringList { u"价格标签12元"_s, u"KestoLabel2026"_s }));
        EXPECT_EQ(answer.result->value(u"words_result_num"_s).toInt(), 2);
        EXPECT_EQ(answer.result->value(u"direction"_s).toInt(), c.direction);
    }
}

TEST(QxTextRecognizer, APictureWithoutTextHasNoLines)
{
    QImage blank(400, 300, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels, so without the fill the picture would not be reliably
    // blank.
    blank.fill(Qt::white);
    const Answer answer = detect(blank, { { u"language_type"_s, u"CHN_ENG"_s } });
    ASSERT_TRUE(answer.result);
    EXPECT_TRUE(wordsOf(*answer.result).isEmpty());
}

TEST(QxTextRecognizer, RefusalsAnswerOnceAndLater)
{
    const QImage picture = ksTextPicture({ u"Kesto"_s });
    struct Case
    {
        const char *name;
        QImage picture;
        QString language;
    };
    const Case cases[] = {
        { "no picture", QImage(), u"CHN_ENG"_s },
        { "unknown language", picture, u"KOR"_s },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Starts as true so that the check below fails unless detect really writes false.
        bool atOnce = true;
        const Answer answer = detect(c.picture, { { u"language_type"_s, c.language } }, &atOnce);
        EXPECT_FALSE(atOnce);
        EXPECT_TRUE(answer.error);
    }
}

TEST(QxTextRecognizer, WithoutTheLanguageDataItIsNotAvailable)
{
    QTemporaryDir empty;
    // Points Tesseract at an empty folder. The variable belongs to the whole process, so it has to
    // be unset before the last check and before other tests run.
    qputenv("TESSDATA_PREFIX", empty.path().toLocal8Bit());
    EXPECT_FALSE(QxTextRecognizer::isAvailable());
    const Answer answer = detect(ksTextPicture({ u"Kesto"_s }), {});
    EXPECT_TRUE(answer.error);
    qunsetenv("TESSDATA_PREFIX");
    // Availability is worked out anew: the same call answers false and then true within one
    // process.
    EXPECT_TRUE(QxTextRecognizer::isAvailable());
}
