#include "TestRunner.h"

#include "TempDataRoot.h"

#include "Platform/UI/AnimationDriver.h"
#include "Platform/UI/Controls/FirstResponder.h"
#include "Platform/UI/Controls/SimulatedKeyboard.h"
#include "Platform/UI/Images/ImageLoader.h"

#include <QApplication>
#include <QEvent>
#include <QList>
#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace {

// What a test handed to deleteLater is gone before the next test starts, as the app's event loop
// would have it gone; otherwise the next test meets it (a web view's engine leaves its drawing
// surface behind as a hidden top-level widget that way).
class DeferredDeletesAtTestEnd : public ::testing::EmptyTestEventListener
{
    void OnTestEnd(const ::testing::TestInfo &) override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// Each test starts with empty app folders, so nothing a test stored (settings, records kept on
// the device, drafts) reaches the next one, whatever the order the tests run in. Writes still
// queued finish into the test's own folder before it goes (TempDataRoot).
class DataRootPerTest : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo &) override { m_root.emplace(); }
    void OnTestEnd(const ::testing::TestInfo &) override
    {
        dropAppMadeImageLoaders();
        m_root.reset();
    }

    // The shared image loader the app makes on first use keeps its disk cache in the root of
    // that moment: it goes with the test's root, and the next test's first use makes one in its
    // own. A loader a test installed is the test's to end; it is no longer the shared one.
    static void dropAppMadeImageLoaders()
    {
        pf::ImageLoader::setShared(nullptr);
        qDeleteAll(QCoreApplication::instance()->findChildren<pf::ImageLoader *>(Qt::FindDirectChildrenOnly));
    }

    std::optional<TempDataRoot> m_root;
};

// A test that ended its editing leaves the keyboard up until the next turn (the app lowers it
// then, once no other input took over). That turn and the slide down run here, so the next
// test's views do not hear this test's keyboard going down.
class KeyboardDownAtTestEnd : public ::testing::EmptyTestEventListener
{
    void OnTestEnd(const ::testing::TestInfo &) override
    {
        const pf::SimulatedKeyboard &keyboard = pf::SimulatedKeyboard::shared();
        if (!keyboard.isVisible() || pf::FirstResponder::current())
            return;
        QCoreApplication::processEvents();
        // Switching immediate completion on ends what is running: the slide.
        const bool immediate = pf::AnimationDriver::completesImmediately();
        pf::AnimationDriver::setCompletesImmediately(true);
        pf::AnimationDriver::setCompletesImmediately(immediate);
        // The slide's completion tells the observers one turn after its end.
        QCoreApplication::processEvents();
    }
};

QList<::testing::TestEventListener *> &sharedStateListeners()
{
    static QList<::testing::TestEventListener *> listeners;
    return listeners;
}

} // namespace

void addSharedStateListener(::testing::TestEventListener *listener)
{
    sharedStateListeners().append(listener);
}

// Widgets and the main queue behave as in the app.
int runPortalTests(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Nothing a test writes lands in the user's real data folder.
    const TempDataRoot dataRoot;
    ::testing::InitGoogleTest(&argc, argv);
    // Listeners hear a test's end in the reverse order: deferred deletes still see the test's root.
    ::testing::TestEventListeners &listeners = ::testing::UnitTest::GetInstance()->listeners();
    listeners.Append(new DataRootPerTest);
    for (::testing::TestEventListener *listener : std::exchange(sharedStateListeners(), {}))
        listeners.Append(listener);
    listeners.Append(new DeferredDeletesAtTestEnd);
    listeners.Append(new KeyboardDownAtTestEnd);
    return RUN_ALL_TESTS();
}
