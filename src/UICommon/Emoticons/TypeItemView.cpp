#include "UICommon/Emoticons/TypeItemView.h"

#include "Platform/UI/Controls/ImageView.h"

namespace {

constexpr qreal kIconInset = 7;
const QColor kSeparatorColor(179, 179, 179);

} // namespace

TypeItemView::TypeItemView(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent), m_imageView(new pf::ImageView(this)), m_separator(new pf::View(this))
{
    m_imageView->setContentMode(pf::ImageView::ContentMode::ScaleAspectFit);
    m_imageView->setClipsToBounds(true);
    m_separator->setBackgroundColor(kSeparatorColor);
}

void TypeItemView::setSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    const QColor shown = m_selectedBackgroundColor.isValid() ? m_selectedBackgroundColor : QColor(Qt::white);
    setBackgroundColor(selected ? shown : QColor());
}

void TypeItemView::layoutSubviews()
{
    const QRectF icon = bounds().adjusted(kIconInset, kIconInset, -kIconInset, -kIconInset);
    if (m_imageView->frame() != icon)
        m_imageView->setFrame(icon);
    const QRectF line(bounds().right() - 0.5, bounds().top(), 0.5, bounds().height());
    if (m_separator->frame() != line)
        m_separator->setFrame(line);
}
