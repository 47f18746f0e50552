#pragma once

#include "Platform/Foundation/DelegatePointer.h"
#include "Platform/UI/TableViewCell.h"
#include "ViewControllers/PersonalDetail/JurvanNewMessageKind.h"
#include "ViewControllers/PersonalDetail/JurvanNewMessagesTableViewCellDelegate.h"

#include <QColor>
#include <QMarginsF>

#include <memory>

class JurvanCommentBriefsView;
class JurvanNMTVCHeaderView;
class JurvanNewMessage;

namespace pf {
class ImageView;
} // namespace pf

// A row of the message centre: the sender's round avatar at the left, and beside it a header line over the
// body (JurvanCommentBriefsView). Each kind of row is a subclass that fills both from a message; heights come
// from the kinds' class operations, measured on one pair of templates per kind and kept per message id, never
// from a shown cell. Cells fetch nothing but the avatar.
class JurvanNewMessagesTableViewCell : public pf::TableViewCell
{
    Q_OBJECT

public:
    static constexpr qreal kAvatarSide = 35;
    static constexpr qreal kAvatarGap = 10;
    static constexpr qreal kHeaderGap = 4;

    static QMarginsF defaultContentInset() { return {10, 10, 10, 10}; }
    // The row height of a filled header and body pair at a table width.
    static qreal heightWithHeaderView(const JurvanNMTVCHeaderView *headerView,
                                      const JurvanCommentBriefsView *briefsView, bool imageHidden, qreal width,
                                      const QMarginsF &contentInset);
    // The row height of a message shown as the kind; a message with an id is measured once per kind, width
    // and inset. A null message measures as an empty one.
    static qreal heightForMessage(JurvanNewMessageKind kind, const std::shared_ptr<JurvanNewMessage> &message,
                                  qreal width, const QMarginsF &contentInset);
    // How many rows were measured rather than found kept, since the process began.
    static quint64 measuredCount();

    JurvanNewMessageKind kind() const { return m_kind; }
    std::shared_ptr<JurvanNewMessage> message() const { return m_message; }
    // The message object already shown changes nothing (the avatar is not loaded again).
    void setMessage(const std::shared_ptr<JurvanNewMessage> &message);

    JurvanNMTVCHeaderView *headerView() const { return m_headerView; }
    JurvanCommentBriefsView *briefsView() const { return m_briefsView; }
    pf::ImageView *avatarImageView() const { return m_avatarImageView; }

    JurvanNewMessagesTableViewCellDelegate *delegate() const { return m_delegate.get(); }
    void setDelegate(JurvanNewMessagesTableViewCellDelegate *delegate) { m_delegate = delegate; }

    QMarginsF contentInset() const { return m_contentInset; }
    void setContentInset(const QMarginsF &inset);

    // The cell's, the header's and the body's.
    void setBackgroundColor(const QColor &color);

protected:
    JurvanNewMessagesTableViewCell(JurvanNewMessageKind kind, const QString &reuseIdentifier, QWidget *parent);

    void layoutSubviews() override;

private:
    void loadAvatar(const QString &avatarId);

    JurvanNewMessageKind m_kind;
    std::shared_ptr<JurvanNewMessage> m_message;
    QMarginsF m_contentInset = defaultContentInset();
    pf::ImageView *m_avatarImageView;
    JurvanNMTVCHeaderView *m_headerView;
    JurvanCommentBriefsView *m_briefsView;
    pf::DelegatePointer<JurvanNewMessagesTableViewCellDelegate> m_delegate;
};
