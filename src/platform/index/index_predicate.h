#pragma once

#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

namespace qb {

// A predicate of the metadata index's syntax (see IndexRequest::predicate), read into
// a tree.
struct IndexPredicate {
    enum class Node { comparison, allOf, anyOf };
    enum class Attribute { fileName, textContent, contentType, contentTypeTree };

    Node node = Node::comparison;

    // Node::comparison
    Attribute attribute = Attribute::fileName;
    QString value; // backslash escapes resolved; "*" and "?" kept as written
    bool ignoreCase = false; // modifier c
    bool ignoreDiacritics = false; // modifier d
    bool wordBased = false; // modifier w

    // Node::allOf (" && ") and Node::anyOf (" || "): two operands or more.
    std::vector<IndexPredicate> operands;

    // Reads a whole predicate text. None when the text is not in the syntax: an unknown
    // attribute or modifier, an operator other than "==", an unterminated value, an
    // unbalanced parenthesis, "&&" and "||" mixed without parentheses, or anything left
    // over.
    static std::optional<IndexPredicate> parse(QStringView text);
};

} // namespace qb
