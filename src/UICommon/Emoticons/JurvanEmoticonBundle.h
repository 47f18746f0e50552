#pragma once

#include "Platform/UI/Images/AnimatedImage.h"
#include "Platform/UI/Images/Image.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>

class JurvanEmoticon;

// One emoticon set: a folder "<name>.bundle" holding its pictures and the property list
// "emoticon.plist" that describes it. A still set ("png") keeps "<file>@2x.png" pictures and puts
// its emoticons into texts as codes; an animated set ("gif") keeps "<file>.gif" stickers. Every
// set's tab icon is a "@2x.png" picture. Still pictures are read from the folder once and kept
// (the selector shows them on every page that opens a comment bar); the others at every request.
class JurvanEmoticonBundle : public std::enable_shared_from_this<JurvanEmoticonBundle>
{
public:
    enum Type { Png = 0, Gif = 1 };

    static inline const QString PropertyListName = QStringLiteral("emoticon");

    JurvanEmoticonBundle() = default;
    // Reads the folder's property list; a folder without one leaves every field empty.
    JurvanEmoticonBundle(const QString &bundleName, const QString &bundlePath);

    void loadFromBundlePath(const QString &path);

    QString bundleName() const { return m_bundleName; }
    QString bundlePath() const { return m_bundlePath; }
    // The registry replaces the list's own id ("emotionID") with the id the set list gives.
    QString bundleID() const { return m_bundleID; }
    void setBundleID(const QString &bundleID) { m_bundleID = bundleID; }
    int bundleType() const { return m_bundleType; }
    qint64 emoticonWidth() const { return m_emoticonWidth; }
    qint64 emoticonHeight() const { return m_emoticonHeight; }
    quint64 emoticonColumns() const { return m_emoticonColumns; }
    quint64 emoticonRows() const { return m_emoticonRows; }
    qint64 emoticonX() const { return m_emoticonX; }
    qint64 emoticonY() const { return m_emoticonY; }
    quint64 emoticonGapX() const { return m_emoticonGapX; }
    quint64 emoticonGapY() const { return m_emoticonGapY; }
    // Emoticon name (the text between a code's brackets) to picture file name.
    const QHash<QString, QString> &textToImageDic() const { return m_textToImageDic; }
    // The names in keyboard order; entries that were not texts in the file are null.
    const QStringList &emoticonTextArray() const { return m_emoticonTextArray; }
    QString bundleImageName() const { return m_bundleImageName; }

    // The animated sticker of a gif set's file.
    pf::AnimatedImage gifImageWithName(const QString &fileName) const;
    // "<file>@2x.png" (only the double-resolution file is looked for); null when missing.
    pf::Image pngImageWithName(const QString &fileName) const;
    // The still picture: a gif set's first frame, a png set's picture. GUI thread.
    pf::Image staticalImageWithName(const QString &fileName) const;
    // The picture as the set keeps it (animated for a gif set); null for a null name.
    pf::AnimatedImage imageWithFileName(const QString &fileName) const;

    // Null when the set has no picture for the name, or is not held by a shared_ptr.
    std::shared_ptr<JurvanEmoticon> emoticonFromText(const QString &text) const;
    QString imageNameWithText(const QString &text) const;
    // The tab icon; null when the set names none or has no picture for it. GUI thread.
    pf::Image bundleDefaultImage() const;

private:
    QString pathOfFile(const QString &fileName, const QString &suffix) const;
    // Read from the file the first time only.
    pf::Image keptStillImage(const QString &path) const;

    QString m_bundleName;
    QString m_bundlePath;
    QString m_bundleID;
    int m_bundleType = Png;
    qint64 m_emoticonWidth = 0;
    qint64 m_emoticonHeight = 0;
    quint64 m_emoticonColumns = 0;
    quint64 m_emoticonRows = 0;
    qint64 m_emoticonX = 0;
    qint64 m_emoticonY = 0;
    quint64 m_emoticonGapX = 0;
    quint64 m_emoticonGapY = 0;
    QHash<QString, QString> m_textToImageDic;
    QStringList m_emoticonTextArray;
    QString m_bundleImageName;
    mutable QHash<QString, pf::Image> m_stillImages; // by path
};
