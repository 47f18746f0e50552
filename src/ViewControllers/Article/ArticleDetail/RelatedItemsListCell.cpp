/*
 * Builds a row that shows a dot and a styled title, and measures such a row before it exists.
 * newTitleLabel and attributedTextForTitle are shared by the shown label and by
 * heightForRelatedItem's temporary one, so the measured height fits what setRelatedItem later
 * draws. Both measure through titleSize, so a change to font, line limit or width belongs in these
 * helpers and not in one caller.
 */
#include "ViewControllers/Article/ArticleDetail/RelatedItemsListCell.h"

#include "Core/Model/JurvanRelatedItem.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Screen.h"
#include "UICommon/RichText/RLBAttributedLabelAttributes.h"
#include "UIUtils/Text/ParagraphStyle.h"

namespace {

constexpr qreal kFontSize = 15;
constexpr qreal kVerticalSpace = 10;
const QRectF kDotFrame(15, 15, 8, 8);

} // namespace

RelatedItemsListCell::RelatedItemsListCell(const QString &reuseIdentifier, QWidget *parent)
    : pf::TableViewCell(reuseIdentifier, parent)
{
    setSelectionStyle(SelectionStyle::None);
    m_dotIcon = new pf::ImageView(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("icon_dot_relatedItemsCell")));
    m_dotIcon->setFrame(kDotFrame);
    contentView()->addSubview(m_dotIcon);
    m_titleLabel = newTitleLabel();
    contentView()->addSubview(m_titleLabel);
}

RLBAttributedLabel *RelatedItemsListCell::newTitleLabel()
{
    auto *label = new RLBAttributedLabel;
    label->setTextAlignment(pf::TextAlignment::Left);
    label->setTextColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::a));
    label->setFont(pf::Font::system(kFontSize));
    label->setNumberOfLines(2);
    label->setVerticalAlignment(RLBAttributedLabel::VerticalAlignment::Top);
    label->setLineBreakMode(pf::LineBreakMode::TruncateMiddle);
    return label;
}

AttributedText RelatedItemsListCell::attributedTextForTitle(const QString &title, int actionType)
{
    // The space keeps the tag off the title. A 40-character title is cut to 31 characters plus the
    // ellipsis, 32 in all, and the tag then starts at 32; a 10-character title gets its space and
    // the tag starts at 11.
    QString text = title + QLatin1Char(' ');
    if (text.size() >= kMaximumTitleLength)
        text = text.left(kMaximumTitleLength - 1) + QStringLiteral("…");
    const qsizetype tagStart = text.size();
    if (actionType == 1)
        text += ImageSetTag;
    ParagraphStyle paragraph;
    paragraph.lineSpacing = 5;
    AttributedText styled(text, {{AttributedText::ForegroundColorAttribute, QColor(17, 17, 17)},
                                 {AttributedText::FontAttribute, pf::Font::system(kFontSize)},
                                 {AttributedText::KernAttribute, double(0.8f)},
                                 {AttributedText::ParagraphStyleAttribute, QVariant::fromValue(paragraph)}});
    if (actionType == 1) {
        // Laid over the base attributes for the tag's range alone, so the title keeps its own
        // colour and font.
        styled.addAttributes({{AttributedText::FontAttribute, pf::Font::boldSystem(10)},
                              {AttributedText::ForegroundColorAttribute, QColor(Qt::white)},
                              {kRLBBackgroundFillColorAttributeName, QColor(231, 76, 60)}},
                             tagStart, ImageSetTag.size());
    }
    return styled;
}

qreal RelatedItemsListCell::titleWidth()
{
    return pf::Screen::main().applicationFrame().width() - 15 - 8 - 10 - 15;
}

QSizeF RelatedItemsListCell::titleSize(RLBAttributedLabel *label)
{
    return label->sizeThatFits(QSizeF(titleWidth(), 2 * pf::Font::lineHeight(label->font())));
}

qreal RelatedItemsListCell::heightForRelatedItem(const JurvanRelatedItem &item)
{
    if (item.title.isEmpty())
        return 0;
    // Built without a parent, so the unique_ptr is its one owner and frees it after measuring.
    std::unique_ptr<RLBAttributedLabel> label(newTitleLabel());
    label->setText(attributedTextForTitle(item.title, item.actionType));
    return titleSize(label.get()).height() + 2 * kVerticalSpace;
}

void RelatedItemsListCell::setRelatedItem(const std::shared_ptr<JurvanRelatedItem> &item)
{
    if (!item || item->title.isEmpty())
        return;
    // The fields are compared, not the pointers, so an equal item in a new object costs no new
    // layout.
    if (m_relatedItem && m_relatedItem->title == item->title && m_relatedItem->actionType == item->actionType
        && m_relatedItem->itemId == item->itemId && m_relatedItem->articleId == item->articleId)
        return;
    m_relatedItem = item;
    m_titleLabel->setText(attributedTextForTitle(item->title, item->actionType));
    const QSizeF size = titleSize(m_titleLabel);
    // The title starts at 15 + 8 + 10 = 33, and 33 + 272 leaves the 15-point margin on a 320-point
    // screen.
    m_titleLabel->setFrame(QRectF(kDotFrame.right() + 10, kVerticalSpace, size.width(), size.height()));
}
