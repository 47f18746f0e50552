/*
 * Lets tests drive the user info editor the way a user would and read back what its rows show. The
 * fixture signs a user in and supplies a vendor list, pushes the editor or the home screen, then
 * finds rows by their titles and taps them through the window. The current user, vendor data,
 * toasts and score rules live outside the fixture, and its destructor resets the last two.
 */
#pragma once

#include "ViewControllers/AccountTestSupport.h"

#include "Core/API/Accounts/JurvanSDLibraryAccount.h"
#include "Core/API/Accounts/SocialVendors.h"
#include "Core/Config/JurvanAppStatus.h"
#include "Core/Model/JurvanUser.h"
#include "Platform/UI/Controls/AlertView.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/ViewController.h"
#include "UICommon/Toasts/JurvanToast.h"
#include "ViewControllers/PersonalDetail/JurvanUserInfoViewController.h"
#include "ViewControllers/PersonalDetail/UserInfoTableViewCell.h"
#include "ViewControllers/UserHome/UserHomeViewController.h"
#include "support/TempDataRoot.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>

namespace userinfotest {

// Stands in for the crop screen under its class name: keeps what the opener gave it.
class CropStandIn : public pf::ViewController
{
    Q_OBJECT
    Q_PROPERTY(QImage image MEMBER image)
    Q_PROPERTY(QObject *delegate MEMBER delegate)

public:
    // Both members are Qt properties, so an opener holding only a QObject can fill them by name
    // with setProperty.
    QImage image;
    // Not owned here, and null until an opener sets it.
    QObject *delegate = nullptr;
};

class UserInfoTest : public accounttest::AccountTest
{
protected:
    ~UserInfoTest() override
    {
        // Both singletons outlive the fixture, so a toast still showing or rules set by one test
        // would otherwise carry over into the next.
        JurvanToast::sharedInstance().dismissAll();
        JurvanAppStatus::sharedInstance().setScoreRulesData(QJsonArray());
    }
    // The signed-in user's home, opened as the More tab opens it.
    UserHomeViewController *openHome()
    {
        auto *home = new UserHomeViewController;
        home->setTitle(QStringLiteral("个人中心"));
        // The user is read at this moment, so a test must sign its user in before calling
        // openHome.
        home->setUser(JurvanSDLibraryAccount::getCurrentUser());
        push(home);
        return home;
    }
    void tap(const pf::View *view)
    {
        // The centre is in the view's own coordinates and has to be converted, because the finger
        // works on the whole window.
        uitest::Finger(window()).tap(view->convertPointTo(view->bounds().center(), nullptr));
        uitest::settle();
    }
    // Every row's title and value, section by section ("title=value").
    static QStringList shownRows(JurvanUserInfoViewController *editor)
    {
        QStringList shown;
        pf::TableView *table = editor->tableView();
        for (int section = 0; section < table->numberOfSections(); ++section)
            for (int row = 0; row < table->numberOfRowsInSection(section); ++row) {
                // A row out of view may have no cell, so each row is scrolled to before its cell
                // is asked for. Rows without a UserInfoTableViewCell are left out.
                table->scrollToRowAtIndexPath(pf::IndexPath(section, row), pf::TableView::ScrollPosition::None, false);
                if (auto *cell = qobject_cast<UserInfoTableViewCell *>(table->cellForRowAtIndexPath(pf::IndexPath(section, row))))
                    shown.append(cell->textLabel()->text() + '=' + cell->detailTextLabel()->text());
            }
        return shown;
    }
    void tapRow(JurvanUserInfoViewController *editor, const QString &title)
    {
        pf::TableView *table = editor->tableView();
        for (int section = 0; section < table->numberOfSections(); ++section)
            for (int row = 0; row < table->numberOfRowsInSection(section); ++row)
                if (auto *cell = qobject_cast<UserInfoTableViewCell *>(table->cellForRowAtIndexPath(pf::IndexPath(section, row)));
                    cell && cell->textLabel()->text() == title) {
                    // The first matching title wins, so a later row with the same title is never
                    // tapped. No scrolling happens here, unlike in shownRows.
                    tap(cell);
                    return;
                }
        ADD_FAILURE() << "no row " << title.toStdString();
    }
    pf::AlertView *question()
    {
        for (pf::AlertView *alert : window().findChildren<pf::AlertView *>())
            if (alert->isPresented())
                return alert;
        // Null tells the caller that no alert is being presented.
        return nullptr;
    }

    // The editor of a user who signed in with 人人, among vendors of which QQ, WeChat and 人人 are
    // bound and 豆瓣 is not.
    JurvanUserInfoViewController *openWithVendors()
    {
        auto user = std::make_shared<JurvanUser>();
        user->userId = QStringLiteral("2001");
        user->userName = QStringLiteral("溪畔阿明");
        user->provider = QStringLiteral("13");
        JurvanSDLibraryAccount::setCurrentUser(user, false);
        const auto vendor = [](const char *id, const QString &name, bool bound) {
            return QJsonObject{{"id", id}, {"name", name}, {"binded", bound ? 1 : 0}, {"expiredInSeconds", 86400}};
        };
        // The id "13" equals the provider set on the user above, which ties the account to that
        // entry. User and vendors are both set before the editor is built.
        SocialVendors::didGetVendorsData(QJsonArray{vendor("12", QStringLiteral("豆瓣"), false), vendor("13", QStringLiteral("人人"), true),
                                                    vendor("15", QStringLiteral("QQ"), true), vendor("16", QStringLiteral("微信"), false)});
        auto *editor = new JurvanUserInfoViewController(user, nullptr);
        push(editor);
        return editor;
    }

    // Destroyed after the destructor body has run, so the data root still exists while toasts and
    // rules are reset.
    TempDataRoot dataRoot;
};

} // namespace userinfotest
