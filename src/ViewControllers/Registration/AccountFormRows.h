#pragma once

#include <QColor>
#include <QString>

class JVSDTextView;
class JVSDTextViewDelegate;
class JurvanHeaderFooterView;

namespace pf {
class View;
} // namespace pf

// Rows of the scrolling account forms that the form base has no builder for yet: an empty
// spacer, a section title and the one-line text input with its placeholder.
class AccountFormRows
{
public:
    static constexpr qreal kTextViewHeight = 45;

    AccountFormRows() = delete;

    static pf::View *spacer(qreal width, qreal height, const QColor &color);
    // The caption band with the title, sized to fit the width.
    static JurvanHeaderFooterView *titleHeader(qreal width, const QString &title);
    // A 45-point input as wide as the form: placeholder in system 16, skin "c"; flat and white; it
    // does not follow the keyboard by itself.
    static JVSDTextView *textView(qreal width, const QString &placeholder, JVSDTextViewDelegate *delegate);
};
