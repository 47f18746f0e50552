#pragma once

#include "Platform/UI/TableViewCell.h"

#include <memory>

class JurvanSearchResultItem;

namespace pf {
class ImageView;
class Label;
} // namespace pf

// A result row of the coupon search, 95 points: the coupon's picture (75 x 75, or "coupon_nopic")
// at the left and its title on one line beside it, in a cell framed by a quarter-point grey line.
// The owner asks the row to update its placement after filling it, as it does for the other
// coupon rows.
class SearchCouponFeedListTableViewCell : public pf::TableViewCell
{
    Q_OBJECT

public:
    static inline const QString ReuseIdentifier = QStringLiteral("CellIdentifierCommon");
    static constexpr qreal kHeight = 95;
    static constexpr qreal kPictureSide = 75;

    explicit SearchCouponFeedListTableViewCell(const QString &reuseIdentifier = ReuseIdentifier, QWidget *parent = nullptr);

    static qreal height() { return kHeight; }

    // Nothing for the item already shown (the same object).
    void setSearchResultItem(const std::shared_ptr<JurvanSearchResultItem> &item);
    std::shared_ptr<JurvanSearchResultItem> searchResultItem() const { return m_searchResultItem; }
    pf::ImageView *couponImageView() const { return m_couponImageView; }
    pf::View *textContainer() const { return m_textContainer; }
    pf::Label *couponNameLabel() const { return m_couponNameLabel; }
    // Placement updates: the first one places the parts, every one keeps them in place.
    void setNeedsUpdateConstraints();
    void updateConstraintsIfNeeded();
    int constraintUpdateCount() const { return m_constraintUpdates; }

protected:
    void layoutSubviews() override;

private:
    std::shared_ptr<JurvanSearchResultItem> m_searchResultItem;
    pf::ImageView *m_couponImageView;
    pf::View *m_textContainer;
    pf::Label *m_couponNameLabel;
    bool m_needsConstraintUpdate = false;
    int m_constraintUpdates = 0;
};
