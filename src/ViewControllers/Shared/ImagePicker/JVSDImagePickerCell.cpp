/*
 * Shows up to four pictures in a row and reports taps on them. The image views are made once and
 * refilled for each list of items: a photo asks for its thumbnail, a draft image is set directly,
 * and an address is first looked up in the library. Answers can come after the cell has been
 * refilled, so each request remembers the generation it was made in. A tap changes no mark here;
 * it posts a notification, and the receiver marks the slot through selectImageAtIndex or
 * deselectImageAtIndex.
 */
#include "ViewControllers/Shared/ImagePicker/JVSDImagePickerCell.h"

#include "Core/Model/JurvanDraftImage.h"
#include "Platform/Device/PhotoLibrary.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Images/ImageCatalog.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UICategories/UIImageViewJurvanDraftImage.h"
#include "ViewControllers/Shared/ImagePicker/ALAssetExtensions.h"

#include <QPointer>

namespace {

constexpr qreal kContainerLeft = 4;
constexpr qreal kContainerTop = 5;
constexpr qreal kMarkInset = 5;

} // namespace

JVSDImagePickerCell::JVSDImagePickerCell(const QString &reuseIdentifier, QWidget *parent)
    : pf::TableViewCell(reuseIdentifier, parent)
{
    setSelectionStyle(SelectionStyle::None);
    const qreal width = pf::Screen::main().applicationFrame().width() - 2 * kContainerLeft;
    m_container = new pf::View(QRectF(kContainerLeft, kContainerTop, width, kItemSide), contentView());
    for (int slot = 0; slot < kNumberOfItems; ++slot) {
        auto *imageView = new pf::ImageView(QRectF(slot * kItemPitch, 0, kItemSide, kItemSide), m_container);
        // Tags run from 10 to 13 for slots 0 to 3; assetForImageViewTag subtracts the first tag to
        // get back to the slot.
        imageView->setTag(kFirstImageTag + slot);
        imageView->setContentMode(pf::ImageView::ContentMode::ScaleAspectFill);
        imageView->setClipsToBounds(true);
        imageView->setUserInteractionEnabled(true);
        auto *tap = new pf::TapGestureRecognizer(imageView);
        tap->addAction([this, slot](pf::GestureRecognizer *) { imageViewTapped(slot); });
        imageView->addGestureRecognizer(tap);
        m_imageViews.append(imageView);
    }
}

pf::ImageView *JVSDImagePickerCell::imageViewAtIndex(int index) const
{
    return index >= 0 && index < m_imageViews.size() ? m_imageViews.at(index) : nullptr;
}

std::optional<JVSDImagePickerCell::Item> JVSDImagePickerCell::assetForImageViewTag(int tag) const
{
    // The tag is turned into an index of m_draftImages, so tag 12 asks for item 2. A short row has
    // fewer items than image views, and its spare slots yield none.
    const int index = tag - kFirstImageTag;
    if (index < 0 || index >= m_draftImages.size())
        return std::nullopt;
    return m_draftImages.at(index);
}

void JVSDImagePickerCell::setImageView(pf::ImageView *imageView, bool selected)
{
    if (!imageView)
        return;
    // The veil's presence is the only record of the mark in the view. Finding it by tag keeps a
    // second selection from laying another veil on top.
    pf::View *mark = imageView->viewWithTag(kSelectionMarkTag);
    if (!selected) {
        // Deleting null does nothing, so an unmarked view needs no check. The check picture is a
        // child of the veil and goes with it.
        delete mark;
        return;
    }
    if (mark)
        return;
    const QRectF bounds = imageView->bounds();
    auto *veil = new pf::View(bounds, imageView);
    veil->setTag(kSelectionMarkTag);
    veil->setBackgroundColor(QColor(255, 255, 255, 128));
    auto *check = new pf::ImageView(pf::ImageCatalog::shared().named(QStringLiteral("image_selected_tag")), veil);
    // Places the check in the lower right corner: in a 75-point slot it starts at 75 - 26 - 5 = 44
    // both ways.
    check->setFrame(QRectF(bounds.width() - kMarkSide - kMarkInset, bounds.height() - kMarkSide - kMarkInset,
                           kMarkSide, kMarkSide));
}

