#pragma once

#include "Platform/UI/TableViewCell.h"

#include <QString>
#include <QStringList>

namespace pf {
class ImageView;
} // namespace pf

// Posted by an image-flow row when one of its thumbnails is tapped; object: the row (the
// ImagesArrayCell as a QObject pointer); "index": the thumbnail's place in the row (0 to 2).
inline const QString kImagesArrayCellImageSelectedNotification =
    QStringLiteral("kImagesArrayCellImageSelectedNotification");

// A row of the image flow: up to three square thumbnails of 100 points, 5 points apart, cropped
// to fill, on the placeholder until their picture comes. A thumbnail loads again only when the
// id at its place changes.
class ImagesArrayCell : public pf::TableViewCell
{
    Q_OBJECT

public:
    static constexpr int kColumns = 3;
    static constexpr qreal kThumbnailSize = 100;
    static constexpr int kFirstImageTag = 10;

    explicit ImagesArrayCell(const QString &reuseIdentifier = {}, QWidget *parent = nullptr);

    QStringList imageIds() const { return m_imageIds; }
    void setImageIds(const QStringList &imageIds);
    pf::ImageView *imageViewAt(int position) const;

private:
    void initImageViews();
    void imageViewTapped(int position);

    QStringList m_imageIds;
};
