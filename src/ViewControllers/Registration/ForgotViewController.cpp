#include "ViewControllers/Registration/ForgotViewController.h"

#include "Core/Model/SkinPalette.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/TextField.h"
#include "Platform/UI/TableView.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/Registration/FormLineHeight.h"

ForgotViewController::ForgotViewController(QObject *parent) : JurvanRegistrationStepSuperViewController(parent)
{
}

void ForgotViewController::headerButtonTapped()
{
    pf::TextField *field = textFieldWithTag(kFieldTag);
    const QString phone = field ? field->text() : QString();
    if (!JVSDUtilities::isValidateCellNumber(phone)) {
        JVSDUtilitiesToast::showToastInView(view(), InvalidPhoneText, 2, JVSDUtilitiesToast::kGravityTop);
        return;
    }
    if (auto *step = delegate()) {
        step->setPhoneNumber(phone);
        goOn();
        resignTextFields();
    }
}

int ForgotViewController::numberOfSectionsInTableView(pf::TableView *)
{
    return 2;
}

int ForgotViewController::tableViewNumberOfRowsInSection(pf::TableView *, int section)
{
    return section == 0 ? 1 : 0;
}

pf::TableViewCell *ForgotViewController::tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &)
{
    pf::TableViewCell *cell = textFieldCell(tableView, kFieldTag);
    pf::TextField *field = textFieldWithTag(kFieldTag);
    field->setKeyboardType(pf::KeyboardType::NumberPad);
    field->setPlaceholder(QStringLiteral("请输入手机号"));
    return cell;
}

qreal ForgotViewController::tableViewHeightForHeaderInSection(pf::TableView *, int section)
{
    return section == 0 ? 44 : 93;
}

qreal ForgotViewController::tableViewHeightForFooterInSection(pf::TableView *, int section)
{
    return section == 0 ? 53 : kAbsentHeight;
}

pf::View *ForgotViewController::tableViewViewForHeaderInSection(pf::TableView *, int section)
{
    if (section == 0)
        return viewForTextFieldHeader(QStringLiteral("你的手机号"), 44);
    return viewForBottomHeader(QStringLiteral("重置密码"), 93);
}

pf::View *ForgotViewController::tableViewViewForFooterInSection(pf::TableView *, int section)
{
    if (section != 0)
        return nullptr;
    pf::View *footer = viewForFooter(53);
    const QFont font = pf::Font::system(14);
    auto *label = new pf::Label(
        QRectF(kTextInset, 8, footer->bounds().width() - 2 * kTextInset, formLineHeight(font)),
        footer);
    label->setFont(font);
    label->setTextColor(JurvanSDSkinManager::sharedInstance().getSkinColor(SkinPalette::f));
    label->setBackgroundColor(footer->backgroundColor());
    label->setText(QStringLiteral("新密码将通过短信发往你的手机"));
    return footer;
}
