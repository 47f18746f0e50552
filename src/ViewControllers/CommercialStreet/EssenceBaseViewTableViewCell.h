#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/TableViewCell.h"
#include "UIUtils/Text/AttributedText.h"
#include "ViewControllers/CommercialStreet/EssenceBaseViewTableViewCellDelegate.h"
#include "ViewControllers/CommercialStreet/EssenceRecommendedCellViewDelegate.h"

#include <memory>
#include <optional>

class EssenceImageCellView;
class EssenceRecommendedCellView;
class JurvanProduct;

// One card of the featured feed: the 16:9 picture with price, "团" tag or flash-sale countdown,
// the recommendation block, and (except on the last row) a hairline and a grey band. A flash
// sale's countdown counts from the moment its reply was shown (EssenceProductHelper), so a
// reused cell shows the time really left.
class EssenceBaseViewTableViewCell : public pf::TableViewCell, public EssenceRecommendedCellViewDelegate
{
    Q_OBJECT

public:
    static inline const QString CellIdentifier = QStringLiteral("CellIdentifier");
    static inline const QString RecommendTag = QStringLiteral("#推荐理由# ");
    static constexpr qreal kSeparatorHeight = 0.5;
    static constexpr qreal kFooterHeight = 9.5;

    explicit EssenceBaseViewTableViewCell(const QString &reuseIdentifier = CellIdentifier, QWidget *parent = nullptr);

    EssenceBaseViewTableViewCellDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(EssenceBaseViewTableViewCellDelegate *delegate) { m_delegate = delegate; }
    const std::shared_ptr<JurvanProduct> &product() const { return m_product; }
    EssenceImageCellView *imageCellView() const { return m_imageCellView; }
    EssenceRecommendedCellView *recommendedCellView() const { return m_recommendedCellView; }
    pf::View *seperatorLine() const { return m_seperatorLine; }
    pf::View *footerView() const { return m_footerView; }

    void setProduct(const std::shared_ptr<JurvanProduct> &product, bool remainSecondReset, bool hideSeperator);
    void setProduct(const std::shared_ptr<JurvanProduct> &product, bool updateCountdown, bool remainSecondReset,
                    bool hideSeperator);
    bool showsFullContent() const;
    void setShowsFullContent(bool shows);
    void setNeedsLayout();

    // The recommendation of a product: "#推荐理由# " in bold before its words; none without words.
    static std::optional<AttributedText> recommendationText(const JurvanProduct &product);
    // The region shown: the shop's address only when its coordinates are known too.
    static QString regionOf(const JurvanProduct &product);
    // Measured on one cached cell that never starts a countdown.
    static qreal heightWithShowsFullContent(bool showsFullContent, const std::shared_ptr<JurvanProduct> &product,
                                            bool hideSeperator);
    QSizeF sizeThatFits(const QSizeF &size) const override;

    void cellViewDidClickAvatar(EssenceRecommendedCellView *cellView) override;
    void cellViewDidClickCommentButton(EssenceRecommendedCellView *cellView) override;
    void cellViewDidClickExpandButton(EssenceRecommendedCellView *cellView) override;
    void cellViewDidClickRegionArea(EssenceRecommendedCellView *cellView) override;

protected:
    void layoutSubviews() override;

private:
    void fillRecommendation(const JurvanProduct &product);
    void runCountdown(const JurvanProduct &product, bool reset);

    pf::DelegatePointer<EssenceBaseViewTableViewCellDelegate> m_delegate;
    std::shared_ptr<JurvanProduct> m_product;
    bool m_hideSeperator = false;
    EssenceImageCellView *m_imageCellView;
    EssenceRecommendedCellView *m_recommendedCellView;
    pf::View *m_seperatorLine;
    pf::View *m_footerView;
};
