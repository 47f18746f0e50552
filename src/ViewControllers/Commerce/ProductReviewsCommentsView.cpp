/*
 * Keeps a product with its reviews and messages and shows one of the two kinds at a time. The
 * segmented view holds the selection, and the current type is read back from it, not stored here.
 * Every change of product or tab goes through reloadData, which rebuilds the tabs, then sets the
 * empty text, then fills the list. Taps from the tabs and the list arrive in the delegate methods
 * at the end and are passed to the panel's own delegate.
 */
#include "ViewControllers/Commerce/ProductReviewsCommentsView.h"

#include "Core/Model/ProductComment.h"
#include "Core/Model/ProductReview.h"
#include "Core/Model/RenderableProduct.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Screen.h"
#include "UICategories/JurvanSeparator.h"
#include "UICategories/UIViewExtensions.h"
#include "UICommon/Labels/JurvanActionLabel.h"
#include "UIUtils/Text/AttributedText.h"
#include "ViewControllers/Commerce/ProductReviewsCommentsListView.h"
#include "ViewControllers/Commerce/ProductReviewsCommentsRules.h"
#include "ViewControllers/Commerce/ProductReviewsCommentsSegmentedItem.h"
#include "ViewControllers/Commerce/ProductReviewsCommentsSegmentedView.h"

#include <QPointer>

namespace {

using Rules = ProductReviewsCommentsRules;

constexpr qreal kEmptyFontSize = 14;

// The colour is looked up when the text is built, so the attributes hold a colour and not the skin
// key.
QVariantMap emptyTextAttributes(const QString &colorKey)
{
    return {{AttributedText::FontAttribute, pf::Font::system(kEmptyFontSize)},
            {AttributedText::ForegroundColorAttribute, skinColor(colorKey)}};
}

// Order and count are kept. Each record pointer must convert to pf::CodingPtr, or this does not
// compile.
template <class Record> QList<pf::CodingPtr> codingList(const QList<std::shared_ptr<Record>> &records)
{
    return QList<pf::CodingPtr>(records.cbegin(), records.cend());
}

} // namespace

ProductReviewsCommentsView::ProductReviewsCommentsView(const QRectF &frame, QWidget *parent)
    : JurvanSeparatorView(frame, parent),
      m_segmentedView(new ProductReviewsCommentsSegmentedView(QRectF(0, 0, frame.width(), Rules::kTabsHeight))),
      m_listView(new ProductReviewsCommentsListView)
{
    setBackgroundColor(Qt::white);
    topSeparator()->setHidden(true);
    bottomSeparator()->setHidden(true);

    m_segmentedView->setShouldShade(false);
    m_segmentedView->setSelectedIndicatorHidden(true);
    m_segmentedView->separator()->setHidden(true);
    // Tab selections and list events both come back to this object through the two setDelegate
    // calls.
    m_segmentedView->setDelegate(this);
    addSubview(m_segmentedView);
    buildEmptyTexts();
    m_listView->setDelegate(this);
    addSubview(m_listView);
}

// Both start hidden: the first reload decides, so a panel opened with reviews never shows
// "暂无评价" fading out over them.
void ProductReviewsCommentsView::buildEmptyTexts()
{
    m_nonreviewsLabel = new pf::Label;
    m_nonreviewsLabel->setHidden(true);
    m_nonreviewsLabel->setText(Rules::NoReviewsText);
    m_nonreviewsLabel->setFont(pf::Font::system(kEmptyFontSize));
    m_nonreviewsLabel->setTextColor(skinColor(SkinPalette::b));
    m_nonreviewsLabel->setTextAlignment(pf::TextAlignment::Center);
    addSubview(m_nonreviewsLabel);

    m_noncommentsActionLabel = new JurvanActionLabel;
    m_noncommentsActionLabel->setHidden(true);
    m_noncommentsActionLabel->setBackgroundColor(Qt::transparent);
    m_noncommentsActionLabel->setTextAlignment(pf::TextAlignment::Center);
    // One text in two colours: the plain words in skin "b", then the words that invite a tap in
    // skin "d".
    AttributedText text(Rules::NoCommentsText, emptyTextAttributes(SkinPalette::b));
    text.append(Rules::ComposeActionText, emptyTextAttributes(SkinPalette::d));
    m_noncommentsActionLabel->setText(text);
    m_noncommentsActionLabel->setActionIdentifier(Rules::ComposeActionText);
    // The block does nothing once the panel or its delegate is gone.
    QPointer<ProductReviewsCommentsView> self(this);
    m_noncommentsActionLabel->setActionBlock([self](JurvanActionLabel *) {
        if (self && self->m_delegate)
            self->m_delegate->viewDidClickComposeCommentButton(self);
    });
    addSubview(m_noncommentsActionLabel);
}

