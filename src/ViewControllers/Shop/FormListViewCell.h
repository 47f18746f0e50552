#pragma once

#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/TableViewCell.h"

#include <QColor>
#include <QPointer>
#include <QString>

#include <memory>

class JurvanShop;

// A shop as a block in a 320-point table: its title in large bold type, and under it when it
// was created and last changed, between two hairlines. The class operations make the two plain
// rows such tables put between blocks: a centred caption and a coloured spacer.
class FormListViewCell : public pf::TableViewCell
{
    Q_OBJECT

public:
    static constexpr qreal kWidth = 320;
    static constexpr qreal kTextWidth = 280;
    static inline const QString DatePattern = QStringLiteral("yyyy-MM-dd HH:mm:ss");

    explicit FormListViewCell(const QString &reuseIdentifier = {});

    const std::shared_ptr<JurvanShop> &form() const { return m_form; }
    // Fills the labels for another shop object; the same object changes nothing.
    void setForm(const std::shared_ptr<JurvanShop> &form);

    pf::View *topGap() const { return m_topGap; }
    pf::View *containerView() const { return m_containerView; }
    pf::View *bottomGap() const { return m_bottomGap; }
    pf::Label *titleLabel() const { return m_titleLabel; }
    pf::Label *createTimeLabel() const { return m_createTimeLabel; }
    pf::Label *updateTimeLabel() const { return m_updateTimeLabel; }

    // The block's height for the shop; the two time lines are measured on fixed sample texts.
    static qreal heightForForm(const JurvanShop &shop);
    // A caption row: the text centred in a 55.5-point box between hairlines. The caller owns it.
    static pf::TableViewCell *createFormCellWithText(const QString &text);
    // A spacer row in the colour. The caller owns it.
    static pf::TableViewCell *seperatorCellWithColor(const QColor &color, const QString &identifier);

protected:
    void layoutSubviews() override;

private:
    std::shared_ptr<JurvanShop> m_form;
    QPointer<pf::View> m_topGap;
    QPointer<pf::View> m_containerView;
    QPointer<pf::View> m_bottomGap;
    QPointer<pf::Label> m_titleLabel;
    QPointer<pf::Label> m_createTimeLabel;
    QPointer<pf::Label> m_updateTimeLabel;
};
