#pragma once

#include "ViewControllers/Forum/Contribute/DeliverNotifications.h"
#include "ViewControllers/Forum/Contribute/JurvanDeliverPostViewController.h"

#include <QPointer>
#include <QRectF>
#include <QString>

namespace pf {
class Label;
} // namespace pf

// Posted with the draft the board editor kept from its back sheet.

// The editor for a column (a board, a feed column, the second-hand market) the calling screen
// has fixed: a heading "发布到: " with the column and sub-column in place of their rows. Checks,
// drafts, pictures and publishing are the post editor's.
class JurvanNoColumnDeliverViewController : public JurvanDeliverPostViewController
{
    Q_OBJECT
    Q_PROPERTY(QString tagId READ tagId WRITE setTagId)

public:
    static inline const QString DestinationPrefix = QStringLiteral("发布到: ");

    explicit JurvanNoColumnDeliverViewController(const QString &nibName = {}, QObject *parent = nullptr);

    const QString &tagId() const { return m_tagId; }
    void setTagId(const QString &tagId) { m_tagId = tagId; }
    const QString &columnTitle() const { return m_columnTitle; }
    pf::Label *prefixLabel() const { return m_prefixLabel; }
    pf::Label *postfixLabel() const { return m_postfixLabel; }
    QRectF contentFrame() const { return m_contentFrame; }
    QRectF prefixFrame() const { return m_prefixFrame; }
    qreal postfixWidth() const { return m_postfixWidth; }

    // The kind's columns, then the user's own: the drafts box opens this editor for drafts of
    // the user's columns, which must be found again to be sent.
    ClipList columnList() const override;
    DraftPtr constructDraft() override;
    void readFromDraft(const DraftPtr &draft) override;

    using JurvanDeliverPostViewController::loadHeaderViewWithTitle;
    // Recomputes the destination text and shows it.
    void loadHeaderViewWithTitle();

protected:
    void viewDidLoad() override;
    // The destination heading in place of the column rows.
    void loadColumnRows() override { loadHeaderView(); }
    // Builds the destination heading and adds it as a row.
    void loadHeaderView();
    // Announced, with the draft, as JurvanDeliverViewControllerDidSaveDratfNotification.
    void willKeepDraft(const DraftPtr &draft) override;

private:
    void updateColumnTitle();

    QString m_tagId;
    QString m_columnTitle;
    QPointer<pf::Label> m_prefixLabel;
    QPointer<pf::Label> m_postfixLabel;
    QRectF m_contentFrame;
    QRectF m_prefixFrame;
    qreal m_postfixWidth = 0;
};
