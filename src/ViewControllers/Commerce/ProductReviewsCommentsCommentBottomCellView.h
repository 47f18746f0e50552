/*
 * Declares a footer row with two buttons whose taps go to a delegate. Both buttons are built by
 * newButton, after which the constructor sets the insets that place their images beside the
 * titles. The row holds its delegate without deleting it and works without one.
 */
#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "UICommon/Cells/JurvanCellView.h"
#include "ViewControllers/Commerce/ProductReviewsCommentsCommentCountCellViewDelegate.h"

class JurvanSeparator;

// The messages tab's last row: "写留言" (with the compose mark) and "查看全部留言" (with the
// disclosure mark after the title) side by side, a light line between them.
class ProductReviewsCommentsCommentBottomCellView : public JurvanCellView
{
    Q_OBJECT

public:
    // Applied above and below, so the row is 26 points higher than its taller button.
    static constexpr qreal kVerticalInset = 13;
    static constexpr qreal kFontSize = 12;
    static constexpr qreal kDelimiterWidth = 0.5;
    static inline const QString ComposeTitle = QStringLiteral("写留言");
    static inline const QString CheckTitle = QStringLiteral("查看全部留言");
    static inline const QString ComposeImageName = QStringLiteral("icon_product_contribute");
    static inline const QColor DelimiterColor{238, 238, 238};

    explicit ProductReviewsCommentsCommentBottomCellView(const QRectF &frame = {}, QWidget *parent = nullptr);

    ProductReviewsCommentsCommentCountCellViewDelegate *delegate() const { return m_delegate.get(); }
    // Can be called at any time, as the button actions read the delegate at each tap.
    void setDelegate(ProductReviewsCommentsCommentCountCellViewDelegate *delegate) { m_delegate = delegate; }
    pf::Button *composeButton() const { return m_composeButton; }
    pf::Button *checkButton() const { return m_checkButton; }
    pf::View *delimiter() const { return m_delimiter; }

    QSizeF sizeThatFits(const QSizeF &size) const override;

protected:
    void layoutSubviews() override;

private:
    // The button is made as a child of the content view, which owns it from then on.
    pf::Button *newButton(const QString &title, const QString &imageName);
    // Measures the check button's title and image, so it needs both set, and the font as well.
    void placeCheckImageAfterTitle();

    pf::DelegatePointer<ProductReviewsCommentsCommentCountCellViewDelegate> m_delegate;
    // These three are children of the content view; the plain pointers here do not own them.
    pf::Button *m_composeButton;
    pf::Button *m_checkButton;
    pf::View *m_delimiter;
};
