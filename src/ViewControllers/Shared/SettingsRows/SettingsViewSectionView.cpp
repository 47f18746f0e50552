/*
 * Builds and measures a settings section's wrapping label. The constructor insets the label and
 * heightWithString adds the same insets back, so the numbers in both must change together.
 */
#include "ViewControllers/Shared/SettingsRows/SettingsViewSectionView.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Screen.h"

#include <limits>

SettingsViewSectionView::SettingsViewSectionView(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent), m_titleLabel(new pf::Label(bounds().adjusted(18, 5, -18, -5), this))
{
    m_titleLabel->setBackgroundColor(backgroundColor());
    m_titleLabel->setTextColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::b));
    m_titleLabel->setTextAlignment(pf::TextAlignment::Left);
    m_titleLabel->setFont(pf::Font::boldSystem(14));
    m_titleLabel->setNumberOfLines(0);
    m_titleLabel->setAutoresizingMask(FlexibleWidth | FlexibleHeight);
}

qreal SettingsViewSectionView::heightWithString(const QString &text, const QFont &font)
{
    // One label serves every call, so font and text are both set anew before measuring.
    static pf::Label measure;
    measure.setNumberOfLines(0);
    measure.setFont(font);
    measure.setText(text);
    // 36 is the 18-point inset on both sides and 10 the 5-point one above and below: on a
    // 320-point screen text wraps at 284, and 34 points of text give a height of 44.
    const qreal width = pf::Screen::main().applicationFrame().width() - 36;
    return measure.sizeThatFits(QSizeF(width, std::numeric_limits<qreal>::max())).height() + 10;
}

void SettingsViewSectionView::setBackgroundColor(const QColor &color)
{
    pf::View::setBackgroundColor(color);
    m_titleLabel->setBackgroundColor(color);
}
