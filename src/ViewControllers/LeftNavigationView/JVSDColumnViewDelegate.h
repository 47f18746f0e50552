#pragma once

#include <memory>

class JVSDColumnView;
class JurvanClip;

// What the drawer's column list reports to its container.
class JVSDColumnViewDelegate
{
public:
    virtual ~JVSDColumnViewDelegate() = default;
    virtual void cellDidSelectedWithClip(const std::shared_ptr<JurvanClip> &clip) = 0;
    virtual void personalTitleViewTapped() = 0;
    virtual void settingsButtonTapped() = 0;
    virtual void feedPostArticleButtonTapped() = 0;
};
