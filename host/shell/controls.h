// What the host knows about its controls beyond what it tells plug-ins.
#pragma once

namespace host {

// How many spinners have been set up and not released.
int SpinnersInUse();

}  // namespace host
