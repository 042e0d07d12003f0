// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include <algorithm>
#include <array>

namespace miv::app {

namespace {

using Action = CommandLine::Action;
using Problem = CommandLine::Problem;

// A long option's name without its leading "--"; takesValue options read their value after "=" or
// from the next argument.
struct LongOption {
    const char* name;
    bool takesValue;
};
// Abbreviations are matched against this list: "--pa" can only be pack, while "--c" begins both
// check and collect and is ambiguous.
constexpr std::array<LongOption, 11> kLongOptions{{
    {"check", false},
    {"pack", false},
    {"unpack", false},
    {"import", false},
    {"export", false},
    {"output", true},
    {"results", true},
    {"collect", false},
    {"sheet", false},
    {"help", false},
    {"version", false},
}};

// Qt's own command-line options (QGuiApplication and QApplication), with and without a value.
constexpr std::array<const char*, 12> kToolkitOptionsWithValue{
    "-platform",        "-platformpluginpath",
    "-platformtheme",   "-plugin",
    "-qwindowgeometry", "-qwindowicon",
    "-qwindowtitle",    "-display",
    "-geometry",        "-style",
    "-stylesheet",      "-session"};
// Toolkit options that take no value, passed on alone.
constexpr std::array<const char*, 5> kToolkitFlags{"-reverse", "-widgetcount", "-nograb", "-dograb",
                                                   "-sync"};

// Only whole names match here; toolkit options are never abbreviated.
template <std::size_t N>
bool listed(const std::array<const char*, N>& names, const std::string& argument) {
    return std::any_of(names.begin(), names.end(),
                       [&argument](const char* name) { return argument == name; });
}

// The long option a name given after "--" stands for: the one it names whole, or the only one
// it begins; null when it names none or more than one (`ambiguous` then says which).
const LongOption* findLongOption(const std::string& name, bool& ambiguous) {
    // An exact name returns at once, before any later prefix match is considered.
    ambiguous = false;
    const LongOption* found = nullptr;
    for (const LongOption& option : kLongOptions) {
        if (name == option.name) {
            return &option;
        }
        if (!name.empty() && std::string(option.name).compare(0, name.size(), name) == 0) {
            // Once a second option has matched, found is no longer null, so any further match
            // keeps ambiguous true.
            ambiguous = found != nullptr;
            found = &option;
        }
    }
    return ambiguous ? nullptr : found;
}

// Reads the arguments in one pass: next_ is the cursor that options taking a value advance past
// that value, and result_ gathers everything, its action switching to Usage at the first problem.
class Reader {
  public:
    explicit Reader(const std::vector<std::string>& arguments) : arguments_(arguments) {}

    CommandLine read() {
        bool optionsEnded = false;
        // The loop stops at --help, --version or the first failure, so the arguments after them
        // are never looked at.
        for (next_ = 0; next_ < arguments_.size() && !finished();) {
            const std::string& argument = arguments_[next_++];
            // After "--", a lone "-", a single character or anything not starting with '-' is a
            // test, in the order given.
            if (optionsEnded || argument == "-" || argument.size() < 2 || argument[0] != '-') {
                operand(argument);
            } else if (argument == "--") {
                optionsEnded = true;
            } else if (argument[1] == '-') {
                longOption(argument);
            } else {
                shortOption(argument);
            }
        }
        // Help and Version skip the operand checks, so "--check --help" shows help rather than
        // complaining about a missing test.
        if (!finished()) {
            checkOperands();
        }
        return result_;
    }

  private:
    bool finished() const {
        return result_.action == Action::Usage || result_.action == Action::Help ||
               result_.action == Action::Version;
    }

    // Setting Usage here is what ends the loop in read().
    void fail(Problem problem, const std::string& subject) {
        result_.action = Action::Usage;
        result_.problem = problem;
        result_.subject = subject;
    }

    void operand(const std::string& argument) { result_.tests.push_back(argument); }

    // Help and Version replace any action already chosen; any other action given twice, even the
    // same one such as "--check --check", is TwoActions.
    void action(Action action, const std::string& given) {
        if (action == Action::Help || action == Action::Version) {
            result_.action = action;
        } else if (actionGiven_) {
            fail(Problem::TwoActions, given);
        } else {
            actionGiven_ = true;
            result_.action = action;
        }
    }

    void longOption(const std::string& argument) {
        const std::size_t equals = argument.find('=');
        // The name lies between "--" and any "=": "--output=a" has "=" at index 8, so substr(2, 6)
        // gives "output".
        const std::string name =
            argument.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
        bool ambiguous = false;
        const LongOption* option = findLongOption(name, ambiguous);
        if (option == nullptr) {
            // The subject is the argument exactly as typed, with any "=value" kept.
            fail(ambiguous ? Problem::AmbiguousOption : Problem::UnknownOption, argument);
            return;
        }
        // Messages and the comparisons below use the full name, so "--pa" is handled and reported
        // as "--pack".
        const std::string canonical = std::string("--") + option->name;
        if (!option->takesValue) {
            if (equals != std::string::npos) {
                fail(Problem::UnexpectedValue, canonical);
            } else if (canonical == "--check") {
                action(Action::Check, canonical);
            } else if (canonical == "--pack") {
                action(Action::Pack, canonical);
            } else if (canonical == "--unpack") {
                action(Action::Unpack, canonical);
            } else if (canonical == "--import") {
                action(Action::Import, canonical);
            } else if (canonical == "--export") {
                action(Action::Export, canonical);
            } else if (canonical == "--collect") {
                action(Action::Collect, canonical);
            } else if (canonical == "--sheet") {
                action(Action::Sheet, canonical);
            } else if (canonical == "--help") {
                action(Action::Help, canonical);
            } else {
                action(Action::Version, canonical);
            }
            return;
        }
        // results and output are the only options taking a value; every branch that is not
        // --results sets the output.
        if (canonical == "--results") {
            if (equals != std::string::npos) {
                results(argument.substr(equals + 1));
            } else if (next_ == arguments_.size()) {
                fail(Problem::MissingValue, canonical);
            } else {
                // The next argument is taken whatever it looks like: "--results --check" names a
                // folder "--check".
                results(arguments_[next_++]);
            }
        } else if (equals != std::string::npos) {
            output(argument.substr(equals + 1));
        } else {
            valueOf(canonical);
        }
    }

