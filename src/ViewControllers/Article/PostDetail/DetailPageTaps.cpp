/*
 * Puts two tap recognizers on one page view and, as their delegate, decides which touches reach
 * them. Failure requirements order them: the single tap waits for the double tap to fail, the
 * double tap for the table's pan, and that pan for the swipe back when one is given.
 */
#include "ViewControllers/Article/PostDetail/DetailPageTaps.h"

#include "Platform/UI/Controls/Button.h"
#include "Platform/UI/PanGestureRecognizer.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TapGestureRecognizer.h"
#include "Platform/UI/Touch.h"
#include "Platform/UI/View.h"

DetailPageTaps::DetailPageTaps(pf::View *pageView, pf::TableView *tableView, pf::PanGestureRecognizer *swipeBack,
                               std::function<void()> doubleTapped)
    : QObject(pageView), m_pageView(pageView), m_doubleTap(new pf::TapGestureRecognizer(pageView)),
      m_singleTap(new pf::TapGestureRecognizer(pageView))
{
    m_doubleTap->setNumberOfTapsRequired(2);
    m_doubleTap->setDelegate(this);
    m_doubleTap->addAction([doubleTapped = std::move(doubleTapped)](pf::GestureRecognizer *) { doubleTapped(); });
    m_doubleTap->requireGestureRecognizerToFail(tableView->panGestureRecognizer());
    if (swipeBack)
        tableView->panGestureRecognizer()->requireGestureRecognizerToFail(swipeBack);
    pageView->addGestureRecognizer(m_doubleTap);

    m_singleTap->setDelegate(this);
    m_singleTap->requireGestureRecognizerToFail(m_doubleTap);
    pageView->addGestureRecognizer(m_singleTap);
}

bool DetailPageTaps::gestureRecognizerShouldReceiveTouch(pf::GestureRecognizer *recognizer, const pf::Touch &touch)
{
    // Only the single tap is filtered, so a double tap on a button still counts. Without a page
    // view there is nothing to hit-test, and the touch is let through.
    if (recognizer != m_singleTap || !m_pageView)
        return true;
    pf::View *touched = m_pageView->hitTest(m_pageView->convertPointFrom(touch.windowPosition, nullptr));
    // The hit view may be a child of a button, so its whole superview chain is searched.
    for (pf::View *ancestor = touched; ancestor; ancestor = ancestor->superview()) {
        if (qobject_cast<pf::Button *>(ancestor))
            return false;
    }
    return true;
}

bool DetailPageTaps::gestureRecognizerShouldRecognizeSimultaneously(pf::GestureRecognizer *, pf::GestureRecognizer *)
{
    return true;
}
