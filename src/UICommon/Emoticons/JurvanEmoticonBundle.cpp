#include "UICommon/Emoticons/JurvanEmoticonBundle.h"

#include "Platform/Foundation/CheckedFileName.h"
#include "Platform/Foundation/NumericVariant.h"
#include "Platform/Foundation/PropertyList.h"
#include "UICommon/Emoticons/JurvanEmoticon.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Our pictures are drawn at twice the point size, GIF stickers included.
constexpr qreal kPictureScale = 2.0;

qint64 number(const QVariantMap &list, const char *key)
{
    const QVariant value = list.value(QLatin1String(key));
    return pf::NumericVariant::isNumber(value) ? value.toLongLong() : 0;
}

quint64 count(const QVariantMap &list, const char *key)
{
    return quint64(std::max<qint64>(0, number(list, key)));
}

QString text(const QVariantMap &list, const char *key)
{
    const QVariant value = list.value(QLatin1String(key));
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

} // namespace

JurvanEmoticonBundle::JurvanEmoticonBundle(const QString &bundleName, const QString &bundlePath)
    : m_bundleName(bundleName), m_bundlePath(bundlePath)
{
    loadFromBundlePath(bundlePath);
}

void JurvanEmoticonBundle::loadFromBundlePath(const QString &path)
{
    const QVariantMap list =
        pf::PropertyList::readFile(QDir(path).filePath(PropertyListName + QStringLiteral(".plist"))).toMap();
    m_emoticonWidth = qint32(number(list, "emoticon_width"));
    m_emoticonHeight = qint32(number(list, "emoticon_height"));
    m_emoticonColumns = count(list, "emoticon_columns");
    m_emoticonRows = count(list, "emoticon_rows");
    m_emoticonX = number(list, "emoticon_x");
    m_emoticonY = number(list, "emoticon_y");
    m_emoticonGapX = count(list, "emoticon_gap_x");
    m_emoticonGapY = count(list, "emoticon_gap_y");
    m_bundleType = text(list, "emoticon_type").toLower() == QLatin1String("gif") ? Gif : Png;
    m_textToImageDic.clear();
    const QVariantMap files = list.value(QStringLiteral("emoticon_file")).toMap();
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        if (it.value().typeId() == QMetaType::QString)
            m_textToImageDic.insert(it.key(), it.value().toString());
    }
    m_emoticonTextArray.clear();
    for (const QVariant &entry : list.value(QStringLiteral("emoticon_text_array")).toList())
        m_emoticonTextArray.append(entry.typeId() == QMetaType::QString ? entry.toString() : QString());
    m_bundleImageName = text(list, "emoticon_image");
    m_bundleID = text(list, "emotionID");
}

QString JurvanEmoticonBundle::pathOfFile(const QString &fileName, const QString &suffix) const
{
    if (fileName.isEmpty())
        return {};
    const QString path = pf::CheckedFileName::pathIn(m_bundlePath, fileName + suffix);
    return !path.isNull() && QFileInfo::exists(path) ? path : QString();
}

pf::AnimatedImage JurvanEmoticonBundle::gifImageWithName(const QString &fileName) const
{
    const QString path = pathOfFile(fileName, QStringLiteral(".gif"));
    return path.isNull() ? pf::AnimatedImage() : pf::AnimatedImage::fromFile(path, kPictureScale);
}

pf::Image JurvanEmoticonBundle::pngImageWithName(const QString &fileName) const
{
    const QString path = pathOfFile(fileName, QStringLiteral("@2x.png"));
    return path.isNull() ? pf::Image() : pf::Image::fromFile(path, kPictureScale);
}

pf::Image JurvanEmoticonBundle::staticalImageWithName(const QString &fileName) const
{
    if (m_bundleType == Png)
        return keptStillImage(pathOfFile(fileName, QStringLiteral("@2x.png")));
    return keptStillImage(pathOfFile(fileName, QStringLiteral(".gif")));
}

pf::Image JurvanEmoticonBundle::keptStillImage(const QString &path) const
{
    if (path.isNull())
        return {};
    const auto kept = m_stillImages.constFind(path);
    if (kept != m_stillImages.cend())
        return kept.value();
    const pf::Image image = path.endsWith(QStringLiteral(".gif")) ? pf::AnimatedImage::firstFrameOfFile(path, kPictureScale)
                                                                  : pf::Image::fromFile(path, kPictureScale);
    m_stillImages.insert(path, image);
    return image;
}

pf::AnimatedImage JurvanEmoticonBundle::imageWithFileName(const QString &fileName) const
{
    if (fileName.isNull())
        return {};
    return m_bundleType == Gif ? gifImageWithName(fileName) : pf::AnimatedImage(pngImageWithName(fileName));
}

std::shared_ptr<JurvanEmoticon> JurvanEmoticonBundle::emoticonFromText(const QString &emoticonText) const
{
    const auto found = m_textToImageDic.constFind(emoticonText);
    // An emoticon keeps its set alive, so only a shared set hands emoticons out.
    std::shared_ptr<const JurvanEmoticonBundle> self = weak_from_this().lock();
    if (found == m_textToImageDic.cend() || !self)
        return nullptr;
    return std::make_shared<JurvanEmoticon>(std::move(self), *found, m_bundleType,
                                            QSizeF(m_emoticonWidth, m_emoticonHeight));
}

QString JurvanEmoticonBundle::imageNameWithText(const QString &emoticonText) const
{
    return m_textToImageDic.value(emoticonText);
}

pf::Image JurvanEmoticonBundle::bundleDefaultImage() const
{
    if (m_bundleImageName.isEmpty())
        return {};
    const QString fileName = m_textToImageDic.value(m_bundleImageName);
    return fileName.isEmpty() ? pf::Image() : keptStillImage(pathOfFile(fileName, QStringLiteral("@2x.png")));
}
