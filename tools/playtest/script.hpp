#pragma once

#include "playtest/session.hpp"

namespace stapelwerk {

/// Carries out one line of a playtest script. Throws std::invalid_argument for a bad one.
void runLine(Session& session, const std::string& line, std::ostream& answers);

/// The exception for a bad line tells its number.
void runScript(Session& session, std::istream& script, std::ostream& answers);

} // namespace stapelwerk
