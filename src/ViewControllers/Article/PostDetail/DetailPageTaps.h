#pragma once

#include "Platform/UI/GestureRecognizerDelegate.h"
#include "Platform/UI/TapGestureRecognizer.h"

#include <QObject>
#include <QPointer>

#include <functional>

namespace pf {
class PanGestureRecognizer;
class TableView;
class View;
} // namespace pf

// The taps of a detail page's view: a double tap closes the page, unless the finger was
// scrolling the table or swiping back; the single tap only keeps a lone tap from being taken as
// the start of a double one, and a lone tap on a button stays the button's. GUI thread.
class DetailPageTaps : public QObject, public pf::GestureRecognizerDelegate
{
    Q_OBJECT

public:
    DetailPageTaps(pf::View *pageView, pf::TableView *tableView, pf::PanGestureRecognizer *swipeBack,
                   std::function<void()> doubleTapped);

    pf::TapGestureRecognizer *doubleTap() const { return m_doubleTap; }
    pf::TapGestureRecognizer *singleTap() const { return m_singleTap; }

    bool gestureRecognizerShouldReceiveTouch(pf::GestureRecognizer *recognizer, const pf::Touch &touch) override;
    bool gestureRecognizerShouldRecognizeSimultaneously(pf::GestureRecognizer *recognizer,
                                                        pf::GestureRecognizer *other) override;

private:
    QPointer<pf::View> m_pageView;
    QPointer<pf::TapGestureRecognizer> m_doubleTap;
    QPointer<pf::TapGestureRecognizer> m_singleTap;
};
