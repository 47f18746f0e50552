/*
 * Runs the form where a new account gets its avatar, nickname and password. The table callbacks
 * build the views, with the avatar circle and the finish button living in section footers and
 * headers rather than in rows. A picked picture goes through the crop step, or a centre crop, into
 * didCreateAvatar, then to the server, and the returned image id goes to the delegate. The
 * nickname and password stay in their fields until headerButtonTapped has checked them. The weakly
 * held upload operation links these paths, since finishing waits for it and leaving cancels it.
 */
#include "ViewControllers/Registration/ConfirmDetailViewController.h"

#include "Core/API/Facade/JurvanSDLibrary.h"
#include "Core/Skins/JurvanSDSkinManager.h"
#include "Core/Skins/SkinColor.h"
#include "Core/Utilities/ImageURLs.h"
#include "Platform/UI/Controls/ActionSheet.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Font.h"
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/TextField.h"
#include "Platform/ImagePicker/ImagePickerController.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "UIUtils/JVSDUtilitiesToast.h"
#include "ViewControllers/BaseViewController/ScreenByName.h"
#include "ViewControllers/Registration/AccountRefusalText.h"
#include "ViewControllers/Registration/FormLineHeight.h"
#include "ViewControllers/Registration/PasswordPairCheck.h"
#include "ViewControllers/Shared/AvatarCrop/UserAvatarCropStep.h"

ConfirmDetailViewController::ConfirmDetailViewController(QObject *parent)
    : JurvanRegistrationStepSuperViewController(parent)
{
    setFollowsKeyboard(true);
}

// Null when no step delegate is set or when it does not implement the confirm-detail interface, so
// callers test the result before using it.
JurvanRegistrationStepConfirmDetailViewDelegate *ConfirmDetailViewController::delegate() const
{
    return dynamic_cast<JurvanRegistrationStepConfirmDetailViewDelegate *>(stepDelegate());
}

// Falls back to this screen when no presenter was set or when it has been destroyed, which the
// QPointer turns into null. The const_cast is needed because presenting takes a non-const
// controller.
pf::ViewController *ConfirmDetailViewController::usedForPresentingController() const
{
    return m_presenting ? m_presenting.data() : const_cast<ConfirmDetailViewController *>(this);
}

// The operation is held weakly, so one that has already been released counts as not uploading,
// just like one that reports itself finished.
bool ConfirmDetailViewController::isUploadingAvatar() const
{
    const auto operation = m_avatarOperation.lock();
    return operation && !operation->isFinished();
}

// A field the table has not built yet reads as an empty string, the same as a field left blank.
QString ConfirmDetailViewController::textOf(int tag) const
{
    pf::TextField *field = textFieldWithTag(tag);
    return field ? field->text() : QString();
}

void ConfirmDetailViewController::setWarning(const QString &text)
{
    // The label sits in the password section's header, which the table builds when it lays out:
    // a tap can come before that layout, and its warning must not be lost.
    if (!m_warningLabel && tableView())
        tableView()->layoutIfNeeded();
    if (!m_warningLabel)
        return;
    // An empty text hides the label, so setWarning(QString()) is the way to clear a warning.
    m_warningLabel->setHidden(text.isEmpty());
    m_warningLabel->setText(text);
}

// Reached from the finish button and also from the return key of the repeat field. A failed check
// leaves the step with a warning shown and nothing handed to the delegate.
void ConfirmDetailViewController::headerButtonTapped()
{
    // Disabling the button during an upload does not stop the keyboard's return key, which calls
    // this method directly, so the running upload is tested here as well.
    if (isUploadingAvatar())
        return;
    switch (PasswordPairCheck::check(textOf(kPasswordTag), textOf(kRepeatTag))) {
    case PasswordPairCheck::Problem::Empty:
        setWarning(QStringLiteral("请输入密码"));
        return;
    case PasswordPairCheck::Problem::Mismatch:
        setWarning(QStringLiteral("两次输入的密码不一致"));
        return;
    case PasswordPairCheck::Problem::None:
        break;
    }
    // Clears the warning left by an earlier failed attempt before going on.
    setWarning(QString());
    // Values are picked by tag, not by position. The repeat field matches neither branch, as it
    // serves the comparison alone. The delegate must hold both values before goOn() is called.
    for (pf::TextField *field : textFields()) {
        auto *details = delegate();
        if (!details)
            break;
        if (field->tag() == kNickNameTag)
            details->setNickName(field->text());
        else if (field->tag() == kPasswordTag)
            details->setPassword(field->text());
    }
    goOn();
}

void ConfirmDetailViewController::navigationLeftButtonTapped()
{
    // Cancelled before the base class handles the tap. The upload's completion recognises a
    // cancelled result and returns early, so no failure message follows the user out of the
    // screen.
    if (const auto operation = m_avatarOperation.lock())
        operation->cancel();
    JurvanRegistrationStepSuperViewController::navigationLeftButtonTapped();
}

