/*
 * Fills one indicator view with a themed picture and a fixed text, and keeps it centred whenever
 * the view is laid out.
 */
#include "ViewControllers/Commerce/ProductDetailIndicatorView.h"

#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "UICommon/Status/JurvanIndicatorView.h"

#include <cmath>

namespace {

constexpr qreal kIndicatorWidth = 100;

} // namespace

ProductDetailIndicatorView::ProductDetailIndicatorView(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent), m_indicatorView(new JurvanIndicatorView(QRectF(), this))
{
    m_indicatorView->imageView()->setImage(UIImageThemes::imageWithCurrentThemeNamed(IndicatorImageName));
    m_indicatorView->textLabel()->setText(IndicatorText);
}

void ProductDetailIndicatorView::layoutSubviews()
{
    // Asks for the height that goes with a width of 100, then centres the result: a size of 100 by
    // 80 in 320 by 320 lands at (110, 120). Rounding keeps the origin on whole units.
    const QSizeF size = m_indicatorView->sizeThatFits(QSizeF(kIndicatorWidth, 0));
    m_indicatorView->setFrame(QRectF(std::round((bounds().width() - size.width()) / 2),
                                     std::round((bounds().height() - size.height()) / 2), size.width(),
                                     size.height()));
}