void JVSDImagePickerCell::selectImageAtIndex(int index)
{
    setImageView(imageViewAtIndex(index), true);
}

void JVSDImagePickerCell::deselectImageAtIndex(int index)
{
    setImageView(imageViewAtIndex(index), false);
}

void JVSDImagePickerCell::setDraftImages(const QList<Item> &items)
{
    if (items.isEmpty())
        return;
    // Raised before any request below is made, so the new requests carry the new number and
    // answers to older ones no longer match.
    ++m_generation;
    QList<Item> takenIn;
    for (int slot = 0; slot < kNumberOfItems; ++slot) {
        pf::ImageView *imageView = m_imageViews.at(slot);
        // The last row of a grid may hold fewer than four items. A reused cell still has the old
        // picture and mark in the spare slots, so both are cleared.
        if (slot >= items.size()) {
            imageView->setImage(pf::Image());
            setImageView(imageView, false);
            continue;
        }
        const Item &item = items.at(slot);
        if (const auto *asset = std::get_if<std::shared_ptr<const pf::PhotoAsset>>(&item)) {
            showThumbnail(slot, *asset);
            // The mark is drawn from the photo's own flag, so a selected photo that was scrolled
            // away is marked again when its row comes back.
            setImageView(imageView, ALAssetExtensions::selected(*asset));
            takenIn.append(item);
        } else if (const auto draftImage = std::dynamic_pointer_cast<JurvanDraftImage>(
                       std::holds_alternative<pf::CodingPtr>(item) ? std::get<pf::CodingPtr>(item) : nullptr)) {
            UIImageViewJurvanDraftImage::setImageWithDraftImage(*imageView, draftImage);
            takenIn.append(item);
        } else if (const auto *url = std::get_if<QUrl>(&item)) {
            imageView->setImage(pf::Image());
            const quint64 generation = m_generation;
            pf::PhotoLibrary::assetForURL(
                *url, this, [this, slot, generation](const std::shared_ptr<const pf::PhotoAsset> &found) {
                    // Drops the answer when the cell has been refilled since the lookup, or when
                    // the library found no photo; the slot then isn't touched.
                    if (generation != m_generation || !found)
                        return;
                    showThumbnail(slot, found);
                    m_draftImages.append(found);
                });
        }
    }
    m_draftImages = takenIn;
}

void JVSDImagePickerCell::showThumbnail(int slot, const std::shared_ptr<const pf::PhotoAsset> &asset)
{
    pf::ImageView *imageView = m_imageViews.at(slot);
    // Clears the picture of the row shown before, which would otherwise stay visible until the new
    // thumbnail arrives.
    imageView->setImage(pf::Image());
    const quint64 generation = m_generation;
    pf::PhotoLibrary::thumbnail(asset, QSizeF(kItemSide, kItemSide), this,
                                                  [this, imageView, generation](const pf::Image &picture) {
                                                      // A thumbnail asked for in generation 3 is ignored
                                                      // once the cell is at generation 4, since this image
                                                      // view then belongs to another photo.
                                                      if (generation == m_generation)
                                                          imageView->setImage(picture);
                                                  });
}

void JVSDImagePickerCell::imageViewTapped(int index)
{
    pf::ImageView *imageView = imageViewAtIndex(index);
    const std::optional<Item> item = imageView ? assetForImageViewTag(imageView->tag()) : std::nullopt;
    // A tap on a spare slot, or on one whose thumbnail hasn't arrived yet, posts nothing.
    if (!imageView || imageView->image().isNull() || !item)
        return;
    bool selected = false;
    if (const auto *asset = std::get_if<std::shared_ptr<const pf::PhotoAsset>>(&*item))
        selected = ALAssetExtensions::selected(*asset);
    // The object is wrapped as an Item, so a receiver must read it back as
    // JVSDImagePickerCell::Item and not as the type inside the variant.
    pf::NotificationCenter::defaultCenter().post(
        JVSDImagePickerCellTappedImageNotification, QVariant::fromValue(*item),
        {{QStringLiteral("cell"), QVariant::fromValue<QObject *>(this)},
         {QStringLiteral("index"), index},
         {QStringLiteral("selected"), selected}});
}
