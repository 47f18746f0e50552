/*
 * Shows one shop, or the draft of one, as a column of JurvanShopCell cards and reports taps on
 * them to the delegate. setForm and setFormDraft derive a row table from their record, then
 * reloadData throws the old cards away, builds one card per table row and sizes the view to the
 * stack. A card's position among the container's subviews is its row number, which is how the head
 * card is found again. The favourite state lives in m_liked, in the table and on the head card;
 * setLikeToActivity covers that card's button with a spinner state, and setLike ends it and
 * updates all three.
 */
#include "ViewControllers/Shared/ShopCells/JurvanShopDetailView.h"

#include "Core/Model/JurvanDraftImage.h"
#include "Core/Model/JurvanFormContact.h"
#include "Core/Model/JurvanFormDraft.h"
#include "Core/Model/JurvanImage.h"
#include "Core/Model/JurvanShop.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/SkinPalette.h"
#include "Core/Skins/SkinColor.h"
#include "Platform/UI/Controls/ActivityIndicator.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Screen.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UICategories/UIViewFrameIfChanged.h"
#include "UICommon/Labels/ColoredPrefixLabel.h"
#include "ViewControllers/Shared/ShopCells/JurvanShopCell.h"

namespace {

constexpr qreal kSeparatorHeight = 0.5;

// The contact and telephone rows: the name or number in one colour, the bracket in another.
// The card's label carries one font, so the bracket keeps the detail font.
void showTwoColourText(ColoredPrefixLabel *label, const AttributedText &text)
{
    // With no runs the label keeps the plain text that fillDetail has just set.
    const QList<AttributedText::Run> runs = text.runs();
    if (runs.isEmpty())
        return;
    const auto colourOf = [](const AttributedText::Run &run) {
        return run.attributes.value(AttributedText::ForegroundColorAttribute).value<QColor>();
    };
    // The first run becomes the label's coloured prefix and everything after it the ordinary text:
    // runs "Desk" and " (2 calls)" give mid(4), so rest is " (2 calls)". Later runs take the
    // second run's colour, and with a single run rest is empty and the text colour stays as it
    // was.
    const QString rest = text.string().mid(runs.first().text.size());
    if (runs.size() > 1)
        label->setTextColor(colourOf(runs.at(1)));
    label->setPrefixedText(runs.first().text, colourOf(runs.first()), rest);
}

} // namespace

JurvanShopDetailView::JurvanShopDetailView(QWidget *parent)
    : pf::View(parent), m_cellContainer(new pf::View), m_topSeparator(new pf::View), m_bottomSeparator(new pf::View)
{
    setBackgroundColor(Qt::white);
    m_cellContainer->setBackgroundColor(backgroundColor());
    m_topSeparator->setBackgroundColor(skinColor(SkinPalette::k));
    m_bottomSeparator->setBackgroundColor(skinColor(SkinPalette::k));
    // The separators are siblings of the container, not children, so its subviews are cards alone
    // and their indexes match the rows. Added after it, they also draw over the cards.
    addSubview(m_cellContainer);
    addSubview(m_topSeparator);
    addSubview(m_bottomSeparator);
}

JurvanShopDetailView::~JurvanShopDetailView() = default;

void JurvanShopDetailView::setForm(const std::shared_ptr<JurvanShop> &form)
{
    // A known favourite state belongs to its shop: the same shop again keeps it.
    const bool sameShop = m_form && form && !form->formId.isEmpty() && form->formId == m_form->formId;
    // The comparison above needs the old m_form, so m_form is replaced only after it. Another
    // shop, a null one or one with an empty id starts as not liked.
    m_liked = sameShop && m_liked;
    m_form = form;
    // Dropping the draft makes pictures() and the head picture come from the shop again.
    m_formDraft.reset();
    m_rows = ShopDetailRowTable::forShop(form.get(), m_liked);
    reloadData();
}

void JurvanShopDetailView::setFormDraft(const std::shared_ptr<JurvanFormDraft> &draft)
{
    m_liked = false;
    m_formDraft = draft;
    // The draft's virtual form stands in for the shop, so the row table and the accessory actions
    // read both kinds of record alike. The draft's own pictures are not in that form's list, hence
    // the extra argument saying whether there are some.
    m_form = draft ? draft->virtualForm : nullptr;
    m_rows = ShopDetailRowTable::forShop(m_form.get(), m_liked, draft && !draft->pics.isEmpty());
    reloadData();
}

