#include "UICommon/Comments/JurvanCommentBriefsView.h"

#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Utilities/NSStringEmoticon.h"
#include "Core/Utilities/NSStringMySizeWithFont.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Screen.h"
#include "UICategories/UIViewFrameIfChanged.h"
#include "UIUtils/Drawing/PointRounding.h"
#include "UICommon/Emoji/RLBEmojiLabel.h"
#include "UICommon/Images/JurvanExtendableImagesView.h"
#include "UICommon/RichText/RLBAttributedLabel.h"
#include "UICommon/Voice/AudioPlayView.h"

#include <limits>

namespace {

constexpr qreal kEmoticonSide = 15;
constexpr qreal kTextSize = 15;
constexpr qreal kDetailSize = 13;
constexpr qreal kImagesGap = 2;
constexpr qreal kDetailGapAfterImages = 8.5;
constexpr qreal kDetailGapAfterContent = 5.5;
constexpr qreal kUnbounded = std::numeric_limits<qreal>::max();

} // namespace

JurvanCommentBriefsView::JurvanCommentBriefsView(const QRectF &frame, QWidget *parent) : pf::View(frame, parent)
{
    pf::View::setBackgroundColor(Qt::white);
    m_emojiLabel = emojiLabelDefault(this);

    m_commonLabel = new RLBAttributedLabel(this);
    m_commonLabel->setBackgroundColor(backgroundColor());
    m_commonLabel->setTextColor(skinColor(SkinPalette::a));
    m_commonLabel->setFont(pf::Font::system(kTextSize));
    m_commonLabel->setNumberOfLines(0);

    m_imagesView = new JurvanExtendableImagesView(QRectF(), this);
    m_imagesView->setBackgroundColor(backgroundColor());

    m_detailTextLabel = new pf::Label(this);
    m_detailTextLabel->setBackgroundColor(backgroundColor());
    m_detailTextLabel->setTextColor(skinColor(SkinPalette::c));
    m_detailTextLabel->setFont(pf::Font::system(kDetailSize));
    m_detailTextLabel->setNumberOfLines(1);
}

RLBEmojiLabel *JurvanCommentBriefsView::emojiLabelDefault(QWidget *parent)
{
    auto *label = new RLBEmojiLabel(QRectF(), parent);
    label->setBackgroundColor(Qt::transparent);
    label->setAutoresizingMask(pf::View::FlexibleRightMargin | pf::View::FlexibleBottomMargin);
    label->setTextColor(skinColor(SkinPalette::a));
    label->setFont(pf::Font::system(kTextSize));
    label->setEmojiWidth(kEmoticonSide);
    label->setEmojiHeight(kEmoticonSide);
    label->setEmoticons({QStringLiteral("0")});
    return label;
}

// Content

void JurvanCommentBriefsView::setEmojiText(const QString &text)
{
    clearCommonText();
    removeAudioPlayView();
    m_emojiText = text.isNull() ? QStringLiteral("") : text;
}

void JurvanCommentBriefsView::setCommonText(const CommonText &text)
{
    m_emojiText = QString();
    removeAudioPlayView();
    if (text == m_commonText)
        return;
    m_commonText = text;
    if (const auto *plain = std::get_if<QString>(&text))
        m_commonLabel->setText(*plain);
    else if (const auto *attributed = std::get_if<AttributedText>(&text))
        m_commonLabel->setAttributedText(*attributed);
    else
        m_commonLabel->setAttributedText(AttributedText());
}

void JurvanCommentBriefsView::setCommonTextObject(const QVariant &object)
{
    if (object.metaType() == QMetaType::fromType<QString>())
        setCommonText(object.toString());
    else if (object.metaType() == QMetaType::fromType<AttributedText>())
        setCommonText(object.value<AttributedText>());
    else
        setCommonText(std::monostate());
}

void JurvanCommentBriefsView::setAudioPlayView(AudioPlayView *view)
{
    if (view == m_audioPlayView)
        return;
    removeAudioPlayView();
    m_audioPlayView = view;
    if (!view)
        return;
    addSubview(view);
    m_emojiText = QString();
    clearCommonText();
}

void JurvanCommentBriefsView::removeAudioPlayView()
{
    if (!m_audioPlayView)
        return;
    m_audioPlayView->removeFromSuperview();
    m_audioPlayView->deleteLater();
    m_audioPlayView = nullptr;
}

void JurvanCommentBriefsView::clearCommonText()
{
    if (std::holds_alternative<std::monostate>(m_commonText))
        return;
    m_commonText = std::monostate();
    m_commonLabel->setAttributedText(AttributedText());
}

