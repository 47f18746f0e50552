/*
 * Turns loosely typed picture values into the album base's picture list and back, and adds page
 * dots, an optional call button and its own tap handling to the base's pager. Pictures and
 * telephone number are meant to arrive before the view is built, because loadView decides once
 * whether the call button exists. While paging, each prepared page looks up its picture's pixel
 * size, converts it to points and gets a box from pictureBox. The base reports page changes
 * through setCurrentPageIndexCount, which needs the dots that loadToolbarView creates.
 */
#include "ViewControllers/Shop/ShopAlbumViewController.h"

#include "Core/Model/JurvanDraftImage.h"
#include "Core/Model/JurvanImage.h"
#include "Platform/UI/Controls/ActionSheet.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/PageControl.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/Window.h"
#include "UICommon/Images/TapDetectedImageView.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"

namespace {

// Always made to hide the bottom bar when pushed, whatever the request says.
JV_REGISTER_BARE_VIEW_CONTROLLER(ShopAlbumViewController)

const QColor telButtonColor{237, 124, 17, int(0.9 * 255)};
// Alpha 128 of 255 is about half, so the picture shows through the strip.
const QColor toolbarColor{0, 0, 0, 128};

// Compares exact meta types instead of asking whether the value converts, so a number is refused
// although QVariant could turn it into a string. A record must be stored as pf::CodingPtr itself,
// because a shared pointer to a derived class has another meta type. A pf::Image is accepted too.
std::optional<AlbumBaseViewController::Picture> pictureOfValue(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<QString>())
        return value.toString();
    if (value.metaType() == QMetaType::fromType<pf::CodingPtr>())
        return value.value<pf::CodingPtr>();
    if (value.metaType() == QMetaType::fromType<pf::Image>())
        return value.value<pf::Image>();
    return std::nullopt;
}

} // namespace

ShopAlbumViewController::ShopAlbumViewController(const QList<Picture> &pictures, QObject *parent)
    : AlbumBaseViewController(pictures, parent)
{
    setHidesBottomBarWhenPushed(true);
}

QVariantList ShopAlbumViewController::pictureValues() const
{
    QVariantList values;
    // Each alternative is stored under its own type, which is what pictureOfValue tests, so
    // strings, records and images read here can be written back.
    for (const Picture &picture : pictures())
        values.append(std::visit([](const auto &value) { return QVariant::fromValue(value); }, picture));
    return values;
}

// Replaces the whole list. A value that is left out moves the later ones forward: a string, a
// number and a record become two pictures, with the record at index 1 instead of 2.
void ShopAlbumViewController::setPictureValues(const QVariantList &values)
{
    pictures().clear();
    for (const QVariant &value : values) {
        if (const std::optional<Picture> picture = pictureOfValue(value))
            pictures().append(*picture);
    }
    // Called once the list is complete, so the base never reacts to a half-filled one.
    picturesDidChange();
}

// Only the two record types carry a size here. An index without a picture, an id string, a
// pf::Image or another record gives a default QSizeF, whose width in Qt is -1; pictureBox treats a
// width that is not positive as unknown.
QSizeF ShopAlbumViewController::imageSizeAtIndex(int index) const
{
    const std::optional<Picture> picture = pictureAtIndex(index);
    const auto *record = picture ? std::get_if<pf::CodingPtr>(&*picture) : nullptr;
    if (!record)
        return {};
    if (auto image = std::dynamic_pointer_cast<JurvanImage>(*record))
        return QSizeF(image->width, image->height);
    if (auto draft = std::dynamic_pointer_cast<JurvanDraftImage>(*record))
        return draft->showImage().size();
    return {};
}

// On a page 320 wide, a 200 point picture gets x = (320 - 200) / 2 = 60 and keeps width 200 at
// full page height. A width of 320 or more, zero or a negative one gives the whole page.
QRectF ShopAlbumViewController::pictureBox(qreal pictureWidth, const QSizeF &pageSize)
{
    if (pictureWidth > 0 && pictureWidth < pageSize.width())
        return QRectF((pageSize.width() - pictureWidth) / 2, 0, pictureWidth, pageSize.height());
    return QRectF(QPointF(), pageSize);
}

// The strip, its dots and the call button stand over the pager the base puts behind them.
void ShopAlbumViewController::loadView()
{
    AlbumBaseViewController::loadView();
    // The number is tested only here. A later setTel changes what telButtonTapped offers but does
    // not add a button.
    if (!m_tel.isEmpty())
        loadTelButton();
}

