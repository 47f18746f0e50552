#pragma once

#include "Platform/UI/TableViewCell.h"

#include <QColor>
#include <QString>

#include <memory>

class JurvanUser;

namespace pf {
class Button;
class ImageView;
class Label;
} // namespace pf

// One blocked user in a block list: round avatar, name, self-description ("无" when empty) and
// the "取消屏蔽" button, which posts kForumCellUnblock (BlockListNotifications.h) with the cell as
// object; the list reads user(). Rows are `height()` high. It fetches nothing but the avatar.
class BlockListCell : public pf::TableViewCell
{
    Q_OBJECT

public:
    static constexpr qreal kHeight = 65;

    explicit BlockListCell(const QString &reuseIdentifier, QWidget *parent = nullptr);

    static qreal height() { return kHeight; }

    // A null user, or one equal to the user shown, changes nothing.
    void setUser(const std::shared_ptr<JurvanUser> &user);
    std::shared_ptr<JurvanUser> user() const { return m_user; }
    // The row's and the button's background.
    void setCellBackgroundColor(const QColor &color);

    pf::ImageView *avatarImageView() const { return m_avatarImageView; }
    pf::Button *button() const { return m_button; }
    pf::Label *titleLabel() const { return m_titleLabel; }
    pf::Label *detailLabel() const { return m_detailLabel; }
    pf::View *separator() const { return m_separator; }

protected:
    void layoutSubviews() override;

private:
    std::shared_ptr<JurvanUser> m_user;
    pf::ImageView *m_avatarImageView;
    pf::Button *m_button;
    pf::Label *m_titleLabel;
    pf::Label *m_detailLabel;
    pf::View *m_separator;
};
