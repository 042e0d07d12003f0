// SPDX-License-Identifier: GPL-3.0-or-later
// A matching question as Moodle XML and GIFT carry it, before it becomes a test: the texts as the
// file holds them (HTML or plain), the pictures they embed, and where in the file each stands.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace exchange {

// Where in the file something stands; line and column count from 1.
struct Place {
    int line = 1;
    int column = 1;
};

// One problem of the file or of a question; a warning loses something but the test is written.
struct Problem {
    Place where;
    std::string message;
    bool warning = false;
};

// A text of the question: HTML (Moodle's editor) or plain, with the files it embeds by name.
struct QuestionText {
    std::string text;
    bool html = false;
    std::map<std::string, std::string> files;  // name -> bytes, decoded
    Place where;
};

struct MatchingPair {
    QuestionText left;  // empty for a distractor: a right text that belongs with nothing
    std::string right;  // plain text, as Moodle keeps its answers
    Place where;
};

struct MatchingQuestion {
    std::string name;
    Place where;
    QuestionText question;  // the instruction
    QuestionText feedback;  // the general feedback: the explanations, where it holds them
    std::vector<MatchingPair> pairs;
};

// What a reader of Moodle's files gives: the matching questions, and the problems of the file
// (a broken file, a question of another type skipped), in file order.
struct ReadQuestions {
    std::vector<MatchingQuestion> questions;
    std::vector<Problem> problems;
};

// The bounds a file from outside is read within.
inline constexpr std::size_t kMaxXmlFileBytes = 64 * 1024 * 1024;
inline constexpr std::size_t kMaxGiftFileBytes = 4 * 1024 * 1024;
inline constexpr int kMaxXmlDepth = 32;
// Elements in a Moodle XML file: a matching question has a few dozen.
inline constexpr std::size_t kMaxXmlElements = 200000;
inline constexpr std::size_t kMaxQuestions = 1000;
inline constexpr std::size_t kMaxPairs = 200;
// A picture's base64 text: 8 MiB of picture at most, whatever it is before conversion.
inline constexpr std::size_t kMaxBase64Bytes = 8 * 1024 * 1024 / 3 * 4 + 4;

}  // namespace exchange
