#include "UICommon/Grids/JurvanInterestedGridViewCell.h"

#include "Core/Model/JurvanImage.h"
#include "Core/Model/JurvanRelatedIssue.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "UICategories/JurvanSeparator.h"
#include "UICategories/UIImageViewExtensions.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UIUtils/Text/AttributedText.h"
#include "UIUtils/Text/ParagraphStyle.h"

JurvanInterestedGridViewCell::JurvanInterestedGridViewCell(const QString &reuseIdentifier, QWidget *parent)
    : pf::CollectionViewCell(reuseIdentifier, parent), m_imageView(new pf::ImageView(contentView())),
      m_separator(new JurvanSeparator(QRectF(), this)), m_textLabel(new RLBAttributedLabel(contentView()))
{
    setBackgroundColor(Qt::white);
    setClipsToBounds(true);
    setCornerRadius(3);
    setBorderColor(skinColor(SkinPalette::k0));
    setBorderWidth(0.5);
    m_imageView->setClipsToBounds(true);
    m_imageView->setContentMode(pf::ImageView::ContentMode::ScaleAspectFill);
    m_imageView->setImage(UIImageViewExtensions::defaultPlaceholder());
    m_separator->setBackgroundColor(skinColor(SkinPalette::k0));
    m_textLabel->setTextColor(skinColor(SkinPalette::b));
    m_textLabel->setFont(pf::Font::system(12));
    m_textLabel->setNumberOfLines(0);
}

QVariantMap JurvanInterestedGridViewCell::defaultAttributes()
{
    ParagraphStyle paragraph;
    paragraph.alignment = pf::TextAlignment::Left;
    paragraph.lineBreakMode = pf::LineBreakMode::TruncateTail;
    paragraph.lineSpacing = 4;
    return {{AttributedText::ForegroundColorAttribute, skinColor(SkinPalette::b)},
            {AttributedText::FontAttribute, pf::Font::system(12)},
            {AttributedText::ParagraphStyleAttribute, QVariant::fromValue(paragraph)}};
}

void JurvanInterestedGridViewCell::setAttributedOrText(const QString &text)
{
    setAttributedOrText(AttributedText(text, defaultAttributes()));
}

void JurvanInterestedGridViewCell::setAttributedOrText(const AttributedText &text)
{
    m_textLabel->setText(text);
}

void JurvanInterestedGridViewCell::setRelatedIssue(const std::shared_ptr<JurvanRelatedIssue> &relatedIssue)
{
    if (relatedIssue == m_relatedIssue)
        return;
    m_relatedIssue = relatedIssue;
    UIImageViewExtensions::setImage(m_imageView, pf::CodingPtr(relatedIssue ? relatedIssue->imageInfo : nullptr),
                                    ImageWidth, ImageHeight);
    setAttributedOrText(relatedIssue ? relatedIssue->title : QString());
}

void JurvanInterestedGridViewCell::layoutSubviews()
{
    pf::CollectionViewCell::layoutSubviews();
    const QRectF content = contentView()->bounds();
    m_imageView->setFrame(QRectF(0, 0, ImageWidth, ImageHeight));
    m_separator->setFrame(QRectF(0, ImageHeight, content.width(), 0.5));
    m_textLabel->setFrame(QRectF(CaptionInset, ImageHeight, content.width() - 2 * CaptionInset,
                                 qMax<qreal>(0, content.height() - ImageHeight)));
}
