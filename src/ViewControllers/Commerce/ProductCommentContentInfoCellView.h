#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Images/Image.h"
#include "ViewControllers/Commerce/ProductCommentContentInfoCellViewDelegate.h"
#include "ViewControllers/Shared/ProductParts/ContentInfoCellView.h"

#include <QPointer>

// A message's text with the like accessory at its right: a 44-point button with the heart and
// the count, which narrows the text. Liking plays a "+ n" that rises 20 points over the button
// before the count changes; unliking shows the new state at once.
class ProductCommentContentInfoCellView : public ContentInfoCellView
{
    Q_OBJECT

public:
    static constexpr qint64 kAccessoryLike = 107;
    static constexpr qreal kLikeButtonSide = 44;
    static constexpr qreal kRise = 20;
    static constexpr double kRiseSeconds = 0.3;
    static inline const QString LikeImageName = QStringLiteral("icon_product_message_like");
    static inline const QString DislikeImageName = QStringLiteral("icon_product_message_dislike");

    explicit ProductCommentContentInfoCellView(const QRectF &frame = {}, QWidget *parent = nullptr);

    ProductCommentContentInfoCellViewDelegate *likeDelegate() const { return m_likeDelegate.get(); }
    void setLikeDelegate(ProductCommentContentInfoCellViewDelegate *delegate) { m_likeDelegate = delegate; }

    bool isLike() const { return m_like; }
    qint32 likeCount() const { return m_likeCount; }
    void setLike(bool like, qint32 count);
    static pf::Image imageForLike(bool like);
    // Animated: the rise first, then the liked state with the count n higher.
    void increaseLikeCount(qint32 n, bool animated);
    pf::Label *animationLabel() const { return m_animationLabel; }

    QSizeF accessorySize() const override;
    void reloadAccessoryButton() override;
    void accessoryButtonTapped(pf::Button *button) override;

private:
    void riseFinished(qint32 n);

    pf::DelegatePointer<ProductCommentContentInfoCellViewDelegate> m_likeDelegate;
    bool m_like = false;
    qint32 m_likeCount = 0;
    QPointer<pf::Label> m_animationLabel;
};
