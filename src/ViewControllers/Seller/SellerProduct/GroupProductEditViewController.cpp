/*
 * Extends the base product editor with a section of group-buy fields and routes text and picker
 * events to it. The section is created while the view loads, and loading a product, building a
 * draft and validating all run the base's step first and then the section's. Saving ends editing,
 * builds and validates a draft, may ask about the default delivery area, and then starts the
 * upload. Text editing and date picking are kept apart, so starting one picker ends any typing.
 */
#include "ViewControllers/Seller/SellerProduct/GroupProductEditViewController.h"

#include "Core/Model/JurvanProductDraft.h"
#include "Platform/Foundation/Clock.h"
#include "Platform/UI/Controls/AlertView.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UICommon/Flow/JurvanFlowView.h"
#include "UICommon/Input/JVSDTextView.h"
#include "UICommon/Sheets/StartEndDatePickerView.h"
#include "UIUtils/JVSDUtilitiesAlerts.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Seller/SellerProduct/GroupProductSection.h"

JV_REGISTER_VIEW_CONTROLLER(GroupProductEditViewController)

GroupProductEditViewController::GroupProductEditViewController(QObject *parent)
    : ProductEditBaseViewController(parent)
{
}

// The section exists before the base loads a product into the form.
void GroupProductEditViewController::loadView()
{
    ProductEditBaseViewController::loadView();
    loadGroupBuySelection();
}

void GroupProductEditViewController::loadGroupBuySelection()
{
    // The shop is read here to build the section, so it has to be set before the view loads.
    // Without a shop the section is built as one that does not deliver to the home, with a null
    // area.
    const bool home = shop() && shop()->toHomeEnabled;
    m_section = new GroupProductSection(home, shop() ? shop()->toHomeArea : QString(), this, this, this);
    insertViewsBeforePreviewButton(m_section->subviewsOfGroup());
    reloadFlowView();
}

void GroupProductEditViewController::viewDidLoad()
{
    ProductEditBaseViewController::viewDidLoad();
    // Default dates go only into a new product's form; an existing product keeps the dates loaded
    // from it.
    if (!product())
        m_section->setDefaultDates(pf::Clock::now());
    tap()->addAction([this](pf::GestureRecognizer *) { tapped(); });
}

void GroupProductEditViewController::loadProduct(const JurvanProduct &product)
{
    ProductEditBaseViewController::loadProduct(product);
    m_section->loadProduct(product);
    reloadFlowView();
}

std::shared_ptr<JurvanProductDraft> GroupProductEditViewController::constructProductDraft() const
{
    std::shared_ptr<JurvanProductDraft> draft = ProductEditBaseViewController::constructProductDraft();
    // The base fills its part first, then the group rules write theirs into the same draft.
    // m_overrideShop is read at this moment, so an answer given later shows only in a draft built
    // afterwards.
    GroupProductFormRules::fillDraft(*draft, m_section->form(), m_overrideShop);
    return draft;
}

bool GroupProductEditViewController::validateProductDraft(const JurvanProductDraft &draft)
{
    if (!ProductEditBaseViewController::validateProductDraft(draft))
        return false;
    if (const auto refusal = GroupProductFormRules::refusal(m_section->form())) {
        JVSDUtilitiesAlerts::alertErrorMessage(*refusal);
        return false;
    }
    return true;
}

void GroupProductEditViewController::saveButtonTapped()
{
    // Editing ends before the draft is built, so the form is read with no field still being typed
    // in.
    endEditing();
    // A second tap does nothing while an upload task exists or once the product is published.
    if (uploadTask() || isPublished())
        return;
    const std::shared_ptr<JurvanProductDraft> draft = constructProductDraft();
    if (!validateProductDraft(*draft))
        return;
    const bool home = shop() && shop()->toHomeEnabled;
    // Asked only after validation has passed, so a refused form never raises the question.
    if (GroupProductFormRules::asksForDefaultArea(home, draft->deliveryArea, shop() ? shop()->toHomeArea : QString()))
        askForDefaultArea();
    else
        startUploadData();
}

void GroupProductEditViewController::askForDefaultArea()
{
    auto *alert = new pf::AlertView(QString(), GroupProductFormRules::DefaultAreaQuestion, nullptr,
                                    QStringLiteral("否"), {QStringLiteral("是")});
    // The alert's handler may run after this screen is gone, so it holds a guarded pointer and
    // then does nothing.
    QPointer<GroupProductEditViewController> self(this);
    alert->setDismissHandler([self, alert](int index) {
        if (!self)
            return;
        // The answer is stored before the upload starts. Both answers upload: 是 sets the flag and
        // 否 clears it.
        self->m_overrideShop = index == alert->firstOtherButtonIndex();
        self->startUploadData();
    });
    alert->show();
}

void GroupProductEditViewController::tapped()
{
    m_section->pickerView()->hidePicker();
}

void GroupProductEditViewController::jurvantextViewDidBeginEditing(JVSDTextView *textView)
{
    m_section->beginEditing(textView);
    ProductEditBaseViewController::jurvantextViewDidBeginEditing(textView);
}

void GroupProductEditViewController::jurvantextViewDidEndEditing(JVSDTextView *textView)
{
    // A false result raises the price alert, but the base is still told that editing ended.
    if (!m_section->endEditing(textView))
        JVSDUtilitiesAlerts::alertErrorMessage(GroupProductFormRules::InvalidPriceAlert);
    ProductEditBaseViewController::jurvantextViewDidEndEditing(textView);
}

bool GroupProductEditViewController::pickerViewShouldBeginPick(StartEndPickerView *)
{
    // While a text is being edited, the first tap on the picker only ends the editing and is
    // refused; the next one can open it.
    if (!editingTextView())
        return true;
    endEditing();
    return false;
}

void GroupProductEditViewController::pickerViewWillStartPick(StartEndPickerView *picker)
{
    endEditing();
    // Stays off until pickerViewWillEndPick turns it on again, so the two callbacks must come in
    // pairs.
    tap()->setEnabled(false);
    // The picker's frame is in its superview's coordinates, while the flow view scrolls in its
    // own, hence the conversion.
    const QRectF area = picker->superview() ? picker->superview()->convertRectTo(picker->frame(), flowView()) : picker->frame();
    flowView()->scrollRectToVisible(area, true);
}

void GroupProductEditViewController::pickerViewWillEndPick(StartEndPickerView *)
{
    tap()->setEnabled(true);
}

void GroupProductEditViewController::pickerViewSizeChangedTo(StartEndPickerView *picker, const QSizeF &size)
{
    viewFrameChanged(picker, size);
}
