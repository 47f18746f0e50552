/*
 * Reads scoring rules from JSON, archives them and remembers whether a rule's toast has been
 * shown. The rule type ties these together: JSON reading and unarchiving both pass it through
 * setType, and typeKey mixes it with the current user, application and portal to name the flag in
 * the user defaults. A screen asks shouldShowToast first and calls setHasShownToast after showing.
 */
#include "Core/Model/JurvanScoreRule.h"

#include "Core/Model/ArchiveKeys.h"
#include "Core/Model/Context/AppContext.h"
#include "Core/Model/Context/CurrentAccount.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/RecordReader.h"
#include "Platform/Foundation/CodingRegistry.h"
#include "Platform/Foundation/Digest.h"
#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/Foundation/KeyedUnarchiver.h"
#include "Platform/Foundation/UserDefaults.h"

PF_REGISTER_CODING(JurvanScoreRule)

namespace {

// A missing part reads "(null)", as the platform's string formatting writes nil.
QString orNullText(const QString &text)
{
    // Only a null string is replaced; an empty one stays empty, so the two lead to different flag
    // keys.
    return text.isNull() ? QStringLiteral("(null)") : text;
}

} // namespace

std::shared_ptr<JurvanScoreRule> JurvanScoreRule::fromDictionary(const QJsonValue &value)
{
    // An empty dictionary passes and still gives a rule.
    if (!value.isObject())
        return nullptr;
    const RecordReader reader(value.toObject());
    auto rule = std::make_shared<JurvanScoreRule>();
    rule->text = reader.string(QStringLiteral("text"));
    rule->score = reader.stringToInt(QStringLiteral("score"));
    rule->expr = reader.stringToInt(QStringLiteral("expr"));
    rule->desc = reader.string(QStringLiteral("desc"));
    rule->message = reader.string(QStringLiteral("message"));
    // Goes through setType so that a missing name falls back to the default type.
    rule->setType(reader.string(QStringLiteral("name")));
    return rule;
}

std::shared_ptr<JurvanScoreRule> JurvanScoreRule::scoreRuleWithType(const QString &type)
{
    return AppContext::current().scoreRuleWithType(type);
}

void JurvanScoreRule::setType(const QString &type)
{
    // The spelling "Unknow" is part of archives and flag keys and matches the default of m_type,
    // so changing it would orphan flags already stored.
    m_type = type.isEmpty() ? QStringLiteral("Unknow") : type;
}

QString JurvanScoreRule::typeKey() const
{
    const auto user = CurrentAccount::user();
    const AppContext &app = AppContext::current();
    // Type "post", user "12", application "3" and no portal give "post_12_3_(null)" before
    // hashing. All four parts are filled in by one call, so a percent sign inside an id is not
    // taken for a placeholder.
    const QString flag = QStringLiteral("%1_%2_%3_%4")
                             .arg(m_type, orNullText(user ? user->userId : QString()), orNullText(app.appId()),
                                  orNullText(app.portalId()));
    return pf::Digest::md5Hex(flag);
}

bool JurvanScoreRule::shouldShowToast() const
{
    return !pf::UserDefaults::standardUserDefaults().boolForKey(typeKey());
}

void JurvanScoreRule::setHasShownToast() const
{
    // The key is worked out anew here, so a change of user or portal since shouldShowToast would
    // mark a different flag.
    auto &defaults = pf::UserDefaults::standardUserDefaults();
    defaults.setBool(true, typeKey());
    defaults.synchronize();
}

const ArchiveKeys<JurvanScoreRule> &JurvanScoreRule::archiveKeys()
{
    using Keys = ArchiveKeys<JurvanScoreRule>;
    // The type is private and has a rule of its own, so its entry uses accessor functions:
    // decoding an empty name yields the default type.
    static const Keys keys{
        Keys::string(QStringLiteral("text"), &JurvanScoreRule::text),
        Keys::int32(QStringLiteral("score"), &JurvanScoreRule::score),
        Keys::int32(QStringLiteral("expr"), &JurvanScoreRule::expr),
        Keys::string(QStringLiteral("desc"), &JurvanScoreRule::desc),
        Keys::string(QStringLiteral("message"), &JurvanScoreRule::message),
        Keys::accessed<ArchiveValue::String>(
            QStringLiteral("name"), [](const JurvanScoreRule &rule) { return rule.m_type; },
            [](JurvanScoreRule &rule, const QString &type) { rule.setType(type); }),
    };
    return keys;
}

void JurvanScoreRule::encodeWithCoder(pf::KeyedArchiver &coder) const
{
    archiveKeys().encode(*this, coder);
}

void JurvanScoreRule::initWithCoder(const pf::KeyedUnarchiver &coder)
{
    archiveKeys().decode(*this, coder);
}