void ProductReviewsCommentsView::setProduct(const std::shared_ptr<const RenderableProduct> &product,
                                            const QList<std::shared_ptr<ProductReview>> &productReviews,
                                            const QList<std::shared_ptr<ProductComment>> &productComments)
{
    // All three are stored before the reload, which reads each of them. A null product counts as 0
    // reviews and 0 messages.
    m_product = product;
    m_productReviews = productReviews;
    m_productComments = productComments;
    reloadData();
}

quint64 ProductReviewsCommentsView::properCountOfType(qint32 type) const
{
    // Both the product's total and the records matter: a total of 0 with 2 records still gives 0,
    // and so the empty text. A type that is neither tab falls to the second return, where the
    // rules answer 0.
    if (type == Rules::Reviews)
        return Rules::properCount(type, m_product ? m_product->renderReviewCount() : 0, m_productReviews.size());
    return Rules::properCount(type, m_product ? m_product->renderCommentCount() : 0, m_productComments.size());
}

QList<std::shared_ptr<ProductReviewsCommentsSegmentedItem>> ProductReviewsCommentsView::segmentedItems() const
{
    // Each tab gets half the panel's width. Going through sizeThatFits means a panel without a
    // width yet uses the screen's: 640 gives two tabs of 320.
    const qreal width = sizeThatFits(QSizeF(bounds().width(), 0)).width() / 2;
    QList<std::shared_ptr<ProductReviewsCommentsSegmentedItem>> items;
    // The order must follow the type values, Reviews 0 and Comments 1, because
    // selectSegmentedItemByType uses the type as the row number.
    for (const qint32 type : {qint32(Rules::Reviews), qint32(Rules::Comments)}) {
        const qint32 count = !m_product ? 0
            : type == Rules::Reviews    ? m_product->renderReviewCount()
                                        : m_product->renderCommentCount();
        auto item = std::make_shared<ProductReviewsCommentsSegmentedItem>();
        item->title = Rules::tabTitle(type, count);
        item->width = width;
        item->textAlignment = 1;
        item->type = type;
        items.append(item);
    }
    return items;
}

std::shared_ptr<ProductReviewsCommentsSegmentedItem> ProductReviewsCommentsView::selectedSegmentedItem() const
{
    // A row outside the list yields a null pointer from value(), and the cast keeps it null, so
    // callers must expect null.
    return std::dynamic_pointer_cast<ProductReviewsCommentsSegmentedItem>(
        m_segmentedView->items().value(m_segmentedView->selectedIndexPath().row()));
}

qint32 ProductReviewsCommentsView::selectedType() const
{
    // The fallback is needed on the first reload: segmentedItems calls sizeThatFits, which asks
    // for the type before the tabs have been given their items.
    const auto item = selectedSegmentedItem();
    return item ? item->type : Rules::Reviews;
}

QList<pf::CodingPtr> ProductReviewsCommentsView::recordsOfType(qint32 type) const
{
    // The whole list is returned. The limit of 3 in the rules affects only the count that decides
    // between list and empty text.
    if (type == Rules::Reviews)
        return codingList(m_productReviews);
    if (type == Rules::Comments)
        return codingList(m_productComments);
    return {};
}

void ProductReviewsCommentsView::reloadData()
{
    // The items must be set before the type is read, since the type comes from the selected item.
    // The same type then drives the empty text and the list, so the two cannot disagree.
    const auto items = segmentedItems();
    m_segmentedView->setItems(QList<std::shared_ptr<JurvanSegmentedItem>>(items.cbegin(), items.cend()));
    const qint32 type = selectedType();
    reloadNondataComponents(type, properCountOfType(type));
    m_listView->setData(recordsOfType(type), m_product, type);
    setNeedsLayout();
}

// The selected tab's empty text fades in or out; the other one goes at once.
void ProductReviewsCommentsView::reloadNondataComponents(qint32 type, quint64 count)
{
    pf::View *shown = type == Rules::Reviews ? static_cast<pf::View *>(m_nonreviewsLabel)
        : type == Rules::Comments            ? static_cast<pf::View *>(m_noncommentsActionLabel)
                                             : nullptr;
    // Moving from reviews to an empty messages tab hides the reviews label at once and fades the
    // messages text in.
    for (pf::View *text : {static_cast<pf::View *>(m_nonreviewsLabel), static_cast<pf::View *>(m_noncommentsActionLabel)}) {
        if (text != shown) {
            text->setHidden(true);
            continue;
        }
        const bool hidden = count != 0;
        // A text already in the right state is left alone, so repeated reloads start no new fade.
        if (text->isHidden() != hidden)
            UIViewExtensions::setHidden(text, hidden, true);
    }
}

