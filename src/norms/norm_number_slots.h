// norms/norm_number_slots.h — where the norm-number picker writes its pick: the three auxiliary-norm
// slots (number box and the label above it) of the dialog that opened it, by NormNumberTarget.
//
//   NormNumberTarget  opener    slot 1           slot 2           slot 3
//   1                 frmdezh   Text5, Label6    Text6, Label7    Text7, Label14
//   8                 frmdetz   Text2, Label12   Text4, Label13   Text6, Label14
//
// Each opener registers its own controls while it is loaded and takes them back when it unloads;
// the picker writes into none while its target has no registration.
#pragma once

#include <array>
#include <cstdint>
#include <map>

namespace ui {
class Form;
class Label;
class TextBox;
}  // namespace ui

namespace norms {

inline constexpr std::int16_t kCombinationTarget = 1;  // frmdezh
inline constexpr std::int16_t kAdjustmentTarget = 8;   // frmdetz

struct NormNumberSlot {
    ui::TextBox* number = nullptr;
    ui::Label* label = nullptr;
};

struct NormNumberOpener {
    ui::Form* form = nullptr;              // the picker's owner
    std::array<NormNumberSlot, 3> boxes;  // in the order they are filled
};

class NormNumberSlots {
public:
    // Only the two targets above may register; another target is a Failure.
    void Register(std::int16_t target, NormNumberOpener opener);
    void Unregister(std::int16_t target);
    // The opener of a target, nullptr when none is registered.
    const NormNumberOpener* Find(std::int16_t target) const;

private:
    std::map<std::int16_t, NormNumberOpener> openers_;
};

}  // namespace norms
