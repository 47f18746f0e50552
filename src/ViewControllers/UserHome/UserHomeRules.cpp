/*
 * Decides what a user's own home shows, turning configuration and server replies into plain values
 * with nothing stored between calls. sections builds the table's outline, and rowText and rowIcon
 * describe the rows in it. The reply readers take JSON whose shape is not assumed and answer with
 * an optional or an outcome, so a caller can tell an unusable reply from an empty badge.
 */
#include "ViewControllers/UserHome/UserHomeRules.h"

#include "Core/Model/Json/JurvanAPIUtil.h"
#include "Core/Model/JurvanUserScore.h"

#include <QJsonObject>

#include <algorithm>

namespace {

constexpr qreal kSectionHeader = 9;
constexpr qreal kSectionFooter = 1;

UserHomeRules::Section section(const QString &text, QList<UserHomeRules::Row> rows)
{
    return {text, kSectionHeader, kSectionFooter, std::move(rows)};
}

} // namespace

QList<UserHomeRules::Section> UserHomeRules::sections(const Configuration &configuration)
{
    QList<Row> related{Row::Liked, Row::Commented, Row::MyArticles};
    if (configuration.hasForum)
        related.append(Row::MyForumPosts);
    QList<Section> made{section(QStringLiteral("与我相关"), related)};
    // The first section sits a point lower than the others under the header.
    made.first().headerHeight = kSectionFooter + kSectionHeader;
    if (configuration.supportOrderFunction)
        made.append(section(QStringLiteral("店铺收藏"), {Row::LikedShops}));
    made.append(section(QStringLiteral("与我相关"), {Row::DraftBox, Row::BlockList}));
    if (configuration.naviStyle == kTabBarNaviStyle) {
        // A count of 3 puts PersonalColumn in the list three times; a count of 0 leaves the
        // section out instead of showing a bare title.
        if (configuration.personalColumnCount > 0)
            made.append(section(QStringLiteral("栏目"),
                                QList<Row>(configuration.personalColumnCount, Row::PersonalColumn)));
        made.append(section(QStringLiteral("更多"), {Row::More}));
    }
    // An empty, untitled section closes every list, so code that counts sections must allow for
    // it: there are three with the switches off and six with everything on.
    made.append(section(QString(), {}));
    return made;
}

QString UserHomeRules::rowText(Row row)
{
    switch (row) {
    case Row::Liked: return QStringLiteral("我的喜欢");
    case Row::Commented: return QStringLiteral("我的评论");
    case Row::MyArticles: return QStringLiteral("我的发文");
    case Row::MyForumPosts: return QStringLiteral("我的发帖");
    case Row::LikedShops: return QStringLiteral("店铺收藏");
    case Row::DraftBox: return QStringLiteral("草稿箱");
    case Row::BlockList: return QStringLiteral("黑名单");
    case Row::More: return QStringLiteral("更多");
    // Personal columns have no fixed text and get a null string. With no default case, a compiler
    // can warn when a new Row is left out.
    case Row::PersonalColumn: break;
    }
    return {};
}

QString UserHomeRules::rowIcon(Row row)
{
    switch (row) {
    case Row::Liked: return QStringLiteral("icon_userHome_myLiked");
    case Row::Commented: return QStringLiteral("icon_userHome_myCommented");
    case Row::MyArticles: return QStringLiteral("icon_userHome_myHistory");
    case Row::MyForumPosts: return QStringLiteral("icon_userHome_myPost");
    case Row::LikedShops: return QStringLiteral("icon_userHome_myLikedShops");
    case Row::DraftBox: return QStringLiteral("icon_userHome_draftBox");
    case Row::BlockList: return QStringLiteral("icon_userHome_blockList");
    case Row::More: return QStringLiteral("icon_userHome_more");
    case Row::PersonalColumn: break;
    }
    return {};
}

QString UserHomeRules::messageBadgeText(qint64 count)
{
    if (count <= 0)
        return {};
    if (count > kMaximumShownCount)
        return QStringLiteral("%1+").arg(kMaximumShownCount);
    return QString::number(count);
}

std::optional<QString> UserHomeRules::messageBadgeOfCountsReply(const QJsonValue &reply)
{
    // toObject gives an empty object for any other JSON type, so a malformed reply ends as a
    // missing count. A count of 250 is clamped to 100 below and reads "99+"; -7 becomes -1 and
    // gives an empty text.
    const auto count = JurvanAPIUtil::numberOrNilOfData(reply.toObject().value(QStringLiteral("msg")));
    if (!count)
        return std::nullopt;
    // Clamped before the cast: a huge or fractional count still reads as a count.
    return messageBadgeText(qint64(std::clamp(*count, -1.0, double(kMaximumShownCount + 1))));
}

std::optional<UserHomeRules::AppCountsBadges> UserHomeRules::badgesOfAppCountsReply(const QJsonValue &reply)
{
    if (!reply.isObject())
        return std::nullopt;
    // Unlike a reply that is no object, a missing or unusable "user" entry does not reject the
    // reply: it is read as an empty one, and badges are still returned.
    const QJsonObject user = JurvanAPIUtil::dictionaryOrNilOfData(reply.toObject().value(QStringLiteral("user")))
                                 .value_or(QJsonObject());
    return AppCountsBadges{JurvanAPIUtil::stringOrNilOfData(user.value(QStringLiteral("orders"))),
                           JurvanAPIUtil::stringOrNilOfData(user.value(QStringLiteral("shops")))};
}

UserHomeRules::SignInOutcome UserHomeRules::signInOutcome(const QJsonValue &reply, bool failed)
{
    // userScore tells the two results apart: it is set on success, while each failure path leaves
    // it null and fills failureText.
    SignInOutcome outcome;
    if (failed) {
        outcome.failureText = SignInFailedText;
        return outcome;
    }
    const QJsonObject envelope = reply.toObject();
    // The score is read only under a successful return code, so a refusal and an unreadable score
    // both leave it null and share the branch below.
    if (JurvanAPIUtil::isExecutionSucceedByCheckReturnCode(reply))
        outcome.userScore = JurvanUserScore::fromDictionary(envelope.value(QStringLiteral("userScore")));
    if (!outcome.userScore) {
        // The test is for null, so a message that is empty but not null is passed on as it stands.
        const QString message = JurvanAPIUtil::stringOrNilOfData(envelope.value(QStringLiteral("message")));
        outcome.failureText = message.isNull() ? SignInFailedText : message;
        return outcome;
    }
    // A missing or non-numeric "signScore" counts as 0 points and does not undo the sign-in.
    const double earned = JurvanAPIUtil::numberOrNilOfData(envelope.value(QStringLiteral("signScore"))).value_or(0);
    // Clamped while still a double, because converting one outside the range of qint32 is
    // undefined; 12.9 becomes 12.
    outcome.signScore = qint32(std::clamp(earned, double(INT32_MIN), double(INT32_MAX)));
    // A successful sign-in shows at least one day: a signedDays of 0 gives 1, and 5 stays 5.
    outcome.days = std::max(outcome.userScore->signedDays, 1);
    return outcome;
}
