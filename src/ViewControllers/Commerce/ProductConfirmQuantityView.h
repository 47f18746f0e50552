#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/View.h"
#include "UICommon/Controls/NumberSelectViewDelegate.h"
#include "ViewControllers/Commerce/ProductConfirmQuantityViewDelegate.h"
#include "ViewControllers/Shared/ProductParts/ProductPromptTagsDataSource.h"

#include <QList>
#include <QString>

class JurvanMaximumSpacingCollectionView;
class NumberSelectView;

namespace pf {
class Label;
} // namespace pf

// The purchase sheet's quantity row: the caption "购买数量" (with the limit per person when there
// is one) over the delivery chips, both centred at the left, and the stepper at the right.
class ProductConfirmQuantityView : public pf::View, public NumberSelectViewDelegate
{
    Q_OBJECT

public:
    static inline const QString CaptionText = QStringLiteral("购买数量");
    static inline const QString CellIdentifier = QStringLiteral("CellIdentifier");
    static constexpr qreal Height = 65;
    static constexpr qreal TagsGap = 5;

    explicit ProductConfirmQuantityView(const QRectF &frame = {}, QWidget *parent = nullptr);
    ~ProductConfirmQuantityView() override;

    ProductConfirmQuantityViewDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(ProductConfirmQuantityViewDelegate *delegate) { m_delegate = delegate; }
    pf::Label *textLabel() const { return m_textLabel; }
    NumberSelectView *numberSelectView() const { return m_numberSelectView; }
    JurvanMaximumSpacingCollectionView *tagsView() const { return m_tagsView; }

    // The stepper's value and bounds.
    qint64 quantity() const;
    void setQuantity(qint64 quantity);
    qint64 minQuantity() const;
    void setMinQuantity(qint64 quantity);
    qint64 maxQuantity() const;
    void setMaxQuantity(qint64 quantity);
    qint32 limitedQuantity() const { return m_limitedQuantity; }
    // A limit above 0 joins the caption: "购买数量（每人限购5件）".
    void setLimitedQuantity(qint32 limit);
    const QList<ProductPromptTag> &tags() const { return m_chips.tags(); }
    void setTags(const QList<ProductPromptTag> &tags);

    bool resignFirstResponder();
    // The screen's width by 65.
    QSizeF sizeThatFits(const QSizeF &size) const override;

    void numberSelectViewDidChange(NumberSelectView *view) override;
    void numberSelectViewDidBeginEdit(NumberSelectView *view) override;
    void numberSelectViewWillChangeToValue(NumberSelectView *view, qint64 value) override;

protected:
    void layoutSubviews() override;

private:
    pf::DelegatePointer<ProductConfirmQuantityViewDelegate> m_delegate;
    qint32 m_limitedQuantity = 0;
    ProductPromptTagsDataSource m_chips;
    pf::Label *m_textLabel;
    NumberSelectView *m_numberSelectView;
    JurvanMaximumSpacingCollectionView *m_tagsView;
};
