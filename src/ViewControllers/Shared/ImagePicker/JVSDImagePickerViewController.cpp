/*
 * Shows an album's photos as a grid, last photo first, with a strip of the picked images below.
 * Rows are built and kept as the table asks for them. Three records must agree: the picked images
 * in m_selectedDraftImages, the map m_selectedAssetURLs from an image's key to its grid position,
 * and the flag on each photo from which cells draw their marks. A tapped cell posts a notification
 * that leads to select or unselect, which update these records and the strip. Going back hands the
 * picked images to the delegate; the done button posts them as a notification.
 */
#include "ViewControllers/Shared/ImagePicker/JVSDImagePickerViewController.h"

#include "Core/Model/JurvanDraftImage.h"
#include "Core/Model/JurvanImage.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Utilities/JurvanTrace.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Images/ImageCatalog.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UICategories/UIImageViewJurvanDraftImage.h"
#include "UICategories/UIImageViewJurvanImage.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/FrameMetrics.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Shared/ImagePicker/ALAssetExtensions.h"
#include "ViewControllers/Shared/ImagePicker/EmptyPhotosLabel.h"
#include "ViewControllers/Shared/ImagePicker/PickedImagesPreviewViewController.h"

#include <cmath>

JV_REGISTER_VIEW_CONTROLLER(JVSDImagePickerViewController)

namespace {

const QRectF kDoneButtonFrame(255, 6, 55, 31);
const QColor kStripLineColor(204, 204, 204);

using AssetPtr = std::shared_ptr<const pf::PhotoAsset>;

// Gives null for an item that is a draft image or an address.
AssetPtr assetOf(const JVSDImagePickerCell::Item &item)
{
    const auto *asset = std::get_if<AssetPtr>(&item);
    return asset ? *asset : nullptr;
}

pf::Image tiledPlaceholder()
{
    return pf::ImageCatalog::shared().named(QStringLiteral("image_placeholder")).resizableWithCapInsets(QMarginsF());
}

} // namespace

JVSDImagePickerViewController::JVSDImagePickerViewController(quint64 maxSelectCount, QObject *parent)
    : pf::ViewController(parent), m_maxSelectImageCount(maxSelectCount)
{
}

JVSDImagePickerViewController::~JVSDImagePickerViewController() = default;

int JVSDImagePickerViewController::numberOfPhotos() const
{
    // Without an album the grid counts as empty, which leads to no rows and a visible label.
    return m_assetsGroup ? int(m_assetsGroup->numberOfPhotos()) : 0;
}

void JVSDImagePickerViewController::loadView()
{
    auto *root = new pf::View(pf::Screen::main().bounds());
    root->setBackgroundColor(skinColor(SkinPalette::l));
    setView(root);
    // The order matters: the table is placed from the bar's frame, and the strip from the table's.
    loadNavigationBar();
    loadTableView();
    loadScrollView();
}

void JVSDImagePickerViewController::loadNavigationBar()
{
    m_navigationBar = new JVNavigationBar(QRectF(0, 0, view()->bounds().width(), FrameMetrics::kNavigationBarHeight));
    view()->addSubview(m_navigationBar);
    pf::Button *back = JVNavigationBar::navigationLeftButtonWithType(JVNavigationBar::Back);
    back->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { navigationLeftButtonTapped(); });
    m_navigationBar->setLeftButton(back);
    auto *done = new pf::Button(kDoneButtonFrame);
    done->setTitle(QStringLiteral("确定"));
    done->setTitleColor(skinColor(SkinPalette::i));
    done->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { navigationRightButtonTapped(); });
    m_navigationBar->setRightButton(done);
}

void JVSDImagePickerViewController::loadTableView()
{
    const QRectF area = view()->bounds();
    const qreal top = m_navigationBar->frame().bottom();
    // Leaves kStripHeight free at the bottom, which loadScrollView fills with the strip.
    m_tableView = new pf::TableView(QRectF(0, top, area.width(), area.height() - top - kStripHeight));
    m_tableView->setBackgroundColor(view()->backgroundColor());
    m_tableView->setSeparatorStyle(pf::TableView::SeparatorStyle::None);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    view()->insertSubviewBelow(m_tableView, m_navigationBar);
    m_emptyLabel = EmptyPhotosLabel::make(m_tableView->frame());
    view()->insertSubviewAbove(m_emptyLabel, m_tableView);
}

