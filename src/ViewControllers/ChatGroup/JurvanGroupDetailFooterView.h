#pragma once

#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/View.h"
#include "ViewControllers/ChatGroup/GroupDetailRules.h"

#include <QPointer>

// The buttons under the chat-group detail's last section: "进群聊天" and "退出此群" for a
// member, "申请加入" for anyone else, with "审核中…" or "被拒绝" under it when an application
// waits or was refused. The owner sizes it (the table's width, the footer's height) and wires
// the buttons.
class JurvanGroupDetailFooterView : public pf::View
{
    Q_OBJECT

public:
    static constexpr qreal kButtonLeft = 10;
    static constexpr qreal kPrimaryTop = 30;
    static constexpr qreal kQuitTop = 95;
    static constexpr qreal kButtonHeight = 45;
    static constexpr qreal kStatusTop = 75;

    JurvanGroupDetailFooterView(const QRectF &frame, const GroupDetailRules::Footer &footer,
                                QWidget *parent = nullptr);

    pf::Button *primaryButton() const { return m_primaryButton; }
    // Null unless the footer offers quitting.
    pf::Button *quitButton() const { return m_quitButton; }
    // Null without a status line.
    pf::Label *statusLabel() const { return m_statusLabel; }

private:
    pf::Button *makeButton(qreal top, const QString &title, const QString &colorKey);

    QPointer<pf::Button> m_primaryButton;
    QPointer<pf::Button> m_quitButton;
    QPointer<pf::Label> m_statusLabel;
};
