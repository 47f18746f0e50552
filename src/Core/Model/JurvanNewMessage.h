#pragma once

#include <memory>
#include <optional>

#include <QJsonValue>
#include <QString>
#include <QStringList>

class JurvanArticle;
class JurvanAudioComment;
class JurvanCoupon;
class JurvanOrder;
class JurvanPost;
class JurvanUser;

// One row of the message centre: a follow, like, comment, forum, order, product or system notice.
class JurvanNewMessage
{
public:
    QString messageId;
    std::optional<double> type; // 1 follow, 2 like, 3 comment or forum, 4 and 5 orders, 6 product
    qint64 extensionType = 0;   // for type 3: 1 a post, 2 a comment on an article, 3 a comment alone
    std::optional<double> status;
    std::optional<double> time; // whole seconds since 1970
    QString appId;
    QString userId;
    std::shared_ptr<JurvanUser> user;
    QString msg;
    QString itemId;
    std::shared_ptr<JurvanArticle> article;
    QString cmtId;
    std::shared_ptr<JurvanAudioComment> comment;
    std::shared_ptr<JurvanAudioComment> audioMsg;
    std::shared_ptr<JurvanPost> contrib;
    QString contribId;
    std::shared_ptr<JurvanOrder> order; // id, title and status only
    std::shared_ptr<JurvanCoupon> coupon;
    std::optional<QStringList> imageIds;
    qint32 productType = 0;

    static std::shared_ptr<JurvanNewMessage> fromDictionary(const QJsonValue &value);

private:
    void readContrib(const QJsonValue &contribValue);
    void readOrder(const QJsonValue &orderValue);
    void deriveExtensionType();
};
