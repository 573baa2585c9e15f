/*
 * Checks how rename rules turn one name into another, mostly through tables whose rows adjust a
 * default set of rules and state the name expected. The name, its position in the batch and
 * whether it is a folder go into newName, which returns nullopt when the rules give no name.
 * BatchRenamer does the same on raw bytes, for names that are not valid UTF-8. The remaining tests
 * limit the time a pattern may take and convert the pickers' values to raw form and back.
 */
#include "operations/batch_rename_rules.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace qb;
using Rules = BatchRenameRules;

namespace {

struct Row {
    const char *what;
    // Receives default rules, so a row spells out only what differs from them.
    std::function<void(Rules &)> set;
    QString name;
    bool isDirectory = false;
    // Counts from 0 and is added to the rules' start: with the default start, index 2 is numbered
    // 3.
    qint64 index = 0;
    // With nullopt the row expects no name at all, which is not the same as an empty one.
    std::optional<QString> expected;
};

} // namespace

// Numbering replaces the stem with the base name and start + index, and the case change comes
// after it: foto becomes FOTO 01. The sign counts towards the width, so -5 in 3 digits is -05.
// INT64_MAX + 1 does not fit and gives no name instead of wrapping round, while a huge width is
// cut to 255 characters, here 254 zeros and the 7.
TEST(BatchRenameRules, ComputesTheNamesOfItsExamples)
{
    // A file's stem ends at its last period, so a.b.c gets its suffix after a.b; a folder's name
    // is all stem. In templates, $21 with only two groups means group 2 followed by a literal 1,
    // hence b1. The pattern x* on the stem xa matches the x, then nothing before the a, then
    // nothing at the end; each match becomes a dash and the a stays, which gives --a-.
    const Row rows[] = {
        {"initial rules", [](Rules &) {}, "relatório final.pdf", false, 0, "relatório final.pdf"},
        {"extension only", [](Rules &r) { r.target = Rules::Target::ext, r.find = "JPG", r.replace = "jpg"; },
            "Foto.JPG", false, 0, "Foto.jpg"},
        {"extension only leaves the stem's case",
            [](Rules &r) {
                // The replacement comes first and the case change second, jpg to png to PNG. The
                // stem lies outside the target, so neither step touches it.
                r.target = Rules::Target::ext, r.find = "jpg", r.replace = "png", r.caseMode = Rules::CaseMode::upper;
            },
            "foto.jpg", false, 0, "foto.PNG"},
        {"name upper keeps the extension", [](Rules &r) { r.caseMode = Rules::CaseMode::upper; }, "relatório.pdf",
            false, 0, "RELATÓRIO.pdf"},
        {"both upper", [](Rules &r) { r.target = Rules::Target::both, r.caseMode = Rules::CaseMode::upper; }, "a.txt",
            false, 0, "A.TXT"},
        {"both title", [](Rules &r) { r.target = Rules::Target::both, r.caseMode = Rules::CaseMode::title; },
            "meu arquivo.TXT", false, 0, "Meu Arquivo.txt"},
        {"title lowers the rest of each word", [](Rules &r) { r.caseMode = Rules::CaseMode::title; },
            "ÉPOCA  dE  ouro.md", false, 0, "Época  De  Ouro.md"},
        {"numbering upper",
            [](Rules &r) { r.numbering = true, r.baseName = "foto", r.caseMode = Rules::CaseMode::upper; }, "x.jpg",
            false, 0, "FOTO 01.jpg"},
        {"numbering ignores find",
            [](Rules &r) { r.numbering = true, r.baseName = "Férias", r.digits = 3, r.find = "c"; }, "c.png", false, 2,
            "Férias 003.png"},
        {"numbering without base", [](Rules &r) { r.numbering = true; }, "b.jpg", false, 1, "02.jpg"},
        {"numbering, digits below 2 mean 1", [](Rules &r) { r.numbering = true, r.digits = 0, r.start = 9; }, "a",
            false, 0, "9"},
        {"numbering pads after the sign", [](Rules &r) { r.numbering = true, r.digits = 3, r.start = -5; }, "a.txt",
            false, 0, "-05.txt"},
        {"numbering past the 64-bit range", [](Rules &r) { r.numbering = true, r.start = INT64_MAX; }, "a", false, 1,
            std::nullopt},
        {"a huge width is capped", [](Rules &r) { r.numbering = true, r.digits = INT64_MAX, r.start = 7; }, "a", false,
            0, QString(254, '0') + '7'},
        {"folder name as a whole", [](Rules &r) { r.find = "2024", r.replace = "25"; }, "fotos.2024", true, 0,
            "fotos.25"},
        {"folder has no extension", [](Rules &r) { r.target = Rules::Target::ext, r.find = "2024", r.replace = "25"; },
            "fotos.2024", true, 0, "fotos.2024"},
        {"regex group", [](Rules &r) { r.useRegex = true, r.find = "(\\d+)", r.replace = "n$1"; }, "img12.png", false,
            0, "imgn12.png"},
        {"regex that does not compile", [](Rules &r) { r.useRegex = true, r.find = "("; }, "img12.png", false, 0,
            std::nullopt},
        {"prefix and suffix", [](Rules &r) { r.prefix = "x-", r.suffix = "-y"; }, "a.b.c", false, 0, "x-a.b-y.c"},
        {"an emptied extension loses its period",
            [](Rules &r) { r.target = Rules::Target::ext, r.find = "txt", r.replace = ""; }, "a.txt", false, 0, "a"},
        {"plain find ignores case", [](Rules &r) { r.find = "FOTO", r.replace = "img"; }, "foto-Foto.jpg", false, 0,
            "img-img.jpg"},
        {"plain find minds case when asked",
            [](Rules &r) { r.find = "FOTO", r.replace = "img", r.caseSensitive = true; }, "foto-FOTO.jpg", false, 0,
            "foto-img.jpg"},
        {"regex ignores case unless asked", [](Rules &r) { r.useRegex = true, r.find = "^a", r.replace = "b"; },
            "Abc.txt", false, 0, "bbc.txt"},
        {"regex on both splits again",
            [](Rules &r) {
                // This pattern includes the period, so it can match only if the search sees the
                // whole name and not the stem and the extension one at a time.
                r.target = Rules::Target::both, r.useRegex = true, r.find = "\\.jpeg$", r.replace = ".jpg";
            },
            "x.jpeg", false, 0, "x.jpg"},
        {"empty matches, Perl style", [](Rules &r) { r.useRegex = true, r.find = "x*", r.replace = "-"; }, "xa.t",
            false, 0, "--a-.t"},
        {"template escapes and literal dollars",
            [](Rules &r) { r.useRegex = true, r.find = "(a)", r.replace = "\\$1$"; }, "a.t", false, 0, "$1$.t"},
        {"template takes the longest group number that exists",
            [](Rules &r) { r.useRegex = true, r.find = "(a)(b)", r.replace = "$21"; }, "ab.t", false, 0, "b1.t"},
        {"template with a named group",
            [](Rules &r) { r.useRegex = true, r.find = "(?<n>\\d+)", r.replace = "[${n}]"; }, "v12.t", false, 0,
            "v[12].t"},
        {"template naming a missing group", [](Rules &r) { r.useRegex = true, r.find = "(a)", r.replace = "$2"; },
            "a.t", false, 0, std::nullopt},
        {"a group that took no part is empty",
            [](Rules &r) { r.useRegex = true, r.find = "(x)?a", r.replace = "<$1>"; }, "a.t", false, 0, "<>.t"},
        {"unicode classes", [](Rules &r) { r.useRegex = true, r.find = "\\w+", r.replace = "w"; }, "ação çé.t", false,
            0, "w w.t"},
    };
    for (const Row &row : rows) {
        // New rules for each row, so that no setting leaks into the next one.
        Rules rules;
        row.set(rules);
        EXPECT_EQ(rules.newName(row.name, row.index, row.isDirectory), row.expected) << row.what;
    }
}