void JVSDImagePickerViewController::loadScrollView()
{
    const QRectF area = view()->bounds();
    const qreal top = m_tableView->frame().bottom();
    m_scrollView = new pf::ScrollView(QRectF(0, top, area.width(), area.height() - top), view());
    m_scrollView->setBackgroundColor(Qt::white);
    m_scrollView->setAutoresizingMask(pf::View::FlexibleHeight);
    // The line is a sibling of the scroll view and not its child, so it stays in place while the
    // thumbnails scroll.
    auto *line = new pf::View(QRectF(0, top, area.width(), 1), view());
    line->setBackgroundColor(kStripLineColor);
}

void JVSDImagePickerViewController::viewDidLoad()
{
    pf::ViewController::viewDidLoad();
    m_navigationBar->setTitle(title());
    // Rounds up so that a part-filled last row counts: 9 photos give 9 / 4 = 2.25, so 3 rows.
    const int rows = int(std::ceil(float(numberOfPhotos()) / float(JVSDImagePickerCell::kNumberOfItems)));
    // Each row starts as nullopt, meaning not built yet; draftImagesForIndexPath fills it on first
    // use.
    m_data = QList<std::optional<QList<JVSDImagePickerCell::Item>>>(rows);
    m_emptyLabel->setHidden(numberOfPhotos() > 0);
    m_selectedAssetURLs.clear();
    if (!m_lastSelectedDraftImages.isEmpty()) {
        // Moves the images handed in over to the working selection and leaves the source list
        // empty.
        m_selectedDraftImages = std::exchange(m_lastSelectedDraftImages, {});
        reloadScrollView();
        reloadNavigationRightButtonTitle();
        for (const pf::CodingPtr &image : m_selectedDraftImages) {
            const QString key = keyOf(image);
            // The value stays an invalid QVariant because the photo's position isn't known until
            // its row is built. The key alone is enough for that row to mark the photo.
            if (!key.isNull())
                m_selectedAssetURLs.insert(key, QVariant());
        }
    }
    // Rows are built as the table asks for them, so the images handed in are known first.
    m_tableView->reloadData();
}

void JVSDImagePickerViewController::viewWillAppear(bool animated)
{
    pf::ViewController::viewWillAppear(animated);
    // Taps are heard only between appearing and disappearing. The observer isn't tied to
    // particular cells, so a grid left registered would also react to taps in another one.
    addObservers();
    JurvanTrace::beginLogJVSDImagePickerView();
}

void JVSDImagePickerViewController::viewWillDisappear(bool animated)
{
    pf::ViewController::viewWillDisappear(animated);
    removeObservers();
    JurvanTrace::endLogJVSDImagePickerView();
}

void JVSDImagePickerViewController::addObservers()
{
    // Keeps a repeated call from registering a second observer, so that a tap is handled once.
    if (m_addedObserver)
        return;
    m_addedObserver = true;
    pf::NotificationCenter::defaultCenter().addObserver(
        this, JVSDImagePickerCellTappedImageNotification,
        [this](const pf::Notification &notification) { imagePickerCellTappedImage(notification); });
}

void JVSDImagePickerViewController::removeObservers()
{
    m_addedObserver = false;
    pf::NotificationCenter::defaultCenter().removeObserver(this, JVSDImagePickerCellTappedImageNotification);
}

// The string that stands for an image in m_selectedAssetURLs: the address of a draft image's
// photo, or the id of a server image. A null string means the image has no key, and callers test
// for that before they touch the map.
QString JVSDImagePickerViewController::keyOf(const pf::CodingPtr &image)
{
    if (const auto draftImage = std::dynamic_pointer_cast<JurvanDraftImage>(image))
        return draftImage->assetURL().isEmpty() ? QString() : draftImage->assetURL().toString();
    if (const auto serverImage = std::dynamic_pointer_cast<JurvanImage>(image))
        return serverImage->imageId;
    return {};
}

// Builds a row's items on first request, counting back from the end of the album. With 10 photos,
// row 1 has end = 4 and takes indexes 5 down to 2; row 2 has end = 8 and count = min(4, 2) = 2,
// and takes indexes 1 and 0. A row outside the grid gives nullopt.
std::optional<QList<JVSDImagePickerCell::Item>>
JVSDImagePickerViewController::draftImagesForIndexPath(const pf::IndexPath &indexPath)
{
    const int row = indexPath.row();
    if (row < 0 || row >= m_data.size())
        return std::nullopt;
    if (m_data.at(row))
        return m_data.at(row);
    const int n = numberOfPhotos();
    const int end = row * JVSDImagePickerCell::kNumberOfItems;
    const int count = std::min(JVSDImagePickerCell::kNumberOfItems, n - end);
    QList<JVSDImagePickerCell::Item> items;
    for (int index = n - end - 1; index >= n - end - count; --index) {
        const AssetPtr asset = m_assetsGroup->photos().at(index);
        const QString key = asset->url().toString();
        // This is where images handed in at the start meet their photos: the photo is flagged, and
        // its entry in the map gets a real position.
        if (m_selectedAssetURLs.contains(key)) {
            ALAssetExtensions::setSelected(asset, true);
            // The position counts from the top left of the grid. With 10 photos, index 5 is at 10
            // - 1 - 5 = 4, the first slot of row 1.
            m_selectedAssetURLs.insert(key, n - 1 - index);
        }
        items.append(asset);
    }
    m_data[row] = items;
    return items;
}

