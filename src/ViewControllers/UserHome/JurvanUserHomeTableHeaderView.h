#pragma once

#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/View.h"
#include "UICommon/Labels/JurvanTagLabel.h"

#include <QPointer>
#include <QString>

#include <memory>

class JurvanUser;
class JurvanUserScore;

// The top of the user's own home, centred under a round avatar: the level line (the hint, or
// the user's name, then the "Lv.N" tag), the self-description, and the disclosure mark at the
// right. The screen adds its own tap to the whole header. Measures as nothing without a user.
// Built so far: these parts; the sign-in and points buttons, the region and address lines and the
// variant with the avatar at the left are still to come.
class JurvanUserHomeTableHeaderView : public pf::View
{
    Q_OBJECT

public:
    static constexpr qreal kAvatarSide = 60;

    explicit JurvanUserHomeTableHeaderView(QWidget *parent = nullptr);

    const std::shared_ptr<JurvanUser> &user() const { return m_user; }
    pf::ImageView *imageView() const { return m_imageView; }
    pf::Label *levelTextLabel() const { return m_levelText; }
    JurvanTagLabel *levelTagLabel() const { return m_levelTag; }
    pf::Label *textLabel() const { return m_textLabel; }

    // Fills the header and sizes it; a non-empty hint stands in place of the name.
    void setUser(const std::shared_ptr<JurvanUser> &user, const std::shared_ptr<JurvanUserScore> &userScore,
                 const QString &levelHintText);

    QSizeF sizeThatFits(const QSizeF &size) const override;

protected:
    void layoutSubviews() override;

private:
    QSizeF levelLineSize(qreal width) const;
    qreal descriptionHeight(qreal width) const;
    qreal contentWidth() const;

    std::shared_ptr<JurvanUser> m_user;
    std::shared_ptr<JurvanUserScore> m_userScore;
    QPointer<pf::View> m_contentView;
    QPointer<pf::ImageView> m_imageView;
    QPointer<pf::ImageView> m_accessoryImageView;
    QPointer<pf::Label> m_levelText;
    QPointer<JurvanTagLabel> m_levelTag;
    QPointer<pf::Label> m_textLabel;
};
