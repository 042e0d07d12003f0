#pragma once

#include <string>

namespace miv {

// Positions and sizes in twips (1/1440 inch): the units every window design is given in.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Rect& other) const {
        return left == other.left && top == other.top && width == other.width &&
               height == other.height;
    }
};

struct FontSpec {
    std::string name = "Times New Roman";
    double points = 12.0;
    int charset = 204;  // Cyrillic
    bool operator==(const FontSpec& other) const {
        return name == other.name && points == other.points && charset == other.charset;
    }
};

}  // namespace miv
