#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/TableViewCell.h"
#include "ViewControllers/Forum/ForumDetail/CommentWithReplyTableViewCellDelegate.h"

#include <QString>

#include <memory>
#include <optional>

class JurvanAudioComment;

namespace pf {
class Button;
class ImageView;
class Label;
class View;
} // namespace pf

// A comment floor under a forum post: the header every floor has (round avatar, name, level,
// "楼主" badge, floor number, time, place, reply button) over a body that the subclasses add.
// Taps go to the delegate (avatar, pictures, long press); the reply button posts
// "CommentMoreButtonTappedNotification" with the cell as object. Heights come from sizeThatFits
// with the measures layoutSubviews uses, so one measuring cell per kind serves a whole table.
// A record with missing fields (no name, no avatar, no place) still draws a whole header.
// GUI thread.
class CommentWithReplyTableViewCell : public pf::TableViewCell
{
    Q_OBJECT

public:
    static inline const QString CommentMoreButtonTappedNotification =
        QStringLiteral("CommentMoreButtonTappedNotification");
    static inline const QString AuthorText = QStringLiteral("楼主");

    explicit CommentWithReplyTableViewCell(const QString &reuseIdentifier = {}, QWidget *parent = nullptr);

    const std::shared_ptr<JurvanAudioComment> &comment() const { return m_comment; }
    // Nothing happens for the comment already shown, or for none; the author badge keeps its state.
    void setComment(const std::shared_ptr<JurvanAudioComment> &comment);
    // As setComment, and shows the badge exactly when isAuthor.
    void setComment(const std::shared_ptr<JurvanAudioComment> &comment, bool isAuthor);
    // The region, then "-" and the address when there is one.
    static QString regionAddrOfComment(const JurvanAudioComment &comment);
    // The shops' look; nothing in the forum's cells.
    virtual void setToShopCommentStyle() {}

    CommentWithReplyTableViewCellDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(CommentWithReplyTableViewCellDelegate *delegate) { m_delegate = delegate; }

    // (given width, row height); a width of 0 stands for the screen's.
    QSizeF sizeThatFits(const QSizeF &size) const override;

    pf::ImageView *avatarView() const { return m_avatarView; }
    pf::Label *nameLabel() const { return m_nameLabel; }
    pf::Label *levelLabel() const { return m_levelLabel; }
    pf::View *authorBackground() const { return m_authorBackground; }
    pf::Label *authorLabel() const { return m_authorLabel; }
    pf::Label *floorCountLabel() const { return m_floorCountLabel; }
    pf::Label *timeLabel() const { return m_timeLabel; }
    pf::Label *addrLabel() const { return m_addrLabel; }
    pf::Button *commentMoreButton() const { return m_commentMoreButton; }

    void commentCellLongPressed();
    void avatarViewTapped();
    void commentMoreButtonTapped();

protected:
    static constexpr qreal kBodyLeft = 55;
    // The body's width in a row of that width.
    static qreal bodyWidth(qreal rowWidth);
    static qreal rowWidth(const QSizeF &size);

    // Fills the body for the comment now set.
    virtual void setCommentContent() {}
    // The body's height for a row of that width; none without a body.
    virtual std::optional<qreal> bodyHeight(qreal rowWidth) const;
    // Lays the body out from its top; answers its bottom (none without a body).
    virtual std::optional<qreal> layoutBody(qreal top, qreal rowWidth);
    void layoutSubviews() override;

private:
    void build();
    void configure(const std::shared_ptr<JurvanAudioComment> &comment);
    QSizeF nameFit(qreal budget) const;
    qreal headerHeight(qreal rowWidth) const;
    // The address's height for a row of that width, 0 when it is hidden.
    qreal addressHeight(qreal rowWidth) const;
    // Header layout; answers the time label's bottom, where the body starts.
    qreal layoutHeader(qreal rowWidth);

    std::shared_ptr<JurvanAudioComment> m_comment;
    pf::DelegatePointer<CommentWithReplyTableViewCellDelegate> m_delegate;
    pf::ImageView *m_avatarView = nullptr;
    pf::Label *m_nameLabel = nullptr;
    pf::Label *m_levelLabel = nullptr;
    pf::View *m_authorBackground = nullptr;
    pf::Label *m_authorLabel = nullptr;
    pf::Label *m_floorCountLabel = nullptr;
    pf::Label *m_timeLabel = nullptr;
    pf::Label *m_addrLabel = nullptr;
    pf::Button *m_commentMoreButton = nullptr;
    bool m_avatarPending = false;
};
