/*
 * Declares a reusable table row that keeps its product, its expanded look and its selection mark
 * as separate states, each with its own setter. The row decides nothing about the list: the owner
 * sets these states whenever it hands the cell out, and gets taps back through the delegate,
 * reading product() to learn which row was meant. Which optional views exist is fixed at
 * construction, so their accessors can answer null for the life of the cell.
 */
#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/TableViewCell.h"
#include "ViewControllers/Seller/ProductManagement/ProductManagementTableViewCellDelegate.h"

#include <QList>

#include <memory>

class JurvanProduct;
class ProductActionLabel;

namespace pf {
class ImageView;
class Label;
} // namespace pf

// A row of the seller's products: picture, name, price, the paid, dealt and stock counters and the
// pin, on-sale and group-buy icons. The list's rows also carry an expand arrow and, below the
// 80-point row, five actions that show while the row is expanded (taller). In batch mode a
// selection mark shows at the left and the content moves right.
class ProductManagementTableViewCell : public pf::TableViewCell
{
    Q_OBJECT

public:
    static inline const QString CellIdentifier = QStringLiteral("Cell");
    // The actions are placed from this height down, so it is both the collapsed row's height and
    // the top of the action bar.
    static constexpr qreal kHeight = 80;
    // 80 for the row and 41 for the bar, which holds the 40-point actions.
    static constexpr qreal kExpandedHeight = 121;
    static constexpr qreal kPictureSide = 60;
    // How far the picture and texts move right while the mark shows; the title gets narrower by
    // the same amount.
    static constexpr qreal kSelectionMarkWidth = 30;

    ProductManagementTableViewCell(const QString &reuseIdentifier, bool hideExpandBar, bool hideStatusIcon,
                                   QWidget *parent = nullptr);
    // Builds the full row, with both the expand bar and the status icons.
    explicit ProductManagementTableViewCell(const QString &reuseIdentifier = CellIdentifier, QWidget *parent = nullptr);

    // Null before the first setProduct() and after one with null, so the delegate must check it.
    std::shared_ptr<JurvanProduct> product() const { return m_product; }
    // Sets every text, icon, title and action state, so nothing of a previous product stays.
    void setProduct(const std::shared_ptr<JurvanProduct> &product);
    bool expandActionBar() const { return m_expandActionBar; }
    void setExpandActionBar(bool expanded);
    // Sets the opacity of the bar alone; expandActionBar() and the arrow do not follow it.
    void setActionBarAlpha(qreal alpha);
    bool showsSelectionMark() const { return m_showsSelectionMark; }
    void setShowsSelectionMark(bool shows);

    ProductManagementTableViewCellDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(ProductManagementTableViewCellDelegate *delegate) { m_delegate = delegate; }

    pf::ImageView *productImage() const { return m_productImage; }
    pf::Label *titleView() const { return m_titleView; }
    pf::Label *priceLabel() const { return m_priceLabel; }
    pf::Label *soldCountLabel() const { return m_soldCountLabel; }
    pf::Label *finishCountLabel() const { return m_finishCountLabel; }
    pf::Label *reserveLabel() const { return m_reserveLabel; }
    // Null, like the five action buttons below, when the cell was made with hideExpandBar; the
    // three icon accessors are null with hideStatusIcon.
    pf::ImageView *expandImageView() const { return m_expandImageView; }
    pf::ImageView *selectionMark() const { return m_selectionMark; }
    ProductActionLabel *editButton() const { return m_editButton; }
    ProductActionLabel *recommendButton() const { return m_recommendButton; }
    ProductActionLabel *pinButton() const { return m_pinButton; }
    ProductActionLabel *onSaleButton() const { return m_onSaleButton; }
    ProductActionLabel *classifyButton() const { return m_classifyButton; }
    pf::ImageView *pinIconView() const { return m_pinIconView; }
    pf::ImageView *onSaleIconView() const { return m_onSaleIconView; }
    pf::ImageView *couponIconView() const { return m_couponIconView; }

protected:
    void layoutSubviews() override;
    void selectionStateDidChange() override;

private:
    void buildExpandBar();
    void buildStatusIcons();
    // The member pointer names the delegate method that a tap on this action calls.
    ProductActionLabel *newAction(const QString &title, void (ProductManagementTableViewCellDelegate::*report)(
                                                           ProductManagementTableViewCell *));
    pf::Label *newCounter();
    // The first argument is the distance the content moves right (0 or kSelectionMarkWidth), not
    // an absolute left edge.
    void layOutTexts(qreal left, qreal width);
    void layOutExpandBar(qreal width);
    void layOutStatusIcons(qreal width);

    bool m_expandActionBar = false;
    bool m_showsSelectionMark = false;
    std::shared_ptr<JurvanProduct> m_product;
    pf::DelegatePointer<ProductManagementTableViewCellDelegate> m_delegate;
    // These seven views exist in every cell; the ones that start as null below belong to the
    // optional sets.
    pf::ImageView *m_productImage;
    pf::Label *m_titleView;
    pf::Label *m_priceLabel;
    pf::Label *m_soldCountLabel;
    pf::Label *m_finishCountLabel;
    pf::Label *m_reserveLabel;
    pf::ImageView *m_selectionMark;
    pf::ImageView *m_expandImageView = nullptr;
    pf::View *m_barGap = nullptr;
    ProductActionLabel *m_editButton = nullptr;
    ProductActionLabel *m_recommendButton = nullptr;
    ProductActionLabel *m_pinButton = nullptr;
    ProductActionLabel *m_onSaleButton = nullptr;
    ProductActionLabel *m_classifyButton = nullptr;
    QList<pf::View *> m_verticalGaps;
    pf::ImageView *m_pinIconView = nullptr;
    pf::ImageView *m_onSaleIconView = nullptr;
    pf::ImageView *m_couponIconView = nullptr;
};
