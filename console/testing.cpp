#include "console/testing.h"

#include "console/detail/session.h"

namespace console {

struct ScriptedSession::State {
    std::unique_ptr<detail::Session> previous;
    std::string screen;
};

ScriptedSession::ScriptedSession(std::string typed, std::string program) : state_(new State) {
    auto session = std::make_unique<detail::Session>(
        std::make_unique<detail::ScreenSink>(nullptr, &state_->screen, false),
        detail::scripted_keyboard(std::move(typed)), std::move(program));
    state_->previous = detail::install(std::move(session));
}

ScriptedSession::~ScriptedSession() {
    detail::session().printer.finish();
    // Files still open are dropped with the session; the old files stay.
    std::unique_ptr<detail::Session> mine = detail::install(std::move(state_->previous));
}

std::string ScriptedSession::screen() const { return state_->screen; }

}  // namespace console
