/*
 * Splits and decodes kernel text without regard to which file it came from. kernelFields returns
 * views into the caller's buffer, so that buffer must outlive them, while unescapeKernelOctal
 * returns a new array.
 */
#include "platform/system/kernel_text.h"

#include <charconv>

namespace qb {

std::vector<QByteArrayView> kernelFields(QByteArrayView line)
{
    std::vector<QByteArrayView> fields;
    qsizetype start = -1;
    // Runs one step past the end, which counts as a blank and so closes the last word. In "cpu
    // 12" the blank at 3 ends "cpu", the one at 4 finds no open word, and i == 7 ends "12".
    for (qsizetype i = 0; i <= line.size(); ++i) {
        const bool blank = i == line.size() || line[i] == ' ' || line[i] == '\t' || line[i] == '\n';
        if (blank && start >= 0) {
            fields.push_back(line.sliced(start, i - start));
            start = -1;
        } else if (!blank && start < 0) {
            start = i;
        }
    }
    return fields;
}

std::optional<quint64> parseKernelNumber(QByteArrayView text)
{
    quint64 value = 0;
    const char *end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so "12.5" parses as 12 with `stop` at
    // the point and is refused here.
    if (text.isEmpty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

QByteArray unescapeKernelOctal(QByteArrayView field)
{
    QByteArray out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            bool ok = false;
            const int value = field.sliced(i + 1, 3).toInt(&ok, 8);
            // Three octal digits can reach 511; a value that does not fit a byte leaves the
            // backslash as plain text.
            if (ok && value < 256) {
                out += char(value);
                // Together with the loop's own step this passes the whole escape, so a decoded
                // backslash is never taken as the start of another one.
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    return out;
}

} // namespace qb
