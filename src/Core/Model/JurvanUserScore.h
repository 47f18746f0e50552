#pragma once

#include <memory>

#include <QDateTime>
#include <QJsonValue>

#include "Core/Model/ArchiveKeysFwd.h"
#include "Platform/Foundation/Coding.h"

// A user's standing: points, experience, level, sign-in days and today's gains.
class JurvanUserScore : public pf::Coding
{
public:
    qint32 score = 0;
    qint32 expr = 0;
    qint32 level = 0;
    qint32 gap = 0;
    qint32 signedDays = 0;
    QDateTime lastSignedDate; // local midnight of the day
    qint32 scoreToday = 0;
    qint32 exprToday = 0;

    static std::shared_ptr<JurvanUserScore> fromDictionary(const QJsonValue &value);

    QString codingClassName() const override { return QStringLiteral("JurvanUserScore"); }
    void encodeWithCoder(pf::KeyedArchiver &coder) const override;
    void initWithCoder(const pf::KeyedUnarchiver &coder) override;

private:
    static const ArchiveKeys<JurvanUserScore> &archiveKeys();
};
