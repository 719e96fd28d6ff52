#pragma once
// Start-up turns the Italian form texts of the skinned buttons and of two
// label captions into English. Matches are exact and on the whole text.
#include <span>
#include <string>

namespace optimizer {

struct Translation {
    const char* from;
    const char* to;
};

inline constexpr Translation kButtonTranslations[] = {
    {"Applica", "Apply"}, {"Ripristina", "Restore"}, {"Nascondi", "Hide to try"},
    {"Azzera", "Clear List"}, {"Salva", "Save"}};

inline constexpr Translation kLabelTranslations[] = {{"Stato", "Status"}, {"Informazioni", "Info"}};

// The text after comparing it with each row in turn (a text that matches no row stays).
std::string Translate(std::span<const Translation> table, std::string text);

class RamDef;
// Goes through every control of the window once: every skinned button gets
// DisplaceText 1 and its Text translated, every label its Caption.
void TranslateCaptions(RamDef& window);

}  // namespace optimizer
