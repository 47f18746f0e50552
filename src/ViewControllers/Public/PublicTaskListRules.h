#pragma once

#include "Platform/UI/IndexPath.h"
#include "ViewControllers/BaseViewController/FetchTexts.h"

#include <QJsonValue>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

class JurvanDiscover;
class JurvanPublicTask;

// What the conversation list shows, without widgets: the discovery entries of the last reply, the
// group conversations and the other conversations (each in reply order), its three sections and
// what a reply, a delete or another screen's report changes. The task records are the ones the
// application state's list holds, so a change made here shows there.
class PublicTaskListRules
{
public:
    using Task = std::shared_ptr<JurvanPublicTask>;
    using TaskList = QList<Task>;
    using DiscoverList = QList<std::shared_ptr<JurvanDiscover>>;

    enum Section { DiscoverSection = 0, GroupSection = 1, PeopleSection = 2 };
    static constexpr int kSectionCount = 3;
    static constexpr qint32 kGroupType = 2;
    static constexpr qreal kRowHeight = 65;
    static constexpr qreal kHeaderHeight = 30;
    static constexpr qreal kEmptySectionGap = 0.1;

    static inline const QString FailedText = FetchTexts::Failed;
    static inline const QString DeleteFailedText = QStringLiteral("删除失败");
    static inline const QString GroupsTitle = QStringLiteral("最近联系的群");
    static inline const QString PeopleTitle = QStringLiteral("最近联系的人");
    static inline const QString DeleteTitle = QStringLiteral("删除");
    static inline const QString QuitTitle = QStringLiteral("退群");
    static inline const QString DiscoverTitle = QStringLiteral("发现");
    static inline const QString DiscoverMessage = QStringLiteral("找到其他人， 开始交流。");

    // What a list reply brought.
    struct Answer
    {
        bool usable = false;
        // The new list when the reply held at least one conversation; the shown one stays otherwise.
        std::optional<TaskList> tasks;
        // The conversation a push asked for, found in the new list.
        Task taskToShow;
    };

    // A conversation taken out of the rows while its delete runs.
    struct Removal
    {
        Section section = PeopleSection;
        int row = 0;
        Task task;
    };

    // Groups (type 2) and the others, order kept; records without a task id are left out.
    void fillTaskArrays(const TaskList &tasks);
    // A failed or malformed reply (not a dictionary, or a "code" other than 0) is not usable and
    // changes nothing. A usable one replaces each discovery list that it holds non-empty, and the
    // conversations when it holds any.
    Answer listAnswered(const QJsonValue &reply, const QString &showTaskId);

    const TaskList &groupTasks() const { return m_groupTasks; }
    const TaskList &userTasks() const { return m_userTasks; }
    const DiscoverList &discoverUsers() const { return m_discoverUsers; }
    const DiscoverList &discoverGroups() const { return m_discoverGroups; }
    bool showsDiscoverRow() const { return !m_discoverUsers.isEmpty() || !m_discoverGroups.isEmpty(); }
    // The bar's "设置" needs entries of both kinds.
    bool showsSettingsButton() const { return !m_discoverUsers.isEmpty() && !m_discoverGroups.isEmpty(); }

    int numberOfRowsInSection(int section) const;
    // Null for the discovery row and for paths outside the rows.
    Task taskAt(const pf::IndexPath &indexPath) const;
    // The first row of the task id among the groups, else among the people; invalid when none.
    pf::IndexPath indexPathOfTask(const QString &taskId) const;
    // Null for an empty section's header and for the discovery section.
    QString headerTitle(int section) const;
    qreal headerHeight(int section) const;
    qreal footerHeight(int section) const;
    // The confirmation button of a swipe: "退群" for groups, "删除" for people, none elsewhere.
    QString deleteTitle(int section) const;

    // Takes the conversation out of its section; none for the discovery row.
    std::optional<Removal> removeTaskAt(const pf::IndexPath &indexPath);
    // Puts a conversation whose delete failed back at its row, unless a reply brought it back.
    void restore(const Removal &removal);
    // A group the user left: out of the rows; answers whether it was there.
    bool removeGroup(const Task &group);

    // Whether the user may delete rows: anyone signed in, and an anonymous user on a VIP device
    // of an app whose login type is not 0.
    static bool mayDelete(bool anonymous, qint32 loginType, bool vipNow);

private:
    TaskList *tasksOf(int section);
    const TaskList *tasksOf(int section) const;

    DiscoverList m_discoverUsers;
    DiscoverList m_discoverGroups;
    TaskList m_groupTasks;
    TaskList m_userTasks;
};
