// The problems of one reading of a test: every error and warning the reader finds, kept in file
// order and bounded, so that a teacher mends them all after one check.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "content_reader/reader.h"

namespace content_set {

class ProblemList {
  public:
    void error(Position where, std::string message);
    void warning(Position where, std::string message);

    bool hasErrors() const { return errors_ > 0; }

    // The problems in file order, a warning among the errors by its place (at one place, in the
    // order they were found), each named FILE; after the first kMaxProblems, one line at the
    // first place left out that says how many more there are.
    std::vector<Diagnostic> diagnostics(const std::string& file) const;

  private:
    struct Entry {
        Position where;
        std::string message;
        bool warning;
    };
    void add(Position where, std::string message, bool warning);

    std::vector<Entry> kept_;  // sorted by place
    std::size_t errors_ = 0;
    std::size_t leftOut_ = 0;
    Position firstLeftOut_;
};

}  // namespace content_set
