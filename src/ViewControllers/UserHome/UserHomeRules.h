#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

class JurvanUserScore;

// The rules of the user's own home that need no screen: which sections and rows the
// configuration gives, the message badge's text, and what the count, app-counts and sign-in
// replies mean. Any thread.
class UserHomeRules
{
public:
    enum class Row { Liked, Commented, MyArticles, MyForumPosts, LikedShops, DraftBox, BlockList, PersonalColumn, More };

    // The switches read at each reload.
    struct Configuration
    {
        bool hasForum = false;
        bool supportOrderFunction = false;
        qint32 naviStyle = 0;
        qsizetype personalColumnCount = 0;
    };

    struct Section
    {
        QString text;
        qreal headerHeight = 0;
        qreal footerHeight = 0;
        // A personal column row stands for the column at its own position in the section.
        QList<Row> rows;
    };

    struct AppCountsBadges
    {
        QString orders;
        QString shops;
    };

    // What a sign-in reply comes to: the new score with the points earned and the days to show,
    // or the failure text to show.
    struct SignInOutcome
    {
        std::shared_ptr<JurvanUserScore> userScore;
        qint32 signScore = 0;
        qint32 days = 0;
        QString failureText;
    };

    // The tab-bar navigation style, the only one with personal columns and More on the home.
    static constexpr qint32 kTabBarNaviStyle = 4;
    static constexpr int kMaximumShownCount = 99;
    static inline const QString SignInFailedText = QStringLiteral("签到失败");

    UserHomeRules() = delete;

    static QList<Section> sections(const Configuration &configuration);
    static QString rowText(Row row);
    // The icon's resource name; personal columns bring their own.
    static QString rowIcon(Row row);

    // Nothing for 0 and below, the number up to 99, "99+" above.
    static QString messageBadgeText(qint64 count);
    // The badge text of a "user/counts" reply's "msg"; nothing when the count is missing or not
    // a number, so the badge stays as it was.
    static std::optional<QString> messageBadgeOfCountsReply(const QJsonValue &reply);
    // The "user" entry's "orders" and "shops" as texts (numbers as their decimals); nothing when
    // the reply is not a dictionary.
    static std::optional<AppCountsBadges> badgesOfAppCountsReply(const QJsonValue &reply);
    // A failed request (failed true) gives "签到失败"; a refused envelope or an unusable score
    // gives the server's message, or "签到失败" without one.
    static SignInOutcome signInOutcome(const QJsonValue &reply, bool failed);
};
