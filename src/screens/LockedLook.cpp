#include "screens/LockedLook.hpp"

#include "engine/Engine.hpp"

namespace zorva {

// A new scene is drawn before its first frame: an open level must not show faded then.
void LockedLook::OnStart() { FollowLock(); }

// Polled as well: the level button lifts its lock in a start step whose order is not fixed.
void LockedLook::OnFrame() { FollowLock(); }

void LockedLook::FollowLock() {
    if (!lock) {
        engine().LogOnce("LockedLook on " + object().Path() + ": no lock to follow");
        return;
    }
    if (lock->shown()) return;
    object().Get<Picture>()->tint = openTint;
}

void LockedLook::Bind(ClassBuilder<LockedLook>& b) {
    b.Needs<Picture>().Field("lock", &LockedLook::lock).Field("openTint", &LockedLook::openTint);
}

}  // namespace zorva
