/*
 * Puts a scripted UDisks2 on a private system bus. The constructor first checks that Python can
 * import dbusmock, then writes the template, registers the command that runs it and only then
 * creates the bus. The script must outlast the constructor, since the command reads it when the
 * service starts.
 */
#include "support/udisks_stand_in.h"

#include <QProcess>

namespace qb::test {

namespace {

constexpr char python[] = "/usr/bin/python3";

// A raw string, so `\0` reaches Python as an escape instead of ending this text early.
constexpr char udisksTemplate[] = R"(
import dbus
BUS_NAME = 'org.freedesktop.UDisks2'
MAIN_OBJ = '/org/freedesktop/UDisks2'
MAIN_IFACE = 'org.freedesktop.DBus.ObjectManager'
SYSTEM_BUS = True
IS_OBJECT_MANAGER = True

def add_disk(mock, name, failing, updated):
    drive = '/org/freedesktop/UDisks2/drives/Disk_' + name
    mock.AddObject(drive, 'org.freedesktop.UDisks2.Drive.Ata', {
        'SmartSupported': dbus.Boolean(True), 'SmartEnabled': dbus.Boolean(True),
        'SmartFailing': dbus.Boolean(failing), 'SmartUpdated': dbus.UInt64(updated)}, [])
    mock.AddObject('/org/freedesktop/UDisks2/block_devices/' + name, 'org.freedesktop.UDisks2.Block', {
        'Device': dbus.ByteArray(('/dev/' + name).encode() + b'\0'), 'Drive': dbus.ObjectPath(drive)}, [])

def load(mock, parameters):
    add_disk(mock, 'sdx', True, 1700000000)
    add_disk(mock, 'sdz', False, 1700000000)
    add_disk(mock, 'sdw', True, 0)
)";

} // namespace

UdisksStandIn::UdisksStandIn()
{
    // Nonzero also covers an interpreter that could not be started: execute returns -2 then.
    if (QProcess::execute(QString::fromLatin1(python), {QStringLiteral("-c"), QStringLiteral("import dbusmock")})
        != 0) {
        m_failure = QStringLiteral("python3-dbusmock is not installed");
        return;
    }
    const FilePath script = m_dir.createFile("udisks_template.py", udisksTemplate);
    PrivateBus::addService(QStringLiteral("org.freedesktop.UDisks2"),
        QString::fromLatin1(python) + QStringLiteral(" -m dbusmock --system -t ") + script.toString());
    m_bus = std::make_unique<PrivateBus>("DBUS_SYSTEM_BUS_ADDRESS");
}

QString UdisksStandIn::failure() const
{
    // Without a bus the constructor stopped early, and m_failure says why.
    return m_bus ? m_bus->failure() : m_failure;
}

} // namespace qb::test
