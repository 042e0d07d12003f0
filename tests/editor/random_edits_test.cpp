// SPDX-License-Identifier: GPL-3.0-or-later
// A random teacher: random edits, undos, redos, leaving fields and saving, checked after every
// step against a reference that keeps the list of states the document went through.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "editor_fixture.h"
#include "test_document.h"

namespace {

using editor::Field;
using editor::ItemPicture;
using editor::TestDocument;
using editor::TestState;
using editor_testing::bytes;

// The states of the document: history[at] is the current one, those before it are undone to, those
// after it redone to. A typing edit in the field still being typed in replaces the current state.
struct Reference {
    // history[0] is the state the document was opened with, and history[at] is the current one.
    std::vector<TestState> history;
    std::size_t at = 0;
    std::optional<Field> typing;  // the field whose typing step is open
    // The state at the last save. The modified flag is expected whenever the current state differs
    // from it by value.
    TestState saved;

    // Mirrors how the document records a change. Redo states after at are dropped first. A typing
    // edit in the field still open replaces the current state, and if that makes it equal to the
    // state before, the step is removed and typing closes. For example, take [Small, A] with "AB"
    // then typed: "AB" is appended, and typing "A" again equals history[1], so it pops back to
    // [Small, A]. Any other edit appends a state and opens typing only if it types.
    void edited(const TestState& after, const Field& field, bool typingEdit) {
        history.resize(at + 1);
        if (typingEdit && typing == field && at > 0) {
            history[at] = after;
            if (history[at] == history[at - 1]) {
                history.pop_back();
                --at;
                typing.reset();
            }
            return;
        }
        history.push_back(after);
        ++at;
        typing = typingEdit ? std::optional(field) : std::nullopt;
    }
};

class RandomTeacher {
  public:
    // The seed makes each run repeatable, and run() puts it in every failure's trace.
    explicit RandomTeacher(unsigned seed) : rng_(seed) {}

    // One random edit of DOCUMENT; FIELD and TYPING say where it was made and whether it types.
    void edit(TestDocument& document, Field& field, bool& typing) {
        // The item count is read before the edit; indexes up to count are drawn so that the
        // one-past-the-end value sometimes comes up.
        const std::size_t count = document.state().items.size();
        // An index one past the items now and then: it must change nothing.
        const std::size_t index = pick(count + 1);
        const int item = static_cast<int>(index);
        typing = true;
        // Values 0 to 7 of 14 are typing edits and return here; the other six fall through to the
        // switch of non-typing edits below.
        switch (pick(14)) {
            case 0:
                field = {Field::Kind::Title};
                document.setTitle(text());
                return;
            case 1:
                field = {Field::Kind::SiteAddress};
                document.setSiteAddress(text());
                return;
            case 2:
                field = {Field::Kind::Instruction};
                document.setInstruction(lines());
                return;
            case 3: {
                content_set::Layout layout = document.state().layout;
                const int value = 12000 + static_cast<int>(pick(3));
                if (pick(2) == 0) {
                    field = {Field::Kind::Layout, -1, layout.width == value ? -1 : 0};
                    layout.width = value;
                } else {
                    field = {Field::Kind::Layout, -1, layout.rightListWidth == value ? -1 : 4};
                    layout.rightListWidth = value;
                }
                document.setLayout(layout);
                return;
            }
            case 4:
                field = {Field::Kind::Left, item};
                document.setLeft(index, text());
                return;
            case 5:
                field = {Field::Kind::Right, item};
                document.setRight(index, text());
                return;
            case 6:
                field = {Field::Kind::Explanation, item};
                document.setExplanation(index, lines());
                return;
            case 7:
                field = {Field::Kind::Unpaired};
                document.setUnpaired(lines());
                return;
            default:
                break;
        }
        // Every edit from here on is a non-typing one, each recorded as a step of its own.
        typing = false;
        // Of 7, value 0 switches the explanation, 1 sets a picture, 2 changes the unpaired texts'
        // side, 3 and 4 add an item (twice as often as the others), 5 removes one and 6 moves one.
        switch (pick(7)) {
            case 0:
                field = {Field::Kind::Explained, item};
                document.setExplained(index, pick(2) == 0);
                return;
            case 1: {
                field = {Field::Kind::Picture, item};
                ItemPicture picture;
                // One time in three the picture stays empty, which clears it. Otherwise the
                // doubled bytes are set half the time.
                if (pick(3) != 0) {
                    picture.normal = pictures_[pick(pictures_.size())];
                    picture.doubled = pick(2) == 0 ? pictures_[pick(pictures_.size())] : nullptr;
                }
                document.setPicture(index, picture);
                return;
            }
            case 2:
                field = {Field::Kind::Unpaired};
                document.setUnpairedOnLeft(pick(2) == 0);
                return;
            case 3:
            case 4:
                field = {Field::Kind::Test};
                // The position runs from 0 to count+1, and count+1 is beyond the end, which must
                // add nothing. Adding to a full test also adds nothing.
                document.addItem(pick(count + 2));
                return;
            case 5:
                field = {Field::Kind::Test};
                document.removeItem(index);
                return;
            default:
                field = {Field::Kind::Test};
                // The target runs from 0 to count, so count is one past the last item and must
                // leave the state unchanged.
                document.moveItem(index, pick(count + 1));
                return;
        }
    }

    // Draws uniformly from 0 to n-1; n must be at least 1, because n-1 would wrap for 0. Every
    // caller here passes at least 1.
    std::size_t pick(std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_);
    }

