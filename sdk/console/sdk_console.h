#pragma once
// The console commands of the service clients:
//   net online|offline|auto                  the reachability the game sees (auto: the machine's)
//   remote KEY JSON                          one key of the served document, from the next fetch
//                                            on (a value that is not JSON is taken as a text)
//   remote clear                             serve an empty document (keys set later stay)
//   remote outcome success|failure|throttled|pending   how the next fetches end
//   ads fill NETWORK FORMAT yes|no           NETWORK mobileads|audience|videoads|*, FORMAT
//                                            banner|rectangle|interstitial|rewarded|appopen|native|*
//   ads latency SECONDS                      load time, every network and format
//   ads view complete|skip                   how full-screen views end by themselves
//   ads view-length SECONDS                  how long a full-screen ad stays open
//   ads clear                                forget the ledger (shows, loads, rewards …)
//   expect showing NETWORK FORMAT yes|no     an ad of that kind is on screen now
//   expect shown NETWORK FORMAT N            full-screen shows since the last `ads clear`

namespace engine {
class Console;
}

namespace sdk {

void addServiceCommands(engine::Console& console);

}  // namespace sdk
