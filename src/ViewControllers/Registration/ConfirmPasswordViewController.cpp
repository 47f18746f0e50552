/*
 * Collects a password typed twice and passes it on once both entries pass the check. The table
 * shows two secure fields in section 0, with the prompt in that section's footer and the finish
 * button in the header of an empty section 1. Both the button and the return key of the second
 * field end in headerButtonTapped.
 */
#include "ViewControllers/Registration/ConfirmPasswordViewController.h"

#include "Platform/UI/Controls/TextField.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"
#include "ViewControllers/Registration/PasswordPairCheck.h"

ConfirmPasswordViewController::ConfirmPasswordViewController(QObject *parent)
    : JurvanRegistrationStepSuperViewController(parent)
{
}

// Gives an empty string for a field that has not been built, so callers need no null test.
QString ConfirmPasswordViewController::textOf(int tag) const
{
    pf::TextField *field = textFieldWithTag(tag);
    return field ? field->text() : QString();
}

// One blank field out of the two is enough to count as empty.
bool ConfirmPasswordViewController::isEmptyPassword() const
{
    return textOf(kPasswordTag).isEmpty() || textOf(kRepeatTag).isEmpty();
}

// Two blank fields are equal too, so a true result says nothing about a password having been
// entered; isEmptyPassword answers that.
bool ConfirmPasswordViewController::isSamePassword() const
{
    return textOf(kPasswordTag) == textOf(kRepeatTag);
}

void ConfirmPasswordViewController::headerButtonTapped()
{
    switch (PasswordPairCheck::check(textOf(kPasswordTag), textOf(kRepeatTag))) {
    case PasswordPairCheck::Problem::Empty:
        setPromptHidden(false, EmptyPasswordText);
        return;
    case PasswordPairCheck::Problem::Mismatch:
        setPromptHidden(false, MismatchText);
        return;
    case PasswordPairCheck::Problem::None:
        // Hides the prompt of an earlier failed attempt, even when there is no delegate to go on
        // with.
        setPromptHidden(true, QString());
        if (auto *step = delegate()) {
            // The password must be stored before goOn(), because the delegate reads it back when
            // it handles the step.
            step->setPassword(textOf(kPasswordTag));
            goOn();
        }
        return;
    }
}

int ConfirmPasswordViewController::numberOfSectionsInTableView(pf::TableView *)
{
    return 2;
}

int ConfirmPasswordViewController::tableViewNumberOfRowsInSection(pf::TableView *, int section)
{
    // Section 1 has no rows and exists for the button in its header.
    return section == 0 ? 2 : 0;
}

pf::TableViewCell *ConfirmPasswordViewController::tableViewCellForRowAtIndexPath(pf::TableView *tableView,
                                                                                const pf::IndexPath &indexPath)
{
    const bool first = indexPath.row() == 0;
    const int tag = first ? kPasswordTag : kRepeatTag;
    // Requested before the lookup by tag, since the field is used below without a null test.
    pf::TableViewCell *cell = textFieldCell(tableView, tag);
    pf::TextField *field = textFieldWithTag(tag);
    field->setSecureTextEntry(true);
    field->setPlaceholder(first ? QStringLiteral("输入密码") : QStringLiteral("确认密码"));
    field->setReturnKeyType(first ? pf::ReturnKeyType::Next : pf::ReturnKeyType::Done);
    return cell;
}

// The 44 and 93 here, and the 53 for the footer, are repeated where the views are built and must
// stay equal to those.
qreal ConfirmPasswordViewController::tableViewHeightForHeaderInSection(pf::TableView *, int section)
{
    return section == 0 ? 44 : 93;
}

qreal ConfirmPasswordViewController::tableViewHeightForFooterInSection(pf::TableView *, int section)
{
    return section == 0 ? 53 : kAbsentHeight;
}

pf::View *ConfirmPasswordViewController::tableViewViewForHeaderInSection(pf::TableView *, int section)
{
    if (section == 0)
        return viewForTextFieldHeader(QStringLiteral("新密码"), 44);
    return viewForBottomHeader(QStringLiteral("完成"), 93);
}

pf::View *ConfirmPasswordViewController::tableViewViewForFooterInSection(pf::TableView *, int section)
{
    return section == 0 ? viewForPromptFooter(53, kTextInset) : nullptr;
}

// Return on the first field moves to the second; on the second it submits, as the button does.
bool ConfirmPasswordViewController::textFieldShouldReturn(pf::TextField *field)
{
    if (field->tag() == kPasswordTag) {
        if (pf::TextField *repeat = textFieldWithTag(kRepeatTag))
            repeat->becomeFirstResponder();
    } else {
        headerButtonTapped();
    }
    return true;
}
