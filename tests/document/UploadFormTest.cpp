/*
 * Checks the text a label gives for upload, in which the files it names are embedded as Base64,
 * and the text a saved label gives when it is written anew. Each test puts its input files under
 * the document folder first, because the label and the resave look them up there by name.
 */
#include "base/foundation/FileOperations.h"
#include "base/foundation/FilePath.h"
#include "document/elements/KsImage.h"
#include "document/label/KsLabel.h"
#include "document/label/LabelResave.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The folder is made first because QFile creates a file but not its directory. A failed ASSERT
// leaves just this helper, so the calling test runs on. The bytes reach the disk when the file
// object goes out of scope.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    ASSERT_TRUE(Qx::createDire(QFileInfo(Qx::fullDocumentPath(path)).path()));
    QFile file(Qx::fullDocumentPath(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The label takes ownership, so the returned pointer must not be deleted.
KsImage *addPicture(KsLabel &label, const QString &name)
{
    auto image = std::make_unique<KsImage>();
    image->setContent(name);
    image->setIsCreated(true);
    return static_cast<KsImage *>(label.addChild(std::move(image)));
}

} // namespace

TEST(UploadForm, EmbedsTheFilesOfTheLabelInBase64Lines)
{
    KsLabel label(u"L"_s, 40, 30, 2, 0);
    label.setFileName(u"U"_s);
    writeBytes(u"Local/U.png"_s, QByteArray(50, 'a'));
    writeBytes(u"Data/sales.xls"_s, "xls");
    label.setBackground(u"U.png"_s);
    label.setDataFile(u"T1*****sales.xls"_s);
    writeBytes(u"Data/T1*****sales.xls"_s, "xls");
    addPicture(label, u"U.1.jpg"_s);
    writeBytes(u"Local/U.1.jpg"_s, "jpg");

    const QString text = label.uploadInfo();
    // 50 bytes are 68 Base64 characters: one full line of 64 and the rest.
    const QString base64 = QString::fromLatin1(QByteArray(50, 'a').toBase64());
    EXPECT_TRUE(text.contains(
        u"<background>\npng*****"_s + base64.left(64) + u"\r\n"_s + base64.mid(64) + u"\n</background>"_s));
    // The name loses the part up to the five asterisks, and the three bytes of "xls" become the
    // four characters eGxz.
    EXPECT_TRUE(text.contains(u"<dataFile>\nsales.xls*****eGxz\n</dataFile>"_s));
    EXPECT_TRUE(text.contains(u"<content>\njpg*****anBn\n</content>"_s));
    EXPECT_TRUE(label.info().contains(u"<content>U.1.jpg</content>"_s));
}

// Names from a file are looked up only as plain file names in their folder.
TEST(UploadForm, NamesThatLeaveTheirFolderOrAreMissingAreLeftOut)
{
    writeBytes(u"secret.png"_s, "secret");
    KsLabel label(u"L"_s, 40, 30, 2, 0);
    label.setBackground(u"missing.png"_s);
    addPicture(label, u"../secret.png"_s);
    const QString text = label.uploadInfo();
    EXPECT_FALSE(text.contains(u"<background>"_s));
    EXPECT_FALSE(text.contains(u"<content>"_s));
    // Base64 of "secret", so the content is absent under any tag.
    EXPECT_FALSE(text.contains(u"c2VjcmV0"_s));
}

TEST(UploadForm, ResavingGivesTheTextWithoutWriting)
{
    ASSERT_TRUE(Qx::writeToFilePath(u"<Ovrin><labelName>R</labelName></Ovrin>"_s, u"Local/R.kslb"_s));
    const std::optional<QString> text = Ks::resavedText(u"Local/R.kslb"_s);
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->contains(u"    <labelName>R</labelName>\r\n"_s));
    EXPECT_FALSE(Ks::resavedText(u"../outside.kslb"_s));
    EXPECT_FALSE(Ks::resavedText(u"Local/none.kslb"_s));
}
