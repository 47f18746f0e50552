#pragma once

#include "Platform/Foundation/Error.h"

#include <QJsonValue>
#include <QString>

#include <memory>
#include <optional>

class JurvanUser;

// What a reply of "/login/check" says. A success needs a non-empty dictionary whose "auth" is 0
// (or absent), a user and a token; anything else is a refusal with its message: the "auth"
// table's text for a known code, else "登录失败".
class AccountLoginReply
{
public:
    static inline const QString FailedText = QStringLiteral("登录失败");

    // Null for 0; the text of a refusal otherwise.
    static QString messageForAuth(qint32 auth);
    static AccountLoginReply read(const QJsonValue &reply, const std::optional<pf::Error> &error);

    bool succeeded() const { return m_message.isNull(); }
    // Null on success.
    QString message() const { return m_message; }
    std::shared_ptr<JurvanUser> user() const { return m_user; }
    QString token() const { return m_token; }
    QJsonValue columns() const { return m_columns; }
    QJsonValue vendors() const { return m_vendors; }

private:
    static AccountLoginReply refused(const QString &message);

    QString m_message;
    std::shared_ptr<JurvanUser> m_user;
    QString m_token;
    QJsonValue m_columns;
    QJsonValue m_vendors;
};