QVariantList JurvanShopDetailView::pictures() const
{
    QVariantList pictures;
    // A draft wins over the form even when it has no pictures; the result is then empty.
    if (m_formDraft) {
        for (const pf::CodingPtr &picture : m_formDraft->pics)
            pictures << QVariant::fromValue(picture);
        return pictures;
    }
    if (!m_form)
        return pictures;
    for (const std::shared_ptr<JurvanImage> &picture : m_form->pics)
        pictures << QVariant::fromValue(pf::CodingPtr(picture));
    return pictures;
}

// Returns a separate list, so reloadData can take cards out of the container while it iterates.
QList<JurvanShopCell *> JurvanShopDetailView::cards() const
{
    QList<JurvanShopCell *> cards;
    for (pf::View *view : m_cellContainer->subviews()) {
        if (auto *card = qobject_cast<JurvanShopCell *>(view))
            cards << card;
    }
    return cards;
}

JurvanShopCell *JurvanShopDetailView::headCard() const
{
    const int head = m_rows.headRowIndex();
    const QList<pf::View *> views = m_cellContainer->subviews();
    // Null when the table has no head row or its card is not built yet; callers must check.
    return head >= 0 && head < views.size() ? qobject_cast<JurvanShopCell *>(views.at(head)) : nullptr;
}

void JurvanShopDetailView::fillDetail(JurvanShopCell *card, int row) const
{
    ColoredPrefixLabel *detail = card->detailTextLabel();
    if (!detail)
        return;
    // The plain text goes in first as the fallback, and the two-colour version replaces it when
    // the row has attributed runs.
    detail->setText(m_rows.descriptions.value(row));
    showTwoColourText(detail, m_rows.attributedDescriptions.value(row));
}

JurvanShopCell *JurvanShopDetailView::makeCard(int row)
{
    const int style = m_rows.styles.at(row);
    auto *card = new JurvanShopCell(quint32(style));
    card->textLabel()->setText(m_rows.titles.at(row));
    fillDetail(card, row);
    card->setAccessoryType(quint32(m_rows.accessoryTypes.at(row)));
    card->setDelegate(this);
    if (style == ShopDetailRowTable::StyleGallery)
        card->setPictures(pictures());
    else if (style == ShopDetailRowTable::StyleBanner2 && m_formDraft && m_formDraft->formDraftImage)
        card->setImageIdOrDraftImage(pf::CodingPtr(m_formDraft->formDraftImage));
    else if (style == ShopDetailRowTable::StyleBanner2)
        card->setImageIdOrDraftImage(m_form ? m_form->imageId : QString());
    // Comes after the texts, accessory and pictures, because the card's height can depend on them:
    // a Brief card is 80 or 90 high according to how its detail text wraps.
    card->sizeToFit();
    auto *tap = new pf::TapGestureRecognizer(card);
    // The guarded pointer turns null if the card is destroyed, so the action never passes on a
    // dead card.
    QPointer<JurvanShopCell> tapped(card);
    tap->addAction([this, tapped](pf::GestureRecognizer *) {
        if (tapped)
            shopCellTapped(tapped);
    });
    card->addGestureRecognizer(tap);
    card->setUserInteractionEnabled(true);
    return card;
}

void JurvanShopDetailView::reloadData()
{
    // Read before the old cards go, since the spinner is a subview of the head card and disappears
    // with it.
    const bool wasAnimating = isLikeAnimating();
    for (JurvanShopCell *card : cards()) {
        // Taken out at once so that the new cards start at index 0, but deleted later because a
        // reload may be running inside a tap handler of one of these very cards.
        card->removeFromSuperview();
        card->deleteLater();
    }
    qreal y = 0;
    for (int row = 0; row < m_rows.count(); ++row) {
        JurvanShopCell *card = makeCard(row);
        m_cellContainer->addSubview(card);
        // Cards of heights 90 and 80 land at y 0 and 90, and the view ends up 170 high.
        card->setFrame(QRectF(QPointF(0, y), card->frame().size()));
        y += card->frame().height();
    }
    setFrame(QRectF(frame().topLeft(), QSizeF(pf::Screen::main().applicationFrame().width(), y)));
    setNeedsLayout();
    if (wasAnimating || m_hasRequestedLikeActivity) {
        // Cleared before the call, because setLikeToActivity sets it again when the new rows have
        // no head card; the request then waits for the next reload.
        m_hasRequestedLikeActivity = false;
        setLikeToActivity();
    }
}

bool JurvanShopDetailView::isLikeAnimating() const
{
    JurvanShopCell *head = headCard();
    return head && head->viewWithTag(kLikeActivityTag);
}

