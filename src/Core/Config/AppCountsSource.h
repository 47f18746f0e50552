#pragma once

#include "Core/Model/Context/Installable.h"
#include "Platform/Foundation/Error.h"

#include <QJsonValue>

#include <functional>
#include <optional>

// Where the new-content counts come from: the server's counts call, which the API installs here
// at start-up, so that the badge counter, which the API feeds, does not reach up into the API.
// Until one is installed no counts are asked for.
class AppCountsSource : public Installable<AppCountsSource>
{
public:
    using Completion = std::function<void(const QJsonValue &reply, const std::optional<pf::Error> &error)>;

    virtual ~AppCountsSource() = default;

    virtual void fetchLatestCounts(Completion completion) const = 0;
};
