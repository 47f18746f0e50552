/*
 * Shows the group products of a clip as a table divided into sections. The base class runs the
 * paging and keeps the flat product list; this class supplies the two requests and, on each table
 * reload, has CommercialGroupSections cut that list into m_sections. Counts, heights, headers,
 * cells and taps are all answered from m_sections, so it has to be rebuilt before the table reads
 * it. A further page is asked for with a status and an offset, the status being stored here
 * whenever a page is taken.
 */
#include "ViewControllers/Commerce/CommercialColumnGroupProductViewController.h"

#include "Core/API/Catalog/JurvanSDLibraryProductLists.h"
#include "Core/Model/GroupProduct.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/TableView.h"
#include "UICategories/JurvanSeparator.h"
#include "UICommon/Cells/JurvanCellView.h"
#include "UICommon/Labels/JurvanTaglineLabel.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Shared/ProductParts/CommercialTableViewCell.h"

namespace {

std::unique_ptr<CommercialColumnGroupProductViewController> makeCommercialGroupColumn(const ScreenRequest &request)
{
    // Both a clip request and a plain one are accepted. The cast gives null when the record is
    // empty or is not a JurvanClip, and the screen is then made without a clip.
    if (request.initializer != ScreenRequest::Initializer::WithClip
        && request.initializer != ScreenRequest::Initializer::Plain)
        return nullptr;
    auto screen = std::make_unique<CommercialColumnGroupProductViewController>(
        std::dynamic_pointer_cast<JurvanClip>(request.record));
    screen->setHidesBottomBarWhenPushed(true);
    return screen;
}

JV_REGISTER_SCREEN_MADE_BY(CommercialColumnGroupProductViewController, makeCommercialGroupColumn)

} // namespace

CommercialColumnGroupProductViewController::CommercialColumnGroupProductViewController(
    const std::shared_ptr<JurvanClip> &clip, QObject *parent)
    : CommercialColumnViewController(clip, pf::TableView::Style::Grouped, parent)
{
}

void CommercialColumnGroupProductViewController::fetchDataWithOrderType(qint32 orderType,
                                                                        const QString &locationString)
{
    const QString clipId = clipIdForRequests();
    // Neither m_nextStatus nor next() enters this request, so a refresh starts from the beginning
    // however far the list had been paged. The lambda holds copies of its arguments and does not
    // read the screen when it runs.
    startFirstPage(
        [clipId, orderType, locationString](Completion completion) {
            return JurvanSDLibraryProductLists::getGroupProductListWithClipId(
                clipId, QStringLiteral(""), QStringLiteral(""), CommercialColumnRules::kPageSize, orderType,
                locationString, std::move(completion));
        },
        orderType, locationString, [this](const ProductPageReply &page) { takeNextStatus(page); });
}

void CommercialColumnGroupProductViewController::fetchMoreDataWithOrderType(qint32 orderType,
                                                                            const QString &locationString)
{
    const QString clipId = clipIdForRequests();
    // Status and offset describe the same position in the list, so both are read here, before the
    // request starts, and captured together. Reading one of them later could pair it with the
    // other of a different page.
    const QString state = m_nextStatus;
    const QString offset = next();
    startNextPage(
        [clipId, state, offset, orderType, locationString](Completion completion) {
            return JurvanSDLibraryProductLists::getGroupProductListWithClipId(
                clipId, state, offset, CommercialColumnRules::kPageSize, orderType, locationString,
                std::move(completion));
        },
        [this](const ProductPageReply &page) { takeNextStatus(page); });
}

// Only a page that was taken moves the cursor: a retry after a failure asks for the same page.
void CommercialColumnGroupProductViewController::takeNextStatus(const ProductPageReply &page)
{
    m_nextStatus = page.nextStatus;
}

bool CommercialColumnGroupProductViewController::shouldDisplayDragFooterViewAtIndexPath(const pf::IndexPath &indexPath)
{
    if (m_sections.isEmpty() || isNoMore())
        return false;
    const int lastSection = int(m_sections.size()) - 1;
    // The footer belongs to the last row of the last section only: with sections of 5 and 3
    // products that is section 1, row 2. Row 2 of section 0 has the same row number but fails the
    // section test.
    return indexPath.section() == lastSection && indexPath.row() + 1 == m_sections.last().products.size();
}

void CommercialColumnGroupProductViewController::reloadTableView()
{
    // Rebuilt before the base class reloads, because the table's questions are answered from
    // m_sections. In the other order the table would be laid out from the sections of the previous
    // list.
    m_sections = CommercialGroupSections::sectionsOf(rules().products());
    CommercialColumnViewController::reloadTableView();
}

