/*
 * Shows one comment as a row: a voice player or a one-line quote on top, and below it the date, a
 * fixed word and the article's title side by side. The quote is cut to the row's width and kept in
 * the shared cell cache, so that working out the height and filling the row can use the same cut.
 * setComment swaps the top view, sets the texts and asks for a layout; layoutSubviews then hangs
 * the lower line under whichever top view exists. The height sum and the layout use the same
 * insets and must change together.
 */
#include "ViewControllers/PersonalDetail/MessagesMyCommentedCell.h"

#include "Core/Model/JurvanAudioComment.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Utilities/UtilHelper.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "UICommon/CellCache/JurvanCellHelper.h"
#include "UICommon/Emoji/RLBEmojiLabel.h"
#include "UICommon/Voice/AudioPlayView.h"
#include "ViewControllers/PersonalDetail/MessageRowText.h"
#include "ViewControllers/PersonalDetail/MessagesViewCell.h"

#include <QMetaType>


namespace {

constexpr qreal kInset = 15;
constexpr qreal kBottomGap = 10;
constexpr qreal kLineSize = 12;
constexpr qreal kEmoticonSide = 20;
const QColor kDateColor(128, 128, 128);
const QColor kPlaceHolderColor(136, 136, 136);

// Counts the cuts really made; quotes answered from the cache do not raise it.
quint64 measuredQuotes = 0;

// A cached cut together with the text it was made from, so a changed text under the same comment
// id is noticed and cut again.
struct MyCommentedQuote
{
    QString source;
    EmojiLineCut::Line line;
};

QString quoteText(const JurvanAudioComment &comment)
{
    // A single arg call does not scan the inserted text again, so a "%1" typed in a comment stays
    // as it is.
    return QStringLiteral("“%1”").arg(comment.commentText);
}

QString quoteKey(const JurvanAudioComment &comment)
{
    // The prefix sets these entries apart from others in the shared cache that might use the same
    // comment id.
    return QStringLiteral("MessagesMyCommentedCell+") + comment.commentId;
}

// One label measures every quote; the rows shown take the layouts it leaves in the shared
// rich-text cache.
RLBEmojiLabel *measuringQuoteLabel()
{
    static RLBEmojiLabel *const label = MessagesMyCommentedCell::emojiLabelDefault();
    return label;
}

pf::Label *lineLabel(pf::TextAlignment alignment, const QColor &color, pf::View *parent)
{
    auto *label = new pf::Label(parent);
    label->setTextAlignment(alignment);
    label->setTextColor(color);
    label->setFont(pf::Font::system(kLineSize));
    return label;
}

} // namespace

Q_DECLARE_METATYPE(MyCommentedQuote)

MessagesMyCommentedCell::MessagesMyCommentedCell(const QString &reuseIdentifier, QWidget *parent)
    : pf::TableViewCell(reuseIdentifier, parent),
      m_dateLabel(lineLabel(pf::TextAlignment::Left, kDateColor, contentView())),
      m_placeHolderLabel(lineLabel(pf::TextAlignment::Center, kPlaceHolderColor, contentView())),
      m_titleLabel(lineLabel(pf::TextAlignment::Left, kDateColor, contentView()))
{
    setSelectionStyle(SelectionStyle::None);
    m_placeHolderLabel->setText(QStringLiteral("  评论  "));
}

// Makes both the measuring label and the label in the row, so the two share their settings; if
// they differed, a cut that fits one might not fit the other.
RLBEmojiLabel *MessagesMyCommentedCell::emojiLabelDefault(QWidget *parent)
{
    RLBEmojiLabel *label = MessagesViewCell::emojiLabelDefault(parent);
    label->setAutoresizingMask(pf::View::FlexibleLeftMargin);
    label->setNumberOfLines(1);
    return label;
}

EmojiLineCut::Line MessagesMyCommentedCell::quote(const JurvanAudioComment &comment, qreal rowWidth)
{
    const QString source = quoteText(comment);
    // Comments without an id would all share the bare prefix as their key, so they are measured
    // each time instead of cached.
    const bool keyed = !comment.commentId.isEmpty();
    if (keyed) {
        const QVariant kept = JurvanCellHelper::cacheObjectForKey(quoteKey(comment));
        if (kept.canConvert<MyCommentedQuote>() && kept.value<MyCommentedQuote>().source == source)
            return kept.value<MyCommentedQuote>().line;
    }
    ++measuredQuotes;
    // The inset comes off both sides: a row 375 wide leaves 345 for the quote.
    const MyCommentedQuote made{source,
                                EmojiLineCut::cut(*measuringQuoteLabel(), source, rowWidth - 2 * kInset, kEmoticonSide)};
    if (keyed)
        JurvanCellHelper::setCacheObject(QVariant::fromValue(made), quoteKey(comment));
    return made.line;
}

