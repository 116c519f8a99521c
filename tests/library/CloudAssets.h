#pragma once

#include "KsCloudSimAssets.h"
#include "LibraryFiles.h"
#include "base/foundation/DataFile.h"
#include "base/foundation/FileOperations.h"
#include "base/foundation/FilePath.h"
#include "base/foundation/QxWeb.h"
#include "support/KsCloudTest.h"
#include "support/KsTest.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>
#include <memory>
#include <zip.h>

// What the font and logo tests share: the cloud simulator as the app's server, and small archives and
// pictures made here.
namespace CloudAssets {

struct Entry
{
    QByteArray name;
    QByteArray data;
};

// A zip archive written with minizip's own writer, the names as given.
inline QByteArray zipArchive(const std::vector<Entry> &entries)
{
    const QString path = KsTest::appHome() + QStringLiteral("/fixture.zip");
    QFile::remove(path);
    zipFile zip = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    EXPECT_NE(zip, nullptr);
    for (const Entry &entry : entries) {
        zip_fileinfo info {};
        EXPECT_EQ(zipOpenNewFileInZip64(zip, entry.name.constData(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                      Z_DEFAULT_COMPRESSION, 0),
            ZIP_OK);
        zipWriteInFileInZip(zip, entry.data.constData(), unsigned(entry.data.size()));
        zipCloseFileInZip(zip);
    }
    zipClose(zip, nullptr);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// A small PNG, different for each shade.
inline QByteArray picture(int shade)
{
    QImage image(8, 4, QImage::Format_RGB32);
    image.fill(QColor(shade, shade, shade));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A counting message as the app shows it.
inline QString counted(const QString &key, int count)
{
    return KsCloudTest::text(key).replace(QStringLiteral("%d"), QString::number(count));
}

inline QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The name a logo's picture is stored under, worked out here: MD5 of the address less its extension.
inline QString logoFile(const QString &url, const QString &extension = QStringLiteral("png"))
{
    const QByteArray base = url.chopped(extension.size() + 1).toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(base, QCryptographicHash::Md5).toHex().toUpper()) + u'.'
        + extension;
}

// The simulator as the app's server, with the folders that start-up makes.
class Server : public KsCloudTest::Fixture
{
protected:
    void SetUp() override
    {
        KsCloudTest::Fixture::SetUp();
        LibraryFiles::forgetFontsAndLogos();
        ASSERT_TRUE(Qx::createDire(QStringLiteral("Font")));
        ASSERT_TRUE(Qx::createDire(QStringLiteral("Logo")));
        ASSERT_TRUE(Qx::createDire(QStringLiteral("TempUnzip")));
    }

    QStringList toasts() const { return presenter.toasts(); }
    void clearToasts() { presenter.shown.clear(); }

    int requestsTo(const QString &path) const
    {
        int count = 0;
        for (const KsCloudRequest &request : sim.requests())
            count += request.path == path ? 1 : 0;
        return count;
    }
};

} // namespace CloudAssets
