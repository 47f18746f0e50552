#include "Core/Model/JurvanIssueItem.h"

#include "Core/Model/ArchiveKeys.h"
#include "Core/Model/JurvanArticle.h"
#include "Core/Model/RecordReader.h"
#include "Platform/Foundation/CodingRegistry.h"
#include "Platform/Foundation/KeyedArchiver.h"
#include "Platform/Foundation/KeyedUnarchiver.h"

PF_REGISTER_CODING(JurvanIssueItem)

std::shared_ptr<JurvanIssueItem> JurvanIssueItem::fromDictionary(const QJsonValue &value)
{
    const auto dictionary = RecordReader::standardGuard(value);
    if (!dictionary)
        return nullptr;
    auto item = std::make_shared<JurvanIssueItem>();
    item->abs = RecordReader(*dictionary).string(QStringLiteral("abs"));
    item->article = JurvanArticle::fromDictionary(*dictionary);
    if (item->article)
        item->article->loadDetailInfoWithDictionary(*dictionary);
    return item;
}

const ArchiveKeys<JurvanIssueItem> &JurvanIssueItem::archiveKeys()
{
    using Keys = ArchiveKeys<JurvanIssueItem>;
    static const Keys keys{
        Keys::string(QStringLiteral("abs"), &JurvanIssueItem::abs),
        Keys::object(QStringLiteral("article"), &JurvanIssueItem::article),
    };
    return keys;
}

void JurvanIssueItem::encodeWithCoder(pf::KeyedArchiver &coder) const
{
    archiveKeys().encode(*this, coder);
}

void JurvanIssueItem::initWithCoder(const pf::KeyedUnarchiver &coder)
{
    archiveKeys().decode(*this, coder);
}
