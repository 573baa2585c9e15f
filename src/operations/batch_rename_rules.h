#pragma once

#include "platform/texts/bounded_regex.h"

#include <QString>

#include <array>
#include <optional>

namespace qb {

// What the user sets in the batch-rename sheet, and the new name those settings give
// one item. A plain value: the sheet keeps one as its state and computes every
// preview from it; nothing is stored.
//
// Numbering replaces the name (not the extension) with `baseName` and a running
// number. Otherwise a find-and-replace, plain or by regular expression, acts on the
// part of the name `target` chooses. Either way a case change, the prefix and the
// suffix follow.
struct BatchRenameRules {
    // The part of the name that find-and-replace and the case change act on.
    enum class Target { name, ext, both };
    enum class CaseMode { keep, lower, upper, title };

    QString find; // empty: no find-and-replace
    QString replace; // a template with $1, ${name} when useRegex is set
    bool useRegex = false;
    bool caseSensitive = false;
    Target target = Target::name;
    CaseMode caseMode = CaseMode::keep;
    QString prefix; // before the name
    QString suffix; // after the name, before the extension
    bool numbering = false;
    QString baseName; // the fixed part of a numbered name
    qint64 start = 1; // the number of the first item
    qint64 digits = 2; // the number's minimum width, padded with zeros

    // The new name of the item `name` at position `index` (from 0) of the sheet's list.
    // A folder's whole name is its stem; a file's extension is the text after its last
    // period (none for ".bashrc" or "nota."). None when `find` is a regular expression
    // that does not compile, whose template names a group it does not have, or whose
    // matching runs past its work limit; and when start + index leaves the 64-bit range.
    // Empty names, "/" and duplicates are not judged here.
    //
    // Regular expressions use Perl syntax; the template takes $n (the longest run of
    // digits that names a group), ${name}, and \ before a character to take it as it is.
    // Compiles the pattern for this one name: to name many items, use a BatchRenamer.
    std::optional<QString> newName(const QString &name, qint64 index, bool isDirectory) const;

    friend bool operator==(const BatchRenameRules &, const BatchRenameRules &) = default;
};

// A set of rules made ready to name many items: the find pattern is compiled once,
// when the renamer is made, instead of once per name.
class BatchRenamer final {
public:
    explicit BatchRenamer(BatchRenameRules rules);

    // The same as BatchRenameRules::newName.
    std::optional<QString> newName(const QString &name, qint64 index, bool isDirectory) const;
    // The same for a name as the folder holds it, bytes that are not UTF-8 included:
    // the rules change only the bytes they match, and every other byte stays as it was.
    std::optional<QByteArray> newRawName(const QByteArray &name, qint64 index, bool isDirectory) const;
    const BatchRenameRules &rules() const { return m_rules; }

private:
    std::optional<QString> replaced(const QString &text) const;

    BatchRenameRules m_rules;
    std::optional<BoundedRegex> m_regex; // with useRegex and a find pattern that compiles
};

inline constexpr std::array<BatchRenameRules::Target, 3> allBatchRenameTargets = {
    BatchRenameRules::Target::name, BatchRenameRules::Target::ext, BatchRenameRules::Target::both};
inline constexpr std::array<BatchRenameRules::CaseMode, 4> allBatchRenameCaseModes = {BatchRenameRules::CaseMode::keep,
    BatchRenameRules::CaseMode::lower, BatchRenameRules::CaseMode::upper, BatchRenameRules::CaseMode::title};

QString rawValue(BatchRenameRules::Target target);
std::optional<BatchRenameRules::Target> batchRenameTargetFromRaw(const QString &raw);
QString title(BatchRenameRules::Target target); // the sheet's picker texts

QString rawValue(BatchRenameRules::CaseMode mode);
std::optional<BatchRenameRules::CaseMode> batchRenameCaseModeFromRaw(const QString &raw);
QString title(BatchRenameRules::CaseMode mode);

} // namespace qb
