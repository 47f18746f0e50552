/*
 * Declares the bottom bar and the interface through which it reports its two taps. The bar decides
 * nothing itself: an owner sets itself as delegate and gets the toolbar back as the argument of
 * each call.
 */
#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/View.h"

#include <QString>

class JurvanSeparator;
class MessageDetailViewToolbar;

namespace pf {
class Button;
} // namespace pf

class MessageDetailViewToolbarDelegate
{
public:
    virtual ~MessageDetailViewToolbarDelegate() = default;
    // Both callbacks have empty default bodies, so a delegate overrides just the taps it cares
    // about.
    virtual void toolbarDidClickReplyButton(MessageDetailViewToolbar *toolbar) { (void)toolbar; }
    virtual void toolbarDidClickOpenSourceButton(MessageDetailViewToolbar *toolbar) { (void)toolbar; }
};

// The message page's bottom bar: "回复" on the left half, "查看原文" on the right, a hairline
// above and one between them. Always as wide as the screen and 44 high.
class MessageDetailViewToolbar : public pf::View
{
    Q_OBJECT

public:
    // The same height as the reply bar that takes this bar's place on the message page
    // (kReplyBarHeight there).
    static constexpr qreal kHeight = 44;
    static inline const QString ReplyTitle = QStringLiteral("回复");
    static inline const QString OpenSourceTitle = QStringLiteral("查看原文");

    explicit MessageDetailViewToolbar(const QRectF &frame = {}, QWidget *parent = nullptr);

    MessageDetailViewToolbarDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(MessageDetailViewToolbarDelegate *delegate) { m_delegate = delegate; }

    pf::View *toolbarContentView() const { return m_contentView; }
    pf::Button *leftButton() const { return m_leftButton; }
    pf::Button *rightButton() const { return m_rightButton; }

    QSizeF sizeThatFits(const QSizeF &size) const override;

protected:
    void layoutSubviews() override;

private:
    pf::Button *makeButton(const QString &title);

    // Must stay declared before the buttons: members are initialised in declaration order, and
    // makeButton uses this view as the buttons' parent.
    pf::View *m_contentView;
    JurvanSeparator *m_topSeparator;
    JurvanSeparator *m_middleSeparator;
    pf::Button *m_leftButton;
    pf::Button *m_rightButton;
    pf::DelegatePointer<MessageDetailViewToolbarDelegate> m_delegate;
};
