/*
 * Hands its clips to SayLine in list order, at the start if onStart is set, through the bound
 * operation, or when keyboard focus arrives.
 */
#include "screens/SpokenLine.hpp"

#include "engine/Engine.hpp"
#include "model/Session.hpp"

namespace zorva {

void SpokenLine::OnStart() {
    if (onStart) Say();
}

void SpokenLine::OnFrame() {
    bool focused = engine().focused() == &object();
    // Speaks on the frame focus arrives, not while it stays.
    if (focused && !focused_) Say();
    focused_ = focused;
}

void SpokenLine::Say() {
    for (const std::string& clip : clips)
        SayLine(engine(), clip);
}

void SpokenLine::Bind(ClassBuilder<SpokenLine>& b) {
    b.Field("clips", &SpokenLine::clips);
    b.Field("onStart", &SpokenLine::onStart);
    b.Operation("Say", &SpokenLine::Say);
}

}  // namespace zorva
