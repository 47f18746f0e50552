#include "UICommon/Grids/JurvanGridActionCellItem.h"

namespace {

std::shared_ptr<JurvanGridActionCellItem> item(const QString &name, const QString &imageName, quint64 type)
{
    auto made = std::make_shared<JurvanGridActionCellItem>();
    made->name = name;
    made->imageName = imageName;
    made->type = type;
    return made;
}

// Two missing strings are equal; a missing one differs from every text, the empty one too.
bool sameText(const QString &a, const QString &b)
{
    return a.isNull() == b.isNull() && a == b;
}

} // namespace

std::shared_ptr<JurvanGridActionCellItem> JurvanGridActionCellItem::emoticonItem()
{
    return item(QStringLiteral("表情"), QStringLiteral("icon_emoticon_public"), Emoticon);
}

std::shared_ptr<JurvanGridActionCellItem> JurvanGridActionCellItem::cameraItem()
{
    return item(QStringLiteral("相机"), QStringLiteral("icon_camera"), Camera);
}

std::shared_ptr<JurvanGridActionCellItem> JurvanGridActionCellItem::albumItem()
{
    return item(QStringLiteral("相册"), QStringLiteral("icon_album"), Album);
}

bool JurvanGridActionCellItem::isEqual(const JurvanGridActionCellItem &other) const
{
    return sameText(name, other.name) && sameText(imageName, other.imageName);
}

bool JurvanGridActionCellItem::isEqual(const std::shared_ptr<JurvanGridActionCellItem> &a,
                                       const std::shared_ptr<JurvanGridActionCellItem> &b)
{
    if (!a || !b)
        return a == b;
    return a->isEqual(*b);
}
