/*
 * Declares a table-based profile screen that acts as delegate for its row source, the action
 * sheet, the image picker and the avatar crop screen, so their callbacks arrive at one object. The
 * user and score records are shared with whoever else holds them, while the views, the picker and
 * the running upload are only watched. Both records can come in through the constructor or, by
 * name, through the two Qt properties.
 */
#pragma once

#include "Platform/Foundation/Coding.h"
#include "Platform/UI/Controls/ActionSheetDelegate.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/ImagePicker/ImagePickerController.h"
#include "Platform/ImagePicker/ImagePickerControllerDelegate.h"
#include "Platform/UI/Images/Image.h"
#include "Platform/UI/TableView.h"
#include "UICommon/Tables/JurvanTableViewDataSource.h"
#include "UICommon/Tables/JurvanTableViewDataSourceDelegate.h"
#include "ViewControllers/BaseViewController/JVBaseViewController.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/Shared/AvatarCrop/UserAvatarSettingViewControllerDelegate.h"

#include <QPointer>
#include <QString>

#include <functional>

#include <memory>

// Forward declarations are enough here because these types appear only behind shared or weak
// pointers, plain pointers and references. A member held by value would need the full header.
class JurvanUser;
class JurvanUserScore;
class JurvanVendor;
class WelmRequestOperation;

namespace pf {
class NavigationController;
class Notification;
} // namespace pf

