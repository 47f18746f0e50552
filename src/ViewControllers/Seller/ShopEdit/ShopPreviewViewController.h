#pragma once

#include "Core/Model/JurvanFormDraft.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/ScrollView.h"
#include "ViewControllers/BaseViewController/JVBaseViewController.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/Seller/ShopEdit/ShopPreviewPublisher.h"
#include "ViewControllers/Shared/ShopCells/JurvanFormTimeBriefView.h"
#include "ViewControllers/Shared/ShopCells/JurvanShopDetailView.h"

#include <QPointer>
#include <QString>

#include <memory>

// The last step of creating or editing a shop: the shop as buyers will see it (the time and
// column band over the shop page's detail view) and "确认发布". Publishing announces the shop with
// the create or update notification, by the editor's flow type; the opener then takes the stack
// back, the preview never pops itself. A refusal shows the server's text in an alert that offers
// to send again. GUI thread.
class ShopPreviewViewController : public JVBaseViewController
{
    Q_OBJECT
    Q_PROPERTY(std::shared_ptr<JurvanFormDraft> formDraft READ formDraft WRITE setFormDraft)
    Q_PROPERTY(int flowType READ flowType WRITE setFlowType)

public:
    static inline const QString DefaultTitle = QStringLiteral("店铺预览");
    static inline const QString ConfirmTitle = QStringLiteral("确认发布");
    static inline const QString UploadingToast = QStringLiteral("正在上传数据...");
    static inline const QString SucceededToast = QStringLiteral("数据上传成功");
    static inline const QString FailedAlertTitle = QStringLiteral("提交失败, 是否重新提交");
    static inline const QString CancelTitle = QStringLiteral("取消");
    static inline const QString RetryTitle = QStringLiteral("再次提交");
    static inline const QString ViewControllerKey = QStringLiteral("viewController");
    static inline const QString UserInfoKey = QStringLiteral("userInfo");
    static constexpr qreal kButtonX = 10;
    static constexpr QSizeF kButtonSize{300, 45};
    static constexpr qreal kButtonGap = 25;
    static constexpr qreal kBottomGap = 45;

    explicit ShopPreviewViewController(QObject *parent = nullptr);
    ~ShopPreviewViewController() override;

    const std::shared_ptr<JurvanFormDraft> &formDraft() const { return m_formDraft; }
    // Set before the push; the preview writes the uploaded pictures' ids into it.
    void setFormDraft(const std::shared_ptr<JurvanFormDraft> &draft);
    int flowType() const { return m_flowType; }
    void setFlowType(int flowType) { m_flowType = flowType; }

    JVNavigationBar *navigationBar() const { return m_navigationBar; }
    pf::ScrollView *contentView() const { return m_contentView; }
    JurvanFormTimeBriefView *timeView() const { return m_timeView; }
    JurvanShopDetailView *shopDetailView() const { return m_shopDetailView; }
    pf::Button *confirmButton() const { return m_confirmButton; }
    ShopPreviewPublisher *publisher() const { return m_publisher; }

    void navigationLeftButtonTapped();
    void confirmButtonTapped();
    // Stacks the content from the top, each view under the previous one.
    void rearrangeContentView();

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;

private:
    void loadNavigationBar();
    void loadContent();
    pf::View *addSpacer(qreal height);
    void loadConfirmButton();
    void confirmForm();
    void uploadSucceed(const QVariantMap &taskUserInfo);
    void alertFailed(const QString &message);
    void updateConfirmButton();

    std::shared_ptr<JurvanFormDraft> m_formDraft;
    int m_flowType = 0;
    QPointer<JVNavigationBar> m_navigationBar;
    QPointer<pf::ScrollView> m_contentView;
    QPointer<JurvanFormTimeBriefView> m_timeView;
    QPointer<JurvanShopDetailView> m_shopDetailView;
    QPointer<pf::Button> m_confirmButton;
    QPointer<ShopPreviewPublisher> m_publisher;
};