int JVSDImagePickerViewController::tableViewNumberOfRowsInSection(pf::TableView *, int)
{
    return int(m_data.size());
}

pf::TableViewCell *JVSDImagePickerViewController::tableViewCellForRowAtIndexPath(pf::TableView *tableView,
                                                                                  const pf::IndexPath &indexPath)
{
    // The cast relies on this table reusing only cells made below, which carry the same identifier
    // by default.
    auto *cell = static_cast<JVSDImagePickerCell *>(tableView->dequeueReusableCell(JVSDImagePickerCell::ReuseIdentifier));
    if (!cell)
        cell = new JVSDImagePickerCell;
    if (const auto items = draftImagesForIndexPath(indexPath))
        cell->setDraftImages(*items);
    return cell;
}

qreal JVSDImagePickerViewController::tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &)
{
    return JVSDImagePickerCell::height();
}

void JVSDImagePickerViewController::tableViewWillDisplayCell(pf::TableView *tableView, pf::TableViewCell *cell,
                                                             const pf::IndexPath &)
{
    cell->setBackgroundColor(tableView->backgroundColor());
}

void JVSDImagePickerViewController::imagePickerCellTappedImage(const pf::Notification &notification)
{
    auto *cell = qobject_cast<JVSDImagePickerCell *>(notification.userInfo().value(QStringLiteral("cell")).value<QObject *>());
    if (!cell || !m_tableView)
        return;
    const int slot = notification.userInfo().value(QStringLiteral("index")).toInt();
    // The row is asked for at the time of the tap, because a reused cell doesn't stay with one
    // row.
    const int row = m_tableView->indexPathForCell(cell).row();
    // Row 2, slot 1 is position 2 * 4 + 1 = 9; unmarkPosition divides it back into row and slot.
    const int position = row * JVSDImagePickerCell::kNumberOfItems + slot;
    const auto item = notification.object().value<JVSDImagePickerCell::Item>();
    // The value is the mark before the tap, so true means that the tap takes the photo out.
    if (notification.userInfo().value(QStringLiteral("selected")).toBool())
        unselect(cell, slot, position, item);
    else
        select(cell, slot, position, item);
}

// Clears the mark in the grid first, then the key in the map, and last the matching picked image.
// The strip and the button's title are rebuilt only if such an image was found.
void JVSDImagePickerViewController::unselect(JVSDImagePickerCell *cell, int slot, int position,
                                             const JVSDImagePickerCell::Item &item)
{
    unmarkPosition(position);
    QString key;
    if (const AssetPtr asset = assetOf(item))
        key = asset->url().toString();
    else if (const auto *record = std::get_if<pf::CodingPtr>(&item))
        key = keyOf(*record);
    if (!key.isNull())
        m_selectedAssetURLs.remove(key);
    cell->deselectImageAtIndex(slot);
    // The picked list holds draft images and not the photos themselves, so the entry is found by
    // its address. An item without a key matches nothing.
    const auto found = std::find_if(m_selectedDraftImages.begin(), m_selectedDraftImages.end(), [&key](const auto &image) {
        const auto draftImage = std::dynamic_pointer_cast<JurvanDraftImage>(image);
        return draftImage && !key.isNull() && draftImage->assetURL().toString() == key;
    });
    if (found != m_selectedDraftImages.end()) {
        m_selectedDraftImages.erase(found);
        // Thumbnails take their frame and tag from their index, so the ones after the removed
        // image must be made anew.
        reloadScrollView();
        reloadNavigationRightButtonTitle();
    }
}

