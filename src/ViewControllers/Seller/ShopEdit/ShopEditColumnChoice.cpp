/*
 * Lets the shop form choose a column and one of its tags through two pickers, and holds the
 * choice. A picker answers through the delegate methods, which store the choice, dismiss the
 * picker and call m_changed so the form can refresh. The tags on offer come from tagClip, which
 * depends on the clip and flow type given to configure.
 */
#include "ViewControllers/Seller/ShopEdit/ShopEditColumnChoice.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanClipTag.h"
#include "Core/Model/JurvanShop.h"
#include "Platform/UI/ViewController.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/Seller/ShopEdit/ShopEditRules.h"
#include "ViewControllers/Shared/Pickers/ColumnPickerViewController.h"
#include "ViewControllers/Shared/Pickers/DeliverColumnChoice.h"
#include "ViewControllers/Shared/Pickers/JurvanColumnTagPickerViewController.h"

namespace {

constexpr int kColumnFlow = 32;

} // namespace

// The form is the QObject parent, so this object is destroyed with it.
ShopEditColumnChoice::ShopEditColumnChoice(pf::ViewController *form, std::function<void()> changed)
    : QObject(form), m_form(form), m_changed(std::move(changed))
{
}

// Stores the values without notifying the form or touching the current choice.
void ShopEditColumnChoice::configure(const ClipPtr &postClip, int flowType)
{
    m_postClip = postClip;
    m_flowType = flowType;
}

ShopEditColumnChoice::ClipPtr ShopEditColumnChoice::tagClip() const
{
    // In the column flow the tags belong to the clip given to configure; in other flows they
    // belong to the clip picked here. Either may be null.
    return m_flowType == kColumnFlow ? m_postClip : m_selectedClip;
}

QString ShopEditColumnChoice::tagPlaceholder() const
{
    return DeliverColumnChoice::tagPlaceholder(ShopEditRules::hasTags(tagClip().get()));
}

void ShopEditColumnChoice::reloadColumnTagTextViewTexts()
{
    // A tag already chosen is kept; the placeholder only fills a gap.
    if (ShopEditRules::hasTags(tagClip().get()) && !m_selectedTag)
        m_selectedTag = ShopEditRules::placeholderTag();
    m_changed();
}

void ShopEditColumnChoice::reloadColumnTagTextViewTextsWithForm(const JurvanShop &shop)
{
    // Only the shop's first tag is taken. Without one, the column is looked up by the shop's clip
    // id, and the placeholder is set if that column has tags.
    if (shop.tags && !shop.tags->isEmpty()) {
        m_selectedTag = shop.tags->first();
    } else {
        const ClipPtr column =
            DeliverColumnChoice::columnWithId(JurvanAppStatus::sharedInstance().contribFormColumns(), shop.clipId);
        if (ShopEditRules::hasTags(column.get()))
            m_selectedTag = ShopEditRules::placeholderTag();
    }
    m_changed();
}

void ShopEditColumnChoice::selectColumn()
{
    auto *picker = new ColumnPickerViewController;
    picker->setColumns(JurvanAppStatus::sharedInstance().contribFormColumns());
    // An empty id stands for no column chosen yet.
    picker->setSelectedClipId(m_selectedClip ? m_selectedClip->clipId : QString());
    picker->setDelegate(this);
    m_form->presentViewController(picker, true);
}

void ShopEditColumnChoice::selectColumnTag()
{
    const ClipPtr source = tagClip();
    if (!source) {
        JVSDUtilitiesToast::showToastInView(m_form->view(), ChooseColumnText, JVSDUtilitiesToast::kDefaultSeconds,
                                            JVSDUtilitiesToast::kGravityCenter);
        return;
    }
    // A column without tags opens no picker and shows no message. The check also guards the
    // dereference of the tag list below.
    if (!ShopEditRules::hasTags(source.get()))
        return;
    // The placeholder leads the list, so a column with two tags offers three entries, and picking
    // the first one puts the placeholder back.
    QList<TagPtr> tags {ShopEditRules::placeholderTag()};
    tags.append(*source->tags);
    auto *picker = new JurvanColumnTagPickerViewController(tags);
    picker->setSelectedTagId(m_selectedTag ? m_selectedTag->tagId : QString());
    picker->setDelegate(this);
    m_form->presentViewController(picker, true);
}

void ShopEditColumnChoice::columnPickerViewControllerDidSelectedClip(ColumnPickerViewController *picker,
                                                                     const ClipPtr &clip)
{
    if (clip) {
        m_selectedClip = clip;
        JurvanSDLibraryAccount::saveLastFormClip(clip);
        // The old tag belonged to the previous choice. It must be cleared before the reload below,
        // which would otherwise keep it instead of setting the placeholder.
        m_selectedTag.reset();
    }
    picker->dismissViewController(true);
    reloadColumnTagTextViewTexts();
}

void ShopEditColumnChoice::columnPickerViewControllerShouldDismiss(ColumnPickerViewController *picker)
{
    picker->dismissViewController(true);
}

void ShopEditColumnChoice::columnTagPickerViewControllerDidSelectedTag(JurvanColumnTagPickerViewController *picker,
                                                                       const TagPtr &tag)
{
    // A null tag keeps the current one; the picker still closes and the form is still told.
    if (tag)
        m_selectedTag = tag;
    picker->dismissViewController(true);
    m_changed();
}

void ShopEditColumnChoice::columnTagPickerViewControllerShouldDismiss(JurvanColumnTagPickerViewController *picker)
{
    picker->dismissViewController(true);
}
