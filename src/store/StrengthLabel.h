#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "store/StoreData.h"

namespace sq {

class CarSelectionControler;
class Text;

// The strength of the monster the selection shows, in one small label beside its name, so a player sees what
// a price buys. It follows the selection on its own and changes nothing of it.
class StrengthLabel : public Behaviour {
public:
    Ref<CarSelectionControler> cars;
    Ref<Text> label;
    std::vector<StoreData::Strength> strengths;  // in the selection's order
    // "{health}", "{punch}", "{kick}" and "{special}" are written as the monster's numbers.
    std::string pattern;

    void Update() override;
    static std::string Describe(const std::string& pattern, const StoreData::Strength& s);

private:
    int shown_ = -1;
};

}  // namespace sq
