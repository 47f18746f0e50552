#pragma once

#include "Platform/UI/View.h"

#include <memory>

class JurvanUser;

namespace pf {
class ImageView;
class Label;
} // namespace pf

// The creator row at the top of an article's header, 320 x 46: round avatar, the name with the
// level badge right behind it (the name is cut at its end so that both fit in 227 points) and,
// when the user's region has a name, the "来自" line below them. Colours from the skin. GUI
// thread.
class ArticleCreatorView : public pf::View
{
    Q_OBJECT

public:
    static constexpr qreal kRowHeight = 46;
    static constexpr QRectF kUserBackgroundFrame{56, 14, 227, 20};
    static constexpr QRectF kUserBackgroundFrameWithDetail{56, 7, 227, 20};
    static constexpr qreal kBadgeGap = 5;

    explicit ArticleCreatorView(const QRectF &frame, QWidget *parent = nullptr);

    const std::shared_ptr<JurvanUser> &user() const { return m_user; }
    void setUser(const std::shared_ptr<JurvanUser> &user);
    // The user's region has a name.
    bool shouldDisplayDetail() const;

    pf::ImageView *avatarImageView() const { return m_avatarImageView; }
    pf::Label *userNameLabel() const { return m_userNameLabel; }
    pf::Label *detailTextLabel() const { return m_detailTextLabel; }
    pf::View *userBackground() const { return m_userBackground; }
    pf::Label *levelLabel() const { return m_levelLabel; }
    pf::View *levelBackground() const { return m_levelBackground; }

protected:
    void layoutSubviews() override;

private:
    void layoutNameAndBadge();
    void layoutDetailLine();
    QString detailText() const;

    std::shared_ptr<JurvanUser> m_user;
    pf::ImageView *m_avatarImageView;
    pf::Label *m_userNameLabel;
    pf::Label *m_detailTextLabel;
    pf::View *m_userBackground;
    pf::Label *m_levelLabel;
    pf::View *m_levelBackground;
};