void ProductReviewsCommentsView::selectSegmentedItemByType(qint32 type)
{
    // The type doubles as the row: Comments, 1, picks the second tab. The reload is made here
    // because the content follows the selection only when reloadData runs.
    m_segmentedView->selectItemAtIndexPath(pf::IndexPath(0, type));
    reloadData();
}

void ProductReviewsCommentsView::setLikeForComment(bool like, qint32 count, const std::shared_ptr<ProductComment> &comment)
{
    // Handed to the list without reloadData, so the tabs are not rebuilt for a like.
    m_listView->setLikeForComment(like, count, comment);
}

void ProductReviewsCommentsView::increaseLikeCountForComment(const std::shared_ptr<ProductComment> &comment)
{
    m_listView->increaseLikeCountForComment(comment);
}

QSizeF ProductReviewsCommentsView::sizeThatFits(const QSizeF &size) const
{
    // A width of 0 or less is replaced by the screen's; the height passed in is ignored.
    const qreal width = size.width() > 0 ? size.width() : pf::Screen::main().applicationFrame().width();
    const qreal list = m_listView->sizeThatFits(QSizeF(width, 0)).height();
    // With records to show and a list 240 high, the panel is 35 + 240 = 275 high.
    return QSizeF(width, Rules::panelHeight(properCountOfType(selectedType()), list));
}

void ProductReviewsCommentsView::layoutSubviews()
{
    JurvanSeparatorView::layoutSubviews();
    const qreal width = bounds().width();
    m_segmentedView->setFrame(QRectF(0, 0, width, Rules::kTabsHeight));
    // Both empty texts share one place under the tabs, which works because reloadNondataComponents
    // leaves at most one of them meant to be seen.
    const QRectF empty(0, Rules::kTabsHeight, width, Rules::kEmptyTextHeight);
    m_nonreviewsLabel->setFrame(empty);
    m_noncommentsActionLabel->setFrame(empty);
    m_listView->setFrame(QRectF(QPointF(0, Rules::kTabsHeight), m_listView->sizeThatFits(QSizeF())));
}

// Delegates --------------------------------------------------------------------------------------

void ProductReviewsCommentsView::segmentedViewDidSelectItemAtIndexPath(JurvanSegmentedView *, const pf::IndexPath &)
{
    // The reload comes before the call, so the delegate finds the panel already showing the new
    // tab.
    reloadData();
    if (auto *delegate = m_delegate.get())
        delegate->viewDidSelectSegmentedItemOfType(this, selectedType());
}

void ProductReviewsCommentsView::listViewDidTapImageAtIndex(ProductReviewsCommentsListView *, quint64 index,
                                                            const pf::CodingPtr &data)
{
    // Without a delegate the tap is dropped; the same holds for the forwarding methods below.
    if (auto *delegate = m_delegate.get())
        delegate->viewDidSelectImageAtIndex(this, index, data);
}

void ProductReviewsCommentsView::listViewDidClickAvatar(ProductReviewsCommentsListView *, const pf::CodingPtr &data)
{
    if (auto *delegate = m_delegate.get())
        delegate->viewDidClickAvatarOfData(this, data);
}

void ProductReviewsCommentsView::listViewDidClickLikeButton(ProductReviewsCommentsListView *, const pf::CodingPtr &data)
{
    if (auto *delegate = m_delegate.get())
        delegate->viewDidClickLikeButtonOfData(this, data);
}

void ProductReviewsCommentsView::listViewDidClickReviewsCheckButton(ProductReviewsCommentsListView *)
{
    if (auto *delegate = m_delegate.get())
        delegate->viewDidClickCheckReviewsButton(this);
}

void ProductReviewsCommentsView::listViewDidClickCommentsCheckButton(ProductReviewsCommentsListView *)
{
    if (auto *delegate = m_delegate.get())
        delegate->viewDidClickCheckCommentsButton(this);
}

void ProductReviewsCommentsView::listViewDidClickCommentComposeButton(ProductReviewsCommentsListView *)
{
    // The same call as from the empty text's action, so the delegate has one entry for writing a
    // message, with or without rows.
    if (auto *delegate = m_delegate.get())
        delegate->viewDidClickComposeCommentButton(this);
}
