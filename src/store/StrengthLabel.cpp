/*
 * Writes a monster's numbers into a text pattern and shows the result when the selected index
 * changes. Update compares the selection with the index it last handled and passes the matching
 * entry of strengths to Describe, which formats the values through Number.
 */
#include "store/StrengthLabel.h"

#include <cmath>

#include "platform/core/Format.h"
#include "platform/ui/Text.h"
#include "store/CarSelectionControler.h"

namespace sq {

namespace {

// Whole numbers as they are, anything else to one decimal: "170", "6.5".
std::string Number(float v) {
    // Rounding to tenths comes before the whole-number test, so 6.96 becomes 70 and prints as "7".
    const float tenths = std::round(v * 10);
    if (std::fmod(tenths, 10.f) == 0) return FormatInt(static_cast<long long>(tenths / 10));
    return FormatInt(static_cast<long long>(tenths / 10)) + "." +
           FormatInt(static_cast<long long>(std::fabs(std::fmod(tenths, 10.f))));
}

}  // namespace

std::string StrengthLabel::Describe(const std::string& pattern, const StoreData::Strength& s) {
    const std::pair<const char*, float> marks[] = {{"{health}", s.health},
                                                   {"{punch}", s.punchDamage},
                                                   {"{kick}", s.kickDamage},
                                                   {"{special}", s.specialRadius}};
    std::string out = pattern;
    for (const auto& [mark, value] : marks) {
        const std::string m = mark;
        // The search resumes at the inserted number, which holds no brace and so cannot match
        // again.
        for (size_t at = out.find(m); at != std::string::npos; at = out.find(m, at))
            out.replace(at, m.size(), Number(value));
    }
    return out;
}

void StrengthLabel::Update() {
    const int index = cars->SeclectedCarIndex;
    if (index == shown_) return;
    shown_ = index;
    // An index outside strengths blanks the label.
    const bool known = index >= 0 && index < static_cast<int>(strengths.size());
    label->SetText(known ? Describe(pattern, strengths[static_cast<size_t>(index)]) : "");
}

}  // namespace sq
