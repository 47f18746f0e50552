/*
 * Declares the row that the shop search bar makes and reuses, with the height its table is told.
 * The row holds the search item it shows and hands out its subviews for reading or further
 * styling.
 */
#pragma once

#include "Platform/UI/TableViewCell.h"

#include <QMarginsF>

#include <memory>

class JurvanSearchResultItem;

namespace pf {
class ImageView;
class Label;
} // namespace pf

// A result row of the shop search, 70 points: a round shop picture, the shop's title and
// "掌柜: " with the shopkeeper's name, a disclosure arrow.
class SearchShopListViewControllerCell : public pf::TableViewCell
{
    Q_OBJECT

public:
    // The default of the constructor and the key ShopSearchBar dequeues with. Both must stay the
    // same, or finished rows would not be found again for reuse.
    static inline const QString ReuseIdentifier = QStringLiteral("CellIdentifierCommon");
    static constexpr qreal kHeight = 70;

    explicit SearchShopListViewControllerCell(const QString &reuseIdentifier = ReuseIdentifier, QWidget *parent = nullptr);

    static qreal height() { return kHeight; }
    static QMarginsF defaultTextInset() { return QMarginsF(10, 10, 10, 10); }

    void setSearchResultItem(const std::shared_ptr<JurvanSearchResultItem> &item);
    std::shared_ptr<JurvanSearchResultItem> searchResultItem() const { return m_searchResultItem; }
    pf::ImageView *imageView() const { return m_imageView; }
    pf::Label *textLabel() const { return m_textLabel; }
    pf::Label *detailTextLabel() const { return m_detailTextLabel; }
    pf::View *lineView() const { return m_lineView; }

protected:
    void layoutSubviews() override;

private:
    void createUI();

    // Shared ownership keeps the item alive while the row refers to it.
    std::shared_ptr<JurvanSearchResultItem> m_searchResultItem;
    // This and the three views below are set by createUI during construction, so later methods use
    // them without a null check.
    pf::ImageView *m_imageView = nullptr;
    pf::Label *m_textLabel = nullptr;
    pf::Label *m_detailTextLabel = nullptr;
    pf::View *m_lineView = nullptr;
};
