#include "Core/Model/JurvanDraft.h"

#include <QUuid>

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
    return this == &other || (!m_draftId.isNull() && m_draftId == other.m_draftId);
}

void JurvanDraft::encodeWithCoder(pf::KeyedArchiver &coder) const
{
    coder.encodeString(QStringLiteral("draftId"), m_draftId);
    coder.encodeString(QStringLiteral("title"), title);
    coder.encodeString(QStringLiteral("clipId"), clipId);
    coder.encodeString(QStringLiteral("clipName"), clipName);
    coder.encodeString(QStringLiteral("clipTagId"), clipTagId);
    coder.encodeString(QStringLiteral("clipTagName"), clipTagName);
    coder.encodeString(QStringLiteral("content"), content);
    RecordCoding::encodeList(coder, QStringLiteral("images"), images);
    coder.encodeString(QStringLiteral("locationString"), locationgString);
    coder.encodeString(QStringLiteral("appId"), appId);
    coder.encodeString(QStringLiteral("postId"), postId);
    coder.encodeString(QStringLiteral("note"), note);
    coder.encodeString(QStringLiteral("sharedString"), sharedString);
    coder.encodeObjects(QStringLiteral("forms"), forms);
    coder.encodeBool(QStringLiteral("addContact"), addContactCard);
    coder.encodeDate(QStringLiteral("time"), time);
    coder.encodeFloat(QStringLiteral("progress"), float(progress));
    coder.encodeInt32(QStringLiteral("status"), postStatus);
    coder.encodeInt32(QStringLiteral("draftType"), draftType);
}

void JurvanDraft::initWithCoder(const pf::KeyedUnarchiver &coder)
{
    m_draftId = coder.decodeString(QStringLiteral("draftId"));
    title = coder.decodeString(QStringLiteral("title"));
    clipId = coder.decodeString(QStringLiteral("clipId"));
    clipName = coder.decodeString(QStringLiteral("clipName"));
    clipTagId = coder.decodeString(QStringLiteral("clipTagId"));
    clipTagName = coder.decodeString(QStringLiteral("clipTagName"));
    content = coder.decodeString(QStringLiteral("content"));
    images = RecordCoding::decodeList<JurvanDraftImage>(coder, QStringLiteral("images"));
    locationgString = coder.decodeString(QStringLiteral("locationString"));
    appId = coder.decodeString(QStringLiteral("appId"));
    postId = coder.decodeString(QStringLiteral("postId"));
    note = coder.decodeString(QStringLiteral("note"));
    sharedString = coder.decodeString(QStringLiteral("sharedString"));
    forms = coder.decodeObjects<pf::Coding>(QStringLiteral("forms"));
    addContactCard = coder.decodeBool(QStringLiteral("addContact"));
    time = coder.decodeDate(QStringLiteral("time"));
    progress = coder.decodeFloat(QStringLiteral("progress"));
    postStatus = coder.decodeInt32(QStringLiteral("status"));
    draftType = coder.decodeInt32(QStringLiteral("draftType"));
}
