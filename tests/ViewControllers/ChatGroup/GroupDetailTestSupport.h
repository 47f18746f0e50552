#pragma once

#include "ViewControllers/PostDetail/PostDetailTestSupport.h"

#include "ViewControllers/ChatGroup/OpenedChatScreen.h"
#include "Core/Model/JurvanGroup.h"
#include "Platform/UI/TableView.h"
#include "UICommon/Tables/JurvanSection.h"
#include "ViewControllers/ChatGroup/GroupDetailRules.h"
#include "ViewControllers/ChatGroup/JurvanGroupDetailFooterView.h"
#include "ViewControllers/ChatGroup/JurvanGroupDetailViewController.h"
#include "support/ScopedScreenRegistrations.h"

#include <QPointer>

namespace groupdetailtest {

// The chat-group detail against the sample portal, pushed on a stack as the conversation list
// opens it, with aming (2001) signed in: g601 a member, g602 applied, g603 refused, g604 none.
// The conversation and the member list it opens are stand-ins that keep what they were given.
class GroupDetailTest : public posttest::DetailPageTest
{
protected:
    GroupDetailTest()
    {
        for (const QString &name : {QStringLiteral("PublicViewController"), QStringLiteral("JurvanGroupMemberListViewController")})
            registrations.registerClass(name, [this, name](const ScreenRequest &) {
                auto screen = std::make_unique<OpenedChatScreen>();
                screen->setObjectName(name);
                opened.append(screen.get());
                return screen;
            });
    }

    // The detail of the group once its reply is shown (or, for a group that cannot come, once the
    // failure toast shows).
    JurvanGroupDetailViewController *open(const QString &taskId, bool expectGroup = true)
    {
        JVSDUtilitiesToast::removeToastFromParentView();
        auto *detail = new JurvanGroupDetailViewController(taskId);
        detail->setLeftNaviButtonType(1);
        detail->setTitle(JurvanGroupDetailViewController::TitleText);
        push(detail);
        if (expectGroup)
            EXPECT_TRUE(waitUntil([detail] { return detail->group() && detail->tableView()->numberOfSections() > 0; }));
        else
            EXPECT_TRUE(waitUntil([this] { return toastText() == GroupDetailRules::FetchFailedText; }));
        uitest::settle();
        return detail;
    }

    static QStringList sectionTitles(JurvanGroupDetailViewController *detail)
    {
        QStringList titles;
        for (const auto &section : detail->rows().dataSource())
            titles.append(section->text);
        return titles;
    }
    static JurvanGroupDetailFooterView *footer(JurvanGroupDetailViewController *detail)
    {
        pf::TableView *table = detail->tableView();
        return qobject_cast<JurvanGroupDetailFooterView *>(table->footerViewForSection(table->numberOfSections() - 1));
    }
    int requestsTo(const char *path) { return int(server.requests().to(QString::fromLatin1(path)).size()); }
    OpenedChatScreen *lastOpened() const { return opened.isEmpty() ? nullptr : opened.last().data(); }

    ScopedScreenRegistrations registrations;
    QList<QPointer<OpenedChatScreen>> opened;
};

} // namespace groupdetailtest
