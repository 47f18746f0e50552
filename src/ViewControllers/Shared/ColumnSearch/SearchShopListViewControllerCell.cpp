/*
 * Shows one shop hit of the column search as a list row. The constructor builds the subviews once
 * through createUI, setSearchResultItem then fills them for each item the row is given, and
 * layoutSubviews places them, each text position following from the frame set just before it. The
 * row can therefore be refilled any number of times without making new views.
 */
#include "ViewControllers/Shared/ColumnSearch/SearchShopListViewControllerCell.h"

#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanSearchResultItem.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Skins/UIImageThemes.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "UICategories/UIImageViewExtensions.h"
#include "ViewControllers/Shared/FeedCommon/FeedGeometry.h"
#include "ViewControllers/Shared/FeedCommon/FeedScreenMetrics.h"

SearchShopListViewControllerCell::SearchShopListViewControllerCell(const QString &reuseIdentifier, QWidget *parent)
    : pf::TableViewCell(reuseIdentifier, parent)
{
    createUI();
    setSelectionStyle(SelectionStyle::None);
    setAccessoryType(AccessoryType::DisclosureIndicator);
}

void SearchShopListViewControllerCell::createUI()
{
    m_imageView = new pf::ImageView(UIImageThemes::imageWithCurrentThemeNamed(QStringLiteral("Icon")), contentView());
    // Half of the 50-point side set in layoutSubviews, which makes the square a circle; the two
    // numbers have to change together.
    m_imageView->setCornerRadius(25);
    m_imageView->setClipsToBounds(true);
    m_textLabel = new pf::Label(contentView());
    m_textLabel->setFont(pf::Font::boldSystem(17));
    m_textLabel->setTextColor(QColor(67, 67, 67));
    m_detailTextLabel = new pf::Label(contentView());
    m_detailTextLabel->setFont(pf::Font::system(12));
    m_detailTextLabel->setTextColor(QColor(188, 188, 188));
    // As wide as the application frame, the row's width when the cell is made.
    m_lineView = new pf::View(QRectF(0, 69, FeedScreenMetrics::screenWidth(), 1), contentView());
    // The line covers points 69 to 70, the last point of a row of kHeight 70. layoutSubviews
    // leaves it alone, so another row height needs another position here.
    m_lineView->setBackgroundColor(QColor(220, 220, 220));
}

void SearchShopListViewControllerCell::setSearchResultItem(const std::shared_ptr<JurvanSearchResultItem> &item)
{
    m_searchResultItem = item;
    // A null item or an item without an article goes through the same path and blanks the row:
    // empty title, empty second line, empty picture id.
    const auto article = item ? item->article : nullptr;
    const QString title = article ? article->title : QString();
    m_textLabel->setText(title);
    // A reused row never keeps the shopkeeper of its previous shop.
    m_detailTextLabel->setText(title.isEmpty() ? QString()
                                               : QStringLiteral("掌柜: %1").arg(article->creator ? article->creator->userName
                                                                                              : QString()));
    UIImageViewExtensions::setImage(m_imageView, article ? article->imageId : QString(), 50, 50);
    // The second line hangs below the measured height of the title, so new texts call for a new
    // pass.
    setNeedsLayout();
}

void SearchShopListViewControllerCell::layoutSubviews()
{
    pf::TableViewCell::layoutSubviews();
    FeedGeometry::setFrame(m_imageView, QRectF(10, 10, 50, 50));
    // 10 + 50 + 10 = 70, the left edge of both texts. The picture's frame must be set first, as
    // its right edge is read here.
    const qreal x = m_imageView->frame().right() + 10;
    FeedGeometry::setFrame(m_textLabel, QRectF(x, 15, 200, m_textLabel->sizeThatFits(QSizeF()).height()));
    FeedGeometry::setFrame(m_detailTextLabel,
                           QRectF(x, m_textLabel->frame().bottom() + 8, 200, m_detailTextLabel->sizeThatFits(QSizeF()).height()));
}
