/*
 * Sends one notification over the session bus and waits for the reply; a failure at either step is
 * dropped.
 */
#include "platform/desktop/DbusNotifier.h"

#include <gio/gio.h>

namespace Engine::Desktop {

void DbusNotifier::Show(const std::string& appName, const std::string& title, const std::string& text) const {
    GError* error = nullptr;
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (!bus) {
        g_clear_error(&error);
        return;
    }
    // Passing the builder to the message below ends it and frees what it holds, so it is not
    // cleared here.
    GVariantBuilder hints;
    g_variant_builder_init(&hints, G_VARIANT_TYPE("a{sv}"));
    g_variant_builder_add(&hints, "{sv}", "urgency", g_variant_new_byte(1) /* normal */);
    // The freedesktop notification call: app name, replaces id, icon, summary, body, actions, hints, timeout.
    GVariant* reply = g_dbus_connection_call_sync(
        bus, "org.freedesktop.Notifications", "/org/freedesktop/Notifications", "org.freedesktop.Notifications",
        "Notify",
        g_variant_new("(susssasa{sv}i)", appName.c_str(), 0u, "", title.c_str(), text.c_str(), nullptr, &hints, -1),
        G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NO_AUTO_START, 2000, nullptr, &error);
    // The call waits at most 2 seconds and starts no server; on failure there is no reply and
    // error is set instead.
    if (reply) g_variant_unref(reply);
    g_clear_error(&error);
    g_object_unref(bus);
}

}  // namespace Engine::Desktop
