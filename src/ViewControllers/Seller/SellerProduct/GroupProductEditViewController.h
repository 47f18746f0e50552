#pragma once

#include "UICommon/Sheets/StartEndPickerViewDelegate.h"
#include "ViewControllers/Seller/SellerProduct/GroupProductSection.h"
#include "ViewControllers/Seller/SellerProduct/ProductEditBaseViewController.h"

#include <QPointer>


// The group-buy product editor: the base's pictures, name and description, then the group
// section (prices, counts, sale dates, the delivery rows of a shop that delivers to the home).
// Publishing a delivery area other than the shop's default first asks whether it becomes the
// default. The opener sets "shop" (and "product" when editing) and the title.
class GroupProductEditViewController : public ProductEditBaseViewController, public StartEndPickerViewDelegate
{
    Q_OBJECT

public:
    explicit GroupProductEditViewController(QObject *parent = nullptr);

    GroupProductSection *section() const { return m_section; }
    bool overrideShop() const { return m_overrideShop; }

    void loadProduct(const JurvanProduct &product) override;
    std::shared_ptr<JurvanProductDraft> constructProductDraft() const override;
    bool validateProductDraft(const JurvanProductDraft &draft) override;
    void saveButtonTapped() override;
    void tapped();

    void jurvantextViewDidBeginEditing(JVSDTextView *textView) override;
    void jurvantextViewDidEndEditing(JVSDTextView *textView) override;

    bool pickerViewShouldBeginPick(StartEndPickerView *picker) override;
    void pickerViewWillStartPick(StartEndPickerView *picker) override;
    void pickerViewWillEndPick(StartEndPickerView *picker) override;
    void pickerViewSizeChangedTo(StartEndPickerView *picker, const QSizeF &size) override;

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void loadGroupBuySelection();
    void askForDefaultArea();

    QPointer<GroupProductSection> m_section;
    bool m_overrideShop = false;
};
