/*
 * Turns the base view's accessory button into a like button with a rising label. The state and
 * count are stored and drawn together in setLike, which reloadAccessoryButton calls again to
 * restore them. An animated increaseLikeCount puts the label into the superview, and the count
 * changes only in riseFinished, after the rise. A tap is reported to the like delegate and does
 * not itself call setLike.
 */
#include "ViewControllers/Commerce/ProductCommentContentInfoCellView.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/ViewAnimation.h"
#include "UICategories/UIViewExtensions.h"
#include "UIUtils/Drawing/PointRounding.h"

namespace {

const QColor RiseColor(249, 135, 0);
constexpr qreal kLikeFontSize = 12;
constexpr qreal kImageRightInset = 4;

} // namespace

ProductCommentContentInfoCellView::ProductCommentContentInfoCellView(const QRectF &frame, QWidget *parent)
    : ContentInfoCellView(frame, parent)
{
    pf::Button *button = accessoryButton();
    button->setContentHorizontalAlignment(pf::Control::HorizontalAlignment::Right);
    button->titleLabel()->setFont(pf::Font::system(kLikeFontSize));
    for (const auto state : {pf::Control::Normal, pf::Control::Selected})
        button->setTitleColor(skinColor(SkinPalette::b), state);
    // The extra space is added to the insets the button already has, so those are kept.
    QMarginsF imageInsets = button->imageEdgeInsets();
    imageInsets.setRight(imageInsets.right() + kImageRightInset);
    button->setImageEdgeInsets(imageInsets);
    setAccessoryType(kAccessoryLike);

    m_animationLabel = new pf::Label;
    m_animationLabel->setBackgroundColor(Qt::transparent);
    m_animationLabel->setTextColor(RiseColor);
    m_animationLabel->setFont(pf::Font::system(kLikeFontSize));
    m_animationLabel->setHidden(true);
}

QSizeF ProductCommentContentInfoCellView::accessorySize() const
{
    return accessoryType() == kAccessoryLike ? QSizeF(kLikeButtonSide, kLikeButtonSide)
                                             : ContentInfoCellView::accessorySize();
}

void ProductCommentContentInfoCellView::reloadAccessoryButton()
{
    pf::Button *button = accessoryButton();
    if (accessoryType() != kAccessoryLike || !button) {
        // The heart is removed before the base takes over, so it does not stay on a button used
        // for another accessory type.
        if (button)
            button->setImage(pf::Image());
        ContentInfoCellView::reloadAccessoryButton();
        return;
    }
    // The stored values are written back because another accessory type may have used the button
    // in between.
    setLike(m_like, m_likeCount);
    if (button->superview() != this)
        addSubview(button);
}

void ProductCommentContentInfoCellView::accessoryButtonTapped(pf::Button *button)
{
    ContentInfoCellView::accessoryButtonTapped(button);
    if (auto *delegate = m_likeDelegate.get())
        delegate->contentInfoViewDidClickLikeButton(this);
}

void ProductCommentContentInfoCellView::setLike(bool like, qint32 count)
{
    m_like = like;
    m_likeCount = count;
    if (pf::Button *button = accessoryButton()) {
        button->setTitle(QString::number(count));
        button->setImage(imageForLike(like));
    }
}

pf::Image ProductCommentContentInfoCellView::imageForLike(bool like)
{
    return UIImageThemes::imageWithCurrentThemeNamed(like ? LikeImageName : DislikeImageName);
}

// The label goes into the superview so that it can rise above this view's top.
void ProductCommentContentInfoCellView::increaseLikeCount(qint32 n, bool animated)
{
    pf::View *host = superview();
    pf::Button *button = accessoryButton();
    // Without a superview, button or label there is nothing to animate, so the liked state and the
    // new count are applied at once.
    if (!animated || !host || !button || !m_animationLabel) {
        setLike(true, m_likeCount + n);
        return;
    }
    m_animationLabel->setText(QStringLiteral("+ %1").arg(n));
    // An earlier run ends with the label hidden, so its visibility is reset before each rise.
    m_animationLabel->setAlpha(1);
    m_animationLabel->setHidden(false);
    const QSizeF size = PointRounding::up(m_animationLabel->sizeThatFits(QSizeF()));
    const QRectF buttonFrame = button->frame();
    // The label is right-aligned with the button and centred on its height: for a button 44 high
    // and a label 16 high it starts 14 below the button's top.
    const QRectF local(buttonFrame.right() - size.width(),
                       buttonFrame.top() + PointRounding::nearest((buttonFrame.height() - size.height()) / 2),
                       size.width(), size.height());
    // The frame was computed in this view's coordinates, but the label becomes a child of the
    // host, so it is converted first.
    m_animationLabel->setFrame(convertRectTo(local, host));
    host->addSubview(m_animationLabel);
    // Either view can be destroyed during the rise, so the callbacks hold guarded pointers and
    // skip what is gone.
    QPointer<ProductCommentContentInfoCellView> self(this);
    QPointer<pf::Label> label(m_animationLabel);
    pf::ViewAnimation::animate(
        kRiseSeconds,
        [label] {
            if (label)
                label->setCenter(label->center() - QPointF(0, kRise));
        },
        [self, n](bool) {
            // The animation's result flag is ignored, so the count goes up whatever its value.
            if (self)
                self->riseFinished(n);
        });
}

void ProductCommentContentInfoCellView::riseFinished(qint32 n)
{
    // The count is read when the rise ends, not when it starts, so two overlapping likes of 1 on a
    // count of 5 give 7.
    setLike(true, m_likeCount + n);
    QPointer<pf::Label> label(m_animationLabel);
    // The label leaves the host only in the callback, so it stays in place while it is being
    // hidden.
    UIViewExtensions::setHidden(m_animationLabel, true, true, [label] {
        if (label)
            label->removeFromSuperview();
    });
}
