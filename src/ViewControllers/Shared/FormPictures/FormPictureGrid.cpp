/*
 * Shows a form's picture list as a tile grid and turns taps into picking or browsing. The list
 * lives in m_rules, which m_sources changes through a reference, while the grid view reads it
 * through the data source methods. Picking, browsing and setPictures end in m_changed, but
 * keepPictures stays silent. The tiles follow a change only at the next layoutGrid call, which is
 * the form's to make.
 */
#include "ViewControllers/Shared/FormPictures/FormPictureGrid.h"

#include "Core/Model/JurvanDraftImage.h"
#include "Core/Model/JurvanImage.h"
#include "Core/Skins/UIImageThemes.h"
#include "Core/Utilities/ImageURLs.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Images/ImageCatalog.h"
#include "Platform/UI/NavigationController.h"
#include "UICategories/UIImageViewJurvanDraftImage.h"
#include "UICommon/Scrolling/DraftImageItem.h"
#include "ViewControllers/Shared/ImagePicker/DeliverSheets.h"
#include "ViewControllers/Shared/ImagePicker/SelectedPicturesBrowsing.h"

namespace {

void showFormPicture(pf::ImageView *imageView, const pf::CodingPtr &picture)
{
    // Drafts and server pictures share one list as pf::Coding pointers, so the dynamic type
    // decides how the image is obtained.
    if (const auto draft = std::dynamic_pointer_cast<JurvanDraftImage>(picture)) {
        UIImageViewJurvanDraftImage::setImageWithDraftImage(*imageView, draft);
    } else if (const auto server = std::dynamic_pointer_cast<JurvanImage>(picture)) {
        const QSizeF side(FormPictureRules::kItemSide, FormPictureRules::kItemSide);
        pf::RemoteImageSlot::Request request;
        request.url = ImageURLs::imageURLWithImageId(server->imageId, int(side.width()), int(side.height()));
        request.placeholder = pf::ImageCatalog::shared().named(QStringLiteral("image_placeholder"));
        request.displaySize = side;
        request.options = pf::ImageLoader::Option::RetryFailed;
        imageView->loadImage(request);
    }
}

} // namespace

// m_sources binds a reference to m_rules and receives it here, so m_rules must stay declared
// before it: members are initialised in declaration order. The presenter hook runs only when
// something is shown, so a host set later with setHost still counts.
FormPictureGrid::FormPictureGrid(pf::ViewController *form, int limit, Picking picking, std::function<void()> willPick,
                                 std::function<void()> changed)
    : QObject(form),
      m_form(form),
      m_willPick(std::move(willPick)),
      m_changed(std::move(changed)),
      m_rules(limit),
      m_sources(new FormPictureSources(form, m_rules, picking,
                                       {[this] { return presenter(); }, [this] { m_changed(); },
                                        [this](const QImage &square) { takeSquare(square); }},
                                       this))
{
}

FormPictureGrid::~FormPictureGrid()
{
    pf::NotificationCenter::defaultCenter().removeObserver(this);
    // The grid sits in the form's box and may be gone already, which the QPointer shows. If it
    // lives on, it must stop calling this object.
    if (m_grid) {
        m_grid->setDataSource(nullptr);
        m_grid->setDelegate(nullptr);
    }
}

void FormPictureGrid::setPictures(const QList<pf::CodingPtr> &pictures)
{
    m_rules.setPictures(pictures);
    m_changed();
}

void FormPictureGrid::layoutGrid(pf::View *box, const QPointF &origin)
{
    const QRectF frame(origin, gridSize());
    if (!m_grid) {
        m_grid = new PagingGridView(frame);
        m_grid->setDataSource(this);
        m_grid->setDelegate(this);
        // The frame is always as high as all the rows, so there is nothing to scroll to.
        m_grid->setScrollEnabled(false);
    } else if (m_grid->frame() != frame) {
        m_grid->setFrame(frame);
    }
    // Covers both the first call and a form that later passes another box.
    if (m_grid->superview() != box)
        box->addSubview(m_grid);
    // Needed even when the frame stays the same: going from three pictures to two leaves one row,
    // but other tiles.
    m_grid->reset();
}

