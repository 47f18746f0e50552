#include "ViewControllers/BaseViewController/JurvanActivityIndicatorView.h"

#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/RotationAnimation.h"
#include "UICategories/CAAnimationExtension.h"

namespace {

QRectF sized(const QRectF &frame)
{
    if (!frame.size().isEmpty())
        return frame;
    return QRectF(frame.topLeft(), QSizeF(JurvanActivityIndicatorView::kDefaultSide,
                                          JurvanActivityIndicatorView::kDefaultSide));
}

} // namespace

JurvanActivityIndicatorView::JurvanActivityIndicatorView(const QRectF &frame, QWidget *parent)
    : pf::ActivityIndicator(sized(frame), parent)
{
    setBackgroundColor(Qt::transparent);
    m_imageView = new pf::ImageView(bounds());
    m_imageView->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
    m_imageView->setImage(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("grayArrowNew_loading")));
    m_imageView->setContentMode(pf::ImageView::ContentMode::ScaleAspectFill);
    addSubview(m_imageView);
}

void JurvanActivityIndicatorView::setActivityIndicatorImage(const pf::Image &image)
{
    m_imageView->setImage(image);
}

void JurvanActivityIndicatorView::startAnimating()
{
    CAAnimationExtension::activityIndicatorAnimation(m_imageView, AnimationKey);
    setHidden(false);
}

void JurvanActivityIndicatorView::stopAnimating()
{
    pf::RotationAnimation::remove(m_imageView, AnimationKey);
    if (hidesWhenStopped())
        setHidden(true);
}

bool JurvanActivityIndicatorView::isAnimating() const
{
    return pf::RotationAnimation::has(m_imageView, AnimationKey);
}

QSizeF JurvanActivityIndicatorView::sizeThatFits(const QSizeF &size) const
{
    Q_UNUSED(size);
    return QSizeF(kDefaultSide, kDefaultSide);
}
