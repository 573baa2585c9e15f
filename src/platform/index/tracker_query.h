#pragma once

#include <QString>

#include <utility>
#include <vector>

namespace qb {

struct IndexPredicate;

// A SPARQL query for Tracker's file index with its parameters. Every text that came
// from outside (the root, names, words) is in `bindings`, bound through the
// statement's "~name" parameters, so that it can never change what the query does.
struct TrackerQuery {
    QString sparql;
    std::vector<std::pair<QString, QString>> bindings; // parameter name (without "~"), value
};

// The query for the files whose address begins with `rootPrefix` (a file URI ending in
// "/") and that match `predicate`, selecting one column: the file's URI. File names
// (nfo:fileName) are compared by regular expression, contents through the full-text
// search of the resource stored as the file (fts:match); file types are not asked of
// the index and always pass. `limit` 0 means no limit.
TrackerQuery trackerQueryFor(const IndexPredicate &predicate, const QString &rootPrefix, int limit);

} // namespace qb