TEST(BatchRenameRules, ARunawayPatternIsStoppedAndGivesNoName)
{
    Rules rules;
    rules.useRegex = true;
    // Nested repetition: a run of 40 letters can be divided among the two plus signs in
    // exponentially many ways, and the final exclamation mark makes each of them fail at the end
    // anchor. Without a limit on matching, the first call below could run practically forever.
    rules.find = "(a+)+$";
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(rules.newName(QString(40, 'a') + "!", 0, false), std::nullopt);
    EXPECT_EQ(rules.newName(QString(2000, 'a'), 0, false), std::nullopt) << "longer than any name";
    // Ordinary matching of the same pattern is unaffected.
    rules.replace = "x";
    // The end anchor means the end of the stem here: aa at the end of baa is replaced and .txt is
    // never searched. The same Rules object is used again, so a change to it must take effect
    // after earlier calls.
    EXPECT_EQ(rules.newName("baa.txt", 0, false), "bx.txt");
    EXPECT_EQ(rules.newName("bbb.txt", 0, false), "bbb.txt") << "no match, nothing changes";
    // One limit for all the calls above together, the runaway one included.
    EXPECT_LT(timer.elapsed(), 2000);
}

TEST(BatchRenameRules, PickersConvertRawValuesExactly)
{
    // Goes through the full list of values, so one added there without its conversion back from
    // raw fails here.
    for (const Rules::Target target : allBatchRenameTargets)
        EXPECT_EQ(batchRenameTargetFromRaw(rawValue(target)), target);
    for (const Rules::CaseMode mode : allBatchRenameCaseModes)
        EXPECT_EQ(batchRenameCaseModeFromRaw(rawValue(mode)), mode);
    // Text that matches no raw value gives nullopt and not some default choice.
    EXPECT_EQ(batchRenameTargetFromRaw("Name"), std::nullopt);
    EXPECT_EQ(batchRenameCaseModeFromRaw(""), std::nullopt);
    EXPECT_EQ(title(Rules::Target::ext), "Só a extensão");
    EXPECT_EQ(title(Rules::CaseMode::title), "Primeira Letra Maiúscula");
}

