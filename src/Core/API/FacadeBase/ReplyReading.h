#pragma once

#include "Core/API/FacadeBase/JurvanPagingCursor.h"
#include "Core/API/FacadeBase/JurvanServiceRefusal.h"
#include "Core/API/FacadeBase/RecordPage.h"
#include "Core/API/FacadeBase/ReplyVerdict.h"
#include "Core/Model/RecordReader.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QStringList>

#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

// The transport's completion that hands a block what a reader of its area makes of the reply (a
// record, a list, a page or nothing), and the reply's verdict when the block takes one too (for
// the server's message of a failure), so that the screen that asked never holds the reply.
class ReplyReading
{
public:
    ReplyReading() = delete;

    // The record an accepted reply is (the record itself, with "code" 0); none otherwise.
    template <class T>
    static std::shared_ptr<T> acceptedRecord(const QJsonValue &reply, const std::optional<pf::Error> &error)
    {
        return acceptedRecordOf<T>(ReplyVerdict(reply, error));
    }

    // The same of a verdict its call judged already, under that call's code rule.
    template <class T>
    static std::shared_ptr<T> acceptedRecordOf(const ReplyVerdict &verdict)
    {
        return verdict.accepted() ? T::fromDictionary(verdict.reply()) : nullptr;
    }

    // The record a reply that carries one is (`ReplyVerdict::carriesRecord`, under the verdict's
    // code rule: an accepted envelope or a record without "code"); none otherwise.
    template <class T>
    static std::shared_ptr<T> carriedRecordOf(const ReplyVerdict &verdict)
    {
        return verdict.carriesRecord() ? T::fromDictionary(verdict.reply()) : nullptr;
    }

    // The texts of a reply that is a list of them, in order, entries that are no text left out;
    // nothing after an error or for a reply that is no list.
    static std::optional<QStringList> textsOf(const ReplyVerdict &verdict)
    {
        if (verdict.error() || !verdict.reply().isArray())
            return std::nullopt;
        QStringList texts;
        for (const QJsonValue &entry : verdict.reply().toArray())
            if (entry.isString())
                texts.append(entry.toString());
        return texts;
    }

    // The record make() builds of the reply, none after an error: for the calls whose screens
    // never judged the envelope (the record's own reading leaves out what is no record).
    template <class T, auto make = &T::fromDictionary>
    static std::shared_ptr<T> record(const QJsonValue &reply, const std::optional<pf::Error> &error)
    {
        return error ? nullptr : make(reply);
    }

    // The dictionary a reply is, none after an error or for anything else.
    static std::optional<QJsonObject> dictionary(const QJsonValue &reply, const std::optional<pf::Error> &error)
    {
        if (error || !reply.isObject())
            return std::nullopt;
        return reply.toObject();
    }

    // The records of a reply that is the list itself, in order, leaving out entries that make none:
    // nothing after an error or for a reply that is no list.
    template <class T>
    static std::optional<QList<std::shared_ptr<T>>> recordList(const QJsonValue &reply,
                                                                const std::optional<pf::Error> &error)
    {
        if (error)
            return std::nullopt;
        return RecordLists::listWithArray<T>(reply);
    }

    // A page of an accepted reply ("code" the number 0): the records make() builds of the
    // dictionaries in "items" (none when it is no list) and the "next" cursor; nothing otherwise.
    template <class T, auto make = &T::fromDictionary>
    static std::optional<RecordPage<T>> acceptedPage(const QJsonValue &reply, const std::optional<pf::Error> &error)
    {
        if (!ReplyVerdict(reply, error).accepted())
            return std::nullopt;
        return pageOf<T, make>(reply);
    }

    // The same for a reply that carries a record (`ReplyVerdict::carriesRecord`): no "code" is
    // needed, a refusal is none.
    template <class T, auto make = &T::fromDictionary>
    static std::optional<RecordPage<T>> carriedPage(const QJsonValue &reply, const std::optional<pf::Error> &error)
    {
        if (!ReplyVerdict(reply, error).carriesRecord())
            return std::nullopt;
        return pageOf<T, make>(reply);
    }

    // The same for a dictionary that refuses nothing (no "result" or "code" other than 0,
    // `JurvanServiceRefusal`): the lists that never needed an acceptance.
    template <class T, auto make = &T::fromDictionary>
    static std::optional<RecordPage<T>> unrefusedPage(const QJsonValue &reply, const std::optional<pf::Error> &error)
    {
        if (error || !reply.isObject() || JurvanServiceRefusal::isRefusal(reply))
            return std::nullopt;
        return pageOf<T, make>(reply);
    }

    // reader(reply, error) makes what block(...) takes first.
    template <typename Reader, typename Block>
    static ReplyVerdict::Completion handing(Reader reader, Block block)
    {
        return [reader = std::move(reader), block = std::move(block)](const QJsonValue &reply,
                                                                       const std::optional<pf::Error> &error) {
            using Read = decltype(reader(reply, error));
            if constexpr (std::is_invocable_v<const Block &, Read, const ReplyVerdict &>)
                block(reader(reply, error), ReplyVerdict(reply, error));
            else
                block(reader(reply, error));
        };
    }

private:
    template <class T, auto make>
    static RecordPage<T> pageOf(const QJsonValue &reply)
    {
        RecordPage<T> page;
        for (const QJsonValue &element : reply[QStringLiteral("items")].toArray())
            if (auto record = element.isObject() ? make(element) : nullptr)
                page.records.append(std::move(record));
        page.next = JurvanPagingCursor::nextOf(reply);
        return page;
    }
};
