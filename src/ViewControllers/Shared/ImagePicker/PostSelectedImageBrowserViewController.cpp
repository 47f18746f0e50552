/*
 * Pages through a list of images at full size and lets the user delete the one in view. Three
 * image views serve the whole list: each index maps to one of them by remainder, and
 * loadImageIndex moves that view to its page and fills it. Scrolling derives the current index
 * from the offset and reloads that page and its neighbours. Deleting edits the list behind
 * m_imageAssets, announces it, then brings content size, index, pages and label back in line.
 */
#include "ViewControllers/Shared/ImagePicker/PostSelectedImageBrowserViewController.h"

#include "Core/Model/JurvanDraftImage.h"
#include "Core/Model/JurvanImage.h"
#include "Core/Utilities/ImageURLs.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Images/ImageCatalog.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UICategories/UIImageViewJurvanDraftImage.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"

#include <cmath>

JV_REGISTER_VIEW_CONTROLLER(PostSelectedImageBrowserViewController)

namespace {

// Three neighbouring indexes have different remainders by 3, so the current page and those beside
// it never compete for a view: 7, 8 and 9 use views 1, 2 and 0.
constexpr int kPageViews = 3;
const QColor kBandColor(0, 0, 0, 128);

pf::RemoteImageSlot::Request fullSizeRequest(const QUrl &url, const pf::Image &placeholder = {})
{
    pf::RemoteImageSlot::Request request;
    request.url = url;
    request.placeholder = placeholder;
    request.options = pf::ImageLoader::Option::RetryFailed;
    return request;
}

} // namespace

PostSelectedImageBrowserViewController::PostSelectedImageBrowserViewController(QObject *parent)
    : pf::ViewController(parent)
{
}

PostSelectedImageBrowserViewController::~PostSelectedImageBrowserViewController() = default;

void PostSelectedImageBrowserViewController::loadView()
{
    auto *root = new pf::View(pf::Screen::main().bounds());
    setView(root);
    const qreal w = root->bounds().width();
    const qreal h = root->bounds().height();

    m_scrollView = new pf::ScrollView(root->bounds(), root);
    m_scrollView->setContentSize(QSizeF(w * count(), h));
    m_scrollView->setBackgroundColor(QColor(128, 128, 128));
    m_scrollView->setPagingEnabled(true);
    m_scrollView->setDelegate(this);
    m_scrollView->setShowsHorizontalScrollIndicator(false);
    // Without bouncing, the user cannot drag past the first or last page.
    m_scrollView->setBounces(false);
    m_scrollView->setAutoresizingMask(pf::View::FlexibleHeight);
    // The views get no frame here; loadImageIndex places each one when it is first needed.
    for (int i = 0; i < kPageViews; ++i) {
        auto *page = new pf::ImageView(m_scrollView);
        page->setContentMode(pf::ImageView::ContentMode::ScaleAspectFit);
        page->setUserInteractionEnabled(true);
        auto *tap = new pf::TapGestureRecognizer(page);
        tap->addAction([this](pf::GestureRecognizer *) { popBack(); });
        page->addGestureRecognizer(tap);
        m_imageViews.append(page);
    }

    // The bands, label and button are children of the root, created after the scroll view, so they
    // lie over the pages and stay put while these move.
    auto *top = new pf::View(QRectF(0, 0, w, kBandHeight), root);
    top->setBackgroundColor(kBandColor);
    m_indexLabel = new pf::Label(QRectF((w - kIndexWidth) / 2, 0, kIndexWidth, kBandHeight), root);
    m_indexLabel->setTextAlignment(pf::TextAlignment::Center);
    m_indexLabel->setText(QStringLiteral("1/1"));
    m_indexLabel->setTextColor(Qt::white);
    m_indexLabel->setFont(pf::Font::system(20));

    auto *bottom = new pf::View(QRectF(0, h - kBandHeight, w, kBandHeight), root);
    bottom->setBackgroundColor(kBandColor);
    auto *remove = new pf::Button(QRectF((w - kIndexWidth) / 2, h - kBandHeight, kIndexWidth, kBandHeight), root);
    remove->setTitle(DeleteTitle);
    remove->setTitleColor(Qt::red);
    remove->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { deleteImageAtIndex(); });
}

void PostSelectedImageBrowserViewController::viewDidLoad()
{
    pf::ViewController::viewDidLoad();
    updateIndexLabel();
    loadImageIndex(m_currentImageIndex);
    scrollToCurrentPage();
    loadImageIndex(m_currentImageIndex - 1);
    loadImageIndex(m_currentImageIndex + 1);
}

