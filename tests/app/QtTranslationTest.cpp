/*
 * Reads one text of Qt's own file dialog through QCoreApplication while a KsQtTranslation is
 * applied under different app languages. The app language outlives a test, so both tests end by
 * setting it to an empty string.
 */
#include "app/KsQtTranslation.h"
#include "base/foundation/QxLanguage.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The file dialog's "Look in:" label, as Qt's own translation files give it.
QString lookIn()
{
    return QCoreApplication::translate("QFileDialog", "Look in:");
}

} // namespace

TEST(QtTranslation, QtsOwnTextsFollowTheAppLanguage)
{
    KsQtTranslation translation;
    QxLanguage::setLanguage(u"zh-Hans"_s);
    translation.apply();
    EXPECT_EQ(lookIn(), u"查找范围："_s);

    QxLanguage::setLanguage(u"zh-Hant"_s);
    translation.apply();
    EXPECT_NE(lookIn(), u"Look in:"_s);
    EXPECT_NE(lookIn(), u"查找范围："_s);

    QxLanguage::setLanguage(u"en"_s);
    translation.apply();
    EXPECT_EQ(lookIn(), u"Look in:"_s);
    QxLanguage::setLanguage(QString());
}

TEST(QtTranslation, EndsWithItsOwner)
{
    QxLanguage::setLanguage(u"zh-Hans"_s);
    {
        KsQtTranslation translation;
        translation.apply();
        EXPECT_EQ(lookIn(), u"查找范围："_s);
    }
    // The app language is still zh-Hans here, so the source text comes back because the destroyed
    // object's translation no longer applies.
    EXPECT_EQ(lookIn(), u"Look in:"_s);
    QxLanguage::setLanguage(QString());
}
