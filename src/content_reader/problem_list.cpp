/*
 * Keeps the problems of one reading, sorted by position and bounded to kMaxProblems. error and
 * warning both pass through add; only error raises the error count. Past the bound, only a count
 * and the earliest left-out position remain. diagnostics lists the kept problems, then one summary
 * line at that position, which is a warning only when no error was ever reported.
 */
#include "problem_list.h"

#include <algorithm>

#include "i18n.h"

namespace content_set {
namespace {

bool before(Position a, Position b) {
    return a.line != b.line ? a.line < b.line : a.column < b.column;
}

}  // namespace

void ProblemList::error(Position where, std::string message) {
    ++errors_;
    add(where, std::move(message), false);
}

void ProblemList::warning(Position where, std::string message) {
    add(where, std::move(message), true);
}

// The earliest kMaxProblems are kept, whatever order they are found in: a problem after every kept
// one is only counted, and one before the last kept pushes that one out.
void ProblemList::add(Position where, std::string message, bool warning) {
    // upper_bound puts a new problem after any kept at the same place, so problems at one place
    // keep the order they were found in.
    const auto at = std::upper_bound(kept_.begin(), kept_.end(), where,
                                     [](Position p, const Entry& e) { return before(p, e.where); });
    // The list is full and the new problem sorts after every kept one, so it is only counted.
    if (kept_.size() == kMaxProblems && at == kept_.end()) {
        // A leftOut_ of 0 means firstLeftOut_ is not yet set, so the first problem left out always
        // takes it.
        firstLeftOut_ = leftOut_ == 0 || before(where, firstLeftOut_) ? where : firstLeftOut_;
        ++leftOut_;
        return;
    }
    kept_.insert(at, {where, std::move(message), warning});
    if (kept_.size() > kMaxProblems) {
        const Position last = kept_.back().where;
        firstLeftOut_ = leftOut_ == 0 || before(last, firstLeftOut_) ? last : firstLeftOut_;
        ++leftOut_;
        kept_.pop_back();
    }
}

std::vector<Diagnostic> ProblemList::diagnostics(const std::string& file) const {
    std::vector<Diagnostic> list;
    for (const Entry& entry : kept_) {
        list.push_back({file, entry.where.line, entry.where.column, entry.message, entry.warning});
    }
    if (leftOut_ > 0) {
        list.push_back({file, firstLeftOut_.line, firstLeftOut_.column,
                        miv::i18n::tr("{1} more problems from here on are not listed; mend the "
                                      "ones above and check again",
                                      {std::to_string(leftOut_)}),
                        errors_ == 0});
    }
    return list;
}

}  // namespace content_set
