#pragma once

#include <memory>

class JurvanIssueItem;

// Told when the creator row of an issue card is tapped.
class AtlasArticleViewControllerCellDelegate
{
public:
    virtual ~AtlasArticleViewControllerCellDelegate() = default;
    virtual void createUserHeadImageViewClick(const std::shared_ptr<JurvanIssueItem> &issueItem) = 0;
};
