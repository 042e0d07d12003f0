// SPDX-License-Identifier: GPL-3.0-or-later
#include "field_names.h"

#include "i18n.h"

namespace miv::qt {

namespace {

using editor::Field;
using miv::i18n::tr;

// Indexes count from zero but are shown counting from one: index 2 is shown as "3".
std::string number(int index) {
    return std::to_string(index + 1);
}

// The five names follow the layout fields' order, 0 to 4. Any line other than 0 to 3, including a
// negative one, is named the right list's width.
std::string layoutName(int line) {
    switch (line) {
        case 0:
            return tr("Window width");
        case 1:
            return tr("Left list's left edge");
        case 2:
            return tr("Left list's width");
        case 3:
            return tr("Right list's left edge");
        default:
            return tr("Right list's width");
    }
}

}  // namespace

std::string fieldName(const Field& field) {
    switch (field.kind) {
        case Field::Kind::Test:
            return tr("The test");
        case Field::Kind::SiteAddress:
            return tr("Site address");
        case Field::Kind::Title:
            return tr("Title");
        case Field::Kind::Instruction:
            return field.line < 0 ? tr("Instruction")
                                  : tr("Instruction, line {1}", {number(field.line)});
        case Field::Kind::Layout:
            return layoutName(field.line);
        case Field::Kind::Left:
            return tr("Item {1}, left", {number(field.item)});
        case Field::Kind::Right:
            return tr("Item {1}, right", {number(field.item)});
        case Field::Kind::Explanation:
            return field.line < 0 ? tr("Item {1}, explanation", {number(field.item)})
                                  : tr("Item {1}, explanation line {2}",
                                       {number(field.item), number(field.line)});
        case Field::Kind::Explained:
            return tr("Item {1}, explained", {number(field.item)});
        case Field::Kind::Picture:
            return tr("Item {1}, picture", {number(field.item)});
        case Field::Kind::Unpaired:
            return tr("Unpaired text {1}", {number(field.line)});
        case Field::Kind::Spare:
            return tr("Spare item {1}", {number(field.line)});
    }
    // Reached only when kind holds a value outside its named cases, and gives an empty name.
    return std::string();
}

std::string placedMessage(const editor::FieldMessage& message) {
    // Only the warning pattern is passed to tr. A plain message uses the pattern "{1}: {2}"
    // through substitute, with nothing in it to translate.
    return message.warning
               ? tr("{1}: warning: {2}", {fieldName(message.field), message.message})
               : i18n::substitute("{1}: {2}", {fieldName(message.field), message.message});
}

}  // namespace miv::qt
