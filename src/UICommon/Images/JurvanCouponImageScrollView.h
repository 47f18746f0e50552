#pragma once

#include "UICommon/Scrolling/JurvanImageScrollView.h"

namespace pf {
class PageControl;
} // namespace pf

// The pager of a coupon's pictures: always as wide as the screen and 280 points high, with page
// dots on a dark strip along its bottom edge (hidden for one picture). New pictures start at the
// first page.
class JurvanCouponImageScrollView : public JurvanImageScrollView
{
    Q_OBJECT

public:
    static constexpr qreal kHeight = 280;
    static constexpr qreal kPageControlHeight = 15;

    // Takes the frame's origin only.
    explicit JurvanCouponImageScrollView(const QRectF &frame = {}, QWidget *parent = nullptr);

    void setImages(const QList<PagerImage> &images);
    bool bounces() const;
    void setBounces(bool bounces);
    pf::PageControl *pageControl() const { return m_pageControl; }
    // Scrolls to the page the dots show.
    void pageControlChangedValue(pf::PageControl *pageControl);

    // The screen's width and 280, whatever is asked.
    QSizeF sizeThatFits(const QSizeF &size) const override;

    // Only a scroll the finger drives moves the dots.
    void scrollViewDidScroll(pf::ScrollView *scrollView) override;
    std::optional<qreal> jurvanSimpleScrollViewWidthForItemAtIndexPath(JurvanSimpleScrollView *scrollView,
                                                                       const pf::IndexPath &indexPath) override;

protected:
    void layoutSubviews() override;

private:
    static QSizeF fixedSize();

    pf::PageControl *m_pageControl;
};
