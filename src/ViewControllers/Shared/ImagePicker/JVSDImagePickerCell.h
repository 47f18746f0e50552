#pragma once

#include "Platform/Device/PhotoAsset.h"
#include "Platform/Foundation/Coding.h"
#include "Platform/UI/TableViewCell.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <memory>
#include <variant>

namespace pf {
class ImageView;
} // namespace pf

// Posted by a cell when a slot that shows a picture is tapped: the slot's item as object
// (an Item), user info "cell" (the cell), "index" (the slot, 0 to 3) and "selected" (the item's
// mark before the tap).
inline const QString JVSDImagePickerCellTappedImageNotification = QStringLiteral("Notification_JVSDImagePickerCellTappedImage");

// A row of the image grid: four 75-point photos side by side, each marked with a white veil and
// a check when selected. Photos are drawn from small pictures decoded off the GUI thread.
class JVSDImagePickerCell : public pf::TableViewCell
{
    Q_OBJECT

public:
    // What a slot can show: a photo of the library, a picked draft image, or a photo's address
    // (looked up in the library).
    using Item = std::variant<std::shared_ptr<const pf::PhotoAsset>, pf::CodingPtr, QUrl>;

    static constexpr int kNumberOfItems = 4;
    static constexpr qreal kHeight = 80;
    static constexpr qreal kItemSide = 75;
    static constexpr qreal kItemPitch = 79;
    static constexpr int kFirstImageTag = 10;
    static constexpr int kSelectionMarkTag = 110120;
    static constexpr qreal kMarkSide = 26;
    static inline const QString ReuseIdentifier = QStringLiteral("CellIdentifier");

    explicit JVSDImagePickerCell(const QString &reuseIdentifier = ReuseIdentifier, QWidget *parent = nullptr);

    static qreal height() { return kHeight; }
    static int numberOfItems() { return kNumberOfItems; }

    const QList<Item> &draftImages() const { return m_draftImages; }
    // A nil or empty list leaves the cell as it is.
    void setDraftImages(const QList<Item> &items);
    // The item shown by the image view of the tag; none outside the list.
    std::optional<Item> assetForImageViewTag(int tag) const;
    pf::ImageView *imageViewAtIndex(int index) const;
    void setImageView(pf::ImageView *imageView, bool selected);
    void selectImageAtIndex(int index);
    void deselectImageAtIndex(int index);
    // What a tap on a slot does (the slot's recogniser calls it).
    void imageViewTapped(int index);

private:
    void showThumbnail(int slot, const std::shared_ptr<const pf::PhotoAsset> &asset);

    pf::View *m_container;
    QList<pf::ImageView *> m_imageViews;
    QList<Item> m_draftImages;
    // Bumped whenever the slots are refilled, so a late picture never lands in a reused cell.
    quint64 m_generation = 0;
};

Q_DECLARE_METATYPE(JVSDImagePickerCell::Item)