int FormPictureGrid::pagingGridViewNumberOfPages(PagingGridView *)
{
    return 1;
}

int FormPictureGrid::pagingGridViewNumberOfItems(PagingGridView *, int)
{
    return itemCount();
}

PagingGridViewItem *FormPictureGrid::pagingGridViewItemAtIndexPath(PagingGridView *gridView,
                                                                   const pf::IndexPath &indexPath)
{
    auto *item = qobject_cast<DraftImageItem *>(gridView->dequeueReusableItemWithReuseIdentifier(DraftImageIdentifier));
    if (!item)
        item = new DraftImageItem(DraftImageIdentifier);
    item->setFrame(QRectF(0, 0, FormPictureRules::kItemSide, FormPictureRules::kItemSide));
    // With a limit of eight and eight pictures held, the indexes run from 0 to 7 and none is the
    // add tile.
    if (m_rules.isAddItem(indexPath.row()))
        item->imageView()->setImage(UIImageThemes::imageWithCurrentThemeNamed(AddImageName));
    else
        showFormPicture(item->imageView(), pictures().at(indexPath.row()));
    return item;
}

std::optional<QPointF> FormPictureGrid::pagingGridViewCenterInPageOfItemAtIndexPath(PagingGridView *,
                                                                                    const pf::IndexPath &indexPath)
{
    return FormPictureRules::centerOfItem(indexPath.row());
}

void FormPictureGrid::pagingGridViewDidSelectItemAtIndexPath(PagingGridView *, const pf::IndexPath &indexPath)
{
    if (m_rules.tapAt(indexPath.row()) == FormPictureRules::Tap::OfferSources)
        showActionSheetForImagePicker();
    else
        showImageBrowser(indexPath.row());
}

// A host that returns null falls back to the form. The result is null only when the form is gone
// too.
pf::ViewController *FormPictureGrid::presenter() const
{
    pf::ViewController *host = m_host.presenter ? m_host.presenter() : nullptr;
    return host ? host : m_form.data();
}

pf::NavigationController *FormPictureGrid::browsingStack() const
{
    // Unlike in presenter(), the host's answer is final here: a null stack from it is not replaced
    // by the form's.
    if (m_host.stack)
        return m_host.stack();
    return m_form ? m_form->navigationController() : nullptr;
}

void FormPictureGrid::showActionSheetForImagePicker()
{
    // The host is asked before m_willPick runs, so a refused pick leaves the form's editing
    // undisturbed. The m_form check also ensures that presenter() has a controller to return
    // below.
    if (!m_form || (m_host.mayPick && !m_host.mayPick()))
        return;
    if (m_willPick)
        m_willPick();
    DeliverSheets::showImageSource(presenter()->view(), this, [this] { m_sources->presentCameraView(); },
                                   [this] { m_sources->presentImagePickerView(); });
}

void FormPictureGrid::takeSquare(const QImage &square)
{
    // A null image or a full list ends here without a change notice.
    if (!square.isNull() && m_rules.append(JurvanDraftImage::withOriginImage(square)))
        m_changed();
}

void FormPictureGrid::showImageBrowser(int index)
{
    if (!m_form)
        return;
    // The browser gets its own list of assets made from the pictures, so nothing changes here
    // until it reports back.
    SelectedPicturesBrowsing::push(this, SelectedPicturesBrowsing::assetsOf(pictures()), index, browsingStack(),
                                   [this](const SelectedPicturesBrowsing::Assets &left) {
                                       // What the browser left replaces the list whole, so
                                       // deletions need no index tracking. The list is not cut to
                                       // the limit, so a longer one from the server loses just
                                       // what was deleted.
                                       m_rules.setPictures(SelectedPicturesBrowsing::recordsOf(left));
                                       m_changed();
                                   });
}
