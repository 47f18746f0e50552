#pragma once

#include "Platform/UI/Images/AnimatedImage.h"

#include <QHash>
#include <QString>

class JurvanEmoticonManager;

// The pictures emoji labels put over their placeholders, read from their set's folder once per
// process (a list scrolling back and forth shows the same few faces thousands of times). A
// picture that is missing is remembered as missing. GUI thread.
class EmoticonImageCache
{
public:
    static EmoticonImageCache &shared();

    // Null when the registry knows no such set or the set has no such picture.
    pf::AnimatedImage imageWithFileName(const JurvanEmoticonManager &manager, const QString &fileName,
                                        const QString &bundleID);
    void clear() { m_images.clear(); }

private:
    QHash<QString, pf::AnimatedImage> m_images; // by the picture's set folder and file name
};