  private:
    // Few texts, so that an edit often gives a field the text it has.
    std::string text() {
        // Includes the empty text and a non-ASCII one, so fields are emptied and multi-byte UTF-8
        // text is typed too.
        static const char* const texts[] = {"", "a", "ab", "Билка", "abc"};
        return texts[pick(std::size(texts))];
    }
    std::vector<std::string> lines() {
        // Zero to two lines, each drawn from the same few texts, so an empty list comes up often.
        std::vector<std::string> result(pick(3));
        for (std::string& line : result) {
            line = text();
        }
        return result;
    }

    std::mt19937 rng_;
    // Three distinct byte strings, shared by pointer, so a picture edit often sets bytes the item
    // already holds.
    std::vector<std::shared_ptr<const std::string>> pictures_ = {bytes("one"), bytes("two"),
                                                                 bytes("three")};
};

void checkAgainst(const TestDocument& document, const Reference& reference,
                  const std::string& recent) {
    // The state must equal the reference's current one. Undo is possible exactly when at > 0, and
    // redo exactly when there are states after at. The modified flag is compared by value against
    // the saved state, so undoing back to the saved state clears it.
    ASSERT_EQ(document.state(), reference.history[reference.at]) << recent;
    ASSERT_EQ(document.canUndo(), reference.at > 0) << recent;
    ASSERT_EQ(document.canRedo(), reference.at + 1 < reference.history.size()) << recent;
    ASSERT_EQ(document.modified(), !(document.state() == reference.saved)) << recent;
    ASSERT_LE(document.state().items.size(), static_cast<std::size_t>(30)) << recent;
}

void run(unsigned seed, std::size_t steps) {
    // SCOPED_TRACE adds the seed to every failure raised below, so a failing run can be replayed
    // with that seed.
    SCOPED_TRACE("seed " + std::to_string(seed));
    RandomTeacher teacher(seed);
    TestDocument document(editor_testing::smallState());
    // The reference starts with one state, no open typing step, and the starting state counted as
    // saved.
    Reference reference{{document.state()}, 0, std::nullopt, document.state()};
    std::optional<Field> told;
    int tellings = 0;
    // Keeps the last field told and a count, so each step can tell whether the document reported a
    // change.
    document.setObserver([&](const Field& field) {
        told = field;
        ++tellings;
    });
    std::vector<std::string> done;  // what the teacher did, for a failure's message
    for (std::size_t step = 0; step < steps; ++step) {
        // Taken before the step, so that after it the code can tell whether the state or the
        // tellings changed.
        const int tellingsBefore = tellings;
        const TestState before = document.state();
        switch (teacher.pick(10)) {
            case 0:
                done.push_back("undo");
                document.undo();
                // With nothing to undo it does nothing, and the typing step stays open.
                if (reference.at > 0) {
                    --reference.at;
                    reference.typing.reset();
                }
                break;
            case 1:
                done.push_back("redo");
                document.redo();
                // Redo moves forward only when there is a later state, and in that case it closes
                // the open typing step as undo does.
                if (reference.at + 1 < reference.history.size()) {
                    ++reference.at;
                    reference.typing.reset();
                }
                break;
            case 2:
                done.push_back("end typing");
                document.endTyping();
                // After this, the next typing edit in the same field starts a new step instead of
                // replacing the current state.
                reference.typing.reset();
                break;
            case 3:
                done.push_back("save");
                document.markSaved();
                // The reference treats saving as closing the open typing step, so the next
                // keystroke in that field must start a new step.
                reference.saved = document.state();
                reference.typing.reset();
                break;
            default: {
                Field field;
                bool typing = false;
                teacher.edit(document, field, typing);
                std::ostringstream edit;
                editor::PrintTo(field, &edit);
                edit << (typing ? " typing " : " ");
                editor::PrintTo(document.state(), &edit);
                done.push_back(edit.str());
                // An edit that changed nothing must not be told and is left out of the reference.
                // A real change is recorded, and the last field told must be the edit's field.
                if (document.state() == before) {
                    ASSERT_EQ(tellings, tellingsBefore) << "an edit that changed nothing was told";
                } else {
                    reference.edited(document.state(), field, typing);
                    ASSERT_EQ(told, field) << "step " << step;
                }
                break;
            }
        }
        std::string recent = "step " + std::to_string(step) + " after";
        // Keeps only the last 8 actions in the failure message; with 20 done, it lists indexes 12
        // to 19.
        for (std::size_t i = done.size() > 8 ? done.size() - 8 : 0; i < done.size(); ++i) {
            recent += "\n  " + done[i];
        }
        // Holds for undo, redo, end typing and save as well: something is told exactly when the
        // state changed.
        ASSERT_EQ(tellings != tellingsBefore, !(document.state() == before)) << recent;
        checkAgainst(document, reference, recent);
        // An ASSERT ends only the helper it fails in, so a fatal failure inside checkAgainst is
        // looked for here to stop the run.
        if (::testing::Test::HasFatalFailure()) {
            return;
        }
    }
}

TEST(RandomEdits, UndoAndRedoRestoreEveryStateExactly) {
    // Runs 40 seeds of 400 steps each and stops at the first fatal failure, so the output holds
    // one trace.
    for (unsigned seed = 1; seed <= 40; ++seed) {
        run(seed, 400);
        if (HasFatalFailure()) {
            return;
        }
    }
}

}  // namespace
