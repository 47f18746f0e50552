#include "UIUtils/UtilHelperToasts.h"

#include "Platform/UI/Window.h"
#include "UIUtils/JVSDUtilitiesToast.h"

void UtilHelperToasts::alertWithTitle(const QString &title, const QString &msg)
{
    pf::Window *window = pf::Window::keyWindow();
    if (!window)
        return;
    QString text = title.isEmpty() ? QString() : title + QLatin1Char('\n');
    if (!msg.isNull())
        text += msg;
    JVSDUtilitiesToast::showToastInView(window, text, 2.0f, JVSDUtilitiesToast::kGravityCenter);
}

void UtilHelperToasts::sharedWXchecked(int resultCode, bool isTimelineScene)
{
    alertWithTitle(isTimelineScene ? QStringLiteral("[朋友圈]") : QStringLiteral("[会话]"),
                   resultCode == 0 ? QStringLiteral("分享成功") : QStringLiteral("分享失败"));
}
