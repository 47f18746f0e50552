#include "UICommon/Emoticons/JurvanEmoticon.h"

#include "UICommon/Emoticons/JurvanEmoticonBundle.h"

JurvanEmoticon::JurvanEmoticon(std::shared_ptr<const JurvanEmoticonBundle> bundle, const QString &fileName, int type,
                               const QSizeF &imageSize)
    : m_bundle(std::move(bundle)), m_fileName(fileName), m_type(type), m_imageSize(imageSize)
{
}

pf::AnimatedImage JurvanEmoticon::emoticonImage() const
{
    return m_bundle->imageWithFileName(m_fileName);
}

pf::Image JurvanEmoticon::staticalImage() const
{
    return m_bundle->staticalImageWithName(m_fileName);
}
