#pragma once

#include "Platform/UI/Controls/ActionSheetDelegate.h"
#include "Platform/ImagePicker/ImagePickerControllerDelegate.h"
#include "ViewControllers/Registration/JurvanRegistrationStepConfirmDetailViewDelegate.h"
#include "ViewControllers/Registration/JurvanRegistrationStepSuperViewController.h"
#include "ViewControllers/Shared/AvatarCrop/UserAvatarSettingViewControllerDelegate.h"

#include <QImage>

#include <memory>
#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"

class WelmRequestOperation;

namespace pf {
class ImageView;
} // namespace pf

// The last step of registration: an avatar (taken with the camera or picked from the photo
// library, cropped square, uploaded at once), a nickname and the password twice. "完成" checks
// the passwords, hands the values to the delegate and asks it to register; it waits while an
// avatar is uploading. A failed upload puts the previous avatar back.
class ConfirmDetailViewController : public JurvanRegistrationStepSuperViewController,
                                    public pf::ActionSheetDelegate,
                                    public pf::ImagePickerControllerDelegate,
                                    public UserAvatarSettingViewControllerDelegate
{
    Q_OBJECT

public:
    static constexpr int kNickNameTag = 140318110;
    static constexpr int kPasswordTag = 140318111;
    static constexpr int kRepeatTag = 140318112;
    static constexpr qreal kAvatarSide = 75;
    static inline const QString NoCameraText = QStringLiteral("呜呜，设备不支持");

    explicit ConfirmDetailViewController(QObject *parent = nullptr);

    JurvanRegistrationStepConfirmDetailViewDelegate *delegate() const;
    void setDelegate(JurvanRegistrationStepConfirmDetailViewDelegate *delegate) { setStepDelegate(delegate); }
    pf::ViewController *usedForPresentingController() const;
    void setUsedForPresentingController(pf::ViewController *controller) { m_presenting = controller; }

    pf::ImageView *avatarImageView() const { return m_avatarImageView; }
    pf::Label *warningLabel() const { return m_warningLabel; }
    bool isUploadingAvatar() const;

    void headerButtonTapped() override;
    void navigationLeftButtonTapped() override;
    void avatarViewTapped();
    // The picker's source chosen from the sheet: the camera (where there is one) or the library.
    void openImagePicker(bool camera);
    // A square avatar is ready: shown, then uploaded.
    void didCreateAvatar(const QImage &avatar);

    // pf::ActionSheetDelegate
    void clickedButtonAtIndex(pf::ActionSheet *sheet, int index) override;
    // pf::ImagePickerControllerDelegate
    void imagePickerControllerDidFinishPicking(pf::ImagePickerController *picker, const QImage &picture) override;
    void imagePickerControllerDidCancel(pf::ImagePickerController *picker) override;
    // UserAvatarSettingViewControllerDelegate
    void userAvatarSettingViewControllerDidFinishCreatingAvatar(QObject *controller, const QImage &avatar) override;

    int numberOfSectionsInTableView(pf::TableView *tableView) override;
    int tableViewNumberOfRowsInSection(pf::TableView *tableView, int section) override;
    pf::TableViewCell *tableViewCellForRowAtIndexPath(pf::TableView *tableView, const pf::IndexPath &indexPath) override;
    qreal tableViewHeightForHeaderInSection(pf::TableView *tableView, int section) override;
    qreal tableViewHeightForFooterInSection(pf::TableView *tableView, int section) override;
    pf::View *tableViewViewForHeaderInSection(pf::TableView *tableView, int section) override;
    pf::View *tableViewViewForFooterInSection(pf::TableView *tableView, int section) override;
    void textFieldDidBeginEditing(pf::TextField *field) override;
    bool textFieldShouldReturn(pf::TextField *field) override;

private:
    pf::View *avatarFooter();
    pf::View *passwordHeader();
    pf::View *hintFooter();
    void setWarning(const QString &text);
    void uploadAvatar(const QImage &avatar);
    void dismissPicker(bool animated);
    QString textOf(int tag) const;

    QPointer<pf::ViewController> m_presenting;
    QPointer<pf::ViewController> m_picker;
    QPointer<pf::ImageView> m_avatarImageView;
    QPointer<pf::Label> m_warningLabel;
    std::weak_ptr<WelmRequestOperation> m_avatarOperation;
};
