/*
 * Checks the XML reader, the element tree, the escaping function and the writer against exact
 * expected strings. A reader call gives either an owned root or null, so each test that expects a
 * tree asserts the root before it looks inside. Escaped text is also fed back through the reader,
 * which makes the reader the judge of whether the escaping gives well-formed XML. The QObject
 * classes near the end serve the writer test alone; their Q_OBJECT macros are why the moc output
 * is included at the bottom.
 */
#include "base/foundation/QxXML.h"
#include "base/foundation/StringXml.h"
#include "support/KsTest.h"

#include <QDir>
#include <QFile>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Lists direct children in document order; a grandchild does not appear.
QStringList childNames(const QxXMLElement &element)
{
    QStringList names;
    for (const auto &child : element.children())
        names << child->name();
    return names;
}

// A file that cannot be opened or is written short gives a null string, so a caller can test for
// an empty path. The QFile closes when the function returns, which puts all bytes in the file
// before the caller reads it.
QString writeScratchFile(const QString &name, const QByteArray &bytes)
{
    QString path = QDir(KsTest::appHome()).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

} // namespace

TEST(XmlReader, JoinsTheTextAroundChildrenIntoTheEnclosingElement)
{
    const auto root = QxXML::elementWithXML(u"<a>x<b/>y</a>"_s);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->name(), u"a"_s);
    EXPECT_EQ(root->text(), u"xy"_s);
    ASSERT_EQ(root->children().size(), 1u);
    // Only borrowed: the root owns its children, so this reference ends with root.
    const QxXMLElement &b = *root->children().front();
    EXPECT_EQ(b.name(), u"b"_s);
    // Null and not just empty: an element without any text is told apart from one with empty text.
    EXPECT_TRUE(b.text().isNull());
    EXPECT_TRUE(b.property().isEmpty());
    EXPECT_TRUE(b.children().empty());
    EXPECT_EQ(b.parent(), root.get());
    EXPECT_EQ(root->parent(), nullptr);
}

TEST(XmlReader, KeepsLayoutTextUntrimmedWithLineEndsAsLineFeeds)
{
    // XML turns CR LF and a lone CR into one LF. So the text before c gives "\n    ", the text
    // after it "\n  ", the comment and the processing instruction nothing, the CDATA section a
    // literal "<d>", and the lone CR the last "\n". The "1" belongs to c and stays out of the
    // root's text.
    const auto root = QxXML::elementWithData("<?xml version=\"1.0\"?>\r\n<r>\r\n    <c>1</c>\r\n  <!-- note -->"
                                             "<?pi x?><![CDATA[<d>]]>\r</r>\r\n");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->text(), u"\n    \n  <d>\n"_s);
    EXPECT_THAT(childNames(*root), ::testing::ElementsAre(u"c"_s));
    EXPECT_EQ(root->children().front()->text(), u"1"_s);
}

TEST(XmlReader, KeepsNamesAsWrittenAndLooksUpOnlyAttributes)
{
    const auto root = QxXML::elementWithXML(
        u"<x:name xmlns:x=\"urn:k\" x:id=\"7\" amp=\"a &amp; b\" empty=\"\" version=\"1.2\"/>"_s);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->name(), u"x:name"_s);
    EXPECT_EQ(root->property().value(u"xmlns:x"_s), u"urn:k"_s);
    EXPECT_EQ(root->valueForKey(u"x:id"_s), u"7"_s);
    EXPECT_EQ(root->valueForKey(u"amp"_s), u"a & b"_s);
    EXPECT_EQ(root->valueForKey(u"version"_s), u"1.2"_s);
    // An attribute that is present but empty gives a non-null string, a missing one gives null.
    // The next check uses "name", which the element has as its tag name but not as an attribute.
    EXPECT_FALSE(root->valueForKey(u"empty"_s).isNull());
    EXPECT_TRUE(root->valueForKey(u"name"_s).isNull());
}

TEST(XmlReader, GivesNoTreeForBrokenInput)
{
    // Covers no root, two roots, unclosed and mismatched tags, an undeclared entity and U+0001.
    // XML 1.0 forbids that character even when it is written as a reference. The escape in "\x01<"
    // ends at the "<" because that is no hex digit.
    const QByteArray broken[] = {
        "",
        "   ",
        "<?xml version=\"1.0\"?><!-- no root -->",
        "<a/><b/>",
        "<a><b>text</b>",
        "<a><b>te",
        "<a></b>",
        "<a>&undeclared;</a>",
        "<a>\x01</a>",
        "<a>&#1;</a>",
    };
    for (const QByteArray &data : broken)
        EXPECT_EQ(QxXML::elementWithData(data), nullptr) << data.toStdString();
    EXPECT_EQ(QxXML::elementWithXML(QString()), nullptr);
    EXPECT_EQ(QxXML::elementWithPath(QDir(KsTest::appHome()).filePath(u"missing.xml"_s)), nullptr);
}