void CommercialColumnGroupProductViewController::reloadTableViewWithLocatingFailed(bool locatingFailed)
{
    CommercialColumnViewController::reloadTableViewWithLocatingFailed(locatingFailed);
    adjustTableViewFrame();
}

QRectF CommercialColumnGroupProductViewController::properFrameForTableView()
{
    // One unit taller at the top and at the bottom: a frame at y 40 with height 400 becomes y 39
    // with height 402.
    return CommercialColumnViewController::properFrameForTableView().adjusted(0, -1, 0, 1);
}

std::shared_ptr<JurvanProduct> CommercialColumnGroupProductViewController::productAt(const pf::IndexPath &indexPath) const
{
    // Null stands for a path outside the current sections, whether the section or the row is out
    // of range. Callers have to expect it.
    if (indexPath.section() < 0 || indexPath.section() >= m_sections.size())
        return nullptr;
    const auto &products = m_sections.at(indexPath.section()).products;
    return indexPath.row() >= 0 && indexPath.row() < products.size() ? products.at(indexPath.row()) : nullptr;
}

int CommercialColumnGroupProductViewController::numberOfSectionsInTableView(pf::TableView *)
{
    return int(m_sections.size());
}

int CommercialColumnGroupProductViewController::tableViewNumberOfRowsInSection(pf::TableView *, int section)
{
    // An unknown section counts as empty, in line with productAt, which finds no product there.
    return section >= 0 && section < m_sections.size() ? int(m_sections.at(section).products.size()) : 0;
}

pf::TableViewCell *CommercialColumnGroupProductViewController::tableViewCellForRowAtIndexPath(
    pf::TableView *table, const pf::IndexPath &indexPath)
{
    const QString identifier = QStringLiteral("CommercialTableViewCell");
    auto *cell = qobject_cast<CommercialTableViewCell *>(table->dequeueReusableCell(identifier));
    // The new cell carries the same identifier that the dequeue asks for; with a different one it
    // would not be found again for reuse.
    if (!cell)
        cell = new CommercialTableViewCell(identifier);
    if (const auto product = productAt(indexPath))
        configureCell(cell, *product);
    return cell;
}

qreal CommercialColumnGroupProductViewController::tableViewHeightForHeaderInSection(pf::TableView *, int section)
{
    // Headers and footers take their heights from the section data, so the spacing between groups
    // is decided in CommercialGroupSections and not here.
    return section >= 0 && section < m_sections.size() ? m_sections.at(section).headerHeight : 0;
}

qreal CommercialColumnGroupProductViewController::tableViewHeightForFooterInSection(pf::TableView *, int section)
{
    return section >= 0 && section < m_sections.size() ? m_sections.at(section).footerHeight : 0;
}

pf::View *CommercialColumnGroupProductViewController::tableViewViewForHeaderInSection(pf::TableView *table, int section)
{
    // A null header string means the section has no header view, while an empty but non-null one
    // still gets a view. The height is answered separately, so a section without a view can still
    // reserve space above its rows.
    if (section < 0 || section >= m_sections.size() || m_sections.at(section).header.isNull())
        return nullptr;
    const CommercialGroupSections::Section &shown = m_sections.at(section);
    // Built with the same headerHeight that the table is told, so the view fills the space
    // reserved for it.
    auto *header = new JurvanCellView(QRectF(0, 0, table->bounds().width(), shown.headerHeight));
    // Takes the table's own colour, so only the text and the bottom line set the header apart from
    // its surroundings.
    header->setBackgroundColor(table->backgroundColor());
    header->topSeparator()->setHidden(true);
    header->bottomSeparator()->setHidden(false);
    header->topSeparator()->setBackgroundColor(skinColor(SkinPalette::k2));
    header->bottomSeparator()->setBackgroundColor(skinColor(SkinPalette::k2));
    auto *tagline = new JurvanTaglineLabel(header->bounds());
    // The label starts at the header's full bounds and stretches with it, so it follows when the
    // header is resized, for instance to a new table width.
    tagline->setAutoresizingMask(pf::View::FlexibleWidth | pf::View::FlexibleHeight);
    tagline->setBackgroundColor(Qt::transparent);
    tagline->setText(shown.header);
    tagline->setTextColor(skinColor(SkinPalette::b));
    tagline->setFont(pf::Font::system(kSectionTextSize));
    header->addSubview(tagline);
    return header;
}

void CommercialColumnGroupProductViewController::tableViewDidSelectRowAtIndexPath(pf::TableView *,
                                                                                 const pf::IndexPath &indexPath)
{
    // The product is looked up in the sections by the same productAt that fills the cells, so the
    // tapped row opens the product it was filled from.
    openProduct(productAt(indexPath));
}
