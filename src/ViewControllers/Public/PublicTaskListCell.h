#pragma once

#include "Platform/UI/TableViewCell.h"

#include <QString>

#include <memory>

class JurvanPublicTask;

namespace pf {
class Button;
class Control;
class Image;
class ImageView;
class Label;
} // namespace pf

inline const QString kCellIconViewTappedNotification = QStringLiteral("kCellIconViewTappedNotification");

// One conversation of the list: the round icon (a tap on it posts kCellIconViewTappedNotification
// with the cell as object), the title, the last message's summary, the time since the last
// message and the unread mark. A row that may be deleted shows its confirmation button after a
// leftward swipe and hides it after a rightward one; the button reports deleteConfirmed. It
// fetches nothing but the icon.
class PublicTaskListCell : public pf::TableViewCell
{
    Q_OBJECT

public:
    static inline const QString ReuseIdentifier = QStringLiteral("Cell");
    static constexpr qreal kDeleteButtonWidth = 70;

    explicit PublicTaskListCell(const QString &reuseIdentifier = ReuseIdentifier, QWidget *parent = nullptr);

    void setTask(const std::shared_ptr<JurvanPublicTask> &task, bool unread);
    std::shared_ptr<JurvanPublicTask> task() const { return m_task; }
    // A row that is no conversation (the discovery entry): no time, no unread mark.
    void setEntry(const QString &title, const QString &message, const pf::Image &icon);

    // Empty: the row cannot be deleted (and a shown confirmation goes).
    void setDeleteTitle(const QString &title);
    bool isShowingDeleteConfirmation() const;
    void setShowsDeleteConfirmation(bool shows);

    pf::ImageView *iconView() const { return m_iconView; }
    pf::Label *titleLabel() const { return m_titleLabel; }
    pf::Label *messageLabel() const { return m_messageLabel; }
    pf::Label *timeLabel() const { return m_timeLabel; }
    pf::ImageView *indicatorView() const { return m_indicatorView; }
    pf::Button *deleteButton() const { return m_deleteButton; }

signals:
    void deleteConfirmed(PublicTaskListCell *cell);

protected:
    void layoutSubviews() override;

private:
    void iconViewTapped();

    std::shared_ptr<JurvanPublicTask> m_task;
    pf::Control *m_iconHolder;
    pf::ImageView *m_iconView;
    pf::Label *m_titleLabel;
    pf::Label *m_messageLabel;
    pf::Label *m_timeLabel;
    pf::ImageView *m_indicatorView;
    pf::Button *m_deleteButton;
};
