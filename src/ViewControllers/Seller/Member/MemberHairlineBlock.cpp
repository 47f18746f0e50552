/*
 * Builds a white band edged by two thin lines, optionally filled with read-only text, and makes
 * the free-standing caption label. The constructor creates and colours the lines but gives them no
 * frame. layoutSubviews places them, and the text view if there is one, from the current bounds,
 * so it has to run after each change of size.
 */
#include "ViewControllers/Seller/Member/MemberHairlineBlock.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/TextView.h"

namespace {

const QString kIntroCaption = QStringLiteral("会员介绍");
constexpr qreal kCaptionFontSize = 15;
constexpr qreal kIntroFontSize = 17;
const QColor kCaptionColor(128, 128, 128);

} // namespace

MemberHairlineBlock::MemberHairlineBlock(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent), m_topLine(new pf::View(this)), m_bottomLine(new pf::View(this))
{
    setBackgroundColor(Qt::white);
    m_topLine->setBackgroundColor(skinColor(SkinPalette::k));
    m_bottomLine->setBackgroundColor(skinColor(SkinPalette::k));
}

MemberHairlineBlock *MemberHairlineBlock::introBlock(const QRectF &frame, const QString &intro, QWidget *parent)
{
    auto *block = new MemberHairlineBlock(frame, parent);
    block->m_textView = new pf::TextView(
        block->bounds().adjusted(kIntroInset, kIntroInset, -kIntroInset, -kIntroInset), block);
    block->m_textView->setEditable(false);
    block->m_textView->setFont(pf::Font::system(kIntroFontSize));
    block->m_textView->setTextColor(skinColor(SkinPalette::a));
    block->m_textView->setBackgroundColor(Qt::transparent);
    block->m_textView->setText(intro);
    return block;
}

pf::Label *MemberHairlineBlock::introCaption(const QPointF &origin, QWidget *parent)
{
    auto *caption = new pf::Label(parent);
    caption->setFont(pf::Font::system(kCaptionFontSize));
    caption->setTextColor(kCaptionColor);
    caption->setShadowColor(Qt::white);
    caption->setShadowOffset(QSizeF(0, 1));
    caption->setText(kIntroCaption);
    // Measured after font and text are set, because the size depends on both; the frame below then
    // keeps that size and only moves the label to origin.
    caption->sizeToFit();
    caption->setFrame(QRectF(origin, caption->frame().size()));
    return caption;
}

void MemberHairlineBlock::layoutSubviews()
{
    const qreal width = bounds().width();
    m_topLine->setFrame(QRectF(0, 0, width, kHairline));
    m_bottomLine->setFrame(QRectF(0, bounds().height() - kHairline, width, kHairline));
    // A block from the plain constructor has no text view. With one, a block of 320 by 90 gives it
    // 300 by 70 at (10, 10).
    if (m_textView)
        m_textView->setFrame(bounds().adjusted(kIntroInset, kIntroInset, -kIntroInset, -kIntroInset));
}
