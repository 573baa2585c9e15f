#include "search/search_engine.h"

namespace qb {

SearchEngine::SearchEngine() = default;
SearchEngine::~SearchEngine() = default;

void SearchEngine::cancel() {}

} // namespace qb
