#pragma once

#include "ViewControllers/ArticleDetail/ArticleTestSupport.h"

#include "Core/Model/JurvanFormDraft.h"
#include "Core/Model/JurvanImage.h"
#include "Core/Model/JurvanShop.h"
#include "Platform/Device/Location.h"
#include "Platform/UI/Controls/AlertView.h"
#include "Platform/UI/ScrollView.h"
#include "Platform/UI/UiTestSupport.h"
#include "Platform/UI/Window.h"
#include "ViewControllers/BaseViewController/JVBaseViewController.h"
#include "ViewControllers/BaseViewController/JurvanNavigationController.h"
#include "ViewControllers/Seller/ShopEdit/ShopEditPicture.h"
#include "ViewControllers/Seller/ShopEdit/ShopEditViewController.h"
#include "support/ScopedScreenRegistrations.h"

#include <QPointer>

#include <functional>
#include <memory>

namespace shopedittest {

// The preview and the map picker, which the editor opens by name, with what it gave them.
class OpenedShopScreen : public JVBaseViewController
{
    Q_OBJECT
    Q_PROPERTY(std::shared_ptr<JurvanFormDraft> formDraft MEMBER formDraft)
    Q_PROPERTY(int flowType MEMBER flowType)
    Q_PROPERTY(QVariant centerLocation MEMBER centerLocation)

public:
    QString className;
    std::shared_ptr<JurvanFormDraft> formDraft;
    int flowType = -1;
    QVariant centerLocation;
};

// The shop editor against the sample portal, pushed over a first screen of the root stack, signed
// in as aming (2001, "溪畔阿明", address "城南桂花巷"), whose defaults carry four form fields.
class ShopEditScreenTest : public articletest::ArticleScreenTest
{
protected:
    ShopEditScreenTest()
    {
        for (const QString &className :
             {ShopEditViewController::PreviewClassName, ShopEditViewController::MapPickerClassName}) {
            registrations.registerClass(className, [this, className](const ScreenRequest &) {
                auto screen = std::make_unique<OpenedShopScreen>();
                screen->className = className;
                opened.append(screen.get());
                return screen;
            });
        }
    }
    ~ShopEditScreenTest() override { pf::OverlayDialog::dismissAllAsCancelled(); }

    // The editor pushed and its defaults answered (the form shown, or the failure toast).
    ShopEditViewController *openEditor(int flowType, const std::shared_ptr<JurvanShop> &shop = nullptr,
                                       const QString &user = QStringLiteral("aming"), const QString &title = {},
                                       const std::function<void(ShopEditViewController *)> &configure = {})
    {
        signIn(user);
        auto *editor = new ShopEditViewController;
        editor->setTitle(title);
        if (configure)
            configure(editor);
        editor->setFlowType(flowType);
        editor->setUpdatingFormRecord(shop);
        stack = new JurvanNavigationController(new pf::ViewController);
        showRoot(stack);
        stack->pushViewController(editor, false);
        EXPECT_TRUE(waitUntil([&] { return server.requests().to(QStringLiteral("/api/order/defaults")).size() == 1; }));
        EXPECT_TRUE(waitUntil([&] { return toastText() != ShopEditViewController::LoadingToast; }));
        uitest::settle();
        return editor;
    }
    static bool formShown(ShopEditViewController *editor) { return !editor->scrollView()->isHidden(); }
    pf::ViewController *top() const { return stack ? stack->topViewController() : nullptr; }
    OpenedShopScreen *lastOpened() const { return opened.isEmpty() ? nullptr : opened.last().data(); }

    // Everything the checks ask for, so that a test spoils one field at a time.
    static void fillValid(ShopEditViewController *editor)
    {
        editor->picture()->setContentImage(picture());
        editor->contactNameTextView()->setText(QStringLiteral("阿明"));
        editor->contactTelTextView()->setText(QStringLiteral("0576-8888 1234"));
        editor->contactAddressTextView()->setText(QStringLiteral("城南桂花巷 12 号"));
        editor->titleTextView()->setText(QStringLiteral("云溪鲜果行"));
    }
    static QImage picture()
    {
        QImage image(120, 120, QImage::Format_RGB32);
        image.fill(QColor(0xE6, 0x7E, 0x22));
        return image;
    }
    static QList<pf::CodingPtr> serverPictures(int count)
    {
        QList<pf::CodingPtr> pictures;
        for (int i = 1; i <= count; ++i) {
            auto image = std::make_shared<JurvanImage>();
            image->imageId = QStringLiteral("shop.640.640.0.%1").arg(i);
            pictures.append(image);
        }
        return pictures;
    }
    // The title of the alert on screen, which is then closed; null without one.
    static QString takeAlert()
    {
        QString title;
        for (pf::AlertView *alert : pf::Window::keyWindow()->findChildren<pf::AlertView *>())
            if (alert->isPresented())
                title = alert->title();
        pf::OverlayDialog::dismissAllAsCancelled();
        uitest::settle();
        return title;
    }

    uitest::ImmediateAnimations immediate;
    ScopedScreenRegistrations registrations;
    QList<QPointer<OpenedShopScreen>> opened;
    QPointer<JurvanNavigationController> stack;
};

} // namespace shopedittest
