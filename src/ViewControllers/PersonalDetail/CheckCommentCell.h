#pragma once

#include "Platform/UI/TableViewCell.h"

#include <QString>

class JurvanNewMessage;
class RLBEmojiLabel;
class UIheaderView;

namespace pf {
class ImageView;
} // namespace pf

// One comment message on its own page: the round avatar at the left, the header line (name,
// level, time) and the comment's text below it, 250 points wide, its emoticon codes ("[微笑]")
// drawn as their pictures as everywhere else a comment shows. The kinds below the text (the
// pictures, the voice bubble) derive from it. Row heights come from the message alone, the text
// laid out once through the shared layout cache. The cell fetches nothing but the avatar.
class CheckCommentCell : public pf::TableViewCell
{
    Q_OBJECT

public:
    static constexpr qreal kTextLeft = 55;
    static constexpr qreal kTextTop = 40;
    static constexpr qreal kTextWidth = 250;

    explicit CheckCommentCell(const QString &reuseIdentifier, QWidget *parent = nullptr);

    virtual void setMessage(const JurvanNewMessage &message);
    static qreal heightWithMessage(const JurvanNewMessage &message);
    // The comment's text fitted to the text width, whole points; 0 for no text.
    static qreal textHeight(const QString &text);

    UIheaderView *headerView() const { return m_headerView; }
    pf::ImageView *avatarView() const { return m_avatarView; }
    RLBEmojiLabel *textLabel() const { return m_textLabel; }

protected:
    void layoutSubviews() override;

private:
    UIheaderView *m_headerView;
    pf::ImageView *m_avatarView;
    RLBEmojiLabel *m_textLabel;
};