void JurvanShopDetailView::setLikeToActivity()
{
    JurvanShopCell *head = headCard();
    if (!head) {
        m_hasRequestedLikeActivity = true;
        return;
    }
    if (head->accessoryButton())
        head->accessoryButton()->setHidden(true);
    // A second call while the spinner is showing adds no other one.
    if (head->viewWithTag(kLikeActivityTag))
        return;
    auto *spinner = new pf::ActivityIndicator(pf::ActivityIndicator::Style::Gray);
    spinner->sizeToFit();
    const QSizeF side = spinner->frame().size();
    // Placed kLikeActivityRightGap from the right edge and centred vertically: in a card 90 high,
    // a spinner 20 high sits at y 35.
    spinner->setFrame(QRectF(QPointF(head->bounds().width() - kLikeActivityRightGap - side.width(),
                                     (head->bounds().height() - side.height()) / 2),
                             side));
    spinner->setTag(kLikeActivityTag);
    spinner->startAnimating();
    head->addSubview(spinner);
}

void JurvanShopDetailView::setLike(bool liked)
{
    JurvanShopCell *head = headCard();
    if (!head)
        return;
    if (head->accessoryButton())
        head->accessoryButton()->setHidden(false);
    if (pf::View *spinner = head->viewWithTag(kLikeActivityTag)) {
        // Detached at once so that isLikeAnimating is false straight away, without waiting for the
        // deferred delete.
        spinner->removeFromSuperview();
        spinner->deleteLater();
    }
    m_liked = liked;
    const int type = liked ? ShopDetailRowTable::AccessoryFollowed : ShopDetailRowTable::AccessoryUnfollowed;
    // Keeps the table in step with the button. The index is valid here because headCard returned a
    // card.
    m_rows.accessoryTypes[m_rows.headRowIndex()] = type;
    head->setAccessoryType(quint32(type));
}

// Shared by taps on a whole card and on its accessory button. Missing records do not stop the
// call: without an owner or form the delegate receives empty strings and has to handle them.
void JurvanShopDetailView::performAccessory(quint32 accessoryType)
{
    JurvanShopDetailViewDelegate *delegate = m_delegate.get();
    const JurvanFormContact *owner = m_form ? m_form->owner.get() : nullptr;
    switch (accessoryType) {
    case ShopDetailRowTable::AccessoryMessage:
        if (delegate)
            delegate->shopDetailViewPerformTaskWithId(this, owner && owner->user ? owner->user->userId : QString());
        return;
    case ShopDetailRowTable::AccessoryPhone:
        if (delegate)
            delegate->shopDetailViewPerformPhoneWithNumberString(this, owner ? owner->tel : QString());
        return;
    case ShopDetailRowTable::AccessoryDisclosure:
        if (delegate)
            delegate->shopDetailViewPerformPicturesAtIndex(this, pictures(), 0);
        return;
    case ShopDetailRowTable::AccessoryLocation:
        if (delegate)
            delegate->shopDetailViewPerformLocationWithLatitude(this, m_form ? m_form->lat : QString(),
                                                                m_form ? m_form->lng : QString());
        return;
    default:
        // The favourite rows act through their button only; the others have nothing to do.
        return;
    }
}

void JurvanShopDetailView::shopCellTapped(JurvanShopCell *cell)
{
    if (cell)
        performAccessory(cell->accessoryType());
}

void JurvanShopDetailView::shopCellAccessoryButtonTappedWithAccessoryType(JurvanShopCell *, quint32 accessoryType)
{
    if (accessoryType == ShopDetailRowTable::AccessoryFollowed || accessoryType == ShopDetailRowTable::AccessoryUnfollowed) {
        // The flag is the state before the tap, true when the shop is already a favourite. Nothing
        // changes on the card here; the button switches when setLike is called.
        if (m_delegate)
            m_delegate->shopDetailViewPerformFollowing(this, accessoryType == ShopDetailRowTable::AccessoryFollowed);
        return;
    }
    performAccessory(accessoryType);
}

void JurvanShopDetailView::shopCellSubimageViewTappedAtIndex(JurvanShopCell *, qint64 index)
{
    if (m_delegate)
        m_delegate->shopDetailViewPerformPicturesAtIndex(this, pictures(), int(index));
}

void JurvanShopDetailView::layoutSubviews()
{
    const QRectF area = bounds();
    UIViewFrameIfChanged::set(m_cellContainer, area);
    UIViewFrameIfChanged::set(m_topSeparator, QRectF(0, 0, area.width(), kSeparatorHeight));
    // Lies inside the bottom edge: a view 170 high has it at y 169.5. The cards need no layout
    // here, as reloadData has already framed them.
    UIViewFrameIfChanged::set(m_bottomSeparator,
                              QRectF(0, area.height() - kSeparatorHeight, area.width(), kSeparatorHeight));
}
