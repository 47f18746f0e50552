#pragma once

#include "UICommon/Labels/JurvanActionLabel.h"
#include "UICommon/Scrolling/JurvanFocusImageView.h"
#include "ViewControllers/Shared/ProductParts/CommercialColumnRules.h"

#include <QObject>
#include <QPointer>

#include <functional>

class JurvanFocusImageViewDelegate;

namespace pf {
class TableView;
class View;
} // namespace pf

// The commerce column's table header: a 1-point strip, the headline carousel (a third of the
// width high, turning by itself from two headlines) and the prompt line 16 points under it. It is
// built again after every good reply; the views it holds while off the table go with it. GUI thread.
class CommercialColumnHeader : public QObject
{
    Q_OBJECT

public:
    static constexpr qreal kStripHeight = 1;
    static constexpr qreal kCarouselAspect = 3.2;
    static constexpr qreal kPromptHeight = 40;
    static constexpr qreal kPromptGap = 16;

    CommercialColumnHeader(pf::TableView *tableView, JurvanFocusImageViewDelegate *carouselDelegate,
                           std::function<void()> reloadAction, QObject *parent = nullptr);
    ~CommercialColumnHeader() override;

    JurvanFocusImageView *focusImageView() const { return m_focusImageView; }
    JurvanActionLabel *promptLabel() const { return m_promptLabel; }

    void reload(const CommercialColumnRules::HeadlineList &headlines, CommercialColumnRules::Prompt prompt);
    void hidePrompt();

private:
    void showPrompt(CommercialColumnRules::Prompt prompt);

    QPointer<pf::TableView> m_tableView;
    QPointer<JurvanFocusImageView> m_focusImageView;
    QPointer<JurvanActionLabel> m_promptLabel;
    QPointer<pf::View> m_headerView;
};
