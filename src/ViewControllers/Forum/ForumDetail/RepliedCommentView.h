#pragma once

#include "Platform/UI/View.h"

#include <QString>

class JurvanAudioComment;
class RLBEmojiLabel;

namespace pf {
class Label;
} // namespace pf

// The earlier comment a floor answers, quoted under the floor's body: a grey bar at the left,
// an italic title naming the quoted author (cut in the middle) and the quoted text with
// emoticons, cut at its third line. Its height comes from sizeThatFits for a width, laid out by
// the same measures as layoutSubviews. GUI thread.
class RepliedCommentView : public pf::View
{
    Q_OBJECT

public:
    static inline const QString ReplyTitleFormat = QStringLiteral("引用“%1”的回复:");
    static inline const QString CommentTitleFormat = QStringLiteral("引用“%1”的评论:");

    explicit RepliedCommentView(QWidget *parent = nullptr);

    // The forum's quote: "引用“name”的回复:".
    void setReferencedUserName(const QString &userName, const QString &commentText);
    // The shops' quote: "引用“name”的评论:".
    void setReferencedCommentUserName(const QString &userName, const QString &commentText);

    // Shows the comment's quote in *view (made in the parent on first need) when the comment
    // names the quoted author, else hides a quote made before.
    static void showQuoteOf(const JurvanAudioComment &comment, RepliedCommentView *&view, pf::View *parent);
    // The shops' title and background on a quote made before; a hidden one stays hidden.
    static void useShopStyle(const JurvanAudioComment &comment, RepliedCommentView *view);
    static bool isShown(const RepliedCommentView *view) { return view && !view->isHidden(); }

    pf::View *lineView() const { return m_lineView; }
    pf::View *backgroundView() const { return m_backgroundView; }
    pf::Label *titleView() const { return m_titleView; }
    RLBEmojiLabel *contentView() const { return m_contentView; }

    // (width, whole height); the height given is not used.
    QSizeF sizeThatFits(const QSizeF &size) const override;

protected:
    void layoutSubviews() override;

private:
    void setTitleAndText(const QString &title, const QString &text);
    QSizeF titleFit(qreal width) const;
    QSizeF textFit(qreal width) const;

    pf::View *m_lineView;
    pf::View *m_backgroundView;
    pf::Label *m_titleView;
    RLBEmojiLabel *m_contentView;
};
