#pragma once

#include "Core/API/FacadeBase/JurvanSDLibraryBase.h"
#include "Platform/Foundation/Coding.h"
#include "ViewControllers/BaseViewController/JVBaseViewController.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QPointer>
#include <QRectF>

#include <memory>
#include <optional>

class JurvanScoreRule;
class JurvanUserScore;
class ReplyVerdict;

namespace pf {
class Label;
class TableView;
} // namespace pf

// The frame the five level and points pages share: the root view in skin colour "l" under a
// bar with the back arrow and the page's title, the back button cancelling the page's request
// before it pops, grouped tables in the pages' look, and the user's score (given by the creator,
// replaced by a fresh "user/score" on the pages that fetch it).
class ScorePageViewController : public JVBaseViewController
{
    Q_OBJECT
    Q_PROPERTY(pf::CodingPtr userScore READ userScoreRecord WRITE setUserScoreRecord)

public:
    explicit ScorePageViewController(const QString &title, QObject *parent = nullptr);
    ~ScorePageViewController() override;

    JVNavigationBar *navigationBar() const { return m_navigationBar; }
    // Nil reads as a record of zeros.
    const std::shared_ptr<JurvanUserScore> &userScore() const { return m_userScore; }

    void navigationLeftButtonTapped();
    void viewDidEndPopover() override;

protected:
    void loadView() override;
    // Builds the page below the bar, in the root view.
    virtual void loadContent(pf::View *root) = 0;

    // A grouped table in the pages' look: flexible height, the root's background, single lines.
    pf::TableView *makeTable(const QRectF &frame);
    // A one-line label of its text's size, rounded up to whole points, at the origin.
    static pf::Label *fittedLabel(const QString &text, const QFont &font, const QColor &colour,
                                  const QPointF &origin = {});
    // Scrolling only when the rows do not fit.
    static void scrollOnlyWhenNeeded(pf::TableView *table);
    qreal barBottom() const;
    // The page's one request: cancelled by the back button and the swipe-back.
    void setRequest(const JurvanSDLibraryBase::OperationPtr &request);
    // Whether a completion belongs to the page's request that is still wanted.
    bool isAnswerWanted() const;
    void requestDidEnd();

    // "user/score": a usable record replaces userScore and calls userScoreDidChange; a failure
    // or a reply of no use prints the diagnostic and changes nothing.
    void getUserScrore();
    virtual void userScoreDidChange() {}

    // The start-up rules' daily limit rule; nil when there is none.
    static std::shared_ptr<JurvanScoreRule> dayMaxRule();

private:
    pf::CodingPtr userScoreRecord() const;
    void setUserScoreRecord(const pf::CodingPtr &record);
    void didGetUserScore(const std::shared_ptr<JurvanUserScore> &score, const ReplyVerdict &verdict);

    QPointer<JVNavigationBar> m_navigationBar;
    std::shared_ptr<JurvanUserScore> m_userScore;
    JurvanSDLibraryBase::OperationPtr m_request;
};
