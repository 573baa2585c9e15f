// GIO before any Qt header: GLib uses "signals" as an identifier.
#include <gio/gio.h>

#include "platform/system/drive_health.h"

#include "platform/desktop/glib_owners.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace qb {

namespace {

struct VariantRelease {
    void operator()(GVariant *value) const { g_variant_unref(value); }
};
using VariantPtr = std::unique_ptr<GVariant, VariantRelease>;

VariantPtr member(GVariant *dictionary, const char *key, const GVariantType *type)
{
    return VariantPtr(dictionary ? g_variant_lookup_value(dictionary, key, type) : nullptr);
}

bool flagOf(GVariant *properties, const char *key)
{
    const VariantPtr value = member(properties, key, G_VARIANT_TYPE_BOOLEAN);
    return value && g_variant_get_boolean(value.get());
}

guint64 numberOf(GVariant *properties, const char *key)
{
    const VariantPtr value = member(properties, key, G_VARIANT_TYPE_UINT64);
    return value ? g_variant_get_uint64(value.get()) : 0;
}

// The object path of the drive behind the block device `devicePath`, among UDisks2's
// objects; empty when none.
QByteArray driveOfDevice(GVariant *objects, const QByteArray &devicePath)
{
    GVariantIter iter;
    g_variant_iter_init(&iter, objects);
    const char *path = nullptr;
    GVariant *interfaces = nullptr;
    while (g_variant_iter_next(&iter, "{&o@a{sa{sv}}}", &path, &interfaces)) {
        const VariantPtr owned(interfaces);
        const VariantPtr block = member(interfaces, "org.freedesktop.UDisks2.Block", G_VARIANT_TYPE_VARDICT);
        const VariantPtr device = member(block.get(), "Device", G_VARIANT_TYPE_BYTESTRING);
        if (!device || devicePath != g_variant_get_bytestring(device.get()))
            continue;
        const VariantPtr drive = member(block.get(), "Drive", G_VARIANT_TYPE_OBJECT_PATH);
        if (drive && g_strcmp0(g_variant_get_string(drive.get(), nullptr), "/") != 0)
            return g_variant_get_string(drive.get(), nullptr);
        return {};
    }
    return {};
}

std::optional<QString> verdictOfDrive(GVariant *interfaces)
{
    if (const VariantPtr ata = member(interfaces, "org.freedesktop.UDisks2.Drive.Ata", G_VARIANT_TYPE_VARDICT)) {
        // SmartUpdated stays 0 until UDisks2 has read the drive's data once.
        if (!flagOf(ata.get(), "SmartSupported") || !flagOf(ata.get(), "SmartEnabled")
            || numberOf(ata.get(), "SmartUpdated") == 0)
            return std::nullopt;
        return flagOf(ata.get(), "SmartFailing") ? QStringLiteral("Failing") : QStringLiteral("Verified");
    }
    if (const VariantPtr nvme = member(interfaces, "org.freedesktop.UDisks2.NVMe.Controller", G_VARIANT_TYPE_VARDICT)) {
        const VariantPtr warnings = member(nvme.get(), "SmartCriticalWarning", G_VARIANT_TYPE_STRING_ARRAY);
        if (!warnings || numberOf(nvme.get(), "SmartUpdated") == 0)
            return std::nullopt;
        return g_variant_n_children(warnings.get()) > 0 ? QStringLiteral("Failing") : QStringLiteral("Verified");
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> udisksSmartStatus(const QByteArray &devicePath, std::chrono::milliseconds limit)
{
    // A connection of its own, closed when done: the process's shared one would keep the
    // first bus it met for ever, and a load caches nothing.
    GError *failure = nullptr;
    const glib::CharPtr address{g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SYSTEM, nullptr, &failure)};
    glib::ErrorPtr error(failure);
    if (!address)
        return std::nullopt;
    const glib::ObjectPtr<GDBusConnection> bus{g_dbus_connection_new_for_address_sync(address.get(),
        GDBusConnectionFlags(
            G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT | G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, &failure)};
    error.reset(failure);
    if (!bus)
        return std::nullopt;
    const VariantPtr reply(g_dbus_connection_call_sync(bus.get(), "org.freedesktop.UDisks2", "/org/freedesktop/UDisks2",
        "org.freedesktop.DBus.ObjectManager", "GetManagedObjects", nullptr, G_VARIANT_TYPE("(a{oa{sa{sv}}})"),
        G_DBUS_CALL_FLAGS_NONE, int(limit.count()), nullptr, &failure));
    error.reset(failure);
    g_dbus_connection_close_sync(bus.get(), nullptr, nullptr);
    if (!reply)
        return std::nullopt;
    const VariantPtr objects(g_variant_get_child_value(reply.get(), 0));
    const QByteArray drive = driveOfDevice(objects.get(), devicePath);
    if (drive.isEmpty())
        return std::nullopt;
    const VariantPtr interfaces = member(objects.get(), drive.constData(), G_VARIANT_TYPE("a{sa{sv}}"));
    return verdictOfDrive(interfaces.get());
}

std::optional<QString> smartStatusFromSmartctl(const CommandOutput &result)
{
    constexpr int unreadable = 0b11; // the command line or the device could not be read
    if (result.exitStatus & unreadable)
        return std::nullopt;
    const QJsonValue passed = QJsonDocument::fromJson(result.output)
                                  .object()
                                  .value(QLatin1StringView("smart_status"))
                                  .toObject()
                                  .value(QLatin1StringView("passed"));
    if (!passed.isBool())
        return std::nullopt;
    return passed.toBool() ? QStringLiteral("Verified") : QStringLiteral("Failing");
}

std::optional<QString> driveSmartStatus(const QByteArray &devicePath, std::chrono::milliseconds limit)
{
    // Only a device node of the kernel's reaches a command line, never a name that
    // could be read as an option.
    if (!devicePath.startsWith("/dev/"))
        return std::nullopt;
    if (std::optional<QString> verdict = udisksSmartStatus(devicePath, limit))
        return verdict;
    const QString smartctl = findSystemTool(QStringLiteral("smartctl"));
    if (smartctl.isEmpty())
        return std::nullopt;
    // "-n standby": a sleeping disk is not spun up for a look at its health.
    const std::optional<CommandOutput> result =
        runProgram({smartctl, QStringLiteral("-j"), QStringLiteral("-H"), QStringLiteral("-n"),
                       QStringLiteral("standby"), QString::fromUtf8(devicePath)},
            limit);
    return result ? smartStatusFromSmartctl(*result) : std::nullopt;
}

} // namespace qb
