/*
 * Lays out three bordered pictures in one row and fills them from a loosely typed list of ids. The
 * picture views are created once in the constructor, and displayImageIds only gives them new
 * content.
 */
#include "ViewControllers/Feed/ListMode/JVSDFeedListThreeImagesView.h"

#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Platform/UI/Controls/ImageView.h"
#include "UICommon/Images/JurvanImageView.h"
#include "ViewControllers/Shared/FeedCommon/FeedScreenMetrics.h"

#include <QJsonArray>

namespace {

constexpr int kBorderStyle = 12;
constexpr qreal kMargin = 15;
constexpr qreal kTop = 10;

} // namespace

JVSDFeedListThreeImagesView::JVSDFeedListThreeImagesView(const QPointF &point, QWidget *parent)
    : pf::View(QRectF(point, QSizeF(FeedScreenMetrics::screenWidth(), kHeight)), parent)
{
    // The width left after margins and pictures is split into two gaps. On a screen 320 wide that
    // is (320 - 30 - 264) / 2 = 13, so the pictures start at 15, 116 and 217 and the last ends at
    // 305.
    const qreal gap = (FeedScreenMetrics::screenWidth() - 2 * kMargin - 3 * kImageSize.width()) / 2;
    for (int i = 0; i < 3; ++i) {
        const qreal x = kMargin + i * (gap + kImageSize.width());
        m_imageViews[i] = JurvanImageView::withBorderStyle(QRectF(QPointF(x, kTop), kImageSize), kBorderStyle, this);
    }
}

void JVSDFeedListThreeImagesView::setOrigin(const QPointF &point)
{
    setFrame(QRectF(point, QSizeF(FeedScreenMetrics::screenWidth(), kHeight)));
}

void JVSDFeedListThreeImagesView::displayImageIds(const QVariant &imageIds)
{
    const auto ids = JurvanAPIUtil::arrayOrNilOfData(QJsonValue::fromVariant(imageIds));
    // Returning early leaves the previous pictures in place, so a short list does not clear the
    // row.
    if (!ids || ids->size() <= 2)
        return;
    for (int i = 0; i < 3; ++i)
        m_imageViews[i]->displayImageId(ids->at(i).toString(), kImageSize, int(pf::ImageView::ContentMode::TopLeft));
}
