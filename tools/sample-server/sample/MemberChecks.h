#pragma once

#include <QHash>
#include <QMutex>
#include <QString>

namespace sample {

// How often each SMS text was checked with "member/check": the sample server has not "received"
// the user's SMS at the first check of a text and has from the second on, as a real server
// answers "not yet" until the message arrives.
class MemberChecks {
public:
    // The number of this check of the text, from 1.
    int count(const QString &code);

private:
    QMutex mutex_;
    QHash<QString, int> counts_;
};

} // namespace sample
