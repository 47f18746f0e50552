#pragma once

#include <QString>

class JurvanInterestedGridView;

// Hears the issue id of a tapped entry (which may be nil); optional.
class JurvanInterestedGridViewDelegate
{
public:
    virtual ~JurvanInterestedGridViewDelegate() = default;
    virtual void gridViewDidSelectIssueId(JurvanInterestedGridView *gridView, const QString &issueId)
    {
        Q_UNUSED(gridView);
        Q_UNUSED(issueId);
    }
};
