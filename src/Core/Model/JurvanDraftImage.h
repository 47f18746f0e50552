#pragma once

#include <functional>
#include <memory>

#include <QImage>
#include <QString>
#include <QUrl>

#include "Core/Model/ArchiveKeysFwd.h"
#include "Platform/Foundation/Coding.h"

// A picture picked for a draft, kept on the device until the upload gives it a server id.
//
// A picked picture is prepared in the background (scaled, encoded, saved through the draft
// store); the prepared picture, its file name and the release of the picked one are published
// together on the GUI thread, so a reader never sees one without the others. Used on the GUI
// thread; results reach only a draft image that a shared pointer holds.
class JurvanDraftImage : public pf::Coding, public std::enable_shared_from_this<JurvanDraftImage>
{
public:
    // Posted on the GUI thread when a preparation has published its result (object: the draft
    // image as a pf::CodingPtr), so that whoever keeps drafts can store the new file name.
    static inline const QString DidPrepareNotification = QStringLiteral("JurvanDraftImageDidPrepareNotification");

    QString imageId;    // nil until uploaded
    QImage originImage; // as picked; held until the prepared copy exists

    // A picture without an address yet (the camera, or one the editor made).
    static std::shared_ptr<JurvanDraftImage> withOriginImage(const QImage &image);
    // A photo just taken: its draft file is written at once under a name of its own, before any
    // album knows the photo, so a kept draft never holds a picture that lives only in memory.
    static std::shared_ptr<JurvanDraftImage> withCameraImage(const QImage &photo);
    // A photo picked from the photo library (a picture file): the file's URL is the address
    // that names the saved copy. The picture is read scaled down to the screen while it is read,
    // on the thread pool. The thumbnail, when given, shows until then. Nil when the file holds
    // no readable picture.
    static std::shared_ptr<JurvanDraftImage> withImageFile(const QString &path, const QImage &thumbnail = QImage());
    // The name the draft-image store writes: the MD5 of the asset URL in lower-case hex.
    static bool isDraftImageName(const QString &name);

    // The photo library's (or the picked file's) address of the picture.
    const QUrl &assetURL() const { return m_assetURL; }
    // Stores the address and prepares the held picture in the background: fitted to 640 pixels
    // wide, saved under the name made from the address. Without an address the picture stays
    // in memory only.
    void setAssetURL(const QUrl &url);

    // The name (not a path) of the saved JPEG inside the draft-image folder; nil until saved.
    const QString &localImagePath() const { return m_localImagePath; }
    // Refuses anything but a draft-image name, so no stored value can point outside the folder.
    bool setLocalImagePath(const QString &name);
    // The prepared picture; read from the saved file on first use after a restart (a missing or
    // unreadable file is tried again on the next call).
    const QImage &image() const;
    // The picture to display now: the picked one while held, else the prepared one.
    QImage showImage() const;
    // For a picture restored after the process ended before its draft file was written: when it
    // has neither an image id nor a readable draft file, and its address is a picture file that
    // is still there, that file is prepared again. Answers whether it started.
    bool restorePictureFromAssetFile();
    // A preparation is on its way; its picture, not the one shown meanwhile, is what uploads.
    bool isPreparing() const { return m_preparing; }

    // The same object, or the same image id, file name and asset path.
    bool operator==(const JurvanDraftImage &other) const;

    QString codingClassName() const override { return QStringLiteral("JurvanDraftImage"); }
    void encodeWithCoder(pf::KeyedArchiver &coder) const override;
    void initWithCoder(const pf::KeyedUnarchiver &coder) override;

private:
    static const ArchiveKeys<JurvanDraftImage> &archiveKeys();
    // A prepared picture and the address its file is named after.
    struct Picture
    {
        QImage image;
        QUrl fileKey;
    };
    using Preparation = std::function<Picture()>;

    void prepareInBackground(Preparation preparation);
    void prepareFromFile(const QString &path);
    void publish(quint64 generation, const QImage &image, const QString &localName);

    QUrl m_assetURL;
    QString m_localImagePath;
    mutable QImage m_image;
    quint64 m_generation = 0;
    bool m_preparing = false;
};
