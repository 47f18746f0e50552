#pragma once

#include "Core/API/FacadeBase/ReplyVerdict.h"

#include <QJsonValue>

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
        return ReplyVerdict(reply, error).accepted() ? T::fromDictionary(reply) : nullptr;
    }

    // The record the reply is, none after an error: for the calls whose screens never judged the
    // envelope (the record's own reading leaves out what is no record).
    template <class T>
    static std::shared_ptr<T> record(const QJsonValue &reply, const std::optional<pf::Error> &error)
    {
        return error ? nullptr : T::fromDictionary(reply);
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
};
