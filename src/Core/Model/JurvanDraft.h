#pragma once

#include <memory>
#include <optional>

#include <QDateTime>
#include <QList>
#include <QString>

#include "Core/Model/ArchiveKeysFwd.h"
#include "Platform/Foundation/Coding.h"

class JurvanDraftImage;

// A post or article written in an editor, kept in the draft box until it is sent.
class JurvanDraft : public pf::Coding
{
public:
    // What a draft is (draftType).
    enum Kind : qint32 { Article = 0, Post = 1, CommentToArticle = 2, Contribute = 3, ZonePost = 4, PostToArticle = 5 };

    QString title;
    QString clipId;
    QString clipName;
    QString clipTagId;
    QString clipTagName;
    QString content;
    std::optional<QList<std::shared_ptr<JurvanDraftImage>>> images;
    QString locationgString; // archived as "locationString"
    QString appId;
    QString postId;
    QString note;
    QString sharedString;    // vendor ids joined by ";"
    QList<pf::CodingPtr> forms; // shops attached to the body
    bool addContactCard = false; // archived as "addContact"
    QDateTime time;
    double progress = 0.0;   // archived as a float
    qint32 postStatus = 0;   // archived as "status"
    qint32 draftType = Article;

    // A fresh id; the other fields empty.
    JurvanDraft();

    static QString generateDraftId();
    static std::shared_ptr<JurvanDraft> articleDraft();
    static std::shared_ptr<JurvanDraft> postDraft();

    const QString &draftId() const { return m_draftId; }
    // The upload task class that sends a draft of this kind; null for another kind.
    QString uploadTaskClassName() const;

    // The same object, or the same draft id.
    bool operator==(const JurvanDraft &other) const;

    QString codingClassName() const override { return QStringLiteral("JurvanDraft"); }
    void encodeWithCoder(pf::KeyedArchiver &coder) const override;
    void initWithCoder(const pf::KeyedUnarchiver &coder) override;

private:
    static const ArchiveKeys<JurvanDraft> &archiveKeys();
    QString m_draftId;
};
