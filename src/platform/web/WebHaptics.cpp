/*
 * Passes the buzz length straight on to the page's vibration call.
 */
#include "platform/web/WebHaptics.h"

#include "platform/web/WebBridge.h"

namespace Engine::Web {

void WebHaptics::Vibrate(int milliseconds) { lustra_vibrate(milliseconds); }

}  // namespace Engine::Web
