#pragma once

#include "Platform/UI/Controls/Label.h"
#include "Platform/UI/Controls/TextField.h"
#include "Platform/UI/Controls/TextView.h"
#include "Platform/UI/View.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>

namespace uitest {

namespace detail {

// The text shown by a view of one of the platform's text kinds or of the caller's kinds; empty
// for other views.
template <typename... MoreLabels>
QString textOf(pf::View *view)
{
    if (auto *label = qobject_cast<pf::Label *>(view))
        return label->text();
    if (auto *field = qobject_cast<pf::TextField *>(view)) {
        if (field->text().isEmpty())
            return field->placeholder();
        return field->isSecureTextEntry() ? QString(field->text().size(), QChar(0x25CF)) : field->text();
    }
    if (auto *textView = qobject_cast<pf::TextView *>(view))
        return textView->text(); // its placeholder is a label of its own
    QString text;
    (void)((qobject_cast<MoreLabels *>(view) ? (text = qobject_cast<MoreLabels *>(view)->text(), true) : false) || ...);
    return text;
}

// `shown` is the part of the view that its ancestors leave visible, in its bounds coordinates.
template <typename... MoreLabels>
void collectTexts(pf::View *view, const QRectF &shown, QStringList &texts)
{
    if (view->isHidden() || view->alpha() <= 0)
        return;
    const QRectF visible = shown.intersected(view->bounds());
    if (visible.isEmpty())
        return;
    if (const QString text = textOf<MoreLabels...>(view); !text.isEmpty())
        texts.append(text);
    for (pf::View *child : view->subviews())
        collectTexts<MoreLabels...>(child, child->convertRectFrom(visible, view), texts);
}

} // namespace detail

// The texts a person sees under the view, depth first, back to front: labels (button titles
// included), text fields (their placeholder while empty, dots for a password), text views, and the views of the kinds
// given (each with a text() of its own, e.g. the rich-text label). Hidden, transparent and
// scrolled- or clipped-away views are left out, since every view is clipped to its superview.
template <typename... MoreLabels>
QStringList visibleTexts(pf::View *view)
{
    QStringList texts;
    if (view)
        detail::collectTexts<MoreLabels...>(view, view->bounds(), texts);
    return texts;
}

// Passes when each fragment is part of some visible text under the view; a failure lists what
// the view shows.
template <typename... MoreLabels>
::testing::AssertionResult showsTexts(pf::View *view, const QStringList &fragments)
{
    const QStringList texts = visibleTexts<MoreLabels...>(view);
    for (const QString &fragment : fragments) {
        const bool found = std::any_of(texts.begin(), texts.end(),
                                       [&](const QString &text) { return text.contains(fragment); });
        if (!found) {
            return ::testing::AssertionFailure() << '"' << fragment.toStdString() << "\" is not on screen; it shows \""
                                                 << texts.join(QStringLiteral("\" \"")).toStdString() << '"';
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace uitest
