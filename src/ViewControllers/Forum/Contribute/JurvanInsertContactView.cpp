/*
 * Lays out a row in which a contact card and a centred placeholder share the same space, with an
 * arrow at the right edge. setUserContact stores the card, passes it to the card view, hides or
 * shows the placeholder and then resizes the row. layoutSubviews places the arrow first, because
 * the card's text inset is derived from its position.
 */
#include "ViewControllers/Forum/Contribute/JurvanInsertContactView.h"

#include "Core/Model/JurvanUserContact.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/Font.h"
#include "UICommon/Cells/JurvanKeyValueBriefsView.h"

#include <algorithm>

namespace {
constexpr qreal kRowHeight = 55;
constexpr qreal kArrowWidth = 11;
constexpr qreal kArrowHeight = 17;
constexpr qreal kArrowRightGap = 10;

bool sameCard(const JurvanUserContact &a, const JurvanUserContact &b)
{
    return a.name == b.name && a.address == b.address && a.phone == b.phone;
}
} // namespace

JurvanInsertContactView::JurvanInsertContactView(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent),
      m_userContactView(new JurvanKeyValueBriefsView(bounds())),
      m_accessoryImageView(new pf::ImageView(
          UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("icon_accessory_disclosure_indicator")))),
      m_placeholderLabel(new pf::Label(bounds()))
{
    setClipsToBounds(true);
    m_userContactView->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
    m_placeholderLabel->setText(Placeholder);
    m_placeholderLabel->setTextColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::d));
    m_placeholderLabel->setTextAlignment(pf::TextAlignment::Center);
    m_placeholderLabel->setFont(pf::Font::system(18));
    // The placeholder is added last and so lies above the card view, covering it with its own
    // background while visible.
    addSubview(m_userContactView);
    addSubview(m_accessoryImageView);
    addSubview(m_placeholderLabel);
    setRowBackgroundColor(Qt::white);
}

void JurvanInsertContactView::layoutSubviews()
{
    pf::View::layoutSubviews();
    const QSizeF size = bounds().size();
    m_accessoryImageView->setFrame(QRectF(size.width() - kArrowWidth - kArrowRightGap, (size.height() - kArrowHeight) / 2,
                                          kArrowWidth, kArrowHeight));
    // The right inset keeps text clear of the arrow. At width 320 the arrow starts at 320 - 11 -
    // 10 = 299, so the inset is 320 - (299 - 10) = 31.
    const QMarginsF inset(6, 4, size.width() - (m_accessoryImageView->frame().left() - kArrowRightGap), 4);
    // Relayout is requested just when the inset changes, so repeated layout passes don't keep
    // triggering more.
    if (m_userContactView->textInset() != inset) {
        m_userContactView->setTextInset(inset);
        m_userContactView->setNeedsLayout();
    }
    m_placeholderLabel->setFrame(bounds().adjusted(0, 1, 0, -1));
}

void JurvanInsertContactView::setRowBackgroundColor(const QColor &color)
{
    setBackgroundColor(color);
    m_placeholderLabel->setBackgroundColor(color);
    m_userContactView->setBackgroundColor(color);
}

// Never lower than the row it was made as, so the placeholder keeps its room.
QSizeF JurvanInsertContactView::sizeThatFits(const QSizeF &size) const
{
    const QSizeF card = m_userContactView->sizeThatFits(size);
    // A card 40 high still gives a row of 55, while one 80 high gives 80.
    return QSizeF(size.width(), std::max(kRowHeight, card.height()));
}

void JurvanInsertContactView::setUserContact(const std::shared_ptr<JurvanUserContact> &contact)
{
    // For equal cards the earlier object is kept, so userContact() does not return the new
    // pointer. A null contact gets past this test and clears the row.
    if (m_userContact && contact && sameCard(*m_userContact, *contact))
        return;
    m_userContact = contact;
    m_userContactView->setUserContact(contact);
    m_placeholderLabel->setHidden(contact != nullptr);
    sizeToFit();
}
