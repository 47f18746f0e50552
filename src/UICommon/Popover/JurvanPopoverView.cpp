#include "UICommon/Popover/JurvanPopoverView.h"

#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "Platform/UI/ViewAnimation.h"
#include "UICommon/Popover/JurvanPopoverPlacement.h"
#include "UICommon/Popover/JurvanPopoverViewCell.h"

namespace {

const QString CellIdentifier = QStringLiteral("CellIdentifier");

} // namespace

JurvanPopoverView::JurvanPopoverView(const QSizeF &size, const QStringList &titles, QWidget *parent)
    : pf::View(QRectF(QPointF(0, 0), size), parent), m_titles(titles)
{
    setCornerRadius(CornerRadius);
    // The file's triangle points down; the popover's points up at its point.
    const pf::Image triangle = UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("image_triangle_commentNaviTitleView.png"));
    m_imageView = new pf::ImageView(triangle.withOrientation(pf::Image::Orientation::Down));
    m_imageView->setFrame(QRectF(QPointF(0, 0), triangle.size()));

    m_tableView = new pf::TableView(bounds(), pf::TableView::Style::Plain, this);
    m_tableView->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
    m_tableView->setBackgroundColor(Qt::transparent);
    m_tableView->setShowsVerticalScrollIndicator(false);
    m_tableView->setShowsHorizontalScrollIndicator(false);
    m_tableView->setScrollsToTop(false);
    m_tableView->setContentInset(QMarginsF(0, 1, 0, 0));
    m_tableView->setSeparatorInset(QMarginsF(SeparatorInset, 0, SeparatorInset, 0));
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
}

JurvanPopoverView::~JurvanPopoverView()
{
    // The triangle and the mask live in the host view beside the box.
    delete m_imageView;
    delete m_maskView;
}

bool JurvanPopoverView::isScrollEnabled() const
{
    return m_tableView->isScrollEnabled();
}

void JurvanPopoverView::setScrollEnabled(bool enabled)
{
    m_tableView->setScrollEnabled(enabled);
}

QRectF JurvanPopoverView::showFrameWithPoint(const QPointF &point, const QRectF &boundary) const
{
    return JurvanPopoverPlacement::frame(point, bounds().size(), frame(), boundary);
}

void JurvanPopoverView::showPopoverAtPoint(const QPointF &point, pf::View *hostView)
{
    if (!hostView)
        return;
    delete m_maskView;
    m_maskView = new pf::View(hostView->bounds(), hostView);
    m_maskView->setUserInteractionEnabled(true);
    auto *tap = new pf::TapGestureRecognizer;
    tap->addAction([this](pf::GestureRecognizer *) { maskViewTapped(); });
    m_maskView->addGestureRecognizer(tap);

    setFrame(showFrameWithPoint(point, hostView->bounds()));
    hostView->addSubview(this);
    hostView->addSubview(m_imageView);
    placeTriangle(point.x());
    fade(0, 1, {});
}

void JurvanPopoverView::placeTriangle(qreal pointX)
{
    // Centred under the point whatever shift the placement made, its bottom on the box's top.
    const QSizeF size = m_imageView->bounds().size();
    m_imageView->setFrame(QRectF(pointX - size.width() / 2, frame().top() - size.height(), size.width(), size.height()));
}

void JurvanPopoverView::dismissPopover()
{
    QPointer<JurvanPopoverView> self(this);
    fade(1, 0, [self](bool finished) {
        if (!self || !finished)
            return;
        delete self->m_maskView;
        if (self->m_imageView)
            self->m_imageView->removeFromSuperview();
        self->removeFromSuperview();
    });
}

void JurvanPopoverView::fade(qreal from, qreal to, std::function<void(bool finished)> completion)
{
    setAlpha(from);
    m_imageView->setAlpha(from);
    pf::ViewAnimation::animate(
        FadeDuration,
        [this, to] {
            setAlpha(to);
            m_imageView->setAlpha(to);
        },
        std::move(completion));
}

int JurvanPopoverView::tableViewNumberOfRowsInSection(pf::TableView *, int)
{
    return int(m_titles.size());
}

pf::TableViewCell *JurvanPopoverView::tableViewCellForRowAtIndexPath(pf::TableView *tableView,
                                                                      const pf::IndexPath &indexPath)
{
    auto *cell = static_cast<JurvanPopoverViewCell *>(tableView->dequeueReusableCell(CellIdentifier));
    if (!cell) {
        cell = new JurvanPopoverViewCell(CellIdentifier);
        cell->setSelectionStyle(pf::TableViewCell::SelectionStyle::None);
    }
    cell->textLabel()->setText(m_titles.value(indexPath.row()));
    cell->imageView()->setImage(m_delegate ? m_delegate->jurvanPopoverViewImageForRowAtIndexPath(this, indexPath)
                                           : pf::Image());
    return cell;
}

qreal JurvanPopoverView::tableViewHeightForRowAtIndexPath(pf::TableView *, const pf::IndexPath &)
{
    return RowHeight;
}

void JurvanPopoverView::tableViewWillDisplayCell(pf::TableView *, pf::TableViewCell *cell, const pf::IndexPath &)
{
    cell->setBackgroundColor(Qt::transparent);
}

void JurvanPopoverView::tableViewDidSelectRowAtIndexPath(pf::TableView *, const pf::IndexPath &indexPath)
{
    if (m_delegate)
        m_delegate->jurvanPopoverViewDidSelectRowAtIndexPath(this, indexPath);
}
