#include "UICommon/Cells/JurvanTextCellView.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Controls/Font.h"
#include "UICommon/Cells/JurvanCellViewContentView.h"
#include "UIUtils/Drawing/PointRounding.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UICommon/TextViews/JurvanPlaceholderTextView.h"
#include "UIUtils/Text/JVSDUtilitiesCountTexts.h"

JurvanTextCellView::JurvanTextCellView(const QRectF &frame, QWidget *parent)
    : JurvanCellView(frame, parent), m_textView(new JurvanPlaceholderTextView(QRectF(), contentView()))
{
    JurvanSDSkinManager &skin = JurvanSDSkinManager::sharedInstance();
    setContentInsets(QMarginsF(20, 13, 20, 13));
    setBetweenTextLabelsGap(4);
    textLabel()->setTextColor(skin.getSkinColor(SkinPalette::a));
    textLabel()->setFont(pf::Font::boldSystem(13));
    detailTextLabel()->setTextColor(skin.getSkinColor(SkinPalette::c));
    detailTextLabel()->setFont(pf::Font::system(12));
    m_textView->setTextColor(skin.getSkinColor(SkinPalette::b));
    m_textView->setFont(pf::Font::system(13));
    m_textView->setDelegate(this);
}

JurvanTextCellView::JurvanTextCellView(qint64 maxLength, QWidget *parent) : JurvanTextCellView(QRectF(), parent)
{
    m_maxLength = maxLength;
    updateDetailTextWithLength(0, maxLength);
}

void JurvanTextCellView::updateDetailTextWithLength(quint64 length, qint64 maxLength)
{
    detailTextLabel()->setText(JVSDUtilitiesCountTexts::attributedTextWithCount(length, maxLength));
    setNeedsLayout();
}

bool JurvanTextCellView::becomeFirstResponder()
{
    return m_textView->becomeFirstResponder();
}

bool JurvanTextCellView::resignFirstResponder()
{
    return m_textView->resignFirstResponder();
}

void JurvanTextCellView::textViewDidChange(pf::TextView *)
{
    updateDetailTextWithLength(quint64(m_textView->text().size()), m_maxLength);
}

bool JurvanTextCellView::textViewShouldBeginEditing(pf::TextView *)
{
    JurvanTextCellViewDelegate *cellDelegate = m_delegate.get();
    return cellDelegate ? cellDelegate->cellViewShouldBeginEditing(this) : true;
}

bool JurvanTextCellView::textViewShouldEndEditing(pf::TextView *)
{
    JurvanTextCellViewDelegate *cellDelegate = m_delegate.get();
    return cellDelegate ? cellDelegate->cellViewShouldEndEditing(this) : true;
}

qreal JurvanTextCellView::titleStripHeight() const
{
    return PointRounding::up(pf::Font::lineHeight(textLabel()->font())) + betweenTextLabelsGap();
}

void JurvanTextCellView::layoutSubviews()
{
    JurvanCellView::layoutSubviews();
    const QRectF r = contentRect();
    const QRectF strip(r.x(), r.y(), r.width(), titleStripHeight());
    m_textView->setFrame(QRectF(r.x() - 4, strip.bottom(), r.width() + 8, r.height() - strip.height()));

    const QSizeF title = PointRounding::up(textLabel()->sizeThatFits(QSizeF(0, 0)));
    textLabel()->setFrame(QRectF(strip.topLeft(), title));
    const QSizeF counter = PointRounding::up(detailTextLabel()->sizeThatFits(QSizeF(0, 0)));
    detailTextLabel()->setFrame(QRectF(QPointF(strip.x() + title.width() + 1, strip.y()), counter));
}

QSizeF JurvanTextCellView::sizeThatFits(const QSizeF &) const
{
    return QSizeF(fittingWidth(0),
                  titleStripHeight() + kTextAreaHeight + contentInsets().top() + contentInsets().bottom());
}