// A name that is not UTF-8 keeps every byte no rule matched: find and replace, case
// changes, numbering, prefix and suffix leave them where they were.
TEST(BatchRenameRules, BytesThatAreNotUtf8StayUnlessMatched)
{
    // A lone \xe9 is not valid UTF-8, so upper case leaves it alone, yet it counts as a letter of
    // its word: in \xe9TUDE the T is not the first letter and is lowered. One literal is split
    // after \xe9 because a hex escape would swallow the c and d that follow. The last row puts a
    // valid é before a lead byte without its continuation, an encoded surrogate and a cut-off
    // four-byte sequence.
    const struct {
        const char *what;
        std::function<void(Rules &)> set;
        QByteArray name;
        QByteArray expected;
    } rows[] = {
        {"a suffix", [](Rules &r) { r.suffix = "-v2"; }, "caf\xe9.txt", "caf\xe9-v2.txt"},
        {"plain find, case ignored", [](Rules &r) { r.find = "CAF", r.replace = "bar"; }, "caf\xe9.txt", "bar\xe9.txt"},
        {"upper", [](Rules &r) { r.caseMode = Rules::CaseMode::upper; }, "caf\xe9 ol\xe1.txt", "CAF\xe9 OL\xe1.txt"},
        {"lower, both parts", [](Rules &r) { r.target = Rules::Target::both, r.caseMode = Rules::CaseMode::lower; },
            "A\xff.T\xfeXT", "a\xff.t\xfext"},
        {"title: the byte is part of its word",
            [](Rules &r) { r.target = Rules::Target::both, r.caseMode = Rules::CaseMode::title; },
            "\xe9TUDE N\xba 2.TXT", "\xe9tude N\xba 2.txt"},
        {"a regular expression matches around the byte",
            [](Rules &r) { r.useRegex = true, r.find = "[a-z]+", r.replace = "<$0>"; },
            "ab\xe9"
            "cd.txt",
            "<ab>\xe9<cd>.txt"},
        {"numbering keeps the extension's bytes", [](Rules &r) { r.numbering = true; }, "x.jp\xe9", "01.jp\xe9"},
        {"valid UTF-8 around broken sequences", [](Rules &r) { r.prefix = "é-"; }, "\xc3\xa9\xc3\xed\xa0\x80\xf0\x9f",
            "\xc3\xa9-\xc3\xa9\xc3\xed\xa0\x80\xf0\x9f"},
    };
    for (const auto &row : rows) {
        Rules rules;
        row.set(rules);
        // Takes and returns bytes, because decoding such a name to a QString would replace the
        // stray bytes and lose them.
        EXPECT_EQ(BatchRenamer(rules).newRawName(row.name, 0, false), row.expected) << row.what;
    }
}
