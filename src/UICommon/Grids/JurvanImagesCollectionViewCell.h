#pragma once

#include "Platform/UI/CollectionViewCell.h"

namespace pf {
class ImageView;
} // namespace pf

// A picked image: the picture filling the cell, cut to cover it, framed by a hairline in "k".
class JurvanImagesCollectionViewCell : public pf::CollectionViewCell
{
    Q_OBJECT

public:
    static inline const QString CellIdentifier = QStringLiteral("CellIdentifier");

    explicit JurvanImagesCollectionViewCell(const QString &reuseIdentifier = CellIdentifier, QWidget *parent = nullptr);

    pf::ImageView *imageView() const { return m_imageView; }

protected:
    // The placeholder cell shows its picture without the frame.
    JurvanImagesCollectionViewCell(const QString &reuseIdentifier, bool framed, QWidget *parent);

private:
    pf::ImageView *m_imageView;
};
