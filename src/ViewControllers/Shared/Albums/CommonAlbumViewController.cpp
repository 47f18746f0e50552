/*
 * Adds a save and a share button to the album's toolbar and works out the server image id of the
 * page on screen. Saving uses that id directly. Sharing only opens the panel; the base class then
 * calls back for the article and the picture once a target is picked.
 */
#include "ViewControllers/Shared/Albums/CommonAlbumViewController.h"

#include "Core/Model/JurvanImage.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/Button.h"
#include "UICommon/Images/CachedImageSaver.h"
#include "ViewControllers/BaseViewController/SharePanelByName.h"

CommonAlbumViewController::CommonAlbumViewController(const QList<Picture> &pictures, QObject *parent)
    : AlbumBaseViewController(pictures, parent)
{
}

void CommonAlbumViewController::loadToolbarView()
{
    // The base goes first because the buttons are measured against its toolbar and added to it.
    AlbumBaseViewController::loadToolbarView();
    const qreal width = toolbar()->bounds().width();
    // In a toolbar of 320 x 44 both buttons sit at y = 9.5, the save button at x = 69 and the
    // share button at x = 320 - 25 - 69 = 226. The masks keep these distances from their own edges
    // when the toolbar widens.
    const qreal y = (toolbar()->bounds().height() - kButtonSize) / 2;
    m_saveButton = new pf::Button(QRectF(kButtonInset, y, kButtonSize, kButtonSize));
    m_saveButton->setAutoresizingMask(pf::View::FlexibleRightMargin);
    m_saveButton->setImage(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("image_button_save_album")));
    m_saveButton->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { saveButtonTapped(); });
    toolbar()->addSubview(m_saveButton);
    m_shareButton = new pf::Button(QRectF(width - kButtonSize - kButtonInset, y, kButtonSize, kButtonSize));
    m_shareButton->setAutoresizingMask(pf::View::FlexibleLeftMargin);
    m_shareButton->setImage(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("image_button_share_album")));
    m_shareButton->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { shareButtonTapped(); });
    toolbar()->addSubview(m_shareButton);
}

QString CommonAlbumViewController::imageIdAtIndex(int index) const
{
    const std::optional<Picture> picture = pictureAtIndex(index);
    if (!picture)
        return {};
    if (const auto *imageId = std::get_if<QString>(&*picture))
        return *imageId;
    if (const auto *record = std::get_if<pf::CodingPtr>(&*picture)) {
        // A record of another type makes the cast null and falls through to the empty id.
        if (auto image = std::dynamic_pointer_cast<JurvanImage>(*record))
            return image->imageId;
    }
    return {};
}

QString CommonAlbumViewController::currentImageId() const
{
    return imageIdAtIndex(currentPageIndex());
}

QString CommonAlbumViewController::imageIdForArticle(const JurvanArticle &article) const
{
    // Prefers the picture on screen, so targets that normally take the article's own picture also
    // get the one being viewed. The base rule applies only when the page has no server id.
    const QString current = currentImageId();
    return current.isEmpty() ? AlbumBaseViewController::imageIdForArticle(article) : current;
}

std::shared_ptr<JurvanArticle> CommonAlbumViewController::theArticleForShareActionView(pf::View *)
{
    // Null until setShareArticle is called, and then a picked target shares nothing. It is read
    // when the target is picked, not when the panel opens.
    return m_shareArticle;
}

void CommonAlbumViewController::saveButtonTapped()
{
    CachedImageSaver::saveImageId(currentImageId(), view());
}

void CommonAlbumViewController::shareButtonTapped()
{
    SharePanelByName::show(SharePanelByName::ShareActionView, view(), this,
                           {{QStringLiteral("title"), QStringLiteral("分享文章")}});
}
