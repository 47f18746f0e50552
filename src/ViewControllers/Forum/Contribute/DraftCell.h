#pragma once

#include "Platform/UI/Controls/ImageView.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/TableViewCell.h"

#include <QPointer>

#include <memory>

class JurvanDraft;

// A row of the drafts box (80 pt): the first picture with its count, the title (a forum post's
// text), the column and sub-column, the time, and the upload state at the right: paused and
// uploading show the progress in percent, waiting "等待", failed "失败", others nothing.
class DraftCell : public pf::TableViewCell
{
    Q_OBJECT

public:
    static inline const QString Identifier = QStringLiteral("CellIdentifier");
    static constexpr qreal kHeight = 80;

    explicit DraftCell(const QString &reuseIdentifier = Identifier, QWidget *parent = nullptr);

    static qreal height() { return kHeight; }
    const std::shared_ptr<JurvanDraft> &draft() const { return m_draft; }
    // Nothing for the draft the cell shows already (same draft id).
    void setDraft(const std::shared_ptr<JurvanDraft> &draft);
    void setState(qint32 state, quint64 progressNumber);
    void changeBackgroundColor(const QColor &color);
    // The draft's progress in whole percent, halves away from zero.
    static quint64 progressNumber(const JurvanDraft &draft);

    pf::ImageView *draftImageView() const { return m_draftImageView; }
    pf::Label *imageLabel() const { return m_imageLabel; }
    pf::Label *draftTextLabel() const { return m_draftTextLabel; }
    pf::View *stateView() const { return m_stateView; }
    pf::ImageView *stateImageView() const { return m_stateImageView; }
    pf::Label *stateLabel() const { return m_stateLabel; }
    pf::Label *columnTextLabel() const { return m_columnTextLabel; }
    pf::Label *timeLabel() const { return m_timeLabel; }

protected:
    void layoutSubviews() override;

private:
    void placeTexts(qreal left);

    std::shared_ptr<JurvanDraft> m_draft;
    QPointer<pf::ImageView> m_draftImageView;
    QPointer<pf::Label> m_imageLabel;
    QPointer<pf::Label> m_draftTextLabel;
    QPointer<pf::View> m_stateView;
    QPointer<pf::ImageView> m_stateImageView;
    QPointer<pf::Label> m_stateLabel;
    QPointer<pf::Label> m_columnTextLabel;
    QPointer<pf::Label> m_timeLabel;
    QPointer<pf::View> m_separator;
};
