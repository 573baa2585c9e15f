/*
 * Collects memory figures in bytes from two kernel sources. readMeminfo loads the text that
 * parseMeminfo turns into a table keyed by the kernel's own names; zramMemoryUsed separately adds
 * up what the zram devices under sysfs occupy.
 */
#include "platform/system/memory_info.h"

#include "platform/system/kernel_file.h"
#include "platform/system/kernel_text.h"

#include <QStringBuilder>

#include <dirent.h>

#include <memory>

namespace qb {

std::optional<Meminfo> parseMeminfo(const QByteArray &text)
{
    Meminfo values;
    forEachKernelLine(text, [&](QByteArrayView line) {
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            return;
        const std::vector<QByteArrayView> fields = kernelFields(line.sliced(colon + 1));
        // A value is one number with at most one word after it; a line of any other shape is
        // skipped without failing the rest.
        if (fields.empty() || fields.size() > 2)
            return;
        const std::optional<quint64> value = parseKernelNumber(fields[0]);
        if (!value)
            return;
        // "MemTotal: 16 kB" is stored as 16384, while a line without a unit, such as a count of
        // huge pages, keeps its number.
        const quint64 unit = fields.size() == 2 && fields[1] == "kB" ? 1024 : 1;
        // A size no kernel writes (an exbibyte or more) makes the line unreadable, so
        // that the sums the monitor makes of a few of them stay within 64 bits.
        constexpr quint64 largest = quint64(1) << 60;
        // Dividing the bound instead of multiplying the value keeps the test itself from
        // overflowing: for kB lines the bound is 2^50.
        if (*value > largest / unit)
            return;
        values.insert(line.first(colon).toByteArray(), qint64(*value * unit));
    });
    // MemTotal serves as the sign that the text really is meminfo; other keys may be absent, so
    // callers have to allow for that.
    if (!values.contains("MemTotal"))
        return std::nullopt;
    return values;
}

std::optional<Meminfo> readMeminfo(const QByteArray &procRoot)
{
    const std::optional<QByteArray> text = readKernelFile(procRoot + "/meminfo");
    return text ? parseMeminfo(*text) : std::nullopt;
}

std::optional<qint64> zramMemoryUsed(const QByteArray &sysRoot)
{
    const QByteArray folder = sysRoot + "/block";
    const std::unique_ptr<DIR, int (*)(DIR *)> dir(::opendir(folder.constData()), ::closedir);
    if (!dir)
        return std::nullopt;
    // Stays empty until a device gives a usable figure, which keeps "no zram" apart from a zram
    // device that uses 0 bytes.
    std::optional<qint64> sum;
    while (const dirent *entry = ::readdir(dir.get())) {
        const QByteArray name(entry->d_name);
        if (!name.startsWith("zram"))
            continue;
        // orig_data_size compr_data_size mem_used_total …
        const std::optional<QByteArray> text = readKernelFile(folder + '/' + name + "/mm_stat");
        // A device whose file cannot be read gets an empty field list and simply adds nothing to
        // the sum.
        const std::vector<QByteArrayView> fields = text ? kernelFields(*text) : std::vector<QByteArrayView>();
        const std::optional<quint64> used = fields.size() >= 3 ? parseKernelNumber(fields[2]) : std::nullopt;
        if (used && *used < (quint64(1) << 60))
            sum = sum.value_or(0) + qint64(*used);
    }
    return sum;
}

} // namespace qb
