#pragma once

#include "Platform/UI/Images/AnimatedImage.h"
#include "Platform/UI/Images/Image.h"

#include <QSizeF>
#include <QString>

#include <memory>

class JurvanEmoticonBundle;

// One emoticon of a set. Its pictures are read from the set's folder at every request.
class JurvanEmoticon
{
public:
    JurvanEmoticon(std::shared_ptr<const JurvanEmoticonBundle> bundle, const QString &fileName, int type,
                   const QSizeF &imageSize);

    const std::shared_ptr<const JurvanEmoticonBundle> &bundle() const { return m_bundle; }
    QString fileName() const { return m_fileName; }
    // The set's type: 0 still, 1 animated.
    int type() const { return m_type; }
    // The set's emoticon size, in points.
    QSizeF imageSize() const { return m_imageSize; }

    // Animated for an animated set.
    pf::AnimatedImage emoticonImage() const;
    // The still picture (an animated one's first frame); null when the file is missing.
    pf::Image staticalImage() const;

private:
    std::shared_ptr<const JurvanEmoticonBundle> m_bundle;
    QString m_fileName;
    int m_type;
    QSizeF m_imageSize;
};
