/*
 * Builds the creator row and fills it for one creator after another. The constructor sets the
 * avatar's frame and both views' styles once, and layoutSubviews gives the name the width that is
 * left. setUser sets both the picture and the name on each path, so nothing of the creator shown
 * before stays behind.
 */
#include "ViewControllers/Article/Issue/CreateUserView.h"

#include "Core/Model/JurvanUser.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/UIImageThemes.h"
#include "Core/Utilities/UtilHelper.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Screen.h"
#include "UICategories/UIImageViewExtensions.h"

CreateUserView::CreateUserView(QWidget *parent)
    : pf::View(QRectF(0, 0, pf::Screen::main().applicationFrame().width(), kHeight), parent)
{
    m_leftImageView = new pf::ImageView(QRectF(10, 5, 20, 20));
    // Half of the 20-point side, which makes the square a circle; the corners are cut off the
    // picture only because the view clips.
    m_leftImageView->setCornerRadius(10);
    m_leftImageView->setClipsToBounds(true);
    addSubview(m_leftImageView);
    m_nameLabel = new pf::Label;
    m_nameLabel->setTextColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::b));
    m_nameLabel->setFont(pf::Font::system(13));
    m_nameLabel->setNumberOfLines(1);
    addSubview(m_nameLabel);
}

void CreateUserView::layoutSubviews()
{
    m_nameLabel->setFrame(QRectF(40, 0, bounds().width() - 40, bounds().height()));
}

// A creator without an avatar gets the application's icon, so that a reused row never shows
// an earlier creator's face.
void CreateUserView::setUser(const std::shared_ptr<JurvanUser> &user)
{
    m_user = user;
    const pf::Image icon = UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("Icon"));
    if (!user) {
        m_leftImageView->cancelImageLoad();
        m_leftImageView->setImage(icon);
        m_nameLabel->setText(UtilHelper::currentAppSoftName());
        return;
    }
    // A load begun for the earlier creator is cancelled before the icon is set, or it could finish
    // later and replace the icon.
    if (user->userAvatar.isEmpty()) {
        m_leftImageView->cancelImageLoad();
        m_leftImageView->setImage(icon);
    } else {
        UIImageViewExtensions::setImage(m_leftImageView, user->userAvatar, 20, 20);
    }
    m_nameLabel->setText(user->userName);
}
