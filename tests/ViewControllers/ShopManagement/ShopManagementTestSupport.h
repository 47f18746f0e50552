#pragma once

#include "ViewControllers/Withdraw/PayoutTestSupport.h"

#include "Core/API/Commerce/JurvanSDLibraryShops.h"
#include "Core/Model/JurvanShop.h"
#include "Platform/UI/AlertAnswers.h"
#include "Platform/UI/Controls/AlertView.h"
#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Window.h"
#include "ViewControllers/BaseViewController/JurvanNavigationBarBaseViewController.h"

namespace shopmanagementtest {

// The shop editor of another area, as the menu's edit road sets it up.
class ShopEditorStandIn : public JurvanNavigationBarBaseViewController
{
    Q_OBJECT
    Q_PROPERTY(pf::CodingPtr updatingForm MEMBER updatingForm)
    Q_PROPERTY(pf::CodingPtr postClip MEMBER postClip)
    Q_PROPERTY(int flowType MEMBER flowType)
    Q_PROPERTY(QString tagId MEMBER tagId)

public:
    pf::CodingPtr updatingForm;
    pf::CodingPtr postClip;
    int flowType = 0;
    QString tagId;
};

// The merchant's shop screens against the sample portal: xiaobian owns 79001 (member cards,
// delivery and pick-up, nothing to withdraw), 79002 (268.50 yuan to withdraw) and 79003 (no
// online payment, a card the server masked).
class ShopManagementScreenTest : public payouttest::PayoutScreenTest
{
protected:
    ShopManagementScreenTest() { signInWithPhone(QStringLiteral("xiaobian"), QStringLiteral("13905760009")); }

    // The shop as the server has it now.
    std::shared_ptr<JurvanShop> fetchShop(const QString &formId)
    {
        std::shared_ptr<JurvanShop> fetched;
        bool answered = false;
        JurvanSDLibraryShops::getFormWithFormId(formId, [&](const QJsonValue &reply, const std::optional<pf::Error> &) {
            fetched = JurvanShop::fromDictionary(reply);
            answered = true;
        });
        EXPECT_TRUE(waitUntil([&] { return answered; }));
        return fetched;
    }
    static pf::AlertView *shownAlert() { return uitest::shownAlert(); }
    // Answers the alert on screen with its button of that title.
    static void answerAlert(const QString &buttonTitle) { EXPECT_TRUE(uitest::answerAlert(buttonTitle)); }
    static void tap(pf::Button *button)
    {
        ASSERT_TRUE(button);
        button->sendActionsForControlEvents(pf::Control::TouchUpInside);
        uitest::settle();
    }
};

} // namespace shopmanagementtest
