/*
 * A table row for one photo album: a poster square on the left, the name beside it and the photo
 * count on the right. setAssetsGroup fills in the texts at once and requests the poster, which
 * comes through a callback and may find the row showing another album. The frames are worked out
 * at layout time from the row's height and the width the count needs.
 */
#include "ViewControllers/Shared/ImagePicker/AssetsGroupCell.h"

#include "Platform/Device/PhotoLibrary.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/TableView.h"

#include <cmath>

namespace {

constexpr qreal kTextGap = 10;

} // namespace

AssetsGroupCell::AssetsGroupCell(const QString &cellIdentifier, QWidget *parent)
    : pf::TableViewCell(cellIdentifier, parent),
      m_imageView(new pf::ImageView(contentView())),
      m_textLabel(new pf::Label(contentView())),
      m_detailTextLabel(new pf::Label(contentView()))
{
    setAccessoryType(AccessoryType::DisclosureIndicator);
    setSelectionStyle(SelectionStyle::None);
    m_imageView->setContentMode(pf::ImageView::ContentMode::ScaleAspectFill);
    // Aspect fill lets a picture that is not square spill over the frame; clipping cuts it back to
    // the square.
    m_imageView->setClipsToBounds(true);
    m_textLabel->setFont(pf::Font::boldSystem(17));
    m_detailTextLabel->setFont(pf::Font::system(17));
    m_detailTextLabel->setTextColor(QColor(142, 142, 147));
    m_detailTextLabel->setTextAlignment(pf::TextAlignment::Right);
}

AssetsGroupCell *AssetsGroupCell::cellForTableView(pf::TableView *tableView)
{
    const QString identifier = QString::fromLatin1(staticMetaObject.className());
    // The cast is unchecked, so this identifier must be used for no other cell type; taking the
    // class name keeps it distinct.
    auto *cell = static_cast<AssetsGroupCell *>(tableView->dequeueReusableCell(identifier));
    return cell ? cell : new AssetsGroupCell(identifier);
}

void AssetsGroupCell::setAssetsGroup(std::shared_ptr<const pf::PhotoAlbum> album)
{
    m_assetsGroup = std::move(album);
    m_textLabel->setText(m_assetsGroup ? m_assetsGroup->name() : QString());
    m_detailTextLabel->setText(m_assetsGroup ? QStringLiteral("(%1)").arg(m_assetsGroup->numberOfPhotos()) : QString());
    // A reused row would otherwise show the last album's poster beside the new name until the new
    // one arrives.
    m_imageView->setImage(pf::Image());
    if (m_assetsGroup) {
        const std::shared_ptr<const pf::PhotoAlbum> shown = m_assetsGroup;
        pf::PhotoLibrary::thumbnail(shown->posterPhoto(), QSizeF(kPosterSide, kPosterSide), this,
                                                      [this, shown](const pf::Image &poster) {
                                                          // A poster that arrives after the row was given
                                                          // another album is dropped.
                                                          if (m_assetsGroup == shown)
                                                              m_imageView->setImage(poster);
                                                      });
    }
    // The count's width depends on its text, so both labels need new frames.
    setNeedsLayout();
}

void AssetsGroupCell::layoutSubviews()
{
    pf::TableViewCell::layoutSubviews();
    const QRectF area = contentView()->bounds();
    m_imageView->setFrame(QRectF(0, 0, area.height(), area.height()));
    const qreal left = area.height() + kTextGap;
    const QSizeF detail = m_detailTextLabel->sizeThatFits(QSizeF(area.width(), area.height()));
    // Rounded up so that a fractional width does not cut off the end of the count.
    const qreal detailWidth = std::ceil(detail.width());
    m_detailTextLabel->setFrame(QRectF(area.width() - detailWidth - kTextGap, 0, detailWidth, area.height()));
    // In a 320 by 60 area with a count 40 wide, the name starts at 70 and gets 320 - 70 - 40 - 20
    // = 190, ending 10 before the count at 270. The lower bound of 0 prevents a negative width in
    // a narrow row.
    m_textLabel->setFrame(QRectF(left, 0, std::max<qreal>(0, area.width() - left - detailWidth - 2 * kTextGap), area.height()));
}