TEST(XmlReader, ReadsAFileByItsPathButNeverAnExternalEntity)
{
    // The file must really exist and be readable; otherwise its absence from the parsed text would
    // prove nothing.
    const QString secret = writeScratchFile(u"secret.txt"_s, "do not read");
    ASSERT_FALSE(secret.isEmpty());
    // Two entities stand side by side: e points to the file, i has its value in the document. The
    // expected "[inner]" shows that i is expanded while e adds nothing and does not fail the
    // parse.
    const QByteArray document
        = "<!DOCTYPE a [<!ENTITY e SYSTEM \"file://" + secret.toUtf8() + "\"><!ENTITY i \"inner\">]><a>[&e;&i;]</a>";
    const QString path = writeScratchFile(u"entity.xml"_s, document);
    const auto root = QxXML::elementWithPath(path);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->text(), u"[inner]"_s);
}

TEST(XmlReader, RefusesNestingDeeperThanItsBound)
{
    // A depth of 2 gives "<e><e></e></e>", so the number is the count of nested elements, root
    // included.
    const auto nested = [](int depth) -> QByteArray {
        return QByteArray("<e>").repeated(depth) + QByteArray("</e>").repeated(depth);
    };
    const auto deepest = QxXML::elementWithData(nested(QxXML::maxDepth));
    ASSERT_TRUE(deepest);
    // Counting starts at 1 for the root, and the loop adds one for each step down, so levels ends
    // as the full depth.
    int levels = 1;
    for (const QxXMLElement *element = deepest.get(); !element->children().empty(); ++levels)
        element = element->children().front().get();
    // The literal pins the bound: a changed maxDepth fails here even if the reader still follows
    // it.
    EXPECT_EQ(levels, 256);
    EXPECT_EQ(QxXML::elementWithData(nested(QxXML::maxDepth + 1)), nullptr);
    EXPECT_EQ(QxXML::elementWithData(nested(100000)), nullptr);
}

TEST(XmlElement, AChildTakenOutOutlivesItsTreeWithoutParent)
{
    auto root = QxXML::elementWithXML(u"<r><a/><b><c/></b></r>"_s);
    ASSERT_TRUE(root);
    // Index 1 is the second child, b. Ownership moves to the caller, which leaves only a in the
    // root, so index 5 is out of range and gives null.
    std::unique_ptr<QxXMLElement> b = root->takeChild(1);
    EXPECT_EQ(root->takeChild(5), nullptr);
    // Destroying the old tree first shows that b and its own child do not depend on it.
    root.reset();
    ASSERT_TRUE(b);
    EXPECT_EQ(b->parent(), nullptr);
    EXPECT_EQ(b->children().front()->parent(), b.get());

    auto other = std::make_unique<QxXMLElement>(u"other"_s);
    // Ownership goes to the new parent; the returned raw pointer is a borrowed view and ends with
    // other.
    QxXMLElement *moved = other->insertChild(0, std::move(b));
    EXPECT_EQ(moved->parent(), other.get());
    EXPECT_THAT(childNames(*moved), ::testing::ElementsAre(u"c"_s));
}

TEST(XmlValue, EscapesTheAmpersandFirstAndMarkup)
{
    // Text that looks escaped is escaped again. If the ampersand were replaced last, "<" would
    // first become "&lt;" and then "&amp;lt;".
    EXPECT_EQ(Qx::xmlValue(u"&amp;"_s), u"&amp;amp;"_s);
    EXPECT_EQ(Qx::xmlValue(u"<a href=\"x\">it's</a>"_s), u"&lt;a href=&quot;x&quot;&gt;it&apos;s&lt;/a&gt;"_s);
    EXPECT_EQ(Qx::xmlValue(u"tab\tlf\ncr\r 中文 \U0001F600"_s), u"tab\tlf\ncr\r 中文 \U0001F600"_s);
}