bool JurvanCommentBriefsView::showsEmojiText() const
{
    return !m_emojiText.isNull() && !m_audioPlayView;
}

bool JurvanCommentBriefsView::showsCommonText() const
{
    return !std::holds_alternative<std::monostate>(m_commonText) && !m_audioPlayView;
}

// Measuring

QSizeF JurvanCommentBriefsView::sizeThatFitsOfEmojiLabel(const QSizeF &size) const
{
    const qreal width = size.width();
    const QString cut =
        NSStringEmoticon::stringByTruncatingForFont(m_emojiText, m_emojiLabel->font(), width, kEmoticonSide);
    if (width != m_emojiCutWidth || cut != m_emojiLabel->originText()) {
        m_emojiLabel->setText(QString());
        m_emojiLabel->setFrame(QRectF(0, 0, width, 0));
        m_emojiLabel->setPreferredMaxLayoutWidth(width);
        m_emojiLabel->setText(cut);
        m_emojiCutWidth = width;
    }
    return m_emojiLabel->sizeThatFits(size);
}

// The label's plain text in its font, as the comment screens have always measured it.
QSizeF JurvanCommentBriefsView::commonTextSize(qreal width) const
{
    return PointRounding::up(
        NSStringMySizeWithFont::mySizeWithFont(m_commonLabel->text(), m_commonLabel->font(), QSizeF(width, kUnbounded)));
}

qreal JurvanCommentBriefsView::detailHeight() const
{
    return m_detailTextLabel->text().isEmpty() ? 0 : PointRounding::up(pf::Font::lineHeight(m_detailTextLabel->font()));
}

JurvanCommentBriefsView::Tops JurvanCommentBriefsView::topsFor(const Heights &heights)
{
    Tops tops;
    tops.images = heights.images > 0 && heights.content > 0 ? heights.content + kImagesGap : 0;
    if (heights.images > 0)
        tops.detail = tops.images + heights.images + kDetailGapAfterImages;
    else if (heights.content > 0)
        tops.detail = heights.content + kDetailGapAfterContent;
    return tops;
}

QSizeF JurvanCommentBriefsView::sizeThatFits(const QSizeF &size) const
{
    const qreal width = size.width() == 0 ? pf::Screen::main().applicationFrame().width() : size.width();
    Heights heights;
    if (showsEmojiText())
        heights.content = sizeThatFitsOfEmojiLabel(QSizeF(width, kUnbounded)).height();
    else if (showsCommonText())
        heights.content = commonTextSize(width).height();
    else if (m_audioPlayView)
        heights.content = AudioPlayView::fixedSize().height();
    heights.images = m_imagesView->sizeThatFits(QSizeF(width, 0)).height();
    heights.detail = detailHeight();

    const Tops tops = topsFor(heights);
    const qreal above = heights.images > 0 ? tops.images + heights.images : heights.content;
    const qreal total = heights.detail > 0 ? tops.detail + heights.detail : above;
    return QSizeF(width, size.height() > 0 ? std::min(size.height(), total) : total);
}

void JurvanCommentBriefsView::layoutSubviews()
{
    const qreal width = bounds().width();
    Heights heights;

    const QSizeF emoji = showsEmojiText() ? sizeThatFitsOfEmojiLabel(QSizeF(width, kUnbounded)) : QSizeF(0, 0);
    UIViewFrameIfChanged::set(m_emojiLabel, QRectF(QPointF(0, 0), emoji));
    const QSizeF common = showsCommonText() ? commonTextSize(width) : QSizeF(0, 0);
    UIViewFrameIfChanged::set(m_commonLabel, QRectF(QPointF(0, 0), common));
    if (m_audioPlayView)
        UIViewFrameIfChanged::set(m_audioPlayView, QRectF(QPointF(0, 0), AudioPlayView::fixedSize()));
    heights.content = m_audioPlayView ? AudioPlayView::fixedSize().height() : std::max(emoji.height(), common.height());

    const QSizeF images = m_imagesView->sizeThatFits(QSizeF(width, 0));
    heights.images = images.height();
    heights.detail = detailHeight();
    const Tops tops = topsFor(heights);
    UIViewFrameIfChanged::set(m_imagesView, QRectF(QPointF(0, tops.images), images));
    UIViewFrameIfChanged::set(m_detailTextLabel,
                              heights.detail > 0 ? QRectF(0, tops.detail, width, heights.detail) : QRectF());
}

void JurvanCommentBriefsView::setBackgroundColor(const QColor &color)
{
    pf::View::setBackgroundColor(color);
    m_commonLabel->setBackgroundColor(color);
    m_imagesView->setBackgroundColor(color);
    m_detailTextLabel->setBackgroundColor(color);
}