void ConfirmDetailViewController::avatarViewTapped()
{
    // The order of the two titles matters: clickedButtonAtIndex takes the first as the camera and
    // the second as the library.
    auto *sheet = new pf::ActionSheet(QString(), this, QStringLiteral("取消"), QString(),
                                      {QStringLiteral("拍照"), QStringLiteral("相册中选取")});
    sheet->showInView(view());
}

void ConfirmDetailViewController::clickedButtonAtIndex(pf::ActionSheet *sheet, int index)
{
    // Indexes are counted from the sheet's first other button, so the position of the cancel
    // button does not matter. If first is 1, index 1 opens the camera and index 2 the library;
    // another index, such as that of cancel, does nothing.
    const int first = sheet->firstOtherButtonIndex();
    if (index == first)
        openImagePicker(true);
    else if (index == first + 1)
        openImagePicker(false);
}

void ConfirmDetailViewController::openImagePicker(bool camera)
{
    const auto source = camera ? pf::ImagePickerController::SourceType::Camera
                               : pf::ImagePickerController::SourceType::PhotoLibrary;
    // Tested before the picker is created, for the library as well as for the camera; an
    // unavailable source ends in a two-second toast.
    if (!pf::ImagePickerController::isSourceTypeAvailable(source)) {
        JVSDUtilitiesToast::showToastInView(view(), NoCameraText, 2, JVSDUtilitiesToast::kGravityCenter);
        return;
    }
    auto *picker = new pf::ImagePickerController(source);
    picker->setDelegate(this);
    // Remembered so that dismissPicker can close it later, whichever path the picture takes.
    m_picker = picker;
    usedForPresentingController()->presentViewController(picker, true);
}

// Can be called when no picker is open: the QPointer is null if the picker was destroyed, and it
// is cleared here so that a second call does nothing.
void ConfirmDetailViewController::dismissPicker(bool animated)
{
    if (m_picker)
        m_picker->dismissViewController(animated);
    m_picker = nullptr;
}

void ConfirmDetailViewController::imagePickerControllerDidFinishPicking(pf::ImagePickerController *picker,
                                                                        const QImage &picture)
{
    // The crop step is pushed on top of the open picker and answers later through
    // userAvatarSettingViewControllerDidFinishCreatingAvatar. If it cannot be pushed, the picture
    // is cropped around its centre at once. Both ways end in didCreateAvatar, which closes the
    // picker.
    if (!UserAvatarCropStep::push(picker, picture, this))
        didCreateAvatar(UserAvatarCropStep::centreSquare(picture));
}

void ConfirmDetailViewController::imagePickerControllerDidCancel(pf::ImagePickerController *)
{
    dismissPicker(true);
}

void ConfirmDetailViewController::userAvatarSettingViewControllerDidFinishCreatingAvatar(QObject *, const QImage &avatar)
{
    didCreateAvatar(avatar);
}

void ConfirmDetailViewController::didCreateAvatar(const QImage &avatar)
{
    // The picker is closed first, so it goes away even when the avatar turns out to be null and
    // nothing is uploaded.
    dismissPicker(false);
    if (avatar.isNull() || !m_avatarImageView)
        return;
    uploadAvatar(avatar);
}

// Shows the new picture before the server has answered and undoes that if the upload fails. The
// finish button stays disabled meanwhile.
void ConfirmDetailViewController::uploadAvatar(const QImage &avatar)
{
    // Must be read before setImage replaces it. The completion keeps this copy to restore the
    // circle on failure.
    const pf::Image previous = m_avatarImageView->image();
    m_avatarImageView->setImage(pf::Image(avatar));
    JVSDUtilitiesToast::showToastInView(view(), QStringLiteral("上传中…"), JVSDUtilitiesToast::kGravityCenter);
    if (actionButton())
        actionButton()->setEnabled(false);
    // The answer may come after this screen is destroyed, so the completion holds a QPointer
    // instead of this.
    QPointer<ConfirmDetailViewController> screen(this);
    m_avatarOperation = JurvanSDLibrary::executeUploadUserAvatarImage(
        avatar, QVariant(), [screen, previous](const QVariantMap &result) {
            // Taken down before the early returns, otherwise the progress toast, which has no
            // duration, would stay up after a cancelled upload or a closed screen.
            JVSDUtilitiesToast::removeToastFromParentView();
            if (!screen || AccountRefusalText::isCancelled(result.value(JurvanSDLibrary::ErrorKey)))
                return;
            // Enabled again on success and on failure alike, so a failed avatar does not keep the
            // user from finishing.
            if (screen->actionButton())
                screen->actionButton()->setEnabled(true);
            const QVariant data = result.value(JurvanSDLibrary::DataKey);
            // Data of another type than a string becomes an empty id, and the next test treats an
            // empty id as a failure even if no error was reported.
            const QString imageId = data.typeId() == QMetaType::QString ? data.toString() : QString();
            if (result.contains(JurvanSDLibrary::ErrorKey) || imageId.isEmpty()) {
                // The server has not got the picture: the circle shows what the account still has.
                if (screen->m_avatarImageView)
                    screen->m_avatarImageView->setImage(previous);
                JVSDUtilitiesToast::showToastInView(screen->view(), QStringLiteral("头像上传失败"), 2,
                                                    JVSDUtilitiesToast::kGravityCenter);
                return;
            }
            // The delegate learns the id only after a confirmed upload, so a failed one leaves the
            // id it already had.
            if (auto *details = screen->delegate())
                details->setAvatarImageId(imageId);
            JVSDUtilitiesToast::showToastInView(screen->view(), QStringLiteral("头像上传成功"), 2,
                                                JVSDUtilitiesToast::kGravityCenter);
        });
}

