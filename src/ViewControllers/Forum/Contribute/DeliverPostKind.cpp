/*
 * Maps the post type to its draft type and to the prefix of the terms line. hasContentRows relies
 * on the -1 given to other types, so a new type needs a case in draftType before its form gets
 * content rows.
 */
#include "ViewControllers/Forum/Contribute/DeliverPostKind.h"

#include "Core/Model/JurvanDraft.h"

int DeliverPostKind::draftType() const
{
    switch (m_postType) {
    case Contribution:
        return JurvanDraft::Contribute;
    case ColumnArticle:
        return JurvanDraft::Article;
    case ForumPost:
        return JurvanDraft::Post;
    case PostIntoColumn:
        return JurvanDraft::PostToArticle;
    default:
        return -1;
    }
}

QString DeliverPostKind::agreementPrefix() const
{
    return is(ForumPost) ? QStringLiteral("发帖") : QStringLiteral("投稿");
}
