/*
 * Builds a share prompt and reports its taps. A dimming view fills the prompt, and a white box of
 * fixed size lies over it with pictures and buttons placed in box coordinates. Background and
 * close button both lead to dismissTapped, the share button to shareTapped; these call the
 * delegate and change nothing in the view themselves. Layout then only has to centre the box.
 */
#include "ViewControllers/Payment/ShareDiscountToastView.h"

#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UIUtils/Drawing/JVSDUtilitiesDrawing.h"

namespace {

const QColor kShareColor(0xF9, 0x88, 0x00);
constexpr qreal kMaskAlpha = 0.7;
constexpr qreal kBoxCornerRadius = 5;
constexpr qreal kBoxX = 30;
// The frames down to the share button's are measured from the box's top left corner, so they must
// fit its 260 by 375.
const QRectF kImageFrame(25, 56, 203, 136);
const QRectF kTextImageFrame(43, 252, 172, 28);
const QRectF kCloseFrame(228, 5, 26.5, 26.5);
constexpr qreal kShareX = 12.5;
constexpr qreal kShareGap = 30;
constexpr qreal kShareWidth = 235;
constexpr qreal kShareHeight = 45;
constexpr qreal kShareFontSize = 17;

pf::ImageView *imageViewNamed(const QString &name, const QRectF &frame, QWidget *parent)
{
    auto *view = new pf::ImageView(UIImageThemes::imageWithCurrentThemeNamed(name), parent);
    view->setFrame(frame);
    return view;
}

} // namespace

// The box must be initialised before the pictures and buttons, which take it as parent. Members
// initialise in the order they are declared, so that order in the class matters. Creating the
// dimming view first puts it under the box.
ShareDiscountToastView::ShareDiscountToastView(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent), m_maskView(new pf::View(bounds(), this)),
      m_containerView(new pf::View(QRectF(kBoxX, 0, kBoxWidth, kBoxHeight), this)),
      m_imageView(imageViewNamed(QStringLiteral("discount_share_image"), kImageFrame, m_containerView)),
      m_textImageView(imageViewNamed(QStringLiteral("discount_share_text"), kTextImageFrame, m_containerView)),
      m_closeButton(new pf::Button(m_containerView)), m_shareButton(new pf::Button(m_containerView))
{
    QColor dim(Qt::black);
    dim.setAlphaF(kMaskAlpha);
    m_maskView->setBackgroundColor(dim);
    m_maskView->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
    m_maskView->setUserInteractionEnabled(true);
    auto *tap = new pf::TapGestureRecognizer;
    tap->addAction([this](pf::GestureRecognizer *) { dismissTapped(); });
    // The recognizer sits on the dimming view, and the box is its sibling, not its child, so a tap
    // inside the box does not count as one on the background.
    m_maskView->addGestureRecognizer(tap);

    m_containerView->setBackgroundColor(Qt::white);
    m_containerView->setCornerRadius(kBoxCornerRadius);
    m_containerView->setClipsToBounds(true);
    m_containerView->setUserInteractionEnabled(true);

    m_closeButton->setFrame(kCloseFrame);
    m_closeButton->setBackgroundImage(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("discount_share_close")));
    m_closeButton->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { dismissTapped(); });

    const QRectF shareRect(0, 0, kShareWidth, kShareHeight);
    // The top is 252 + 28 + 30 = 310 and the bottom 355, leaving 20 below; 12.5 + 235 leaves 12.5
    // at the right, so the button is centred.
    m_shareButton->setFrame(QRectF(kShareX, kTextImageFrame.bottom() + kShareGap, kShareWidth, kShareHeight));
    m_shareButton->setTitle(ShareTitle);
    m_shareButton->setTitleColor(Qt::white);
    m_shareButton->titleLabel()->setFont(pf::Font::system(kShareFontSize));
    // A radius of half the height, 22.5, makes the ends full half circles.
    m_shareButton->setBackgroundImage(JVSDUtilitiesDrawing::selectedRoundedRectImageWithRect(
        shareRect, Qt::transparent, kShareColor, kShareHeight / 2, ImageCornerStyle::Default));
    m_shareButton->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { shareTapped(); });
}

void ShareDiscountToastView::dismissTapped()
{
    // The owner may remove the prompt during this call, so nothing should touch the view after it.
    if (ShareDiscountToastViewDelegate *toastDelegate = m_delegate.get())
        toastDelegate->shareDiscountToastViewShouldDismiss(this);
}

void ShareDiscountToastView::shareTapped()
{
    if (ShareDiscountToastViewDelegate *toastDelegate = m_delegate.get())
        toastDelegate->shareDiscountToastViewShouldShare(this);
}

void ShareDiscountToastView::layoutSubviews()
{
    pf::View::layoutSubviews();
    // Both views share this parent, so the centre needs no conversion. In a 320 by 568 view it is
    // (160, 284), which puts the box at (30, 96.5).
    m_containerView->setCenter(m_maskView->center());
}