// The signed-in user's profile editor ("编辑个人资料"), opened from the user's own home: a grouped
// table of the basic information, the details (level, phone, password) and the social accounts,
// with the sign-out button in its footer. Rows open the screens that edit one field; signing out
// asks first, and once the device holds the anonymous user again the editor leaves. A new stored
// user rebuilds the rows, and a profile it completes earns its points toast once. A new avatar
// (camera or album, cropped) shows at once, is uploaded, set on the profile and the user
// refreshed; one change at a time.
class JurvanUserInfoViewController : public JVBaseViewController,
                                     public JurvanTableViewDataSourceDelegate,
                                     public pf::ActionSheetDelegate,
                                     public pf::ImagePickerControllerDelegate,
                                     public UserAvatarSettingViewControllerDelegate
{
    Q_OBJECT
    Q_PROPERTY(pf::CodingPtr user READ userRecord WRITE setUserRecord)
    Q_PROPERTY(pf::CodingPtr userScore READ userScoreRecord WRITE setUserScoreRecord)

public:
    // Being inline, each of these has a single instance across all files that include the header.
    // They are built at start-up rather than compile time, so another file's static initialiser
    // must not rely on them.
    static inline const QString TitleText = QStringLiteral("编辑个人资料");
    static inline const QString LogoutText = QStringLiteral("退出登录");
    static inline const QString ConfirmLogoutText = QStringLiteral("是否确认退出");
    static inline const QString LoggingOutText = QStringLiteral("正在退出…");
    static inline const QString LogoutFailedText = QStringLiteral("退出失败");
    static inline const QString UploadingText = QStringLiteral("上传中…");
    static inline const QString AvatarChangedText = QStringLiteral("头像修改成功");
    static inline const QString AvatarFailedText = QStringLiteral("头像修改失败");
    static constexpr qreal kFooterHeight = 105;

    explicit JurvanUserInfoViewController(QObject *parent = nullptr);
    JurvanUserInfoViewController(const std::shared_ptr<JurvanUser> &user, const std::shared_ptr<JurvanUserScore> &userScore,
                                 QObject *parent = nullptr);
    ~JurvanUserInfoViewController() override;

    // Both record getters return a reference to the member itself, so a held reference shows the
    // new record after a replacement. Copy the shared_ptr to keep working on the old one.
    const std::shared_ptr<JurvanUser> &user() const { return m_user; }
    const std::shared_ptr<JurvanUserScore> &userScore() const { return m_userScore; }
    // Read from QPointer members, so the three view getters give null before the view is set and
    // again after it is destroyed.
    JVNavigationBar *navigationBar() const { return m_navigationBar; }
    pf::TableView *tableView() const { return m_tableView; }
    pf::Button *logoutButton() const { return m_logoutButton; }
    // Hands out the controller's own row source for changing, not a copy, and the reference dies
    // with the controller.
    JurvanTableViewDataSource &rows() { return m_rows; }

    void reloadTableView();
    void logoutButtonTapped();
    void navigationLeftButtonTapped();

    void dataSourceDidBeginReload(JurvanTableViewDataSource *dataSource) override;
    void viewDidEndPopover() override;

    // The avatar row.
    void avatarRowTapped();
    bool isUploading() const;
    // pf::ActionSheetDelegate
    void clickedButtonAtIndex(pf::ActionSheet *sheet, int index) override;
    // pf::ImagePickerControllerDelegate
    void imagePickerControllerDidFinishPicking(pf::ImagePickerController *picker, const QImage &picture) override;
    void imagePickerControllerDidCancel(pf::ImagePickerController *picker) override;
    // UserAvatarSettingViewControllerDelegate
    void userAvatarSettingViewControllerDidFinishCreatingAvatar(QObject *controller, const QImage &avatar) override;

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

private:
    // The accessors are private, yet QObject::property and setProperty still reach them through
    // the names "user" and "userScore", because the code moc generates belongs to the class.
    // Renaming a property therefore breaks callers that use the string, without a compile error.
    pf::CodingPtr userRecord() const;
    void setUserRecord(const pf::CodingPtr &record);
    pf::CodingPtr userScoreRecord() const;
    void setUserScoreRecord(const pf::CodingPtr &record);

    void addSection(const QString &text, qreal headerHeight, const QList<std::shared_ptr<JurvanRow>> &rows);
    // Rows are shared, so one held elsewhere can outlive m_rows; a callback that captures the
    // controller must not be run after the controller is gone.
    std::shared_ptr<JurvanRow> infoRow(const QString &text, const QString &detail, std::function<void()> tapped) const;
    std::shared_ptr<JurvanRow> vendorRow(const std::shared_ptr<JurvanVendor> &vendor);
    QList<std::shared_ptr<JurvanRow>> basicRows();
    QList<std::shared_ptr<JurvanRow>> detailRows();
    bool hasPhone() const;
    pf::View *footer(qreal width);

    // Takes ownership of the screen. A caller that still needs the screen afterwards has to take
    // the raw pointer before moving the unique_ptr in.
    void push(std::unique_ptr<pf::ViewController> screen, bool hidesBottomBar = false);
    // Class and property are plain strings, so the compiler checks neither; renaming a target
    // means searching for its text as well.
    void pushByName(const QString &className, const char *property, const QVariant &value);
    void pushRegionList();
    void pushLevel();
    void pushPassword();
    void pushPhoneBindingViewController();
    pf::NavigationController *bindingNavigationController();
    void didBind();
    void vendorTapped(const std::shared_ptr<JurvanVendor> &vendor);
    // The callback comes by reference, so it must be copied if it is to run after this call
    // returns.
    void signInToMicroblog(const std::function<void()> &signedIn);
    void unbind(const std::shared_ptr<JurvanVendor> &vendor);
    void logoutWithButton();
    void showImagePicker(pf::ImagePickerController::SourceType source);
    void didCreateAvatar(const QImage &avatar);
    void updateUserWithImageId(const QString &imageId);
    void reloadUserMe();
    void cancelUploading();
    void userDidStore(const pf::Notification &notification);

    std::shared_ptr<JurvanUser> m_user;
    std::shared_ptr<JurvanUserScore> m_userScore;
    // These QPointers do not own their objects and turn null when the object is destroyed, so test
    // them before use.
    QPointer<JVNavigationBar> m_navigationBar;
    QPointer<pf::TableView> m_tableView;
    QPointer<pf::Button> m_logoutButton;
    QPointer<pf::ViewController> m_referredPopToViewController;
    QPointer<pf::ImagePickerController> m_picker;
    pf::Image m_selectedNewAvatar;
    // Weak, so the controller does not keep a request alive: lock() yields null once its last
    // owner lets go.
    std::weak_ptr<WelmRequestOperation> m_uploadingOperation;
    // Declared last and so destroyed first, while the members above still exist.
    JurvanTableViewDataSource m_rows;
};
