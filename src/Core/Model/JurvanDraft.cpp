/*
 * Creates drafts, names the upload task class for a draft's kind and stores or restores drafts
 * through one table of archive keys. Construction gives a draft a fresh id, and decoding then
 * fills that same member from the archive, so a restored draft is equal to the one that was saved.
 */
#include "Core/Model/JurvanDraft.h"

#include <QUuid>

#include "Core/Model/ArchiveKeys.h"
#include "Core/Model/JurvanDraftImage.h"
#include "Core/Model/RecordCoding.h"
#include "Platform/Foundation/CodingRegistry.h"

PF_REGISTER_CODING(JurvanDraft)

JurvanDraft::JurvanDraft()
    : m_draftId(generateDraftId())
{
}

QString JurvanDraft::generateDraftId()
{
    // Upper-casing matters because ids are compared case-sensitively; the result has 36
    // characters, hyphens included.
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

std::shared_ptr<JurvanDraft> JurvanDraft::articleDraft()
{
    return std::make_shared<JurvanDraft>();
}

std::shared_ptr<JurvanDraft> JurvanDraft::postDraft()
{
    auto draft = std::make_shared<JurvanDraft>();
    draft->draftType = Post;
    return draft;
}

QString JurvanDraft::uploadTaskClassName() const
{
    // The kind is a plain integer that decoding can fill, so a value outside the enum, such as 9,
    // can arrive here and gets the null string.
    switch (draftType) {
    case Article:
        return QStringLiteral("DraftArticleUploadTask");
    case Post:
        return QStringLiteral("DraftPostUploadTask");
    case CommentToArticle:
        return QStringLiteral("DraftCommentToArticleUploadTask");
    case Contribute:
        return QStringLiteral("DraftContributeUploadTask");
    case ZonePost:
        return QStringLiteral("DraftZonePostUploadTask");
    case PostToArticle:
        return QStringLiteral("DraftSendPostToArticleUploadTask");
    default:
        return QString();
    }
}

bool JurvanDraft::operator==(const JurvanDraft &other) const
{
    // Only the id counts, so an edited copy with the same id is still equal. Two separate drafts
    // with null ids are not.
    return this == &other || (!m_draftId.isNull() && m_draftId == other.m_draftId);
}

const ArchiveKeys<JurvanDraft> &JurvanDraft::archiveKeys()
{
    using Keys = ArchiveKeys<JurvanDraft>;
    // Built once, on the first call, and used in both directions, so reading and writing cannot
    // drift apart. The quoted keys are the stored format: renaming one leaves values in existing
    // archives unfound, while a member can be renamed freely. Progress narrows to a float, so 0.1
    // comes back as about 0.100000001.
    static const Keys keys{
        Keys::string(QStringLiteral("draftId"), &JurvanDraft::m_draftId),
        Keys::string(QStringLiteral("title"), &JurvanDraft::title),
        Keys::string(QStringLiteral("clipId"), &JurvanDraft::clipId),
        Keys::string(QStringLiteral("clipName"), &JurvanDraft::clipName),
        Keys::string(QStringLiteral("clipTagId"), &JurvanDraft::clipTagId),
        Keys::string(QStringLiteral("clipTagName"), &JurvanDraft::clipTagName),
        Keys::string(QStringLiteral("content"), &JurvanDraft::content),
        Keys::list(QStringLiteral("images"), &JurvanDraft::images),
        Keys::string(QStringLiteral("locationString"), &JurvanDraft::locationgString),
        Keys::string(QStringLiteral("appId"), &JurvanDraft::appId),
        Keys::string(QStringLiteral("postId"), &JurvanDraft::postId),
        Keys::string(QStringLiteral("note"), &JurvanDraft::note),
        Keys::string(QStringLiteral("sharedString"), &JurvanDraft::sharedString),
        Keys::objects(QStringLiteral("forms"), &JurvanDraft::forms),
        Keys::boolean(QStringLiteral("addContact"), &JurvanDraft::addContactCard),
        Keys::date(QStringLiteral("time"), &JurvanDraft::time),
        Keys::accessed<ArchiveValue::Float>(
            QStringLiteral("progress"), [](const JurvanDraft &draft) { return float(draft.progress); },
            [](JurvanDraft &draft, float stored) { draft.progress = stored; }),
        Keys::int32(QStringLiteral("status"), &JurvanDraft::postStatus),
        Keys::int32(QStringLiteral("draftType"), &JurvanDraft::draftType),
    };
    return keys;
}

void JurvanDraft::encodeWithCoder(pf::KeyedArchiver &coder) const
{
    archiveKeys().encode(*this, coder);
}

void JurvanDraft::initWithCoder(const pf::KeyedUnarchiver &coder)
{
    archiveKeys().decode(*this, coder);
}
