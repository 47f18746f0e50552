/*
 * Turns one provider record into a picture, a column of cells and two separators, and sizes itself
 * to fit them. setServiceProvider starts or clears the image and builds plain Row values;
 * reloadData makes cells from those and sets the frame. layoutSubviews later places the parts with
 * the same picture-height formula, so measuring and placing agree. Taps travel back through a
 * cell's accessory type to the delegate, which hears nothing while no provider is set.
 */
#include "ViewControllers/ServiceProvider/SPDirectory/JurvanServiceProviderDetailView.h"

#include "Core/Model/JurvanImage.h"
#include "Core/Model/JurvanServiceProvider.h"
#include "Core/Model/RecordReader.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Skins/UIImageThemes.h"
#include "Core/Utilities/ImageURLs.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UICategories/UIViewFrameIfChanged.h"
#include "ViewControllers/Shared/ShopCells/JurvanShopCell.h"

#include <cmath>

namespace {

constexpr qint64 kMostCallsShown = 9999;
constexpr double kPictureRatio = 1.777777;

qreal screenWidth()
{
    return pf::Screen::main().applicationFrame().width();
}

// A missing text shows as an empty row, never as nil.
QString orEmpty(const QString &text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

} // namespace

JurvanServiceProviderDetailView::JurvanServiceProviderDetailView(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent)
{
    pf::View::setBackgroundColor(Qt::white);
    m_imageView = new pf::ImageView(QRectF(), this);
    // With the placeholder in place, showsPicture can already answer true before a provider is
    // set.
    m_imageView->setImage(UIImageThemes::imageWithCurrentThemeNamed(PlaceholderImageName));
    m_imageView->setContentMode(pf::ImageView::ContentMode::ScaleAspectFill);
    m_imageView->setClipsToBounds(true);
    m_cellsContainer = new pf::View(QRectF(), this);
    m_cellsContainer->setBackgroundColor(backgroundColor());
    m_topSeparator = new pf::View(QRectF(), this);
    m_bottomSeparator = new pf::View(QRectF(), this);
    for (pf::View *line : {m_topSeparator.data(), m_bottomSeparator.data()})
        line->setBackgroundColor(skinColor(SkinPalette::k));
}

QString JurvanServiceProviderDetailView::callCountText(const QString &spTimes)
{
    const qint64 calls = RecordReader::integerValue(spTimes);
    if (calls < 1)
        return QString();
    if (calls > kMostCallsShown)
        return QStringLiteral("（拨打9999+次）");
    return QStringLiteral("（拨打%1次）").arg(calls);
}

qreal JurvanServiceProviderDetailView::imageHeightWithWidth(qreal width)
{
    return std::round(float(width / kPictureRatio));
}

QList<JurvanServiceProviderDetailView::Row> JurvanServiceProviderDetailView::rowsWithServiceProvider(
    const JurvanServiceProvider &provider)
{
    // One coordinate alone is not a position: the row then gets no location button, and tapping it
    // does nothing.
    const bool hasPosition = !provider.lat.isEmpty() && !provider.lng.isEmpty();
    const bool hasPhone = !provider.spTel.isEmpty();
    Row name{JurvanShopCell::Default, JurvanShopCell::AccessoryNone, QString(), orEmpty(provider.spName),
             pf::Font::system(17), QString()};
    Row address{JurvanShopCell::Default, hasPosition ? JurvanShopCell::AccessoryLocation : JurvanShopCell::AccessoryNone,
                AddressTitle, orEmpty(provider.spAddress), pf::Font::system(14),
                QString()};
    Row details{JurvanShopCell::Default, JurvanShopCell::AccessoryNone, DetailsTitle,
                provider.spMemo.isEmpty() ? NoneText : provider.spMemo, pf::Font::system(14), QString()};
    // The number travels as the prefix and the call count as the description. The prefix is the
    // number or NoneText, so it is not null and makeRowCell takes its coloured form: 123 called 5
    // times gives "123" and "（拨打5次）" in two colours.
    Row phone{JurvanShopCell::Default, hasPhone ? JurvanShopCell::AccessoryPhone : JurvanShopCell::AccessoryNone,
              PhoneTitle, callCountText(provider.spTimes), pf::Font::system(14), hasPhone ? provider.spTel : NoneText};
    return {name, address, details, phone};
}

void JurvanServiceProviderDetailView::setServiceProvider(const std::shared_ptr<JurvanServiceProvider> &provider)
{
    // Compared by pointer, so a record edited in place goes unnoticed; whoever changes a field has
    // to pass a new object.
    if (provider == m_serviceProvider)
        return;
    m_serviceProvider = provider;
    const QString imageId = provider && provider->image ? provider->image->imageId : QString();
    if (!imageId.isEmpty()) {
        pf::RemoteImageSlot::Request request;
        const QSizeF size = m_imageView->bounds().size();
        request.url = ImageURLs::imageURLWithImageId(imageId, qint32(size.width()), qint32(size.height()));
        request.placeholder = UIImageThemes::imageWithCurrentThemeNamed(PlaceholderImageName);
        request.displaySize = QSizeF(screenWidth(), imageHeightWithWidth(screenWidth()));
        request.options = pf::ImageLoader::Option::RetryFailed;
        m_imageView->loadImage(request);
    } else {
        // A load still under way for the previous provider is cancelled before the image is
        // cleared, so that it does not bring a picture back. The null image then makes
        // showsPicture false.
        m_imageView->cancelImageLoad();
        m_imageView->setImage(pf::Image());
    }
    m_rows = provider ? rowsWithServiceProvider(*provider) : QList<Row>();
    // Comes after the image branch, because the height it sets depends on showsPicture.
    reloadData();
}

bool JurvanServiceProviderDetailView::showsPicture() const
{
    // Judged by what the image view holds, so a placeholder counts as a picture and takes up room.
    return !m_imageView->image().isNull();
}

void JurvanServiceProviderDetailView::reloadData()
{
    qDeleteAll(m_subcells);
    m_subcells.clear();
    // The screen's width is used, not the view's own, because the frame is a result of this method
    // and may still be empty.
    const qreal width = screenWidth();
    qreal y = 0;
    for (const Row &row : m_rows) {
        JurvanShopCell *cell = makeRowCell(row);
        m_cellsContainer->addSubview(cell);
        m_subcells.append(cell);
        const QSizeF size = cell->sizeThatFits(QSizeF(width, 0));
        // y is counted inside the cells container, so the picture's height is added after the
        // loop, to the view's own height. Four rows of 44 under a picture 320 wide make 176 + 180
        // = 356.
        cell->setFrame(QRectF(QPointF(0, y), size));
        y += size.height();
    }
    if (showsPicture())
        y += imageHeightWithWidth(width);
    setFrame(QRectF(frame().topLeft(), QSizeF(width, y)));
    setNeedsLayout();
}

JurvanShopCell *JurvanServiceProviderDetailView::makeRowCell(const Row &row)
{
    auto *cell = new JurvanShopCell(row.style);
    cell->setBackgroundColor(backgroundColor());
    cell->detailTextLabel()->setFont(row.font);
    cell->textLabel()->setText(row.title);
    // Tests for null, not empty: a prefix that is an empty text would still take the coloured
    // form.
    if (row.coloredPrefix.isNull()) {
        cell->detailTextLabel()->setText(row.description);
    } else {
        cell->detailTextLabel()->setTextColor(skinColor(SkinPalette::b));
        cell->detailTextLabel()->setPrefixedText(row.coloredPrefix, skinColor(SkinPalette::d), row.description);
    }
    cell->setAccessoryType(row.accessoryType);
    // The accessory button reports through this delegate and a tap on the row through the
    // recogniser below. Both end in shopCellAccessoryButtonTappedWithAccessoryType, so they act
    // alike.
    cell->setDelegate(this);
    auto *tap = new pf::TapGestureRecognizer;
    tap->addAction([this, cell](pf::GestureRecognizer *) { shopCellTapped(cell); });
    cell->addGestureRecognizer(tap);
    return cell;
}

// makeRowCell reads the same colour, so cells rebuilt by a later reload keep it.
void JurvanServiceProviderDetailView::setBackgroundColor(const QColor &color)
{
    pf::View::setBackgroundColor(color);
    for (JurvanShopCell *cell : m_subcells)
        cell->setBackgroundColor(color);
}

void JurvanServiceProviderDetailView::layoutSubviews()
{
    pf::View::layoutSubviews();
    const qreal width = bounds().width();
    // Without a picture the empty rectangle has height and bottom 0, so the same formulas start
    // the rows at the top. For a view 320 by 356, the picture takes 0 to 180 and the cells 180 to
    // 356, with separators at 180 and 355.5.
    const QRectF picture = showsPicture() ? QRectF(0, 0, width, imageHeightWithWidth(width)) : QRectF();
    UIViewFrameIfChanged::set(m_imageView, picture);
    UIViewFrameIfChanged::set(
        m_cellsContainer,
        m_subcells.isEmpty() ? QRectF() : QRectF(0, picture.height(), width, bounds().height() - picture.height()));
    UIViewFrameIfChanged::set(m_topSeparator, QRectF(0, picture.bottom(), width, kSeparatorHeight));
    UIViewFrameIfChanged::set(m_bottomSeparator,
                              QRectF(0, bounds().height() - kSeparatorHeight, width, kSeparatorHeight));
}

void JurvanServiceProviderDetailView::shopCellTapped(JurvanShopCell *cell)
{
    shopCellAccessoryButtonTappedWithAccessoryType(cell, cell->accessoryType());
}

void JurvanServiceProviderDetailView::shopCellAccessoryButtonTappedWithAccessoryType(JurvanShopCell *,
                                                                                     quint32 accessoryType)
{
    if (!m_delegate || !m_serviceProvider)
        return;
    // AccessoryNone matches neither branch, so the name and details rows, an address without a
    // position and a phone row without a number ignore taps.
    if (accessoryType == JurvanShopCell::AccessoryPhone)
        m_delegate->serviceDetailViewPerformPhoneWithNumberString(this, m_serviceProvider->spTel);
    else if (accessoryType == JurvanShopCell::AccessoryLocation)
        m_delegate->serviceDetailViewPerformLocationWithLatitude(this, m_serviceProvider->lat, m_serviceProvider->lng);
}
