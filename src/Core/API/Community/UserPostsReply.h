#pragma once

#include "Core/API/FacadeBase/RecordPage.h"
#include "Platform/Foundation/Error.h"

#include <QJsonValue>

#include <optional>

class JurvanArticle;

// A page of one user's published articles ("user/posts"), read once below the screen. Only a
// dictionary with an "items" list is a page (no "code" is asked for); an error or any other shape
// is none.
class UserPostsReply
{
public:
    using Page = RecordPage<JurvanArticle>;

    UserPostsReply() = delete;

    // The articles of "items" in order with their detail fields, leaving out elements that make no
    // article, and "next" read through the string guard (a number is its text; null when it is
    // missing or no text, number or boolean).
    static std::optional<Page> pageOf(const QJsonValue &reply, const std::optional<pf::Error> &error);
};
