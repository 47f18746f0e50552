#pragma once

#include "Platform/UI/Images/AnimatedImage.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>

class JurvanEmoticonBundle;

// The emoticon sets of the application by id, in the order of the set list
// (EmoticonListFile). Each entry of the list names a set folder ("name", "bundle_pos": "0" among
// the resources, "1" in the Caches folder) and its "id". The process-wide registry is read once,
// on first use, and only read afterwards. GUI thread.
class JurvanEmoticonManager
{
public:
    using BundlePtr = std::shared_ptr<JurvanEmoticonBundle>;

    JurvanEmoticonManager();

    static JurvanEmoticonManager &globalEmoticons();

    // Reads the set list and registers its sets.
    void setup();
    // An entry that cannot be registered (a position other than "0" or "1", a resource folder
    // that is missing) is skipped; a Caches folder that is missing gives an empty set.
    void loadEmoticonBundle(const QString &name, const QString &position, const QString &bundleID);
    void addEmoticonBundle(const BundlePtr &bundle);

    QStringList emoticonBundleIDs() const { return m_bundleIDs; }
    // In list order.
    QStringList bundleIdsForEmoticonType(int type) const;
    int emoticonBundleCount() const { return int(m_bundleIDs.size()); }
    BundlePtr bundleWithId(const QString &bundleID) const;
    // Null outside the list.
    BundlePtr bundleAtIndex(qint64 index) const;

    pf::AnimatedImage emoticonImageWithFileName(const QString &fileName, const QString &bundleID) const;
    pf::AnimatedImage stickerImageWithStickerText(const QString &text, const QString &bundleID) const;

    const QHash<QString, BundlePtr> &bundleIDToBundleDic() const { return m_bundleIDToBundleDic; }
    void setBundleIDToBundleDic(const QHash<QString, BundlePtr> &table);

    // Changes with every set registered, and differs between registries: what was worked out
    // from the sets under one revision holds while it stays.
    quint64 revision() const { return m_revision; }

private:
    void changed();

    quint64 m_revision = 0;
    QStringList m_bundleIDs;
    QHash<QString, BundlePtr> m_bundleIDToBundleDic;
};
