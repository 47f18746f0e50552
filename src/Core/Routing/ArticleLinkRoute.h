#pragma once

#include <QString>

// What a tapped link in an article body opens (ArticleLinkRouter).
struct ArticleLinkRoute
{
    enum class Kind {
        LoadInPlace,  // the body's web view loads it itself
        Picture,      // the article's album at the picture; value: the image id
        Article,      // the linked article's own screen; value: the article id
        ImageArticle, // the image article page; value: the article id
        UserHome,     // value: the user id
        ChatGroup,    // value: the chat group id
        Shop,         // value: the shop (form) id
        WebPage,      // the in-app web page; value: the address to open
        Phone,        // the phone sheet; value: the number (may be empty)
        Mail,         // the system's mail handler; value: the "mailto:" link
        Nothing,      // nothing opens and nothing loads
    };

    Kind kind = Kind::LoadInPlace;
    QString value;
    // A click on the content host's "/c/" links is recorded before the page opens.
    bool recordsClick = false;

    bool operator==(const ArticleLinkRoute &other) const = default;
};
