/*
 * Builds a three-section form for replacing a password and submits it once the local checks pass.
 * The table callbacks lay out one field for the old password, two for the new one and a last
 * section whose header carries the button. Fields are found again by tag, which is how the submit
 * step reads them. A failed check puts its text in the prompt footer and stops before any request.
 * The reply comes back through a callback to changed, which either shows a toast and stays or
 * leaves the screen.
 */
#include "ViewControllers/Launch/ChangePasswordViewController.h"

#include "Core/API/Facade/JurvanSDLibrary.h"
#include "Platform/UI/Controls/TextField.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/TableView.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/Registration/AccountRefusalText.h"
#include "ViewControllers/Registration/PasswordPairCheck.h"

JV_REGISTER_VIEW_CONTROLLER(ChangePasswordViewController)

ChangePasswordViewController::ChangePasswordViewController(QObject *parent) : AccountFormViewController(parent)
{
    setFollowsKeyboard(true);
    setScrollsWithKeyboard(true);
}

// A tag with no field reads as empty text, so a missing old-password field is refused like a blank
// one.
QString ChangePasswordViewController::textOf(int tag) const
{
    pf::TextField *field = textFieldWithTag(tag);
    return field ? field->text() : QString();
}

void ChangePasswordViewController::navigationLeftButtonTapped()
{
    if (pf::NavigationController *stack = navigationController())
        stack->popViewController(true);
}

void ChangePasswordViewController::headerButtonTapped()
{
    const QString oldPassword = textOf(kOldPasswordTag);
    const QString password = textOf(kPasswordTag);
    if (oldPassword.isEmpty()) {
        setPromptHidden(false, QStringLiteral("请输入老密码"));
        return;
    }
    // The old password has already been tested, so at most one prompt is set per attempt; only
    // None gets past this switch to the request.
    switch (PasswordPairCheck::check(password, textOf(kRepeatTag))) {
    case PasswordPairCheck::Problem::Empty:
        setPromptHidden(false, QStringLiteral("请输入新密码"));
        return;
    case PasswordPairCheck::Problem::Mismatch:
        setPromptHidden(false, QStringLiteral("两次输入的密码不一致"));
        return;
    case PasswordPairCheck::Problem::None:
        break;
    }
    setPromptHidden(true, QString());
    // The reply may arrive after the screen is gone. The guarded pointer is null by then and the
    // reply is dropped.
    QPointer<ChangePasswordViewController> screen(this);
    // The new password goes before the old one. Both are QString, so swapping them would still
    // compile.
    JurvanSDLibrary::executeChangePassword(password, oldPassword, [screen](const QVariantMap &result) {
        if (screen)
            screen->changed(result);
    });
}

void ChangePasswordViewController::changed(const QVariantMap &result)
{
    // The presence of the key marks a refusal, whatever its value; the typed fields stay as they
    // are for another try.
    if (result.contains(JurvanSDLibrary::ErrorKey)) {
        JVSDUtilitiesToast::showToastInView(view(), AccountRefusalText::fromErrorValue(result.value(JurvanSDLibrary::ErrorKey), FailedText),
                                            2, JVSDUtilitiesToast::kGravityCenter);
        return;
    }
    navigationLeftButtonTapped();
}

// Section 2 has no rows and exists for its header, which holds the finish button.
int ChangePasswordViewController::numberOfSectionsInTableView(pf::TableView *)
{
    return 3;
}

int ChangePasswordViewController::tableViewNumberOfRowsInSection(pf::TableView *, int section)
{
    return section == 0 ? 1 : section == 1 ? 2 : 0;
}

pf::TableViewCell *ChangePasswordViewController::tableViewCellForRowAtIndexPath(pf::TableView *tableView,
                                                                               const pf::IndexPath &indexPath)
{
    int tag = kOldPasswordTag;
    QString placeholder = QStringLiteral("原来密码");
    pf::ReturnKeyType key = pf::ReturnKeyType::Next;
    if (indexPath.section() == 1) {
        tag = indexPath.row() == 0 ? kPasswordTag : kRepeatTag;
        placeholder = indexPath.row() == 0 ? QStringLiteral("输入密码") : QStringLiteral("确认密码");
        key = indexPath.row() == 0 ? pf::ReturnKeyType::Next : pf::ReturnKeyType::Done;
    }
    // The cell is requested before the field is looked up by the same tag, since the lines below
    // use the field directly.
    pf::TableViewCell *cell = textFieldCell(tableView, tag);
    pf::TextField *field = textFieldWithTag(tag);
    field->setPlaceholder(placeholder);
    field->setReturnKeyType(key);
    field->setSecureTextEntry(true);
    return cell;
}

qreal ChangePasswordViewController::tableViewHeightForHeaderInSection(pf::TableView *, int section)
{
    return section == 2 ? 93 : 44;
}

qreal ChangePasswordViewController::tableViewHeightForFooterInSection(pf::TableView *, int section)
{
    return section == 1 ? 53 : kAbsentHeight;
}

pf::View *ChangePasswordViewController::tableViewViewForHeaderInSection(pf::TableView *, int section)
{
    if (section == 2)
        return viewForBottomHeader(QStringLiteral("完成"), 44);
    return viewForTextFieldHeader(section == 0 ? QStringLiteral("老密码") : QStringLiteral("新密码"), 44);
}

pf::View *ChangePasswordViewController::tableViewViewForFooterInSection(pf::TableView *, int section)
{
    return section == 1 ? viewForPromptFooter(53, kTextInset) : nullptr;
}

bool ChangePasswordViewController::textFieldShouldReturn(pf::TextField *field)
{
    // Return walks old password, new password, repeat. The repeat field yields 0, so there the
    // form is submitted, as if the button had been tapped.
    const int next = field->tag() == kOldPasswordTag ? kPasswordTag : field->tag() == kPasswordTag ? kRepeatTag : 0;
    if (pf::TextField *following = next ? textFieldWithTag(next) : nullptr)
        following->becomeFirstResponder();
    else
        headerButtonTapped();
    return true;
}
