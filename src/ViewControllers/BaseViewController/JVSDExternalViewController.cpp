#include "ViewControllers/BaseViewController/JVSDExternalViewController.h"

#include "Core/Model/JurvanClip.h"
#include "Core/Model/JurvanPlugin.h"
#include "ViewControllers/BaseViewController/JVNavigationBar.h"
#include "ViewControllers/BaseViewController/ScreenRegistration.h"
#include "ViewControllers/BaseViewController/WebViewController.h"

JV_REGISTER_VIEW_CONTROLLER(JVSDExternalViewController)

JVSDExternalViewController::JVSDExternalViewController(QObject *parent) : WebBaseViewController(NibName, parent) {}

void JVSDExternalViewController::setClip(const std::shared_ptr<JurvanClip> &clip)
{
    m_clip = clip;
    if (m_clip && !m_clip->url.isEmpty())
        setUrl(WebViewController::addressFromText(m_clip->url));
}

pf::CodingPtr JVSDExternalViewController::clipRecord() const
{
    return m_clip;
}

void JVSDExternalViewController::setClipRecord(const pf::CodingPtr &clip)
{
    setClip(std::dynamic_pointer_cast<JurvanClip>(clip));
}

std::shared_ptr<JurvanPlugin> JVSDExternalViewController::plugin() const
{
    return m_clip ? JurvanPlugin::fromClip(*m_clip) : nullptr;
}

void JVSDExternalViewController::viewDidLoad()
{
    if (title().isEmpty() && m_clip)
        setTitle(m_clip->name);
    WebBaseViewController::viewDidLoad();
}
