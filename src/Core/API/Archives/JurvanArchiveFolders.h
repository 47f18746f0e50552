#pragma once

#include <QString>

// The names of the facade's archive folders in Caches, one per kind of data, prefixed with the
// application id: "<app>_articles", "<app>_publics_<parameter>_<user>"... The conversation kinds
// are per signed-in user; the conversation and service-provider kinds take a parameter.
class JurvanArchiveFolders
{
public:
    enum Kind {
        Articles = 0,
        Topics = 1,
        AudioComments = 2,
        Feeds = 3,
        Clips = 4,
        AppItems = 5,
        Publics = 6,
        PublicTasks = 7,
        SPCategories = 8,
        ServiceProviders = 9,
    };

    JurvanArchiveFolders() = delete;

    // The folder's name: the empty text for a kind outside 0 to 9, and a null QString when the
    // parameter or user id would not make a plain folder name (ids from the server never
    // become paths unchecked).
    static QString folderName(int kind, const QString &appId, const QString &parameter, const QString &userId);
    // The middle word of the kind ("articles", "publics"...); empty outside 0 to 9.
    static QString word(int kind);
};
