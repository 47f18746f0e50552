#pragma once

#include "Platform/UI/Controls/TextLayout.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewDataSource.h"
#include "Platform/UI/TableViewDelegate.h"
#include "UIUtils/Text/AttributedText.h"
#include "ViewControllers/BaseViewController/JVBaseViewController.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <memory>

class JurvanCoupon;

namespace pf {
class GestureRecognizer;
} // namespace pf

// The base of the screens that list coupons: its own navigation bar with the back button, a
// grouped table under it, the coupons the table shows, and by default one section per coupon
// with its brief row over its count row. It also builds the 45-point text rows that the lists
// put in their table headers and footers. It never fetches; the lists fill data() and reload.
class JurvanCouponListBaseViewController : public JVBaseViewController,
                                           public pf::TableViewDataSource,
                                           public pf::TableViewDelegate
{
    Q_OBJECT

public:
    using Coupons = QList<std::shared_ptr<JurvanCoupon>>;

    static inline const QString DefaultTitle = QStringLiteral("优惠券列表");
    static constexpr qreal kTextRowHeight = 45;
    static constexpr qreal kTextRowInset = 10;
    // Right-aligned text stays clear of the indicator.
    static constexpr qreal kRightAlignedInset = 27;
    static constexpr QSizeF kIndicatorSize {11, 17};
    static constexpr qreal kIndicatorRight = 10;
    static constexpr qreal kSeparatorHeight = 0.5;

    explicit JurvanCouponListBaseViewController(QObject *parent = nullptr);
    ~JurvanCouponListBaseViewController() override;

    JVNavigationBar *navigationBar() const { return m_navigationBar; }
    pf::TableView *tableView() const { return m_tableView; }
    const Coupons &data() const { return m_data; }

    virtual void navigationLeftButtonTapped();

    // A white row as wide as the table: the text inset 10 points (27 when right-aligned), the
    // indicator at the right, hairlines at top and bottom, each when asked. Nil text: no label.
    pf::View *cellViewWithOrigin(const QPointF &origin, qreal height, const std::optional<AttributedText> &text,
                                 pf::TextAlignment alignment, bool disclosureIndicator, bool separator);
    // A text row 45 points high between two inert gaps, for a table header or footer; the
    // gesture, when given, goes on the row alone.
    pf::View *headerFooterViewWithAttributedText(const std::optional<AttributedText> &text,
                                                 pf::TextAlignment alignment, bool disclosureIndicator, qreal topGap,
                                                 qreal bottomGap, pf::GestureRecognizer *gestureRecognizer);

    int numberOfSectionsInTableView(pf::TableView *tableView) override;
    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForHeaderInSection(pf::TableView *tableView, int section) override;
    qreal tableViewHeightForFooterInSection(pf::TableView *tableView, int section) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    virtual void loadNavigationBar();
    virtual void loadNavigationLeftButton();
    virtual void loadNavigationRightButton() {}
    virtual void loadTableView();
    void loadNavigationTitle();

    Coupons &mutableData() { return m_data; }
    // The coupon of a section, nil outside the list.
    std::shared_ptr<JurvanCoupon> couponAt(int index) const;

private:
    QPointer<JVNavigationBar> m_navigationBar;
    QPointer<pf::TableView> m_tableView;
    Coupons m_data;
};
