#include "UICommon/Status/JurvanIndicatorView.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Screen.h"

#include <cmath>
#include <limits>

namespace {

constexpr qreal Unbounded = std::numeric_limits<double>::max();

} // namespace

JurvanIndicatorView::JurvanIndicatorView(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent), m_imageView(new pf::ImageView(this)), m_textLabel(new pf::Label(this))
{
    setBackgroundColor(Qt::transparent);
    setClipsToBounds(true);
    m_imageView->setContentMode(pf::ImageView::ContentMode::ScaleAspectFill);
    m_imageView->setClipsToBounds(true);
    m_textLabel->setTextColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::b));
    m_textLabel->setFont(pf::Font::system(17));
    m_textLabel->setNumberOfLines(0);
}

void JurvanIndicatorView::setInterstitialGap(qreal gap)
{
    m_gap = gap;
    setNeedsLayout();
}

QSizeF JurvanIndicatorView::sizeThatImageViewFits(const QSizeF &size) const
{
    const pf::Image image = m_imageView->image();
    if (image.isNull())
        return {0, 0};
    const QSizeF own = image.size();
    if (size.width() == 0 && size.height() == 0)
        return own;
    const qreal aspect = own.width() / own.height();
    const qreal given = size.width() / size.height();
    if (aspect > given)
        return {size.width(), size.width() / aspect};
    if (aspect < given)
        return {aspect * size.height(), size.height()};
    return size;
}

QSizeF JurvanIndicatorView::sizeThatFits(const QSizeF &size) const
{
    qreal width = size.width() == 0 ? pf::Screen::main().applicationFrame().width() : size.width();
    const QSizeF picture = sizeThatImageViewFits(QSizeF(width, Unbounded));
    if (picture.width() != 0)
        width = picture.width();
    const qreal textHeight = m_textLabel->text().isEmpty() ? 0 : m_textLabel->sizeThatFits(QSizeF(width, Unbounded)).height();
    qreal y = picture.height();
    if (picture.height() > 0 && textHeight > 0)
        y = std::round(picture.height() + m_gap);
    return {width, y + std::ceil(textHeight)};
}

void JurvanIndicatorView::layoutSubviews()
{
    const QSizeF boundsSize = bounds().size();
    const QSizeF picture = sizeThatImageViewFits(boundsSize);
    m_imageView->setFrame(picture.isEmpty() ? QRectF() : QRectF((boundsSize.width() - picture.width()) / 2, 0,
                                                                   picture.width(), picture.height()));
    if (m_textLabel->text().isEmpty()) {
        m_textLabel->setFrame(QRectF());
        return;
    }
    const qreal imageHeight = m_imageView->frame().height();
    const qreal y = std::round(imageHeight > 0 ? imageHeight + m_gap : imageHeight);
    const QSizeF space(boundsSize.width(), boundsSize.height() - y);
    const QSizeF needed = m_textLabel->sizeThatFits(space);
    const QSizeF text(std::ceil(qMin(needed.width(), space.width())), std::ceil(qMin(needed.height(), space.height())));
    m_textLabel->setFrame(QRectF(std::round((boundsSize.width() - text.width()) / 2), y, text.width(), text.height()));
}
