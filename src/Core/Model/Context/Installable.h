#pragma once

#include <memory>

// The one implementation of an interface of this folder. A layer above installs its own at
// start-up, from a registrar at namespace scope of its .cpp (kept by whole-archive linking, as
// PF_REGISTER_CODING is); a test may put a stand-in in its place and the original back. Nothing
// is installed in a program without that layer. GUI thread.
template <class Interface>
class Installable
{
public:
    // Null removes it.
    static void install(std::shared_ptr<const Interface> implementation) { slot() = std::move(implementation); }
    static std::shared_ptr<const Interface> installed() { return slot(); }

private:
    static std::shared_ptr<const Interface> &slot()
    {
        static std::shared_ptr<const Interface> held;
        return held;
    }
};
