#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>

// One tile of the grid action panel: a caption, the name of its icon among the application's
// images, and the kind of input it offers. Two items are equal when their captions and icon
// names are; the kind plays no part.
class JurvanGridActionCellItem
{
public:
    enum Type : quint64 { Emoticon = 0, Camera = 1, Album = 2 };

    QString name;
    QString imageName;
    quint64 type = 0;

    static std::shared_ptr<JurvanGridActionCellItem> emoticonItem();
    static std::shared_ptr<JurvanGridActionCellItem> cameraItem();
    static std::shared_ptr<JurvanGridActionCellItem> albumItem();

    bool isEqual(const JurvanGridActionCellItem &other) const;
    static bool isEqual(const std::shared_ptr<JurvanGridActionCellItem> &a,
                        const std::shared_ptr<JurvanGridActionCellItem> &b);
};
