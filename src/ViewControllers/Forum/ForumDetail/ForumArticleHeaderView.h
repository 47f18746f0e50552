#pragma once

#include "Platform/UI/View.h"

#include <QColor>
#include <QString>

class JurvanArticle;

namespace pf {
class ImageView;
class Label;
} // namespace pf

// The author line at the top of a forum post, 55 high: the round avatar, the name with the level
// and "楼主" badges behind it and the post's time at the right end, and "来自" with the author's
// region and address under the name. Only the name gives way when the line is short of room.
// GUI thread.
class ForumArticleHeaderView : public pf::View
{
    Q_OBJECT

public:
    static constexpr qreal kHeight = 55;
    static constexpr qreal kTextX = 55;
    static constexpr qreal kRightMargin = 15;
    static constexpr qreal kNameTop = 15;
    static constexpr qreal kBadgeGap = 5;
    static constexpr qreal kAddrGap = 3;
    static constexpr QRectF kAvatarFrame{10, 10, 35, 35};
    static inline const QString AuthorText = QStringLiteral("楼主");
    static inline const QString AdministratorName = QStringLiteral("管理员");

    explicit ForumArticleHeaderView(const QRectF &frame, QWidget *parent = nullptr);

    void setArticle(const JurvanArticle &article);
    // The author's region name, then "-" and the address when there is one; either may be missing.
    static QString regionAddrOfArticle(const JurvanArticle &article);

    pf::ImageView *avatarView() const { return m_avatarView; }
    pf::Label *nameLabel() const { return m_nameLabel; }
    pf::Label *authorLabel() const { return m_authorLabel; }
    pf::Label *timeLabel() const { return m_timeLabel; }
    pf::Label *addrLabel() const { return m_addrLabel; }
    pf::View *authorBackground() const { return m_authorBackground; }
    pf::Label *levelLabel() const { return m_levelLabel; }
    pf::View *levelBackground() const { return m_levelBackground; }

protected:
    void layoutSubviews() override;

private:
    pf::View *makeBadge(const QColor &color, pf::Label *label);
    static QSizeF fittedSize(const pf::Label *label);
    void placeBadge(pf::View *badge, pf::Label *label, qreal x, qreal centreY);

    pf::ImageView *m_avatarView;
    pf::Label *m_nameLabel;
    pf::Label *m_authorLabel;
    pf::Label *m_timeLabel;
    pf::Label *m_addrLabel;
    pf::View *m_authorBackground;
    pf::Label *m_levelLabel;
    pf::View *m_levelBackground;
};
