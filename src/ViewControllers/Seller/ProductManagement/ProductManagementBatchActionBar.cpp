/*
 * Shows one label per batch action and reports taps to the delegate by index. Tags tie the parts
 * together: the constructor gives label i the tag kFirstTag + i, action() finds it by that tag,
 * and actionTapped() turns the tag back into the index. The index is therefore also the number of
 * the ProductBatchRules::Action.
 */
#include "ViewControllers/Seller/ProductManagement/ProductManagementBatchActionBar.h"

#include "Core/Skins/JurvanSDSkinManager.h"
#include "Platform/UI/Controls/Font.h"
#include "ViewControllers/Seller/ProductManagement/ProductActionLabel.h"
#include "ViewControllers/Seller/ProductManagement/ProductBatchRules.h"

namespace {

constexpr qreal kBatchBarHairline = 0.5;
// Together with the hairline this makes 48.5, which fits into kHeight of 49.
constexpr qreal kActionHeight = 48;
// The actions leave a strip free at the right end.
constexpr qreal kRightGap = 10;

} // namespace

ProductManagementBatchActionBar::ProductManagementBatchActionBar(const QRectF &frame, QWidget *parent)
    : pf::View(frame, parent), m_hairline(new pf::View(this))
{
    setBackgroundColor(Qt::white);
    m_hairline->setBackgroundColor(JurvanSDSkinManager::sharedInstance().getSkinColor(QStringLiteral("k")));
    for (int i = 0; i < ProductBatchRules::kActionCount; ++i)
        actionLabelWithTitle(ProductBatchRules::title(ProductBatchRules::Action(i)), kFirstTag + i);
}

ProductActionLabel *ProductManagementBatchActionBar::actionLabelWithTitle(const QString &title, int tag)
{
    auto *action = new ProductActionLabel(QRectF(), this);
    action->setTitle(title);
    action->setTextFont(pf::Font::system(13));
    action->setTextColor(TitleColor);
    action->setTag(tag);
    action->addTarget([this](ProductActionLabel *tapped) { actionTapped(tapped); });
    return action;
}

ProductActionLabel *ProductManagementBatchActionBar::action(int index)
{
    // Gives null for an index without a label, such as 6, so callers keep below kActionCount.
    return qobject_cast<ProductActionLabel *>(viewWithTag(kFirstTag + index));
}

void ProductManagementBatchActionBar::actionTapped(ProductActionLabel *action)
{
    // Tag 3 becomes index 2, which is Unpin. Without a delegate the tap has no effect.
    if (ProductManagementBatchActionBarDelegate *delegate = m_delegate.get())
        delegate->actionBarDidSelectActionAtIndex(this, unsigned(action->tag() - kFirstTag));
}

void ProductManagementBatchActionBar::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    for (int i = 0; i < ProductBatchRules::kActionCount; ++i)
        action(i)->setEnabled(enabled);
}

void ProductManagementBatchActionBar::layoutSubviews()
{
    m_hairline->setFrame(QRectF(0, 0, bounds().width(), kBatchBarHairline));
    // A bar 370 wide gives (370 - 10) / 6 = 60 for each label, so they start at 0, 60 and so on up
    // to 300, and the strip from 360 stays free.
    const qreal width = (bounds().width() - kRightGap) / ProductBatchRules::kActionCount;
    for (int i = 0; i < ProductBatchRules::kActionCount; ++i)
        action(i)->setFrame(QRectF(i * width, kBatchBarHairline, width, kActionHeight));
}
