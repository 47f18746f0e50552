#include "UICategories/UIButtonActivityIndicator.h"

#include "Platform/UI/Controls/ActivityIndicator.h"
#include "Platform/UI/Controls/Button.h"
#include "UICategories/UIButtonDisenabledColor.h"

#include <QPointer>

namespace {

const char *const indicatorProperty = "UIButtonActivityIndicator.indicator";
const char *const workingProperty = "UIButtonActivityIndicator.working";

pf::ActivityIndicator *makeCentredSpinner(pf::Button *button)
{
    auto *spinner = new pf::ActivityIndicator(pf::ActivityIndicator::Style::Gray);
    spinner->setHidesWhenStopped(true);
    const QSizeF size = spinner->sizeThatFits({});
    QRectF frame(QPointF(), size);
    frame.moveCenter(button->bounds().center());
    spinner->setFrame(frame);
    spinner->setAutoresizingMask(pf::View::FlexibleLeftMargin | pf::View::FlexibleRightMargin
                                 | pf::View::FlexibleTopMargin | pf::View::FlexibleBottomMargin);
    button->addSubview(spinner);
    return spinner;
}

} // namespace

pf::ActivityIndicator *UIButtonActivityIndicator::activityIndicator(const pf::Button *button)
{
    if (!button)
        return nullptr;
    return qobject_cast<pf::ActivityIndicator *>(button->property(indicatorProperty).value<QPointer<QObject>>());
}

void UIButtonActivityIndicator::setActivityIndicator(pf::Button *button, pf::ActivityIndicator *indicator)
{
    if (button)
        button->setProperty(indicatorProperty, QVariant::fromValue(QPointer<QObject>(indicator)));
}

void UIButtonActivityIndicator::setWorking(pf::Button *button, bool working)
{
    if (!button)
        return;
    button->setProperty(workingProperty, working);
    pf::ActivityIndicator *spinner = activityIndicator(button);
    if (working) {
        if (!spinner) {
            spinner = makeCentredSpinner(button);
            setActivityIndicator(button, spinner);
        }
        UIButtonDisenabledColor::setEnabled(button, false);
        spinner->startAnimating();
    } else {
        UIButtonDisenabledColor::setEnabled(button, true);
        if (spinner)
            spinner->stopAnimating();
    }
}

bool UIButtonActivityIndicator::isWorking(const pf::Button *button)
{
    return button && button->property(workingProperty).toBool();
}