    void results(const std::string& folder) {
        result_.resultsFolder = folder;
        resultsGiven_ = true;
    }

    void shortOption(const std::string& argument) {
        // "-oFILE" carries its value attached, and a bare "-o" takes the next argument; short
        // options are never grouped.
        if (argument.compare(0, 2, "-o") == 0) {
            if (argument.size() > 2) {
                output(argument.substr(2));
            } else {
                valueOf("-o");
            }
        } else if (argument == "-h") {
            action(Action::Help, argument);
        } else if (listed(kToolkitOptionsWithValue, argument)) {
            result_.toolkitArguments.push_back(argument);
            if (next_ == arguments_.size()) {
                fail(Problem::MissingValue, argument);
                return;
            }
            result_.toolkitArguments.push_back(arguments_[next_++]);
        } else if (listed(kToolkitFlags, argument)) {
            result_.toolkitArguments.push_back(argument);
        } else {
            // Any other single-dash word, "-help" included, is unknown.
            fail(Problem::UnknownOption, argument);
        }
    }

    // The output file, the next argument.
    void valueOf(const std::string& option) {
        if (next_ == arguments_.size()) {
            fail(Problem::MissingValue, option);
            return;
        }
        output(arguments_[next_++]);
    }

    // A later output replaces an earlier one; outputGiven_ records that one was given even when it
    // is empty, as with "--output=".
    void output(const std::string& file) {
        result_.output = file;
        outputGiven_ = true;
    }

    // Runs once every argument is read, checking the tests and output against the chosen action;
    // the first check that fails decides the problem.
    void checkOperands() {
        const std::vector<std::string>& tests = result_.tests;
        // Checked before the action's own rules, so "--check T --results F" reports ResultsNotRun
        // rather than anything about T.
        if (resultsGiven_ && result_.action != Action::Run) {
            fail(Problem::ResultsNotRun, "--results");
            return;
        }
        switch (result_.action) {
            case Action::Run:
                // Playing a test writes no file, so -o is refused; a second test is named as the
                // subject.
                if (outputGiven_) {
                    fail(Problem::OutputWithoutPack, "-o");
                } else if (tests.size() > 1) {
                    fail(Problem::SecondTest, tests[1]);
                }
                break;
            case Action::Check:
                if (outputGiven_) {
                    fail(Problem::OutputWithoutPack, "-o");
                } else if (tests.empty()) {
                    fail(Problem::NoTestToCheck, "");
                }
                break;
            // Packing needs exactly one folder; -o is optional.
            case Action::Pack:
                if (tests.empty()) {
                    fail(Problem::NoFolderToPack, "");
                } else if (tests.size() > 1) {
                    fail(Problem::SecondTest, tests[1]);
                }
                break;
            case Action::Import:
            case Action::Export:
            case Action::Unpack:
                // These three need exactly one input and an output; a missing input is reported
                // before a missing -o.
                if (tests.empty()) {
                    fail(result_.action == Action::Import   ? Problem::NoFileToImport
                         : result_.action == Action::Export ? Problem::NoTestToExport
                                                            : Problem::NoFileToUnpack,
                         "");
                } else if (tests.size() > 1) {
                    fail(Problem::SecondTest, tests[1]);
                } else if (!outputGiven_) {
                    fail(Problem::NoOutput, result_.action == Action::Import   ? "--import"
                                            : result_.action == Action::Export ? "--export"
                                                                               : "--unpack");
                }
                break;
            case Action::Collect:
                // Collect takes any number of folders, and -o is optional.
                if (tests.empty()) {
                    fail(Problem::NoFolderToCollect, "");
                }
                break;
            case Action::Sheet:
                if (tests.empty()) {
                    fail(Problem::NoRecordForSheet, "");
                } else if (tests.size() > 1) {
                    fail(Problem::SecondTest, tests[1]);
                } else if (!outputGiven_) {
                    fail(Problem::NoSheetOutput, "");
                }
                break;
            default:
                break;
        }
    }

    // Only a reference, so the arguments must outlive the Reader; readCommandLine keeps it within
    // one call.
    const std::vector<std::string>& arguments_;
    std::size_t next_ = 0;
    CommandLine result_;
    // Tells an explicitly given action from the default Run; Help and Version never set it, so
    // they never count as a second action.
    bool actionGiven_ = false;
    bool outputGiven_ = false;
    bool resultsGiven_ = false;
};

}  // namespace

// Each call builds a fresh Reader, so no state carries over between calls.
CommandLine readCommandLine(const std::vector<std::string>& arguments) {
    return Reader(arguments).read();
}

}  // namespace miv::app
