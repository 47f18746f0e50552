#pragma once

#include <memory>

#include <QImage>
#include <QString>
#include <QUrl>

#include "Platform/Foundation/Coding.h"

// A picture picked for a draft, kept on the device until the upload gives it a server id.
class JurvanDraftImage : public pf::Coding
{
public:
    QString imageId;        // nil until uploaded
    QUrl assetURL;          // the photo library's address of the picture
    QImage originImage;     // as picked; held until the saved copy exists

    // A picture without an asset yet (the camera, or one the editor made).
    static std::shared_ptr<JurvanDraftImage> withOriginImage(const QImage &image);
    // The name the draft-image store writes: the MD5 of the asset URL in lower-case hex.
    static bool isDraftImageName(const QString &name);

    // The name (not a path) of the saved JPEG inside the draft-image folder; nil until saved.
    const QString &localImagePath() const { return m_localImagePath; }
    // Refuses anything but a draft-image name, so no stored value can point outside the folder.
    bool setLocalImagePath(const QString &name);
    // The saved picture held in memory.
    const QImage &image() const { return m_image; }
    void setImage(const QImage &image) { m_image = image; }
    // The picture to display now: the picked one while held, else the saved one.
    QImage showImage() const;

    // The same object, or the same image id, file name and asset path.
    bool operator==(const JurvanDraftImage &other) const;

    QString codingClassName() const override { return QStringLiteral("JurvanDraftImage"); }
    void encodeWithCoder(pf::KeyedArchiver &coder) const override;
    void initWithCoder(const pf::KeyedUnarchiver &coder) override;

private:
    QString m_localImagePath;
    QImage m_image;
};
