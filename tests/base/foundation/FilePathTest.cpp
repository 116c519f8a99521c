/*
 * Checks how document paths are resolved and how file names are taken apart and joined.
 * fullDocumentPath only resolves a path, even to a place outside Documents, while documentItemPath
 * gives nullopt there; the two path tests run both on the same inputs to show where they part.
 */
#include "base/foundation/FilePath.h"

#include "support/KsTest.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(DocumentPaths, LieInTheAppFolderAndResolveBothForms)
{
    const QString documents = KsTest::appHome() + u"/Documents"_s;
    EXPECT_EQ(Qx::documentPath(), documents);
    // Nothing in this test creates the folder, so it must exist by the time its path has been
    // given.
    EXPECT_TRUE(QDir(documents).exists());

    // A leading slash does not make a path absolute: /tmp/x lands in tmp under Documents. Doubled
    // slashes and single-point components are cleaned away.
    const struct
    {
        QString path;
        QString full;
    } cases[] = {
        { QString(), documents },
        { u"Local/a.kslb"_s, documents + u"/Local/a.kslb"_s },
        { u"/Local/a.kslb"_s, documents + u"/Local/a.kslb"_s },
        { u"Local//./a.kslb"_s, documents + u"/Local/a.kslb"_s },
        { documents + u"/Local/a.kslb"_s, documents + u"/Local/a.kslb"_s },
        { u"/tmp/x"_s, documents + u"/tmp/x"_s },
        // Containing the Documents path is not enough to be absolute; beginning with it is.
        { u"/tmp"_s + documents, documents + u"/tmp"_s + documents },
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Qx::fullDocumentPath(c.path), c.full) << c.path.toStdString();
        EXPECT_EQ(Qx::documentItemPath(c.path), c.full) << c.path.toStdString();
    }
}

TEST(DocumentPaths, ThatClimbOutOfDocumentsNameNoItem)
{
    const QString documents = Qx::documentPath();
    const QString home = KsTest::appHome();
    // The climbing is resolved before the path is judged: Local/../../x goes down one level and up
    // two, so it ends beside Documents. The parent folder itself is refused as well.
    const struct
    {
        QString path;
        QString full;
    } cases[] = {
        { u"../x"_s, home + u"/x"_s },
        { u"Local/../../x"_s, home + u"/x"_s },
        { documents + u"/../x"_s, home + u"/x"_s },
        { documents + u"/.."_s, home },
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Qx::fullDocumentPath(c.path), c.full) << c.path.toStdString();
        EXPECT_EQ(Qx::documentItemPath(c.path), std::nullopt) << c.path.toStdString();
    }
    // Documents2 begins with the same letters, so the comparison has to end at a whole component.
    EXPECT_FALSE(Qx::isInsideDocuments(documents + u"2/x"_s));
}

TEST(FileNames, AreTakenFromTheLastComponent)
{
    // An extension needs text on both sides of its point, and the last point counts:
    // archive.tar.gz gives gz, while .hidden and end. give none. The point in v1.2 belongs to a
    // folder.
    const struct
    {
        QString path;
        QString name, bare, extension;
    } cases[] = {
        { u"Local/a.kslb"_s, u"a.kslb"_s, u"a"_s, u"kslb"_s },
        { u"/x/archive.tar.gz"_s, u"archive.tar.gz"_s, u"archive.tar"_s, u"gz"_s },
        { u"Font/"_s, u"Font"_s, u"Font"_s, QString() },
        { u"v1.2/README"_s, u"README"_s, u"README"_s, QString() },
        { u".hidden"_s, u".hidden"_s, u".hidden"_s, QString() },
        { u"end."_s, u"end."_s, u"end."_s, QString() },
        { QString(), QString(), QString(), QString() },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(Qx::fileNameWithExtension(c.path), c.name);
        EXPECT_EQ(Qx::fileNameWithoutExtension(c.path), c.bare);
        EXPECT_EQ(Qx::fileExtensionWithoutPoint(c.path), c.extension);
        // Null and empty compare equal, so a missing extension needs this check of its own.
        EXPECT_EQ(Qx::fileExtensionWithoutPoint(c.path).isNull(), c.extension.isNull());
        EXPECT_EQ(Qx::fileExtensionWithPoint(c.path), c.extension.isNull() ? QString() : u'.' + c.extension);
    }
}

TEST(FileNames, AreJoinedWithOneSlashOrOnePoint)
{
    EXPECT_EQ(Qx::pathAddComponent(u"Local"_s, u"a.kslb"_s), u"Local/a.kslb"_s);
    EXPECT_EQ(Qx::pathAddComponent(u"Local/"_s, u"/a.kslb"_s), u"Local/a.kslb"_s);
    EXPECT_EQ(Qx::pathAddComponent(u"/"_s, u"tmp"_s), u"/tmp"_s);
    EXPECT_EQ(Qx::pathAddComponent(QString(), u"a"_s), u"a"_s);
    // An empty component returns the path as it is, double slash included; only a real join tidies
    // the slashes where the parts meet.
    EXPECT_EQ(Qx::pathAddComponent(u"Local//"_s, QString()), u"Local//"_s);
    EXPECT_EQ(Qx::pathAddExtension(u"Local/a"_s, u"kslb"_s), u"Local/a.kslb"_s);
    EXPECT_EQ(Qx::pathAddExtension(u"Local/a"_s, QString()), u"Local/a"_s);
}
