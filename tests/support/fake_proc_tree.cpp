/*
 * Lays out a small imitation of /proc and /sys in a test folder, so that code reading them meets
 * chosen values. The setters write under the folders made by the constructor, and setProcess first
 * clears what an earlier call left for the same pid. The static functions write nothing: they
 * format text in the kernel's layouts, which a test then stores with setProcFile, with netDev
 * putting the headings above lines from interfaceLine.
 */
#include "support/fake_proc_tree.h"

#include "platform/fs/tree_removal.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace qb::test {

FakeProcTree::FakeProcTree()
{
    for (const char *folder : {"proc", "proc/net", "proc/pressure", "sys", "sys/block"})
        m_dir.createDir(folder);
}

// No text removes the file, and one that is already absent is no error; an empty text leaves an
// empty file instead.
void FakeProcTree::setProcFile(const QByteArray &relative, const std::optional<QByteArray> &text) const
{
    const QByteArray path = "proc/" + relative;
    if (text)
        m_dir.createFile(path, *text);
    else
        ::unlink((m_dir / path).c_str());
}

void FakeProcTree::setSysFile(const QByteArray &relative, const QByteArray &text) const
{
    m_dir.createFile("sys/" + relative, text);
}

void FakeProcTree::addBlockDevice(const QByteArray &name, bool physical) const
{
    m_dir.createDir("sys/block/" + name);
    // In sysfs a disk backed by hardware has a "device" entry, while loop and other virtual
    // devices have none.
    if (physical)
        m_dir.createDir("sys/block/" + name + "/device");
}

void FakeProcTree::setProcess(const FakeProcess &process) const
{
    // Otherwise a status file or exe link from an earlier call would outlive a process now
    // described without one.
    removeProcess(process.pid);
    const QByteArray folder = "proc/" + QByteArray::number(process.pid);
    m_dir.createDir(folder);
    // Fields 3 to 52 of proc(5); flags is field 9, the start time field 22, the resident
    // pages field 24.
    const quint64 flags = process.kernelThread ? 0x00200040 : 0x00400100;
    // The user and system ticks land in fields 14 and 15, the threads in field 20. Without
    // resident pages the line stops after field 22, so a reader meets a line cut short. The
    // command goes in unescaped, even when it holds spaces or parentheses.
    const QByteArray stat = QByteArray::number(process.pid) + " (" + process.command + ") S "
        + QByteArray::number(process.parentPid) + " 1 1 0 -1 " + QByteArray::number(flags) + " 100 0 0 0 "
        + QByteArray::number(process.userTicks) + ' ' + QByteArray::number(process.systemTicks) + " 0 0 20 0 "
        + QByteArray::number(process.threads) + " 0 " + QByteArray::number(process.startTime)
        + (process.residentPages ? " 12345678 " + QByteArray::number(*process.residentPages)
                    + " 18446744073709551615 1 1 0 0 0 0 0 0 0 0 0 0 17 3 0 0 0 0 0\n"
                                 : QByteArray("\n"));
    m_dir.createFile(folder + "/stat", stat);
    if (!process.status.isEmpty())
        m_dir.createFile(folder + "/status", process.status);
    if (!process.executable.isEmpty())
        m_dir.createSymlink(process.executable, folder + "/exe");
}

void FakeProcTree::removeProcess(int pid) const
{
    const FilePath folder = m_dir / ("proc/" + QByteArray::number(pid));
    // A pid without a folder is normal here, since setProcess calls this for new processes too.
    if (::access(folder.c_str(), F_OK) == 0) {
        EXPECT_FALSE(removeTree(folder).has_value());
    }
}

QByteArray FakeProcTree::diskLine(const QByteArray &name, quint64 sectorsRead, quint64 sectorsWritten)
{
    // As in /proc/diskstats, the name is field 3, sectors read field 6 and sectors written field
    // 10. These sectors are 512 bytes whatever the disk, so 2048 of them are 1 MiB.
    return "   8       0 " + name + " 4000 10 " + QByteArray::number(sectorsRead) + " 900 3000 20 "
        + QByteArray::number(sectorsWritten) + " 800 0 1500 1700 0 0 0 0 0 0\n";
}

QByteArray FakeProcTree::interfaceLine(const QByteArray &name, quint64 received, quint64 sent)
{
    // Eight receive columns come before the transmit ones, so the bytes sent are the ninth number
    // after the colon.
    return "  " + name + ": " + QByteArray::number(received) + " 100 0 0 0 0 0 0 " + QByteArray::number(sent)
        + " 90 0 0 0 0 0 0\n";
}

QByteArray FakeProcTree::netDev(const QByteArray &lines)
{
    return "Inter-|   Receive                                                |  Transmit\n"
           " face |bytes    packets errs drop fifo frame compressed multicast|bytes    packets errs drop fifo colls "
           "carrier compressed\n"
        + lines;
}

} // namespace qb::test