// The base call comes first because toolbar() is used right after it. In a view 480 high the strip
// starts at 480 - 25 = 455, and the flexible top margin keeps it at the bottom when the view's
// height changes.
void ShopAlbumViewController::loadToolbarView()
{
    AlbumBaseViewController::loadToolbarView();
    const QRectF area = view()->bounds();
    toolbar()->setFrame(QRectF(area.x(), area.height() - kToolbarHeight, area.width(), kToolbarHeight));
    toolbar()->setBackgroundColor(toolbarColor);
    toolbar()->setAutoresizingMask(pf::View::FlexibleTopMargin);
    // Fills the strip only at first; setCurrentPageIndexCount shrinks it to its dots and centres
    // it.
    m_pageControl = new pf::PageControl(toolbar()->bounds(), toolbar());
    m_pageControl->setBackgroundColor(Qt::transparent);
}

// The constant frame holds x, width and height, and y comes from the view: at height 480 the
// button starts at 480 - 140 = 340 and ends at 370.
void ShopAlbumViewController::loadTelButton()
{
    m_telButton = new pf::Button(kTelButtonFrameAtTop.translated(0, view()->bounds().height() - kTelButtonBottomInset));
    m_telButton->setBackgroundColor(telButtonColor);
    m_telButton->setTitle(TelButtonTitle);
    m_telButton->setTitleColor(Qt::white);
    m_telButton->titleLabel()->setFont(pf::Font::system(16));
    m_telButton->setAutoresizingMask(pf::View::FlexibleTopMargin);
    m_telButton->addTarget(this, pf::Control::TouchUpInside, [this](pf::Control *) { telButtonTapped(); });
    view()->addSubview(m_telButton);
}

// Shows the status bar again whatever its state was. There may be no key window, hence the test.
void ShopAlbumViewController::viewWillDisappear(bool animated)
{
    AlbumBaseViewController::viewWillDisappear(animated);
    if (pf::Window *window = pf::Window::keyWindow())
        window->setStatusBarHidden(false);
}

// The second argument, where the shop page's header actions pass their call recorder, stays empty.
// The sheet can be null, in which case the tap does nothing.
void ShopAlbumViewController::telButtonTapped()
{
    if (pf::ActionSheet *sheet = JVSDUtilitiesAlerts::actionSheetWithPhone(m_tel, {}))
        sheet->showInView(view());
}

// The dots take the place of the base's "page/count" title.
void ShopAlbumViewController::setCurrentPageIndexCount(int index, int count)
{
    m_pageControl->setNumberOfPages(count);
    m_pageControl->setCurrentPage(index);
    // Measured after the page count is set, since the width follows the number of dots. In a 320
    // by 25 strip, dots of 60 by 10 land at x = 160 - 30 = 130 and y = 12.5 - 5 = 7.5.
    const QSizeF size = m_pageControl->sizeThatFits(toolbar()->bounds().size());
    const QRectF bar = toolbar()->bounds();
    m_pageControl->setFrame(QRectF(QPointF(bar.center().x() - size.width() / 2, bar.center().y() - size.height() / 2), size));
}

void ShopAlbumViewController::paginatorViewWillBeginPaging(AlbumPaginatorView *)
{
}

// Sizes are in pixels and frames in points, so the width is divided by the screen scale: 400
// pixels at scale 2 are 200 points. An unknown size stays negative after the division and so gets
// the whole page.
void ShopAlbumViewController::paginatorViewDidPreparePage(AlbumPaginatorView *paginatorView, TapDetectedImageView *page,
                                                          int pageIndex)
{
    const qreal width = imageSizeAtIndex(pageIndex).width() / pf::Screen::main().scale();
    page->backgroundImageView()->setFrame(pictureBox(width, paginatorView->bounds().size()));
}

// Leaves through the same handler as the navigation bar's left button, so both exits behave alike.
bool ShopAlbumViewController::tapDetectedImageViewGotSingleTapAtPoint(TapDetectedImageView *, const QPointF &)
{
    navigationLeftButtonTapped();
    return true;
}

// Answers true without calling the base, so no base handling of a double tap runs.
bool ShopAlbumViewController::tapDetectedImageViewGotDoubleTapAtPoint(TapDetectedImageView *, const QPointF &)
{
    return true;
}
