#pragma once

#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/View.h"

#include <QPointer>

#include <memory>

class JurvanUser;

// The creator row of an issue card: a round 20-point avatar and the name. Without a creator it
// shows the application's icon and name.
class CreateUserView : public pf::View
{
    Q_OBJECT

public:
    static constexpr qreal kHeight = 29;

    explicit CreateUserView(QWidget *parent = nullptr);

    pf::ImageView *leftImageView() const { return m_leftImageView; }
    pf::Label *nameLabel() const { return m_nameLabel; }
    std::shared_ptr<JurvanUser> user() const { return m_user; }
    void setUser(const std::shared_ptr<JurvanUser> &user);

protected:
    void layoutSubviews() override;

private:
    QPointer<pf::ImageView> m_leftImageView;
    QPointer<pf::Label> m_nameLabel;
    std::shared_ptr<JurvanUser> m_user;
};