quint64 MessagesMyCommentedCell::measuredCount()
{
    return measuredQuotes;
}

qreal MessagesMyCommentedCell::heightWithComment(const std::shared_ptr<JurvanAudioComment> &comment)
{
    if (!comment)
        return 0;
    const qreal content = comment->isAudio ? AudioPlayView::fixedSize().height()
                                           : quote(*comment, MessagesViewCell::appWidth()).size.height();
    // From top to bottom: inset, content, inset, the lower line, bottom gap. A content height of
    // 20 and a line height of 14 give 20 + 15 + 15 + 14 + 10 = 74.
    return content + kInset + kInset + MessageRowText::lineHeight(kLineSize) + kBottomGap;
}

void MessagesMyCommentedCell::setComment(const std::shared_ptr<JurvanAudioComment> &comment)
{
    // An equal comment returns early, which spares a voice row from having its player rebuilt; a
    // null one leaves the row as it was.
    if (!comment || (m_comment && *m_comment == *comment))
        return;
    m_comment = comment;
    if (comment->isAudio)
        showVoice(*comment);
    else
        showQuote(*comment);
    m_dateLabel->setText(UtilHelper::getArticleIntervalString(double(comment->createTimeInterval)));
    m_titleLabel->setText(comment->articleTitle);
    setNeedsLayout();
}

void MessagesMyCommentedCell::showVoice(const JurvanAudioComment &comment)
{
    delete m_quoteLabel;
    // The player gets its clip's id, duration and like count at construction, so each new voice
    // comment needs a new one.
    delete m_audioView;
    m_audioView = new AudioPlayView(QRectF(QPointF(kInset, kInset), AudioPlayView::fixedSize()), comment.commentId,
                                    comment.duration, comment.commentLikesCount, contentView());
}

void MessagesMyCommentedCell::showQuote(const JurvanAudioComment &comment)
{
    // The player has to go first: layoutSubviews prefers it over the quote and would place the
    // lower line under it. The quote label, in contrast, is kept and refilled.
    delete m_audioView;
    if (!m_quoteLabel) {
        m_quoteLabel = emojiLabelDefault(contentView());
        m_quoteLabel->setTag(kQuoteTag);
    }
    const EmojiLineCut::Line line = quote(comment, contentView()->bounds().width());
    m_quoteLabel->setFrame(QRectF(kInset, kInset, line.size.width(), 0));
    m_quoteLabel->setPreferredMaxLayoutWidth(line.size.width());
    m_quoteLabel->setText(line.text);
    m_quoteLabel->setFrame(QRectF(QPointF(kInset, kInset), line.size));
}

void MessagesMyCommentedCell::setCellBackgroundColor(const QColor &color)
{
    setBackgroundColor(color);
    m_dateLabel->setBackgroundColor(color);
    m_placeHolderLabel->setBackgroundColor(color);
    m_titleLabel->setBackgroundColor(color);
}

void MessagesMyCommentedCell::layoutSubviews()
{
    pf::TableViewCell::layoutSubviews();
    const pf::View *content = m_audioView ? static_cast<pf::View *>(m_audioView)
                                          : static_cast<pf::View *>(m_quoteLabel);
    // Before the first comment is set there is no top view, and so nothing to place the lower line
    // under.
    if (!content)
        return;
    const QRectF above = content->frame();
    const qreal top = above.bottom() + kInset;
    const QSizeF date = MessageRowText::size(m_dateLabel->text(), m_dateLabel->font(), 0, 1);
    // The order counts from here on: each label starts at the right edge of the one before, so
    // that one's frame must already be set.
    m_dateLabel->setFrame(QRectF(QPointF(above.left(), top), date));
    const QSizeF placeHolder = MessageRowText::size(m_placeHolderLabel->text(), m_placeHolderLabel->font(), 0, 1);
    m_placeHolderLabel->setFrame(QRectF(QPointF(m_dateLabel->frame().right(), top), placeHolder));
    // The title gets what is left of the row: with a content width of 375 and the fixed word
    // ending at 130, that is 375 - 130 - 15 = 230.
    const qreal titleWidth = contentView()->bounds().width() - m_placeHolderLabel->frame().right() - kInset;
    const QSizeF title = MessageRowText::size(m_titleLabel->text(), m_titleLabel->font(), titleWidth, 1);
    m_titleLabel->setFrame(QRectF(QPointF(m_placeHolderLabel->frame().right(), top), title));
}
