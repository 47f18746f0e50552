#include "Core/Model/JurvanScoreRule.h"

#include "Core/Model/RecordReader.h"
#include "Platform/Foundation/CodingRegistry.h"
#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/Foundation/KeyedUnarchiver.h"

PF_REGISTER_CODING(JurvanScoreRule)

std::shared_ptr<JurvanScoreRule> JurvanScoreRule::fromDictionary(const QJsonValue &value)
{
    if (!value.isObject())
        return nullptr;
    const RecordReader reader(value.toObject());
    auto rule = std::make_shared<JurvanScoreRule>();
    rule->text = reader.string(QStringLiteral("text"));
    rule->score = reader.stringToInt(QStringLiteral("score"));
    rule->expr = reader.stringToInt(QStringLiteral("expr"));
    rule->desc = reader.string(QStringLiteral("desc"));
    rule->message = reader.string(QStringLiteral("message"));
    rule->setType(reader.string(QStringLiteral("name")));
    return rule;
}

void JurvanScoreRule::setType(const QString &type)
{
    m_type = type.isEmpty() ? QStringLiteral("Unknow") : type;
}

void JurvanScoreRule::encodeWithCoder(pf::KeyedArchiver &coder) const
{
    coder.encodeString(QStringLiteral("text"), text);
    coder.encodeInt32(QStringLiteral("score"), score);
    coder.encodeInt32(QStringLiteral("expr"), expr);
    coder.encodeString(QStringLiteral("desc"), desc);
    coder.encodeString(QStringLiteral("message"), message);
    coder.encodeString(QStringLiteral("name"), m_type);
}

void JurvanScoreRule::initWithCoder(const pf::KeyedUnarchiver &coder)
{
    text = coder.decodeString(QStringLiteral("text"));
    score = coder.decodeInt32(QStringLiteral("score"));
    expr = coder.decodeInt32(QStringLiteral("expr"));
    desc = coder.decodeString(QStringLiteral("desc"));
    message = coder.decodeString(QStringLiteral("message"));
    setType(coder.decodeString(QStringLiteral("name")));
}
