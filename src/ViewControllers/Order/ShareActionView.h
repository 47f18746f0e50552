#pragma once

#include "Platform/UI/View.h"

#include <QObject>
#include <QPointer>
#include <QString>

namespace pf {
class Button;
class Label;
} // namespace pf

// STAND-IN until the sharing screens bring the real share panel (with its targets): the panel's
// frame only, its title and "取消" over the dimmed screen, sliding up from the bottom. It offers
// no target, so it shares nothing. Pages reach it by class name ("ShareActionView") through
// ViewControllerRegistry and set the properties "delegate" and "title", then call showInView.
class ShareActionView : public pf::View
{
    Q_OBJECT
    Q_PROPERTY(QObject *delegate READ delegateObject WRITE setDelegateObject)
    Q_PROPERTY(QString title READ title WRITE setTitle)

public:
    static inline const QString ClassName = QStringLiteral("ShareActionView");
    static constexpr qreal kPanelHeight = 110;
    static constexpr double kSlideSeconds = 0.25;

    ShareActionView();

    QObject *delegateObject() const { return m_delegate; }
    void setDelegateObject(QObject *delegate) { m_delegate = delegate; }
    QString title() const;
    void setTitle(const QString &title);
    pf::Button *cancelButton() const { return m_cancelButton; }

    // Covers the view and slides the panel up; the panel deletes itself
    // once dismissed.
    Q_INVOKABLE void showInView(pf::View *view);
    Q_INVOKABLE void dismiss();

private:
    QPointer<QObject> m_delegate;
    pf::View *m_panel;
    pf::Label *m_titleLabel;
    pf::Button *m_cancelButton;
};
