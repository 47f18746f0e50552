/*
 * Declares a block that stands between a list's delegate and two inner cells. It receives the
 * owner row's taps by being that row's delegate, and sends them on through a second delegate
 * interface of its own.
 */
#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "UICommon/Cells/JurvanCellView.h"
#include "UIUtils/Text/AttributedText.h"
#include "ViewControllers/CommercialStreet/EssenceRecommendedCellViewDelegate.h"
#include "ViewControllers/CommercialStreet/EssenceUserInfoCellViewDelegate.h"

#include <optional>

class EssenceContentInfoCellView;
class EssenceUserInfoCellView;

// The block under a featured card's picture: the owner row (avatar, address, review counter)
// over the product name and the recommendation, with a down arrow that expands a text cut at
// two lines. Passes the four taps up.
class EssenceRecommendedCellView : public JurvanCellView, public EssenceUserInfoCellViewDelegate
{
    Q_OBJECT

public:
    // Used only when both the owner row and the text have a height.
    static constexpr qreal kPartsGap = 8;
    // How far the button reaches up over the bottom of the text.
    static constexpr qreal kExpandButtonOverlap = 10;
    static inline const QSizeF ExpandButtonSize{44, 28};

    explicit EssenceRecommendedCellView(const QRectF &frame = {}, QWidget *parent = nullptr);

    EssenceRecommendedCellViewDelegate *delegate() const { return m_delegate.get(); }
    // The pointer is held, not owned; null turns the reports off.
    void setDelegate(EssenceRecommendedCellViewDelegate *delegate) { m_delegate = delegate; }
    EssenceUserInfoCellView *userInfoCellView() const { return m_userInfoCellView; }
    EssenceContentInfoCellView *contentInfoCellView() const { return m_contentInfoCellView; }
    pf::Button *moreContentIndicatorButton() const { return m_moreContentIndicatorButton; }

    void setAvatar(const QString &imageId);
    void setRegionString(const QString &region);
    void setReviewsCount(qint32 count);
    void setTitle(const QString &title);
    void setAttributedContent(const std::optional<AttributedText> &content);
    bool showsFullContent() const;
    void setShowsFullContent(bool shows);
    // One call also marks both inner cells, so a refilled block is laid out in full.
    void setNeedsLayout();

    // The height depends on the current texts and on showsFullContent, so it has to be asked for
    // again after either changes.
    QSizeF sizeThatFits(const QSizeF &size) const override;

    void cellViewDidClickAvatar(UserInfoCellView *cellView) override;
    void cellViewDidClickCommentButton(UserInfoCellView *cellView) override;
    void cellViewDidClickRegionArea(UserInfoCellView *cellView) override;

protected:
    void layoutSubviews() override;

private:
    // One measurement shared by sizing and layout; expandable tells whether the arrow is needed.
    struct Parts
    {
        QSizeF row;
        QSizeF content;
        bool expandable = false;
    };
    Parts measure(qreal innerWidth) const;

    pf::DelegatePointer<EssenceRecommendedCellViewDelegate> m_delegate;
    EssenceUserInfoCellView *m_userInfoCellView;
    EssenceContentInfoCellView *m_contentInfoCellView;
    pf::Button *m_moreContentIndicatorButton;
};
