#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/View.h"
#include "ViewControllers/Shared/ShopCells/JurvanShopCellDelegate.h"
#include "ViewControllers/Shared/ShopCells/JurvanShopDetailViewDelegate.h"
#include "ViewControllers/Shared/ShopCells/ShopDetailRowTable.h"

#include <QList>
#include <QPointer>
#include <QVariantList>

#include <memory>

class JurvanShop;
struct JurvanFormDraft;
class JurvanShopCell;

// The header of a shop's page: a white view stacking one shop card per row (the shop with its
// hours and favourite button, its introduction, its pictures, address, contact and telephone
// with the call count). It sizes itself to its rows at the screen's width and reports taps to
// its delegate; without one it only displays. The favourite state it was given stays with the
// shop when the same shop comes again (a refresh, a counted call); another shop starts as not
// favourited. GUI thread.
class JurvanShopDetailView : public pf::View, public JurvanShopCellDelegate
{
    Q_OBJECT

public:
    // The spinner that stands in for the favourite button while a favourite request runs.
    static constexpr int kLikeActivityTag = 140702170;
    static constexpr qreal kLikeActivityRightGap = 10;

    explicit JurvanShopDetailView(QWidget *parent = nullptr);
    ~JurvanShopDetailView() override;

    const std::shared_ptr<JurvanShop> &form() const { return m_form; }
    // Rebuilds every row from the shop.
    void setForm(const std::shared_ptr<JurvanShop> &form);
    // A shop on its way from the editor: the record's rows, the draft's gallery (pictures picked
    // here beside those already on the server) and its newly picked shop picture.
    void setFormDraft(const std::shared_ptr<JurvanFormDraft> &draft);
    const std::shared_ptr<JurvanFormDraft> &formDraft() const { return m_formDraft; }

    JurvanShopDetailViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(JurvanShopDetailViewDelegate *delegate) { m_delegate = delegate; }

    // The cards again from the rows, then the view's size: the screen's width and the rows'
    // heights. A spinner showing or asked for before survives.
    void reloadData();
    // Ends the spinner and shows the favourite button as favourited or not.
    void setLike(bool liked);
    // The spinner in place of the favourite button; asked before the first shop, it shows with it.
    void setLikeToActivity();
    bool isLikeAnimating() const;
    bool isLiked() const { return m_liked; }

    // The shop's pictures (a draft's gallery) as pf::CodingPtr records; empty without a shop.
    QVariantList pictures() const;
    const ShopDetailRowTable &rows() const { return m_rows; }
    QList<JurvanShopCell *> cards() const;
    // The shop's own row; null without rows.
    JurvanShopCell *headCard() const;

    void shopCellAccessoryButtonTappedWithAccessoryType(JurvanShopCell *cell, quint32 accessoryType) override;
    void shopCellSubimageViewTappedAtIndex(JurvanShopCell *cell, qint64 index) override;
    // A tap anywhere on a row: the rows with a message, phone, picture or location accessory act.
    void shopCellTapped(JurvanShopCell *cell);

protected:
    void layoutSubviews() override;

private:
    JurvanShopCell *makeCard(int row);
    void fillDetail(JurvanShopCell *card, int row) const;
    // The delegate call of a row's accessory, for the kinds a row acts on.
    void performAccessory(quint32 accessoryType);

    std::shared_ptr<JurvanShop> m_form;
    std::shared_ptr<JurvanFormDraft> m_formDraft;
    ShopDetailRowTable m_rows;
    bool m_liked = false;
    bool m_hasRequestedLikeActivity = false;
    pf::DelegatePointer<JurvanShopDetailViewDelegate> m_delegate;
    pf::View *m_cellContainer;
    pf::View *m_topSeparator;
    pf::View *m_bottomSeparator;
};
