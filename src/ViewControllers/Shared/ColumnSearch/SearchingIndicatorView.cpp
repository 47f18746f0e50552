/*
 * Shows that a search is running by turning a picture above a line of text. Visibility and
 * rotation are handled together: starting reveals the view and then adds the rotation, stopping
 * removes the rotation once the view has faded out. The height it asks for and the layout both
 * come from lineHeight, so picture and text keep their distance.
 */
#include "ViewControllers/Shared/ColumnSearch/SearchingIndicatorView.h"

#include "Core/Skins/SkinColor.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/RotationAnimation.h"
#include "UICategories/CAAnimationExtension.h"
#include "UICategories/UIViewExtensions.h"
#include "ViewControllers/Shared/FeedCommon/FeedGeometry.h"

#include <QPointer>

SearchingIndicatorView::SearchingIndicatorView(QWidget *parent)
    : JurvanActivityIndicatorView(QRectF(), parent), m_textLabel(new pf::Label(this))
{
    // Starting hidden makes the first startAnimating take its fade-in branch.
    setHidden(true);
    imageView()->setAutoresizingMask(pf::View::AutoresizingNone);
    imageView()->setContentMode(pf::ImageView::ContentMode::ScaleAspectFit);
    setActivityIndicatorImage(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("image_search_refresh")));
    m_textLabel->setText(QStringLiteral("正在搜索…"));
    m_textLabel->setTextAlignment(pf::TextAlignment::Center);
    m_textLabel->setTextColor(skinColor(SkinPalette::b));
    m_textLabel->setFont(pf::Font::boldSystem(14));
    // Has to follow the font, since the fitting height includes one line of it.
    sizeToFit();
}

qreal SearchingIndicatorView::lineHeight() const
{
    return FeedGeometry::ceilPoint(pf::Font::lineHeight(m_textLabel->font()));
}

QSizeF SearchingIndicatorView::sizeThatFits(const QSizeF &size) const
{
    Q_UNUSED(size);
    // The 90 is the 75-point picture plus a gap of 15. With a line of 17 the view is 107 high, and
    // layoutSubviews puts the text at 107 - 17 = 90.
    return QSizeF(kImageSide, 90 + lineHeight());
}

void SearchingIndicatorView::layoutSubviews()
{
    const QRectF area = bounds();
    FeedGeometry::setFrame(imageView(), QRectF((area.width() - kImageSide) / 2, 0, kImageSide, kImageSide));
    const qreal line = lineHeight();
    FeedGeometry::setFrame(m_textLabel, QRectF(0, area.height() - line, area.width(), line));
}

void SearchingIndicatorView::startAnimating()
{
    if (isHidden())
        UIViewExtensions::setHidden(this, false, true);
    // Added under the key that stopAnimating removes; a different key would leave the picture
    // turning.
    CAAnimationExtension::activityIndicatorAnimation(imageView(), AnimationKey);
}

void SearchingIndicatorView::stopAnimating()
{
    // With nothing to fade, either because the view is hidden already or because it stays visible
    // when stopped, the rotation ends at once.
    if (isHidden() || !hidesWhenStopped()) {
        pf::RotationAnimation::remove(imageView(), AnimationKey);
        return;
    }
    // The fade reports its end later, when the view may have been destroyed; the guarded pointer
    // is then null and the callback does nothing.
    QPointer<SearchingIndicatorView> self(this);
    UIViewExtensions::setHidden(this, true, true, [self] {
        if (self)
            pf::RotationAnimation::remove(self->imageView(), AnimationKey);
    });
}
