#pragma once

#include "PlatformWeb/WebResources.h"

#include <QPointer>
#include <QWebEngineProfile>

namespace pf {

// The app's one browsing profile, made on first use (on the GUI thread, after
// WebEngineSetup::prepareProcess()). It is off the record: cookies, storage and the HTTP cache
// live in memory for the process's life and nothing is written to disk, the home folder least
// of all. It serves the app's scheme from resources(); pages fetch no icons, show no error
// pages of the engine's own, open no other schemes through the desktop, and a "javascript:"
// link does nothing when followed.
class WebProfile
{
public:
    static WebProfile &shared();

    QWebEngineProfile *engineProfile() const { return m_profile; }
    WebResources &resources() const { return *m_resources; }

private:
    WebProfile();
    void configureSettings();
    void addLinkGuard();

    QPointer<QWebEngineProfile> m_profile;
    QPointer<WebResources> m_resources;
};

} // namespace pf
