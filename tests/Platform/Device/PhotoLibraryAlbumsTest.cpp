#include "Platform/Device/PhotoLibrary.h"
#include "support/WaitUntil.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class PhotoLibraryAlbumsTest : public ::testing::Test
{
protected:
    PhotoLibraryAlbumsTest() { pf::PhotoLibrary::setFolder(folder.path()); }
    ~PhotoLibraryAlbumsTest() override
    {
        pf::PhotoLibrary::setFolder(QString());
        pf::PhotoLibrary::setAuthorizationStatus(pf::PhotoLibrary::AuthorizationStatus::Authorized);
    }

    QString addPhoto(const QString &relativePath, qint64 age)
    {
        const QString path = folder.filePath(relativePath);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        picture.save(path);
        QFile file(path);
        file.open(QIODevice::ReadWrite);
        file.setFileTime(QDateTime::currentDateTime().addSecs(-age), QFileDevice::FileModificationTime);
        return path;
    }

    struct Listing
    {
        bool done = false;
        pf::PhotoLibrary::AlbumList albums;
        std::optional<pf::Error> error;
    };
    Listing enumerate()
    {
        Listing listing;
        pf::PhotoLibrary::enumerateAlbums(&owner, [&listing](const auto &albums, const auto &error) {
            listing = {true, albums, error};
        });
        EXPECT_TRUE(waitUntil([&listing] { return listing.done; }));
        return listing;
    }
    static QStringList names(const pf::PhotoAlbum &album)
    {
        QStringList names;
        for (const auto &photo : album.photos())
            names.append(QFileInfo(photo->filePath()).fileName());
        return names;
    }

    QTemporaryDir folder;
    QObject owner;
};

TEST_F(PhotoLibraryAlbumsTest, TheCameraRollComesFirstThenEachSubfolderWithPhotosOnly)
{
    addPhoto(QStringLiteral("new.jpg"), 10);
    addPhoto(QStringLiteral("old.png"), 500);
    addPhoto(QStringLiteral("旅行/a.jpg"), 30);
    QFile notes(folder.filePath(QStringLiteral("旅行/notes.txt")));
    notes.open(QIODevice::WriteOnly);
    notes.write("not a photo");
    notes.close();

    const Listing listing = enumerate();

    ASSERT_FALSE(listing.error);
    ASSERT_EQ(listing.albums.size(), 2);
    EXPECT_EQ(listing.albums[0]->name(), pf::PhotoLibrary::SavedPhotosAlbumName);
    EXPECT_EQ(listing.albums[0]->type(), pf::PhotoAlbum::SavedPhotos);
    EXPECT_EQ(names(*listing.albums[0]), (QStringList{QStringLiteral("old.png"), QStringLiteral("new.jpg")}))
        << "oldest first, so the newest is the poster";
    EXPECT_EQ(listing.albums[1]->name(), QStringLiteral("旅行"));
    EXPECT_EQ(names(*listing.albums[1]), QStringList{QStringLiteral("a.jpg")});
}

TEST_F(PhotoLibraryAlbumsTest, RefusedAccessOrAnUnreadableFolderIsAnErrorWithoutAlbums)
{
    pf::PhotoLibrary::setAuthorizationStatus(pf::PhotoLibrary::AuthorizationStatus::Denied);
    Listing listing = enumerate();
    ASSERT_TRUE(listing.error);
    EXPECT_EQ(listing.error->code(), pf::PhotoLibrary::AccessDeniedErrorCode);

    pf::PhotoLibrary::setAuthorizationStatus(pf::PhotoLibrary::AuthorizationStatus::Authorized);
    const QString file = addPhoto(QStringLiteral("x.jpg"), 1);
    pf::PhotoLibrary::setFolder(file);
    listing = enumerate();
    ASSERT_TRUE(listing.error);
    EXPECT_EQ(listing.error->code(), pf::PhotoLibrary::UnreadableErrorCode);
}

TEST_F(PhotoLibraryAlbumsTest, OnlyAddressesInsideTheLibraryFindAPhoto)
{
    const QString inside = addPhoto(QStringLiteral("in.jpg"), 1);
    QTemporaryDir elsewhere;
    QImage(8, 8, QImage::Format_RGB32).save(elsewhere.filePath(QStringLiteral("out.jpg")));

    std::optional<bool> foundInside, foundOutside;
    pf::PhotoLibrary::assetForURL(QUrl::fromLocalFile(inside), &owner, [&](const auto &asset) { foundInside = bool(asset); });
    pf::PhotoLibrary::assetForURL(QUrl::fromLocalFile(folder.filePath(QStringLiteral("../") + QFileInfo(elsewhere.path()).fileName() + QStringLiteral("/out.jpg"))),
                                  &owner, [&](const auto &asset) { foundOutside = bool(asset); });
    ASSERT_TRUE(waitUntil([&] { return foundInside && foundOutside; }));
    EXPECT_TRUE(*foundInside);
    EXPECT_FALSE(*foundOutside);
}

TEST_F(PhotoLibraryAlbumsTest, ACameraPhotoBecomesTheNewestOfTheCameraRoll)
{
    addPhoto(QStringLiteral("before.jpg"), 100);
    QImage photo(120, 90, QImage::Format_RGB32);
    photo.fill(Qt::red);
    QUrl written;
    pf::PhotoLibrary::writeImageToSavedPhotosAlbum(photo, &owner, [&written](const QUrl &url, const auto &error) {
        EXPECT_FALSE(error);
        written = url;
    });
    ASSERT_TRUE(waitUntil([&written] { return written.isValid(); }));

    const Listing listing = enumerate();
    ASSERT_FALSE(listing.albums.isEmpty());
    EXPECT_EQ(listing.albums[0]->posterPhoto()->url(), written);
}

TEST_F(PhotoLibraryAlbumsTest, ASavedPictureIsTheNewestPhotoOfTheSetFolderInItsFormat)
{
    addPhoto(QStringLiteral("before.jpg"), 100);
    QImage picture(40, 30, QImage::Format_ARGB32);
    picture.fill(QColor(255, 0, 0, 128));
    const QString png = pf::PhotoLibrary::addToSavedPhotos(picture, pf::PhotoLibrary::PhotoFormat::Png);
    ASSERT_TRUE(png.startsWith(folder.path() + QLatin1Char('/'))) << png.toStdString();
    EXPECT_EQ(pf::PhotoLibrary::photos().first(), png);
    EXPECT_EQ(QImage(png).pixelColor(0, 0).alpha(), 128) << "PNG keeps the picture whole";
    const QString jpeg = pf::PhotoLibrary::addToSavedPhotos(picture, pf::PhotoLibrary::PhotoFormat::Jpeg);
    EXPECT_TRUE(jpeg.endsWith(QStringLiteral(".jpg")));
    EXPECT_NE(jpeg, png);

    EXPECT_TRUE(pf::PhotoLibrary::addToSavedPhotos(QImage(), pf::PhotoLibrary::PhotoFormat::Png).isEmpty());
    EXPECT_EQ(pf::PhotoLibrary::photos().size(), 3);
}

} // namespace