void PostSelectedImageBrowserViewController::loadImageIndex(qint64 index)
{
    // Callers ask for both neighbours without checking, so indexes before the first or past the
    // last image end here.
    if (index < 0 || index >= count())
        return;
    const QSizeF size = view()->bounds().size();
    // With pages 320 wide, index 4 takes view 1 and moves it to x 1280, away from whichever page
    // it served before.
    pf::ImageView *page = m_imageViews.at(int(index % kPageViews));
    page->setFrame(QRectF(QPointF(size.width() * index, 0), size));
    showAsset(page, m_imageAssets->at(index));
}

void PostSelectedImageBrowserViewController::showAsset(pf::ImageView *page, const ImageAsset &asset)
{
    // The view is reused, so the former picture is cleared first; otherwise it would remain while
    // a new one loads or when no branch below applies.
    page->setImage(pf::Image());
    // The last branch uses std::get, which throws for a type not tested before it, so a new kind
    // of asset needs its own branch ahead of that one. A null record leaves the page blank, as
    // does a record that is neither a draft nor a server image.
    if (const auto *picture = std::get_if<pf::Image>(&asset)) {
        page->setImage(*picture);
    } else if (const auto *url = std::get_if<QUrl>(&asset)) {
        page->loadImage(fullSizeRequest(*url));
    } else if (const auto *imageId = std::get_if<QString>(&asset)) {
        page->loadImage(fullSizeRequest(ImageURLs::imageURLWithImageId(*imageId, 0, 0)));
    } else if (const auto &record = std::get<pf::CodingPtr>(asset)) {
        if (const auto draftImage = std::dynamic_pointer_cast<JurvanDraftImage>(record)) {
            UIImageViewJurvanDraftImage::setImageWithDraftImage(*page, draftImage);
        } else if (const auto serverImage = std::dynamic_pointer_cast<JurvanImage>(record)) {
            const pf::Image placeholder =
                pf::ImageCatalog::shared().named(QStringLiteral("image_placeholder")).resizableWithCapInsets(QMarginsF());
            page->loadImage(fullSizeRequest(ImageURLs::imageURLWithImageId(serverImage->imageId, 0, 0), placeholder));
        }
    }
}

// With pages 320 wide, offset 150 gives floor(-10 / 320) + 1 = 0 and offset 170 gives floor(10 /
// 320) + 1 = 1; exactly 160 already counts as page 1.
void PostSelectedImageBrowserViewController::scrollViewDidScroll(pf::ScrollView *scrollView)
{
    const qreal pageWidth = scrollView->frame().width();
    const qreal x = scrollView->contentOffset().x();
    // The number changes once the user has scrolled past half a page.
    const qint64 page = qint64(std::floor((x - pageWidth / 2) / pageWidth) + 1);
    m_currentImageIndex = std::max<qint64>(page, 0);
    loadImageIndex(m_currentImageIndex - 1);
    loadImageIndex(m_currentImageIndex);
    loadImageIndex(m_currentImageIndex + 1);
    updateIndexLabel();
}

void PostSelectedImageBrowserViewController::deleteImageAtIndex()
{
    // Also covers an empty list, where no index is valid.
    if (m_currentImageIndex < 0 || m_currentImageIndex >= count())
        return;
    m_imageAssets->removeAt(m_currentImageIndex);
    // Observers are told after the removal but before the pages are refreshed, so they find the
    // shortened list. The object posted is this browser.
    pf::NotificationCenter::defaultCenter().post(SelectedImageDeletedNotification, QVariant::fromValue<QObject *>(this));
    if (count() == 0) {
        popBack();
        return;
    }
    const QSizeF size = view()->bounds().size();
    m_scrollView->setContentSize(QSizeF(size.width() * count(), size.height()));
    // Later images move down by one, so the same index now means the next image. Only deleting the
    // last one needs a step back: with three images and index 2, two remain and the index becomes
    // 1.
    if (m_currentImageIndex >= count())
        --m_currentImageIndex;
    // The pages are refilled because their indexes may now stand for other images. After a step
    // back, the view of the deleted page is not refilled but lies beyond the reduced content
    // width.
    loadImageIndex(m_currentImageIndex);
    loadImageIndex(m_currentImageIndex - 1);
    loadImageIndex(m_currentImageIndex + 1);
    scrollToCurrentPage();
    updateIndexLabel();
}

void PostSelectedImageBrowserViewController::popBack()
{
    if (pf::NavigationController *stack = navigationController())
        stack->popViewController(true);
}

void PostSelectedImageBrowserViewController::updateIndexLabel()
{
    // The index counts from zero and the label from one: index 2 of five images reads "3/5".
    m_indexLabel->setText(QStringLiteral("%1/%2").arg(m_currentImageIndex + 1).arg(count()));
}

void PostSelectedImageBrowserViewController::scrollToCurrentPage()
{
    const QSizeF size = view()->bounds().size();
    // The rectangle is exactly one page in size, so making it visible lines the scroll view up
    // with that page.
    m_scrollView->scrollRectToVisible(QRectF(QPointF(size.width() * m_currentImageIndex, 0), size), false);
}
