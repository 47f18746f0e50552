/*
 * Shows one promoted search result as two lines of text above a hairline. The constructor sets the
 * looks and the fixed ad text, setItem fills in the rest and asks for a layout, and layoutSubviews
 * then measures the labels and places them. The frames follow the texts, so a change of text needs
 * a new layout.
 */
#include "ViewControllers/Shared/ColumnSearch/AdSearchResultTableViewCell.h"

#include "Core/Model/AdSearchResultItem.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "UICategories/JurvanSeparator.h"
#include "ViewControllers/Shared/FeedCommon/FeedGeometry.h"

namespace {

const QMarginsF kInsets(15, 7, 7, 7);

QSizeF fitted(const pf::Label *label)
{
    const QSizeF size = label->sizeThatFits(QSizeF());
    return QSizeF(FeedGeometry::ceilPoint(size.width()), FeedGeometry::ceilPoint(size.height()));
}

} // namespace

AdSearchResultTableViewCell::AdSearchResultTableViewCell(const QString &reuseIdentifier, QWidget *parent)
    : pf::TableViewCell(reuseIdentifier, parent),
      m_textLabel(new pf::Label(contentView())),
      m_detailTextLabel(new pf::Label(contentView())),
      m_adLabel(new pf::Label(contentView())),
      m_separator(new JurvanSeparator(QRectF(), contentView()))
{
    setSelectionStyle(SelectionStyle::None);
    m_textLabel->setTextColor(skinColor(SkinPalette::a));
    m_detailTextLabel->setTextColor(skinColor(SkinPalette::b));
    m_detailTextLabel->setFont(pf::Font::system(12));
    // Copied from the detail label, whose colour and font must therefore be set first.
    m_adLabel->setTextColor(m_detailTextLabel->textColor());
    m_adLabel->setFont(m_detailTextLabel->font());
    m_adLabel->setText(QStringLiteral("推广"));
}

void AdSearchResultTableViewCell::setItem(const std::shared_ptr<AdSearchResultItem> &item)
{
    // Compared by pointer, so an item changed in place is not read again.
    if (item == m_item)
        return;
    m_item = item;
    const auto article = item ? item->article : nullptr;
    m_textLabel->setText(article ? article->title : QString());
    const QString author = article && article->creator ? article->creator->userName : QString();
    // Author "Li" in column "Cars" gives "Li / Cars". A null item ends up with an empty title and
    // the fallback author alone.
    QString detail = author.isEmpty() ? QStringLiteral("管理员") : author;
    if (item && item->clip && !item->clip->name.isEmpty())
        detail += QStringLiteral(" / %1").arg(item->clip->name);
    m_detailTextLabel->setText(detail);
    setNeedsLayout();
}

void AdSearchResultTableViewCell::layoutSubviews()
{
    pf::TableViewCell::layoutSubviews();
    const QRectF content = contentView()->bounds();
    const QRectF r = content.marginsRemoved(kInsets);
    const QSizeF title = fitted(m_textLabel);
    FeedGeometry::setFrame(m_textLabel, QRectF(r.topLeft(), QSizeF(qMin(r.width(), title.width()), title.height())));
    const QSizeF ad = fitted(m_adLabel);
    FeedGeometry::setFrame(m_adLabel, QRectF(r.right() - ad.width(), r.bottom() - ad.height(), ad.width(), ad.height()));
    const QSizeF detail = fitted(m_detailTextLabel);
    // The ad label keeps its full width and the detail gives way: 320 points of content leave r
    // 298 wide, so a 30-point ad label limits the detail to 268.
    FeedGeometry::setFrame(m_detailTextLabel, QRectF(r.x(), r.bottom() - detail.height(),
                                                     qMin(r.width() - ad.width(), detail.width()), detail.height()));
    // Measured from the content, not from r, so the line runs past the insets to both edges.
    FeedGeometry::setFrame(m_separator, QRectF(content.x(), content.height() - 0.5, content.width(), 0.5));
}
