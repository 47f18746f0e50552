#pragma once

#include "Platform/UI/CollectionViewCell.h"

namespace pf {
class ImageView;
class Label;
} // namespace pf

// One street column: its round icon with the name under it (up to 61 points wide, centred,
// spilling past the item's sides), and a red dot on the icon's corner for new content.
class StreetColumnCollectionViewCell : public pf::CollectionViewCell
{
    Q_OBJECT

public:
    static inline const QString CellIdentifier = QStringLiteral("CellIdentifier");
    static inline const QString PlaceholderImageName = QStringLiteral("street_column_all");
    static constexpr qreal kMaximumNameWidth = 61;
    static constexpr qreal kBadgeSide = 9;

    explicit StreetColumnCollectionViewCell(const QString &reuseIdentifier = CellIdentifier, QWidget *parent = nullptr);

    pf::ImageView *imageView() const { return m_imageView; }
    pf::Label *textLabel() const { return m_textLabel; }
    pf::View *badgeIndicator() const { return m_badgeIndicator; }

    // An image id; null or empty keeps the placeholder.
    void setImage(const QString &imageId);

protected:
    void layoutSubviews() override;

private:
    pf::ImageView *m_imageView;
    pf::Label *m_textLabel;
    pf::View *m_badgeIndicator;
};
