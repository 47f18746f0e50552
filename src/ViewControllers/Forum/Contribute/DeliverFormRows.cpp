/*
 * Builds two form rows at the width given and returns them without a parent, so the caller has to
 * attach them. The vendors block also hands back its inner vendor view, which is already inside
 * the container.
 */
#include "ViewControllers/Forum/Contribute/DeliverFormRows.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Controls/Label.h"
#include "UICommon/Headers/JurvanHeaderFooterView.h"
#include "ViewControllers/BaseViewController/JurvanScrollViewController.h"
#include "ViewControllers/Forum/Contribute/JurvanInsertContactView.h"
#include "ViewControllers/Shared/Share/JVSDVendorsView.h"

DeliverFormRows::VendorsBlock DeliverFormRows::vendorsBlock(qreal width, JurvanHeaderFooterView *header,
                                                            JVSDVendorsViewDelegate *delegate)
{
    constexpr qreal rowHeight = JurvanScrollViewController::kRowHeight;
    // The height starts at 0 and is set at the end to the header's height plus one row; without a
    // header it is one row.
    auto *container = new pf::View(QRectF(0, 0, width, 0));
    const qreal headerHeight = header ? header->frame().height() : 0;
    if (header)
        container->addSubview(header);
    auto *band = new pf::View(QRectF(0, headerHeight, width, rowHeight));
    band->setBackgroundColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::k));
    container->addSubview(band);
    // Placed half a point down and one point shorter than the band, the white row leaves half a
    // point of the band's colour showing above and below it as hairlines.
    auto *vendors = new JVSDVendorsView(QRectF(0, 0.5, width, rowHeight - 1));
    vendors->setBackgroundColor(Qt::white);
    vendors->setDelegate(delegate);
    vendors->setVendorBetweenGap(10);
    vendors->setVendorLeftGap(15);
    vendors->setVendorTopGap(7);
    // The reload comes after the delegate and the gaps are set, so that it can work with them.
    vendors->reloadData();
    band->addSubview(vendors);
    container->setFrame(QRectF(0, 0, width, headerHeight + rowHeight));
    return {container, vendors};
}

JurvanInsertContactView *DeliverFormRows::contactRow(qreal width, const QString &placeholder)
{
    auto *row = new JurvanInsertContactView(QRectF(0, 0, width, kContactRowHeight));
    if (!placeholder.isEmpty())
        row->placeholderLabel()->setText(placeholder);
    return row;
}
