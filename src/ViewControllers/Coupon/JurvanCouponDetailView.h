#pragma once

#include "Platform/Foundation/Coding.h"
#include "Platform/UI/View.h"

#include <QList>

#include <memory>

class JurvanCoupon;
class JurvanCouponDetailWrapperView;

// A coupon's body as every coupon page shows it: the pictures (when there are any), the title,
// the description and the validity, stacked full-width between two hairlines. Rebuilt whole
// from its coupon each time one is set, and sized to its rows.
class JurvanCouponDetailView : public pf::View
{
    Q_OBJECT

public:
    explicit JurvanCouponDetailView(const QRectF &frame = {}, QWidget *parent = nullptr);

    // New row views each time, in order: pictures (when any), title, description, validity.
    static QList<pf::View *> cellsWithCoupon(const JurvanCoupon &coupon);
    // The same with other pictures than the coupon's (a draft's, which may not be uploaded yet).
    static QList<pf::View *> cellsWithCoupon(const JurvanCoupon &coupon, const QList<pf::CodingPtr> &pictures);

    const std::shared_ptr<JurvanCoupon> &coupon() const { return m_coupon; }
    void setCoupon(const std::shared_ptr<JurvanCoupon> &coupon);
    void setCoupon(const std::shared_ptr<JurvanCoupon> &coupon, const QList<pf::CodingPtr> &pictures);
    QList<pf::View *> cells() const { return m_cells; }
    // Takes the rows; nothing changes for the list already shown.
    void setCells(const QList<pf::View *> &cells);

    JurvanCouponDetailWrapperView *cellsWrapperView() const { return m_cellsWrapperView; }
    pf::View *topSeparator() const { return m_topSeparator; }
    pf::View *bottomSeparator() const { return m_bottomSeparator; }

    // The width asked (the screen's when 0) and the rows' heights added up.
    QSizeF sizeThatFits(const QSizeF &size) const override;

protected:
    void layoutSubviews() override;

private:
    void layoutSubcells();

    std::shared_ptr<JurvanCoupon> m_coupon;
    QList<pf::View *> m_cells;
    JurvanCouponDetailWrapperView *m_cellsWrapperView;
    pf::View *m_topSeparator;
    pf::View *m_bottomSeparator;
};
