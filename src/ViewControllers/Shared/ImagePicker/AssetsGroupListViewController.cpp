/*
 * Lists the photo library's albums in a table and opens picture grids from them. Loading the view
 * starts the enumeration; its result fills the table and pushes the first album's grid without
 * animation. Each grid is given the selection held here and hands it back when the user returns,
 * so this screen carries the picked images from one grid to the next. The pick ends through one
 * delegate call, reached either from a grid's notification with the final images or from the close
 * button with the images held here.
 */
#include "ViewControllers/Shared/ImagePicker/AssetsGroupListViewController.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/TableView.h"
#include "ViewControllers/BaseViewController/FrameMetrics.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Shared/ImagePicker/AssetsGroupCell.h"
#include "ViewControllers/Shared/ImagePicker/EmptyPhotosLabel.h"
#include "ViewControllers/Shared/ImagePicker/JVSDImagePickerViewController.h"

JV_REGISTER_VIEW_CONTROLLER(AssetsGroupListViewController)

AssetsGroupListViewController::AssetsGroupListViewController(quint64 maxSelectCount, QObject *parent)
    : pf::ViewController(parent), m_maxSelectImageCount(maxSelectCount)
{
    setTitle(Title);
}

AssetsGroupListViewController::~AssetsGroupListViewController() = default;

void AssetsGroupListViewController::loadView()
{
    auto *root = new pf::View(pf::Screen::main().bounds());
    root->setBackgroundColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::l));
    setView(root);
    const QRectF area = root->bounds();
    m_navigationBar = new JVNavigationBar(QRectF(0, 0, area.width(), FrameMetrics::kNavigationBarHeight));
    root->addSubview(m_navigationBar);
    m_navigationBar->setTitle(title());
    pf::Button *close = JVNavigationBar::navigationLeftButtonWithType(JVNavigationBar::Close);
    close->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { navigationLeftButtonTapped(); });
    m_navigationBar->setLeftButton(close);

    const qreal top = m_navigationBar->frame().bottom();
    m_tableView = new pf::TableView(QRectF(0, top, area.width(), area.height() - top));
    m_tableView->setAutoresizingMask(pf::View::FlexibleHeight);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    // The bar was added first, so the table is put beneath it in the stacking order to keep the
    // bar on top.
    root->insertSubviewBelow(m_tableView, m_navigationBar);
    m_emptyLabel = EmptyPhotosLabel::make(m_tableView->frame());
    m_emptyLabel->setAutoresizingMask(pf::View::FlexibleHeight);
    root->addSubview(m_emptyLabel);
}

void AssetsGroupListViewController::viewDidLoad()
{
    pf::ViewController::viewDidLoad();
    // Until the answer comes m_groups is empty, so the table has no rows.
    pf::PhotoLibrary::enumerateAlbums(
        this, [this](const pf::PhotoLibrary::AlbumList &albums, const std::optional<pf::Error> &error) {
            albumsArrived(albums, error);
        });
    // The grid posts its final images as a notification, apart from the delegate call it makes on
    // going back. The object must hold a QList<pf::CodingPtr>; QVariant gives an empty list for a
    // type it cannot convert.
    pf::NotificationCenter::defaultCenter().addObserver(
        this, ImagePickerViewDidSelecteImageNotification, [this](const pf::Notification &notification) {
            imagePickerViewDidSelecteImage(notification.object().value<QList<pf::CodingPtr>>());
        });
}

bool AssetsGroupListViewController::isCameraRoll(const pf::PhotoAlbum &album)
{
    // The type must match as well as the name, so an album of another type that is merely called
    // "Camera Roll" keeps its place. Lower-casing lets the English name match in any case.
    return album.type() == pf::PhotoAlbum::SavedPhotos
        && (album.name().toLower() == QStringLiteral("camera roll") || album.name() == QStringLiteral("相机胶卷"));
}

void AssetsGroupListViewController::albumsArrived(const pf::PhotoLibrary::AlbumList &albums,
                                                  const std::optional<pf::Error> &error)
{
    // Set before the error check, so hasLoadedGroups() also turns true after a failed read. On
    // failure the table and the label stay as they were.
    m_loadedGroups = true;
    if (error)
        return;
    for (const auto &album : albums) {
        // Albums other than the camera roll keep the library's order: A, Camera Roll, B becomes
        // Camera Roll, A, B.
        if (isCameraRoll(*album))
            m_groups.prepend(album);
        else
            m_groups.append(album);
    }
    m_tableView->reloadData();
    m_emptyLabel->setHidden(!m_groups.isEmpty());
    // The flag lets the list open a grid by itself only once; later grids come from taps on rows.
    if (!m_groups.isEmpty() && !m_didSelectFirstGroup) {
        openGroup(m_groups.first(), false);
        m_didSelectFirstGroup = true;
    }
}

void AssetsGroupListViewController::openGroup(const std::shared_ptr<const pf::PhotoAlbum> &album, bool animated)
{
    // A row outside m_groups arrives here as a null album, because value() returns a default for a
    // bad index.
    if (!album || !navigationController())
        return;
    auto *grid = new JVSDImagePickerViewController(m_maxSelectImageCount);
    grid->setAssetsGroup(album);
    grid->setTitle(album->name());
    // The grid reads its album, title and images in viewDidLoad, so they are set before the push.
    grid->setLastSelectedDraftImages(m_lastSelectedDraftImages);
    grid->setDelegate(this);
    grid->setReturnButtonTitle(title());
    navigationController()->pushViewController(grid, animated);
    m_lastSelectedGroup = album;
}

int AssetsGroupListViewController::tableViewNumberOfRowsInSection(pf::TableView *, int)
{
    return int(m_groups.size());
}

pf::TableViewCell *AssetsGroupListViewController::tableViewCellForRowAtIndexPath(pf::TableView *tableView,
                                                                                  const pf::IndexPath &indexPath)
{
    AssetsGroupCell *cell = AssetsGroupCell::cellForTableView(tableView);
    cell->setAssetsGroup(m_groups.value(indexPath.row()));
    return cell;
}

qreal AssetsGroupListViewController::tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &)
{
    return kRowHeight;
}

void AssetsGroupListViewController::tableViewDidSelectRowAtIndexPath(pf::TableView *tableView,
                                                                     const pf::IndexPath &indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, false);
    openGroup(m_groups.value(indexPath.row()), true);
}

void AssetsGroupListViewController::imagePickerViewControllerPopBackWithImages(JVSDImagePickerViewController *,
                                                                               const QList<pf::CodingPtr> &images)
{
    // Replaces the whole selection, so images the user dropped in the grid are gone here too. The
    // next grid and the close button both use this list.
    m_lastSelectedDraftImages = images;
}

void AssetsGroupListViewController::imagePickerViewDidSelecteImage(const QList<pf::CodingPtr> &images)
{
    if (m_delegate)
        m_delegate->groupListViewControllerDidSelectImages(this, images);
}

void AssetsGroupListViewController::navigationLeftButtonTapped()
{
    if (m_delegate)
        m_delegate->groupListViewControllerDidSelectImages(this, m_lastSelectedDraftImages);
}