// Section 0 holds the avatar in its footer, 1 the nickname row, 2 the two password rows with the
// hint as footer, and 3 the finish button in its header. The row, height and view callbacks all
// rely on this numbering.
int ConfirmDetailViewController::numberOfSectionsInTableView(pf::TableView *)
{
    return 4;
}

int ConfirmDetailViewController::tableViewNumberOfRowsInSection(pf::TableView *, int section)
{
    return section == 1 ? 1 : section == 2 ? 2 : 0;
}

pf::TableViewCell *ConfirmDetailViewController::tableViewCellForRowAtIndexPath(pf::TableView *tableView,
                                                                              const pf::IndexPath &indexPath)
{
    const int tag = indexPath.section() == 1 ? kNickNameTag : indexPath.row() == 0 ? kPasswordTag : kRepeatTag;
    // The cell has to be requested first: the field is then looked up by tag and used without a
    // null test.
    pf::TableViewCell *cell = textFieldCell(tableView, tag);
    pf::TextField *field = textFieldWithTag(tag);
    if (tag == kNickNameTag) {
        field->setPlaceholder(QStringLiteral("请输入昵称"));
        // The delegate's nickname fills an empty field only, so text already typed survives when
        // the table asks for the cell again.
        if (delegate() && !delegate()->nickName().isEmpty() && field->text().isEmpty())
            field->setText(delegate()->nickName());
        field->setSecureTextEntry(false);
        field->setReturnKeyType(pf::ReturnKeyType::Next);
    } else {
        field->setPlaceholder(tag == kPasswordTag ? QStringLiteral("输入密码") : QStringLiteral("确认密码"));
        field->setSecureTextEntry(true);
        field->setReturnKeyType(tag == kPasswordTag ? pf::ReturnKeyType::Next : pf::ReturnKeyType::Done);
    }
    return cell;
}

// These heights must agree with the ones given to the header views: 44 for the two titles and
// kButtonHeight for the button.
qreal ConfirmDetailViewController::tableViewHeightForHeaderInSection(pf::TableView *, int section)
{
    switch (section) {
    case 1:
    case 2:
        return 44;
    case 3:
        return kButtonHeight;
    default:
        return kAbsentHeight;
    }
}

// 100 and 52 are the heights that avatarFooter and hintFooter build their views with, so change
// them in both places.
qreal ConfirmDetailViewController::tableViewHeightForFooterInSection(pf::TableView *, int section)
{
    return section == 0 ? 100 : section == 2 ? 52 : kAbsentHeight;
}

pf::View *ConfirmDetailViewController::tableViewViewForHeaderInSection(pf::TableView *, int section)
{
    switch (section) {
    case 1:
        return viewForTextFieldHeader(QStringLiteral("昵称"), 44);
    case 2:
        return passwordHeader();
    case 3:
        return viewForBottomHeader(QStringLiteral("完成"), kButtonHeight);
    default:
        return nullptr;
    }
}

pf::View *ConfirmDetailViewController::tableViewViewForFooterInSection(pf::TableView *, int section)
{
    if (section == 0)
        return avatarFooter();
    return section == 2 ? hintFooter() : nullptr;
}

// Adds a right-aligned warning label over the section title's header and keeps it in
// m_warningLabel, where setWarning finds it.
pf::View *ConfirmDetailViewController::passwordHeader()
{
    pf::View *header = viewForTextFieldHeader(QStringLiteral("密码"), 44);
    const QFont font = pf::Font::boldSystem(14);
    const qreal height = formLineHeight(font);
    // Places the label's bottom edge 8 points above the header's. With a line height of 20 the top
    // is 44 - 8 - 20 = 16 and the bottom 36.
    auto *warning = new pf::Label(QRectF(10, 44 - 8 - height, header->bounds().width() - 20, height), header);
    warning->setBackgroundColor(Qt::transparent);
    warning->setTextColor(skinColor(SkinPalette::e));
    warning->setTextAlignment(pf::TextAlignment::Right);
    warning->setFont(pf::Font::system(15));
    warning->setHidden(true);
    m_warningLabel = warning;
    return header;
}

