#pragma once

#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/TableViewCell.h"

#include <QMarginsF>
#include <QPointer>

// A contact line with up to two actions: a hint, a main text and a detail on one line, and
// under it up to two rounded buttons (140 × 30, halved when they would overlap). The owner sets
// the texts, the button titles and their actions; a part without text takes no room.
class JurvanContactInteractiveTableViewCell : public pf::TableViewCell
{
    Q_OBJECT

public:
    static constexpr qreal kButtonWidth = 140;
    static constexpr qreal kButtonHeight = 30;
    static constexpr qreal kButtonsGap = 10;
    static constexpr qreal kTextButtonGap = 7;

    explicit JurvanContactInteractiveTableViewCell(const QString &reuseIdentifier = {});

    pf::Label *hintLabel() const { return m_hintLabel; }
    pf::Label *textLabel() const { return m_textLabel; }
    pf::Label *detailTextLabel() const { return m_detailTextLabel; }
    pf::Button *leftButton() const { return m_leftButton; }
    pf::Button *rightButton() const { return m_rightButton; }

    // Edge insets as QMarginsF (left, top, right, bottom).
    QMarginsF textInset() const { return m_textInset; }
    void setTextInset(const QMarginsF &inset);
    // Top 10, left 15, bottom 15, right 15.
    static QMarginsF defaultTextInset() { return QMarginsF(15, 10, 15, 15); }
    // 0 with neither text nor buttons; otherwise the insets around a 15-point line (and 7
    // points more before buttons) and the 30-point buttons.
    static qreal heightWithHasText(bool hasText, bool hasButton, const QMarginsF &textInset);

    // Also gives the colour to the hint, text and detail labels (pf::View's is not virtual:
    // call it on the cell).
    void setBackgroundColor(const QColor &color);

protected:
    void layoutSubviews() override;

private:
    QRectF buttonFrame(const pf::Button *button, qreal x, qreal y) const;

    QMarginsF m_textInset = defaultTextInset();
    QPointer<pf::Label> m_hintLabel;
    QPointer<pf::Label> m_textLabel;
    QPointer<pf::Label> m_detailTextLabel;
    QPointer<pf::Button> m_leftButton;
    QPointer<pf::Button> m_rightButton;
};
