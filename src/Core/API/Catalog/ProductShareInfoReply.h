#pragma once

#include "Platform/Foundation/Error.h"

#include <QJsonValue>

#include <memory>
#include <optional>

class ProductShareInfo;

// What "product/getShareInfo" gives a group buy's page to share: the record under "data".
class ProductShareInfoReply
{
public:
    ProductShareInfoReply() = delete;

    // Of an accepted reply ("code" the number 0): the share record of a non-empty "data"
    // dictionary, else null (nothing to share). Nothing for an error or a refusal, so that the
    // page keeps what it fetched before.
    static std::optional<std::shared_ptr<ProductShareInfo>> shareInfoOf(const QJsonValue &reply,
                                                                        const std::optional<pf::Error> &error);
};