pf::View *ConfirmDetailViewController::avatarFooter()
{
    pf::View *footer = viewForFooter(100);
    // Centred across the footer and touching its lower edge. In a footer 375 wide, x is (375 - 75)
    // / 2 = 150, and y runs from 25 to 100.
    const QRectF ring((footer->bounds().width() - kAvatarSide) / 2, 25, kAvatarSide, kAvatarSide);
    auto *outer = new pf::View(ring, footer);
    outer->setBackgroundColor(skinColor(SkinPalette::k));
    outer->setCornerRadius(kAvatarSide / 2);
    outer->setClipsToBounds(true);
    // The white disc is inset by half a point on each side, which leaves a thin ring of the outer
    // colour. From a side of 75 it becomes 74 wide, with a corner radius of 37.
    const QRectF innerFrame = outer->bounds().adjusted(0.5, 0.5, -0.5, -0.5);
    auto *inner = new pf::View(innerFrame, outer);
    inner->setBackgroundColor(Qt::white);
    inner->setCornerRadius(innerFrame.width() / 2);
    auto *label = new pf::Label(innerFrame, outer);
    label->setText(QStringLiteral("添加头像"));
    label->setFont(pf::Font::system(12));
    label->setTextColor(skinColor(SkinPalette::b));
    label->setTextAlignment(pf::TextAlignment::Center);
    // Created after the label and transparent, so it lies on top: the invitation to add an avatar
    // shows through until a picture covers it.
    m_avatarImageView = new pf::ImageView(innerFrame, outer);
    m_avatarImageView->setBackgroundColor(Qt::transparent);
    m_avatarImageView->setCornerRadius(innerFrame.width() / 2);
    m_avatarImageView->setClipsToBounds(true);
    m_avatarImageView->setContentMode(pf::ImageView::ContentMode::ScaleAspectFill);
    // When the delegate already has an avatar id, its picture is loaded, so a rebuilt footer does
    // not come up empty.
    const QString avatarId = delegate() ? delegate()->avatarImageId() : QString();
    if (!avatarId.isEmpty()) {
        pf::RemoteImageSlot::Request request;
        request.url = ImageURLs::imageURLWithUserAvatar(avatarId);
        request.options = pf::ImageLoader::Option::RetryFailed;
        m_avatarImageView->loadImage(request);
    }
    outer->setUserInteractionEnabled(true);
    auto *tap = new pf::TapGestureRecognizer;
    // The tap belongs to the whole circle, so it works with or without a picture and allows the
    // avatar to be replaced.
    tap->addAction([this](pf::GestureRecognizer *) { avatarViewTapped(); });
    outer->addGestureRecognizer(tap);
    return footer;
}

pf::View *ConfirmDetailViewController::hintFooter()
{
    pf::View *footer = viewForFooter(52);
    const QFont font = pf::Font::system(14);
    // The inset is taken off twice to leave the same margin on the left and the right.
    auto *hint = new pf::Label(QRectF(kTextInset, 8, footer->bounds().width() - 2 * kTextInset, formLineHeight(font)), footer);
    hint->setFont(font);
    hint->setTextColor(skinColor(SkinPalette::b));
    hint->setBackgroundColor(footer->backgroundColor());
    hint->setText(QStringLiteral("你可以用“手机号＋密码”登录"));
    return footer;
}

void ConfirmDetailViewController::textFieldDidBeginEditing(pf::TextField *field)
{
    if (field->tag() != kPasswordTag)
        return;
    // Scrolls the first password row to 20 points below the top of the table, with the repeat row
    // following it. A row starting at 300 gives an offset of 280.
    const QRectF row = tableView()->rectForRowAtIndexPath(pf::IndexPath(2, 0));
    tableView()->setContentOffset(QPointF(0, row.top() - 20), true);
}

// Return moves from nickname to password to repeat, and on the last field acts like the finish
// button, with the same checks.
bool ConfirmDetailViewController::textFieldShouldReturn(pf::TextField *field)
{
    if (field->tag() == kNickNameTag) {
        if (pf::TextField *next = textFieldWithTag(kPasswordTag))
            next->becomeFirstResponder();
    } else if (field->tag() == kPasswordTag) {
        if (pf::TextField *next = textFieldWithTag(kRepeatTag))
            next->becomeFirstResponder();
    } else {
        headerButtonTapped();
    }
    return true;
}
