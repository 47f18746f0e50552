/*
 * Draws one cell from a centred label that fills it and a thin grey strip, and keeps the label's
 * background in step with its own.
 */
#include "ViewControllers/ServiceProvider/SPDirectory/SPCategoryItemView.h"

#include "Core/Model/JurvanSPCategory.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"

namespace {
constexpr qreal kFontSize = 15;
constexpr int kSeparatorGrey = 220;
} // namespace

SPCategoryItemView::SPCategoryItemView(const QRectF &frame, QWidget *parent) : pf::View(frame, parent)
{
    m_textLabel = new pf::Label(bounds(), this);
    m_textLabel->setAutoresizingMask(FlexibleWidth | FlexibleHeight);
    m_textLabel->setTextAlignment(pf::TextAlignment::Center);
    m_textLabel->setFont(pf::Font::system(kFontSize));
    m_textLabel->setTextColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::a));
    m_separator = new pf::View(QRectF(), this);
    m_separator->setBackgroundColor(QColor(kSeparatorGrey, kSeparatorGrey, kSeparatorGrey));
    // Must come after the label is made, because this class's setter also writes to m_textLabel.
    setBackgroundColor(Qt::white);
}

void SPCategoryItemView::setCategory(const std::shared_ptr<JurvanSPCategory> &category)
{
    // Compares pointers, not contents: a name changed inside the same object is not shown again,
    // and null leaves the old category and name in place.
    if (!category || category == m_category)
        return;
    m_category = category;
    m_textLabel->setText(category->catName);
}

void SPCategoryItemView::setBackgroundColor(const QColor &color)
{
    pf::View::setBackgroundColor(color);
    m_textLabel->setBackgroundColor(color);
}

void SPCategoryItemView::layoutSubviews()
{
    pf::View::layoutSubviews();
    // Starts at x = width, so an item 100 wide has its strip from 100 to 100.5.
    const QRectF line(bounds().width(), 0, kSeparatorWidth, bounds().height());
    if (m_separator->frame() != line)
        m_separator->setFrame(line);
}
