/*
 * Builds the posts and comments that second-hand cell tests show, and offers the forum cell
 * fixture under the name SecondhandCellsTest. Values are fixed or derived from the arguments, so a
 * test can work out what a card should display.
 */
#pragma once

#include "ViewControllers/ForumDetail/ForumCellsTestSupport.h"

#include "Core/Model/JurvanArticle.h"
#include "Core/Model/JurvanAudioComment.h"
#include "Core/Model/JurvanUser.h"

#include <memory>

namespace secondhandtest {

// A post of the second-hand feed with the fields its card reads.
inline std::shared_ptr<JurvanArticle> postOf(const QString &id, const QString &title, const QString &abstract,
                                             int pictures = 0)
{
    auto post = std::make_shared<JurvanArticle>();
    post->articleId = id;
    post->title = title;
    post->abstract = abstract;
    // This is 2024-06-01 00:00 UTC. The QDateTime is in local time, so at UTC+8 it reads 08:00.
    post->articleTime = QDateTime::fromSecsSinceEpoch(1717200000);
    // Without pictures imageIds keeps its default value.
    if (pictures > 0) {
        // The index is appended straight to the post id: post 7 with two pictures gets ids ending
        // in 70 and 71.
        QStringList ids;
        for (int i = 0; i < pictures; ++i)
            ids << QStringLiteral("goods.400.400.0.%1%2").arg(id).arg(i);
        post->imageIds = ids;
    }
    auto creator = std::make_shared<JurvanUser>();
    creator->userId = QStringLiteral("u") + id;
    creator->userName = QStringLiteral("溪畔阿明");
    creator->level = 6;
    creator->userAvatar = QStringLiteral("avatar.80.80.0.") + id;
    post->creator = creator;
    return post;
}

inline QList<std::shared_ptr<JurvanAudioComment>> commentsOf(int count)
{
    QList<std::shared_ptr<JurvanAudioComment>> made;
    // Numbering starts at 1, so a count of 2 gives ids 1 and 2 with matching author names, and 0
    // gives an empty list.
    for (int i = 1; i <= count; ++i)
        made << forumtest::floorOf(QString::number(i), QStringLiteral("买家%1").arg(i),
                                   QStringLiteral("还在吗？想要[微笑]"));
    return made;
}

using SecondhandCellsTest = forumtest::ForumCellsTest;

} // namespace secondhandtest