void JVSDImagePickerViewController::select(JVSDImagePickerCell *cell, int slot, int position,
                                           const JVSDImagePickerCell::Item &item)
{
    // Tested before anything is marked, so a refused tap leaves no trace. With a limit of 9 the
    // tenth pick is refused, and a limit of 0 refuses every pick.
    if (quint64(m_selectedDraftImages.size()) >= m_maxSelectImageCount) {
        JVSDUtilitiesToast::showToastInView(view(), LimitReachedText, 2.0f, JVSDUtilitiesToast::kGravityCenter);
        return;
    }
    pf::CodingPtr picked;
    if (const AssetPtr asset = assetOf(item)) {
        const pf::ImageView *shown = cell->imageViewAtIndex(slot);
        // The thumbnail already shown in the slot goes along as a bitmap; a missing image view
        // gives a null QImage.
        const auto draftImage = JurvanDraftImage::withImageFile(asset->filePath(), shown ? shown->image().bitmap() : QImage());
        // Leaves before the photo is flagged, so one that yields no draft image stays unmarked in
        // the grid, the map and the strip.
        if (!draftImage)
            return;
        ALAssetExtensions::setSelected(asset, true);
        // Storing the position lets removeSelectedAssetForImageView find the slot to unmark when
        // it has only the picked image.
        m_selectedAssetURLs.insert(asset->url().toString(), position);
        picked = draftImage;
    } else if (const auto draftImage = std::dynamic_pointer_cast<JurvanDraftImage>(
                   std::holds_alternative<pf::CodingPtr>(item) ? std::get<pf::CodingPtr>(item) : nullptr)) {
        // Compares by value, since an equal draft image may be a different object. An image
        // already picked is not added twice.
        const bool alreadySelected = std::any_of(m_selectedDraftImages.cbegin(), m_selectedDraftImages.cend(), [&](const auto &image) {
            const auto other = std::dynamic_pointer_cast<JurvanDraftImage>(image);
            return other && *other == *draftImage;
        });
        if (!alreadySelected) {
            picked = draftImage;
            if (!draftImage->assetURL().isEmpty())
                m_selectedAssetURLs.insert(draftImage->assetURL().toString(), position);
        }
    }
    // The slot is marked even when the image was already picked; only the strip and the title are
    // then left alone.
    cell->selectImageAtIndex(slot);
    if (!picked)
        return;
    addSelectedImage(picked);
    reloadNavigationRightButtonTitle();
}

// Clears the mark at a grid position, in the photo's flag and in the cell. Position 9 splits into
// row 9 / 4 = 2 and slot 9 % 4 = 1.
void JVSDImagePickerViewController::unmarkPosition(int position)
{
    const int row = position / JVSDImagePickerCell::kNumberOfItems;
    const int slot = position % JVSDImagePickerCell::kNumberOfItems;
    if (row < 0 || row >= m_data.size())
        return;
    // A row that isn't built has no items, and the last row may be short, so both are checked
    // before the slot is read.
    if (const auto &items = m_data.at(row); items && slot < items->size())
        ALAssetExtensions::setSelected(assetOf(items->at(slot)), false);
    // If the table has no cell for the row, clearing the flag is enough, because a cell draws its
    // marks from the flags when it is filled.
    if (auto *cell = static_cast<JVSDImagePickerCell *>(m_tableView->cellForRowAtIndexPath(pf::IndexPath(0, row))))
        cell->deselectImageAtIndex(slot);
}

void JVSDImagePickerViewController::removeSelectedAssetForImageView(int tag)
{
    const int index = tag - kFirstThumbnailTag;
    if (index < 0 || index >= m_selectedDraftImages.size())
        return;
    const pf::CodingPtr image = m_selectedDraftImages.takeAt(index);
    const QString key = keyOf(image);
    if (key.isNull())
        return;
    // Takes the key out of the map as well, so a row built later won't mark the photo again.
    const QVariant position = m_selectedAssetURLs.take(key);
    // An image handed in keeps an empty position until its row is built. Nothing in the grid is
    // marked for it before then, so there is nothing to clear.
    if (position.isValid() && !position.isNull())
        unmarkPosition(position.toInt());
}

