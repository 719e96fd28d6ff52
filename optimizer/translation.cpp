#include "optimizer/translation.h"

#include "controls/my_button.h"
#include "optimizer/ramdef.h"

namespace optimizer {

std::string Translate(std::span<const Translation> table, std::string text) {
    // Each row in turn, as the start-up does: a translated text is compared with the later rows too.
    for (const auto& row : table)
        if (text == row.from) text = row.to;
    return text;
}

void TranslateCaptions(RamDef& window) {
    for (const ControlEntry& entry : window.ControlsInOrder()) {
        if (entry.button) {
            entry.button->SetDisplaceText(1);
            const std::string text = Translate(kButtonTranslations, entry.button->Text());
            if (text != entry.button->Text()) entry.button->SetText(text);
        } else if (entry.kind == Kind::Label && entry.standard) {
            auto& label = static_cast<Label&>(*entry.standard);
            label.SetCaption(Translate(kLabelTranslations, label.Caption()));
        }
    }
}

}  // namespace optimizer
