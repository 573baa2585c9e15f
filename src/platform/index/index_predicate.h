#pragma once

#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

namespace qb {

// A predicate of the metadata index's syntax (see IndexRequest::predicate), read into
// a tree.
struct IndexPredicate {
    enum class Node { Comparison, AllOf, AnyOf };
    enum class Attribute { FileName, TextContent, ContentType, ContentTypeTree };

    Node node = Node::Comparison;

    // Node::Comparison
    Attribute attribute = Attribute::FileName;
    QString value; // backslash escapes resolved; "*" and "?" kept as written
    bool ignoreCase = false; // modifier c
    bool ignoreDiacritics = false; // modifier d
    bool wordBased = false; // modifier w

    // Node::AllOf (" && ") and Node::AnyOf (" || "): two operands or more.
    std::vector<IndexPredicate> operands;

    // Reads a whole predicate text. None when the text is not in the syntax: an unknown
    // attribute or modifier, an operator other than "==", an unterminated value, an
    // unbalanced parenthesis, "&&" and "||" mixed without parentheses, or anything left
    // over.
    static std::optional<IndexPredicate> parse(QStringView text);
};

} // namespace qb