// Makes the strip's view for the picked image at the index. The image must already be in
// m_selectedDraftImages, as the frame, the tag and the picture all follow from the index.
pf::ImageView *JVSDImagePickerViewController::newThumbnail(int index)
{
    auto *thumbnail = new pf::ImageView(
        QRectF(kThumbnailInset + kThumbnailPitch * index, kThumbnailInset, kThumbnailSide, kThumbnailSide), m_scrollView);
    thumbnail->setTag(kFirstThumbnailTag + index);
    thumbnail->setContentMode(pf::ImageView::ContentMode::ScaleAspectFill);
    thumbnail->setClipsToBounds(true);
    thumbnail->setUserInteractionEnabled(true);
    auto *tap = new pf::TapGestureRecognizer(thumbnail);
    // Captures the tag, from which previewImageViewTapped works out the index of the picture to
    // open.
    tap->addAction([this, tag = thumbnail->tag()](pf::GestureRecognizer *) { previewImageViewTapped(tag); });
    thumbnail->addGestureRecognizer(tap);
    const pf::CodingPtr &image = m_selectedDraftImages.at(index);
    if (const auto draftImage = std::dynamic_pointer_cast<JurvanDraftImage>(image))
        UIImageViewJurvanDraftImage::setImageWithDraftImage(*thumbnail, draftImage);
    else if (const auto serverImage = std::dynamic_pointer_cast<JurvanImage>(image))
        UIImageViewJurvanImage::setJurvanImage(*thumbnail, serverImage, tiledPlaceholder());
    return thumbnail;
}

void JVSDImagePickerViewController::reloadScrollView()
{
    for (pf::View *subview : m_scrollView->subviews()) {
        // Height tells the thumbnails from the scroll view's other subviews: a view lower than
        // kThumbnailSide is kept.
        if (subview->frame().height() >= kThumbnailSide)
            delete subview;
    }
    for (int index = 0; index < m_selectedDraftImages.size(); ++index)
        newThumbnail(index);
    // Wide enough for the left inset and one pitch per image; the content height is kept as it
    // was.
    m_scrollView->setContentSize(QSizeF(kThumbnailInset + kThumbnailPitch * m_selectedDraftImages.size(),
                                        m_scrollView->contentSize().height()));
}

void JVSDImagePickerViewController::addSelectedImage(const pf::CodingPtr &image)
{
    m_selectedDraftImages.append(image);
    // Appending leaves the earlier indexes as they were, so one new view is enough and the strip
    // needn't be rebuilt.
    newThumbnail(int(m_selectedDraftImages.size()) - 1);
    m_scrollView->setContentSize(QSizeF(kThumbnailInset + kThumbnailPitch * m_selectedDraftImages.size(),
                                        m_scrollView->contentSize().height()));
    // Comes after the content size is set, because the distance to scroll is computed from it.
    scrollToEndOfSelection();
}

void JVSDImagePickerViewController::scrollToEndOfSelection()
{
    const qreal overflow = m_scrollView->contentSize().width() - m_scrollView->frame().width();
    // Scrolls only when the thumbnails are wider than the strip: content of 400 in a strip of 320
    // moves to offset 80, while content of 300 stays put.
    if (overflow > 0)
        m_scrollView->setContentOffset(QPointF(overflow, 0), true);
}

void JVSDImagePickerViewController::reloadNavigationRightButtonTitle()
{
    pf::Button *done = m_navigationBar->rightButton();
    const qsizetype count = m_selectedDraftImages.size();
    // Three picked images give "确定(3)". The button's frame is fixed, so the longer title may
    // shrink to fit.
    done->setTitle(count > 0 ? QStringLiteral("确定(%1)").arg(count) : QStringLiteral("确定"));
    done->titleLabel()->setAdjustsFontSizeToFitWidth(count > 0);
}

void JVSDImagePickerViewController::previewImageViewTapped(int tag)
{
    const int index = tag - kFirstThumbnailTag;
    // The index is checked against the current selection, and a screen outside a navigation stack
    // opens no preview.
    if (index < 0 || index >= m_selectedDraftImages.size() || !navigationController())
        return;
    QList<PickedImagesPreviewViewController::Picture> pictures;
    for (const pf::CodingPtr &image : m_selectedDraftImages)
        pictures.append(image);
    auto *preview = new PickedImagesPreviewViewController(pictures);
    navigationController()->pushViewController(preview, true);
    preview->setCurrentPageIndex(index, false);
}

void JVSDImagePickerViewController::navigationLeftButtonTapped()
{
    // Reported before the pop, so the album list already holds the selection when it comes back
    // and can give it to the next grid.
    if (m_delegate)
        m_delegate->imagePickerViewControllerPopBackWithImages(this, m_selectedDraftImages);
    if (pf::NavigationController *stack = navigationController())
        stack->popViewController(true);
}

void JVSDImagePickerViewController::navigationRightButtonTapped()
{
    // The album list observes this and passes the images to its own delegate. This screen doesn't
    // pop itself, so closing the picker is left to the receivers.
    pf::NotificationCenter::defaultCenter().post(ImagePickerViewDidSelecteImageNotification,
                                                 QVariant::fromValue(m_selectedDraftImages));
}