TEST(XmlValue, ReplacesWhatXmlForbidsSoTheTextReadsBack)
{
    const QString replacement { QChar(QChar::ReplacementCharacter) };
    const QChar high(char16_t(0xD83D)), low(char16_t(0xDE00));
    // Each forbidden unit becomes one replacement character, while U+007F is allowed and stays.
    // The literal knows its own length, so the embedded U+0000 does not cut it short.
    EXPECT_EQ(Qx::xmlValue(u"a\u0000b\u001Fc\u007Fd"_s + QChar(char16_t(0xFFFE)) + QChar(char16_t(0xFFFF))),
        u"a" + replacement + u"b" + replacement + u"c\u007Fd" + replacement + replacement);
    // Of low, high, high, low, high only the middle high and low form a pair and are kept; the
    // other three stand alone and are replaced.
    EXPECT_EQ(
        Qx::xmlValue(QString(low) + high + high + low + high), replacement + replacement + high + low + replacement);

    // Char ::= #x9 | #xA | #xD | [#x20-#xD7FF] | [#xE000-#xFFFD] (XML 1.0, section 2.2); a lone CR reads as LF.
    const auto allowed = [](char16_t unit) {
        return unit == 0x9 || unit == 0xA || unit == 0xD || (unit >= 0x20 && unit <= 0xD7FF)
            || (unit >= 0xE000 && unit <= 0xFFFD);
    };
    // The counter is wider than 16 bits on purpose: a char16_t would wrap from 0xFFFF to 0 and the
    // loop would not end.
    for (uint code = 0; code <= 0xFFFF; ++code) {
        const char16_t unit = char16_t(code);
        const auto root = QxXML::elementWithXML(u"<a>" + Qx::xmlValue(QString(QChar(unit))) + u"</a>");
        ASSERT_TRUE(root) << "U+" << std::hex << code;
        // A lone surrogate, 0xD800 to 0xDFFF, falls outside both ranges of allowed, so a
        // replacement character is expected for it.
        const QString expected = unit == u'\r' ? u"\n"_s : allowed(unit) ? QString(QChar(unit)) : replacement;
        ASSERT_EQ(root->text(), expected) << "U+" << std::hex << code;
    }
}

// Its property is missing from the expected output: the writer takes only what the object's own
// class declares.
class XmlShelfBase : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString inherited MEMBER inherited)

public:
    QString inherited = u"not written"_s;
};

class XmlBook : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name MEMBER name)

public:
    QString name = u"A&B"_s;
};

// Mixes properties that are written (title, items) with ones that leave no trace (the empty text,
// the int).
class XmlShelf : public XmlShelfBase
{
    Q_OBJECT
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString empty MEMBER empty)
    Q_PROPERTY(int count MEMBER count)
    Q_PROPERTY(QVariantList items MEMBER items)
    Q_PROPERTY(QVariantMap extra MEMBER extra)

public:
    QString title = u"a<b"_s;
    QString empty;
    int count = 3;
    QVariantList items;
    // Of these entries only list and note reach the output, directly under the shelf without an
    // element for extra. They come in key order, as QVariantMap sorts its keys. The number, the
    // empty text and the inner map are left out.
    QVariantMap extra { { u"note"_s, u"n"_s }, { u"num"_s, 3 }, { u"list"_s, QVariantList {} },
        { u"emptyText"_s, u""_s }, { u"inner"_s, QVariantMap { { u"deep"_s, u"d"_s } } } };
};

TEST(XmlWriter, WritesOwnTextsAndListsIndentedByLevel)
{
    XmlBook book;
    XmlShelf shelf;
    // The list borrows a pointer to book, which is declared before shelf and so outlives it. The
    // plain 5 produces no output.
    shelf.items = { QVariant::fromValue<QObject *>(&book), QVariantMap { { u"k"_s, u"v"_s } }, 5 };
    // The map inside the list gets no element of its own, yet its entry k is indented by twelve
    // spaces, the same as the book's name. Lines end with CR LF.
    EXPECT_EQ(QxXML::XMLWithObject(&shelf),
        u"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
        "<XmlShelf>\r\n"
        "    <title>a&lt;b</title>\r\n"
        "    <items>\r\n"
        "        <XmlBook>\r\n"
        "            <name>A&amp;B</name>\r\n"
        "        </XmlBook>\r\n"
        "            <k>v</k>\r\n"
        "    </items>\r\n"
        "    <list>\r\n"
        "    </list>\r\n"
        "    <note>n</note>\r\n"
        "</XmlShelf>\r\n"_s);
    // A negative count adds nothing, and without a count one space is added.
    EXPECT_EQ(QxXML::stringAddSpaceAfterString(u"a"_s, 3), u"a   "_s);
    EXPECT_EQ(QxXML::stringAddSpaceAfterString(u"a"_s, -1), u"a"_s);
    EXPECT_EQ(QxXML::stringAddSpaceAfterString(u"a"_s), u"a "_s);
}

#include "XmlTest.moc"
