#include "UICommon/Emoji/RLBEmojiLabel.h"

#include "Platform/UI/Controls/ImageView.h"
#include "UICommon/Emoji/EmoticonImageCache.h"
#include "UICommon/RichText/RichTextLayoutCache.h"
#include "UICommon/RichText/TappedLinkOpener.h"

#include <limits>

RLBEmojiLabel::RLBEmojiLabel(const QRectF &frame, QWidget *parent)
    : RLBAttributedLabel(frame, parent), m_preferredMaxLayoutWidth(frame.width())
{
    setDelegate(this);
    setLayoutCache(&RichTextLayoutCache::shared());
}

void RLBEmojiLabel::setDataDetectorType(quint64 mask)
{
    m_processor.setDataDetectorType(mask);
    setEnabledTextCheckingTypes(EmoticonPreprocessor::textCheckingTypes(mask));
}

void RLBEmojiLabel::setHighlightFont(const QFont &font)
{
    QVariantMap attributes = linkAttributes();
    attributes.insert(AttributedText::FontAttribute, font);
    setLinkAttributes(attributes);
}

void RLBEmojiLabel::setLinkColor(const QColor &color)
{
    if (!color.isValid())
        return;
    QVariantMap attributes = linkAttributes();
    attributes.insert(AttributedText::ForegroundColorAttribute, color);
    setLinkAttributes(attributes);
}

void RLBEmojiLabel::setEmoticonManager(const JurvanEmoticonManager *manager)
{
    m_processor.setEmoticonManager(manager);
}

void RLBEmojiLabel::setLineBreakMode(pf::LineBreakMode mode)
{
    if (mode == pf::LineBreakMode::TruncateHead || mode == pf::LineBreakMode::TruncateMiddle)
        return;
    RLBAttributedLabel::setLineBreakMode(mode);
}

void RLBEmojiLabel::setTextColor(const QColor &color)
{
    RLBAttributedLabel::setTextColor(color);
    m_processor.setTextColor(color);
}

void RLBEmojiLabel::clear()
{
    for (pf::View *view : subviews()) {
        if (m_emoticonViews.contains(qobject_cast<pf::ImageView *>(view))) {
            view->setHidden(true);
            continue;
        }
        view->removeFromSuperview();
        view->deleteLater();
    }
    m_emoticonImages.clear();
    clearImageInfoArr();
    m_processor.clear();
}

void RLBEmojiLabel::setText(const QString &text)
{
    m_originText = text.isNull() ? QStringLiteral("") : text;
    clear();
    m_processor.setFont(font());
    m_processor.setLeading(lineSpacing());
    m_processor.processText(m_originText);
    RLBAttributedLabel::setText(m_processor.attributedString());
    setImages(m_processor.imageInfos());
    fitToText();
}

// The frame takes the size the text needs at the preferred width; laid out now, so that the
// frame and the image views are final when the caller reads them.
void RLBEmojiLabel::fitToText()
{
    const QSizeF size = sizeThatFits(QSizeF(m_preferredMaxLayoutWidth, std::numeric_limits<qreal>::max()));
    setFrame(QRectF(frame().topLeft(), size));
    layoutIfNeeded();
}

// A link font may change the size the text needs.
void RLBEmojiLabel::detectedLinksAdded()
{
    fitToText();
}

QList<pf::TextRange> RLBEmojiLabel::detectionRanges() const
{
    return m_processor.plainRanges();
}

pf::ImageView *RLBEmojiLabel::emoticonViewAt(qsizetype index)
{
    if (index < m_emoticonViews.size())
        return m_emoticonViews.at(index);
    auto *view = new pf::ImageView(this);
    m_emoticonViews.append(view);
    return view;
}

// One image view per placed record, over the placeholder's room less the gap (the picture keeps
// its own width in the middle of its room). A picture that cannot be had leaves its view empty.
void RLBEmojiLabel::renderImages()
{
    m_emoticonImages.clear();
    const qreal gap = m_processor.emoticonGap();
    const QList<QVariantMap> &records = imageInfoArr();
    for (qsizetype i = 0; i < records.size(); ++i) {
        const QVariantMap &record = records.at(i);
        const pf::AnimatedImage picture = EmoticonImageCache::shared().imageWithFileName(
            m_processor.emoticonManager(), record.value(EmoticonPreprocessor::FileNameKey).toString(),
            record.value(EmoticonPreprocessor::BundleIDKey).toString());
        pf::ImageView *view = emoticonViewAt(i);
        if (picture.frames().size() > 1) {
            view->setAnimationImages(picture.frames());
            view->setAnimationDuration(picture.duration());
            view->startAnimating();
        } else {
            view->stopAnimating();
            view->setAnimationImages({});
            view->setImage(picture.firstFrame());
        }
        const QRectF room = record.value(MirrorBoundsKey).toRectF();
        view->setFrame(room.adjusted(gap / 2, 0, -gap / 2, 0));
        view->setHidden(false);
        bringSubviewToFront(view);
        m_emoticonImages.append(view);
    }
    for (qsizetype i = records.size(); i < m_emoticonViews.size(); ++i)
        m_emoticonViews.at(i)->setHidden(true);
}

bool RLBEmojiLabel::attributedLabelDidSelectLinkWithURL(RLBAttributedLabel *, const QUrl &url)
{
    const QUrl web = TappedLinkOpener::webUrl(url);
    if (web.isEmpty())
        return true;
    RLBEmojiLabelDelegate *delegate = m_theDelegate.get();
    if (!delegate || !delegate->emojiLabelDidSelectLinkWithURL(this, web))
        TappedLinkOpener::openUrl(web);
    return true;
}

bool RLBEmojiLabel::attributedLabelDidSelectLinkWithPhoneNumber(RLBAttributedLabel *, const QString &phoneNumber)
{
    if (RLBEmojiLabelDelegate *delegate = m_theDelegate.get())
        delegate->emojiLabelDidSelectLinkWithPhoneNumber(this, phoneNumber);
    return true;
}
