// SPDX-License-Identifier: GPL-3.0-or-later
// The test a teacher is editing: its state, every edit a teacher can make, and undo and redo of
// each. Typing into one field makes one undo step until the teacher leaves the field. No Qt: the
// editor window mirrors the state into its widgets and calls these for the teacher's actions.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "field.h"
#include "test_state.h"

namespace editor {

class TestDocument {
  public:
    explicit TestDocument(TestState state = {});

    const TestState& state() const { return state_; }

    // The edits. Each records an undo step (or joins the open typing step of the same field) and
    // tells the observer; an edit that changes nothing records nothing. Indexes out of range
    // change nothing.
    void setSiteAddress(const std::string& text);
    void setTitle(const std::string& text);
    void setInstruction(const std::vector<std::string>& lines);
    void setLayout(const content_set::Layout& layout);
    // Inserts an empty item before AT (at the end when AT is the count); returns its index. A test
    // holds at most miv::layout::kItemSlots items (every left text has an item number): when it
    // is full, or AT is beyond the count, nothing changes and the count is returned.
    std::size_t addItem(std::size_t at);
    void removeItem(std::size_t index);
    // Moves the item at FROM so that it stands at TO, with its origin, picture and picture path.
    void moveItem(std::size_t from, std::size_t to);
    void setLeft(std::size_t index, const std::string& text);
    void setRight(std::size_t index, const std::string& text);
    // The first line given to an item without lines makes it explained (as the file's default
    // is); no lines make it not explained.
    void setExplanation(std::size_t index, const std::vector<std::string>& lines);
    void setExplained(std::size_t index, bool explained);
    // An empty picture removes it. The path the test had for the old picture goes with it: the
    // new one is named by its item number when written.
    void setPicture(std::size_t index, const ItemPicture& picture);
    void setUnpaired(const std::vector<std::string>& texts);
    void setUnpairedOnLeft(bool onLeft);

    // Ends the typing step: the next edit of the same field is a step of its own (the window calls
    // this when a field loses focus).
    void endTyping();

    bool canUndo() const;
    bool canRedo() const;
    // What the next undo or redo would take back or do again ("typing in Title"), in the
    // teacher's language, for the Edit menu; empty when there is none.
    std::string undoText() const;
    std::string redoText() const;
    void undo();
    void redo();

    // Changed since it was opened or last saved (an edit undone back to the saved state is not a
    // change).
    bool modified() const;
    void markSaved();

    // Called after every change of the state (an edit, undo, redo), with the field the change was
    // made in (Field::Kind::Test for one that moved items or changed several fields).
    void setObserver(std::function<void(const Field&)> observer);

    // The undo history keeps at most this many steps, the oldest dropped first.
    static constexpr std::size_t kMaxSteps = 1000;

  private:
    // What an edit did, for the Edit menu's words.
    enum class Action {
        Typing,
        Layout,
        Explained,
        Picture,
        UnpairedSide,
        AddItem,
        RemoveItem,
        MoveItem
    };
    struct Step {
        TestState before;  // on the redo list: the state the step makes again
        Field field;
        bool typing = false;
        Action action = Action::Typing;
        std::size_t item = 0;  // the item an item's action was about
    };
    void edit(const Field& field, Action action, std::size_t item,
              const std::function<void(TestState&)>& change);
    void type(const Field& field, const std::function<void(TestState&)>& change);
    void shift(std::vector<Step>& from, std::vector<Step>& to);
    void tell(const Field& field) const;
    static std::string describe(const Step& step);

    TestState state_;
    TestState saved_;
    std::vector<Step> undo_;
    std::vector<Step> redo_;
    bool typingOpen_ = false;
    std::function<void(const Field&)> observer_;
};

}  // namespace editor
