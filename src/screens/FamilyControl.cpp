/*
 * Lets one instance hold the session's household, then checks the pending scene late in each frame
 * to put the children's screen in place of the run's first main menu request.
 */
#include "screens/FamilyControl.hpp"

#include "engine/Engine.hpp"
#include "model/Session.hpp"

namespace zorva {

void FamilyControl::OnLoad() {
    Session& session = Session::Of(engine());
    if (session.One<FamilyControl>() == this) return;
    if (session.Claim(*this)) {
        object().MarkSurvive();
        session.BeginHousehold(engine(), engine().persistentDataPath());
    } else {
        object().Remove();
    }
}

void FamilyControl::OnLateFrame() {
    Session& session = Session::Of(engine());
    Household* household = session.household();
    // A child chosen already (in the corner, before the title's timer) decided it.
    if (asked_ || session.One<FamilyControl>() != this || !household || household->chosen()) return;
    const auto& pending = engine().pendingScene();
    if (!pending || *pending != kMainMenuScene) return;
    // Set even with fewer than two children, so a child added later in the run does not bring the
    // screen up.
    asked_ = true;
    if (household->ChildCount() >= 2) engine().LoadScene(kChildrenScene);
}

void FamilyControl::Bind(ClassBuilder<FamilyControl>&) {}

}  // namespace zorva
