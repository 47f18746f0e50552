#pragma once

#include <memory>

#include <QJsonValue>
#include <QString>

#include "Core/Model/ArchiveKeysFwd.h"
#include "Platform/Foundation/Coding.h"

// Rule types, by which the screens look a rule up.
inline const QString JurvanScoreRuleTypePhone = QStringLiteral("phone");
inline const QString JurvanScoreRuleTypeProfile = QStringLiteral("profile");
inline const QString JurvanScoreRuleTypePost = QStringLiteral("post");
inline const QString JurvanScoreRuleTypeShareApp = QStringLiteral("shareApp");
inline const QString JurvanScoreRuleTypeShareArticle = QStringLiteral("shareArticle");
inline const QString JurvanScoreRuleTypeShareShop = QStringLiteral("shareShop");
inline const QString JurvanScoreRuleTypeShareCoupon = QStringLiteral("shareCoupon");
inline const QString JurvanScoreRuleTypeDayMax = QStringLiteral("dayMax");

// One rule of the scoring scheme: what an action earns and the texts to show.
class JurvanScoreRule : public pf::Coding
{
public:
    QString text;
    qint32 score = 0;
    qint32 expr = 0;
    QString desc;
    QString message;

    // Unchecked guard: a value that is not a dictionary gives no rule.
    static std::shared_ptr<JurvanScoreRule> fromDictionary(const QJsonValue &value);
    // The app state's rule of that type; nil when there is none.
    static std::shared_ptr<JurvanScoreRule> scoreRuleWithType(const QString &type);

    const QString &type() const { return m_type; }
    // An empty type becomes "Unknow", so a rule always has one.
    void setType(const QString &type);

    // The score toast of a rule shows once per rule type, user, application and portal: the
    // user-defaults flag under this key (an MD5 in hex) remembers it. GUI thread.
    QString typeKey() const;
    bool shouldShowToast() const;
    void setHasShownToast() const;

    QString codingClassName() const override { return QStringLiteral("JurvanScoreRule"); }
    void encodeWithCoder(pf::KeyedArchiver &coder) const override;
    void initWithCoder(const pf::KeyedUnarchiver &coder) override;

private:
    static const ArchiveKeys<JurvanScoreRule> &archiveKeys();
    QString m_type = QStringLiteral("Unknow");
};
