#include "headless/replay_runner.h"

#include "headless/replay_session.h"

namespace pentazo {

int RunReplay(std::istream& script, std::ostream& out, std::ostream& err) {
    ReplaySession session(out);
    return PlayScript(script, session, err, "pentazo-replay");
}

}  // namespace pentazo
