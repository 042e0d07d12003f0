// SPDX-License-Identifier: GPL-3.0-or-later
// The plain text of the HTML that Moodle's editor writes: tags left out, character references
// read, blanks collapsed as a browser shows them. A blank written as a character reference
// ("&#32;") is kept where it stands, so that a text that ends in a blank survives the trip through
// HTML (writeHtml writes such blanks so).
#pragma once

#include <string>
#include <vector>

namespace exchange {

struct HtmlText {
    std::vector<std::string> lines;  // <p>, <div>, <li>, <br> … end a line; no empty edge lines
    std::vector<std::string> pictures;  // the src of every <img>, in order
};

HtmlText htmlText(const std::string& html);

// The lines as one text, joined by blanks (an item's text is one line).
std::string oneLine(const HtmlText& text);

// The explanation lines a <dl> of the feedback holds: each <dt> the left text, its <dd>s the
// lines. `rest` is set when the feedback holds text outside such a list.
struct Explanations {
    std::vector<std::pair<std::string, std::vector<std::string>>> terms;
    bool rest = false;
};
Explanations explanationsOf(const std::string& html);

// TEXT as HTML content: <, > and & escaped, and every blank that HTML would collapse (at either
// end, or after another blank) written as "&#32;".
std::string writeHtml(const std::string& text);

}  // namespace exchange
