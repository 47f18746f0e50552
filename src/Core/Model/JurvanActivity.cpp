#include "Core/Model/JurvanActivity.h"

#include <QStringList>

#include "Core/Model/ArchiveKeys.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanPost.h"
#include "Core/Model/JurvanUser.h"
#include "Core/Model/RecordCoding.h"
#include "Core/Model/RecordDescription.h"
#include "Core/Model/RecordReader.h"
#include "Core/Model/Support/JVSDUtilities.h"
#include "Platform/Foundation/CodingRegistry.h"

PF_REGISTER_CODING(JurvanActivity)

std::shared_ptr<JurvanActivity> JurvanActivity::fromDictionary(const QJsonValue &value)
{
    const auto dictionary = RecordReader::standardGuard(value);
    if (!dictionary)
        return nullptr;
    const RecordReader reader(*dictionary);
    auto activity = std::make_shared<JurvanActivity>();
    activity->actionUser = reader.record<JurvanUser>(QStringLiteral("actionUser"));
    activity->comment = reader.record<JurvanAudioComment>(QStringLiteral("comment"));
    activity->activityId = reader.string(QStringLiteral("id"));
    activity->post = reader.record<JurvanPost>(QStringLiteral("post"));
    activity->readCount = reader.number(QStringLiteral("read"));
    activity->target = reader.record<JurvanAudioComment>(QStringLiteral("target"));
    activity->time = reader.number(QStringLiteral("time"));
    activity->type = reader.number(QStringLiteral("type"));
    return activity;
}

bool JurvanActivity::operator==(const JurvanActivity &other) const
{
    using U = JVSDUtilities;
    return this == &other
        || (U::isString(activityId, other.activityId) && U::isNumber(readCount, other.readCount)
            && U::isNumber(time, other.time) && U::isNumber(type, other.type));
}

QString JurvanActivity::description() const
{
    using RecordDescription::number;
    using RecordDescription::text;
    // Records without a description of their own show their class and address.
    const auto describe = [](const pf::CodingPtr &record) {
        return record ? QStringLiteral("<%1: %2>").arg(record->codingClassName(), RecordDescription::address(record.get()))
                      : text(QString());
    };
    const QList<std::pair<QString, QString>> lines = {
        {QStringLiteral("actionUser"), actionUser ? actionUser->description() : text(QString())},
        {QStringLiteral("comment"), describe(comment)},
        {QStringLiteral("activityId"), text(activityId)},
        {QStringLiteral("post"), describe(post)},
        {QStringLiteral("read"), number(readCount)},
        {QStringLiteral("target"), describe(target)},
        {QStringLiteral("time"), number(time)},
        {QStringLiteral("type"), number(type)},
    };
    QStringList body;
    for (const auto &[label, value] : lines)
        body << QStringLiteral("%1: %2").arg(label.rightJustified(10), value);
    return QStringLiteral("{\n%1\n}").arg(body.join(QLatin1Char('\n')));
}

const ArchiveKeys<JurvanActivity> &JurvanActivity::archiveKeys()
{
    using Keys = ArchiveKeys<JurvanActivity>;
    static const Keys keys{
        Keys::object(QStringLiteral("actionUser"), &JurvanActivity::actionUser),
        Keys::object(QStringLiteral("comment"), &JurvanActivity::comment),
        Keys::string(QStringLiteral("activityId"), &JurvanActivity::activityId),
        Keys::object(QStringLiteral("post"), &JurvanActivity::post),
        Keys::number(QStringLiteral("read"), &JurvanActivity::readCount),
        Keys::object(QStringLiteral("target"), &JurvanActivity::target),
        Keys::number(QStringLiteral("time"), &JurvanActivity::time),
        Keys::number(QStringLiteral("type"), &JurvanActivity::type),
    };
    return keys;
}

void JurvanActivity::encodeWithCoder(pf::KeyedArchiver &coder) const
{
    archiveKeys().encode(*this, coder);
}

void JurvanActivity::initWithCoder(const pf::KeyedUnarchiver &coder)
{
    archiveKeys().decode(*this, coder);
}
