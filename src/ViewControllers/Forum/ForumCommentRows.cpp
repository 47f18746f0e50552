/*
 * Builds the preview rows in a single pass, from which both the box height and the drawing can be
 * taken. rows measures each name first, gives a text comment the width the name leaves, and adds
 * up the tops as it goes. line cuts the text with one shared label and caches the result, and size
 * reads the total from the last row.
 */
#include "ViewControllers/Forum/ForumCommentRows.h"

#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanPost.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Utilities/NSStringEmoticon.h"
#include "Core/Utilities/UtilHelper.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/TextLayoutCache.h"
#include "UICommon/CellCache/JurvanCellHelper.h"
#include "UICommon/Emoji/EmojiLineCut.h"
#include "UICommon/Emoji/RLBEmojiLabel.h"
#include "UICommon/Voice/AudioPlayView.h"
#include "ViewControllers/Forum/ForumCellMetrics.h"

#include <algorithm>

namespace {

constexpr qreal kRowsInset = 10;

// One label measures every line; the rows shown draw the layouts it leaves in the shared cache.
RLBEmojiLabel *measuringEmojiLabel()
{
    // Created on the first call and kept until the process ends; it has no parent that could
    // delete it.
    static RLBEmojiLabel *const label = ForumCommentRows::emojiLabelDefault();
    return label;
}

} // namespace

bool ForumCommentRows::Row::isVoice() const
{
    // Needs a comment to be set. rows adds no row without one, but a default-constructed Row has
    // none.
    return comment->isAudio;
}

qreal ForumCommentRows::width(qreal rowWidth)
{
    // A 320-point row gives 320 - 2 * 8.5 - 2 * 10 = 283.
    return rowWidth - 2 * (ForumCellMetrics::kSideGap + ForumCellMetrics::kPreviewInset) - 2 * kRowsInset;
}

QFont ForumCommentRows::nameFont()
{
    return pf::Font::boldSystem(15);
}

RLBEmojiLabel *ForumCommentRows::emojiLabelDefault(QWidget *parent)
{
    auto *label = new RLBEmojiLabel(QRectF(), parent);
    label->setBackgroundColor(Qt::transparent);
    label->setAutoresizingMask(pf::View::FlexibleLeftMargin);
    label->setTextColor(skinColor(SkinPalette::a));
    label->setFont(pf::Font::system(15));
    label->setEmojiWidth(kEmoticonSide);
    label->setEmojiHeight(kEmoticonSide);
    label->setEmoticons({QStringLiteral("0")});
    return label;
}

QString ForumCommentRows::lineKey(const JurvanPost &post, const JurvanAudioComment &comment, int index)
{
    // The index keeps two rows apart when their comments carry the same id.
    return UtilHelper::md5(JVSDUtilities::stringWithElements(
        {QStringLiteral("ForumCell"), post.postId, QStringLiteral("comment"), comment.commentId, index}));
}

ForumCommentRows::Line ForumCommentRows::line(const JurvanPost &post, const JurvanAudioComment &comment, int index,
                                              qreal width)
{
    const QString key = lineKey(post, comment, index);
    const QVariant kept = JurvanCellHelper::cacheObjectForKey(key);
    // A value that cannot be read as a Line counts as a miss and is overwritten below.
    if (kept.canConvert<Line>())
        return kept.value<Line>();
    const EmojiLineCut::Line cut = EmojiLineCut::cut(*measuringEmojiLabel(), comment.commentText, width, kEmoticonSide);
    const Line made{cut.text, cut.size};
    JurvanCellHelper::setCacheObject(QVariant::fromValue(made), key);
    return made;
}

QList<ForumCommentRows::Row> ForumCommentRows::rows(const JurvanPost &post, qreal width)
{
    QList<Row> rows;
    if (!post.topComments)
        return rows;
    const pf::TextLayout::Options nameOptions{nameFont(), 1, pf::LineBreakMode::TruncateTail};
    // Names are held to the width less a voice bubble in text rows too, so a long name cannot use
    // up the whole line.
    const qreal nameRoom = width - AudioPlayView::fixedSize().width();
    qreal top = 0;
    int index = 0;
    for (const auto &comment : *post.topComments) {
        // Counts the rows made, not the entries read, so null comments use up neither one of the
        // three places nor an index.
        if (rows.size() == ForumCellMetrics::kPreviewRows)
            break;
        if (!comment)
            continue;
        Row row;
        row.comment = comment;
        row.name = QStringLiteral("%1:  ").arg(comment->commentUserName);
        row.nameSize = pf::TextLayoutCache::layout(row.name, nameOptions, nameRoom)->size();
        if (comment->isAudio) {
            row.height = std::max(row.nameSize.height(), kVoiceHeight);
        } else {
            // With 283 points and a name 60 wide, the text is cut to 223.
            row.line = line(post, *comment, index, width - row.nameSize.width());
            // The taller part sets the height, since an emoticon line and the bold name can
            // differ.
            row.height = std::max(row.line.size.height(), row.nameSize.height());
        }
        row.top = top;
        // Rows 25, 20 and 20 high start at 0, 27 and 49.
        top += row.height + kRowGap;
        rows << row;
        ++index;
    }
    return rows;
}

QSizeF ForumCommentRows::size(const QList<Row> &rows, qreal width)
{
    if (rows.isEmpty())
        return {0, 0};
    // The last row's bottom leaves out the gap that rows adds after each row: 49 + 20 = 69 in that
    // case.
    return {width, rows.last().top + rows.last().height};
}
