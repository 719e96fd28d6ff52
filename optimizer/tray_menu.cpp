/*
 * Builds the tray pop-up menu and its "Options" sub-menu from kEntries. Each entry is recorded in
 * entries_ with its form name, command id, owning menu and position. Name lookups scan entries_ in
 * order, and the TrayEntry overloads first turn the enum into its form name. Check marks and
 * enabled state are never cached: they are read from and written to the real menu items by command
 * id. Names that are not entries, and the sub-menu entry itself, are quietly ignored by the check
 * and enable calls.
 */
#include "optimizer/tray_menu.h"

namespace optimizer {

namespace {

struct EntrySpec {
    const char* name;
    const char* caption;  // "-" is a separator
    bool inOptions;       // an entry of the sub-menu "Options"
};

// In menu order; "mnuImpo" is the sub-menu itself.
constexpr EntrySpec kEntries[] = {
    {"mnuKorvane", "- Korvane -", false}, {"linea4", "-", false},
    {"mnuNascondi", "Hide", false},        {"mnuRipristina", "Show", false},
    {"linea1", "-", false},                {"mnuFastDef", "Fast Defrag", false},
    {"mnuDefrag", "Defrag", false},        {"linea2", "-", false},
    {"mnuImpo", "Options", false},         {"mnuConfig", "Configuration", true},
    {"linea5", "-", true},                 {"mnuDisDef", "Disable Auto-Defrag", true},
    {"mnuMonitor", "Defrag Activity", false}, {"linea3", "-", false},
    {"mnuExit", "Exit", false},
};

}  // namespace

TrayMenu::TrayMenu() : menu_(CreatePopupMenu()), options_(CreatePopupMenu()) {
    UINT id = kFirstId;
    for (const EntrySpec& e : kEntries) {
        HMENU owner = e.inOptions ? options_ : menu_;
        // The item count taken before the append is the index the new item gets, which Caption
        // later uses with MF_BYPOSITION.
        const UINT position = static_cast<UINT>(GetMenuItemCount(owner));
        const std::string caption = e.caption;
        // The sub-menu entry is appended with the options_ handle in place of a command id, so it
        // is recorded with id 0 and the id-based calls skip it.
        if (std::string(e.name) == "mnuImpo") {
            AppendMenuA(owner, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(options_), e.caption);
            entries_.push_back({e.name, 0, owner, position});
        } else if (caption == "-") {
            // Separators take ids too, so the ids run mnuKorvane 40001, linea4 40002, mnuNascondi
            // 40003, up to mnuDefrag 40007 and linea2 40008. mnuImpo takes none, then mnuConfig
            // 40009, mnuDisDef 40011 and mnuExit 40014.
            AppendMenuA(owner, MF_SEPARATOR, id, nullptr);
            entries_.push_back({e.name, id++, owner, position});
        } else {
            AppendMenuA(owner, MF_STRING, id, e.caption);
            entries_.push_back({e.name, id++, owner, position});
        }
    }
    // The default entry is named by command id (FALSE), and it is drawn bold.
    SetMenuDefaultItem(menu_, IdOf(TrayEntry::mnuKorvane), FALSE);
    // Automatic purging is off when the window is made.
    SetChecked(TrayEntry::mnuDisDef, true);
}

const char* TrayMenu::NameOf(TrayEntry entry) {
    switch (entry) {
    case TrayEntry::mnuKorvane: return "mnuKorvane";
    case TrayEntry::mnuNascondi: return "mnuNascondi";
    case TrayEntry::mnuRipristina: return "mnuRipristina";
    case TrayEntry::mnuFastDef: return "mnuFastDef";
    case TrayEntry::mnuDefrag: return "mnuDefrag";
    case TrayEntry::mnuConfig: return "mnuConfig";
    case TrayEntry::mnuDisDef: return "mnuDisDef";
    case TrayEntry::mnuMonitor: return "mnuMonitor";
    case TrayEntry::mnuExit: return "mnuExit";
    }
    // An unknown enum value gives an empty name, which matches no entry, so IdOf returns 0 and the
    // other calls do nothing.
    return "";
}

UINT TrayMenu::IdOf(TrayEntry entry) const { return IdOf(NameOf(entry)); }
bool TrayMenu::Checked(TrayEntry entry) const { return Checked(NameOf(entry)); }
void TrayMenu::SetChecked(TrayEntry entry, bool checked) { SetChecked(NameOf(entry), checked); }
void TrayMenu::SetEnabled(TrayEntry entry, bool enabled) { SetEnabled(NameOf(entry), enabled); }

TrayMenu::~TrayMenu() {
    // The sub-menu goes with the menu that holds it.
    if (menu_) DestroyMenu(menu_);
}

const TrayMenu::Entry* TrayMenu::Find(const std::string& name) const {
    for (const Entry& e : entries_)
        if (e.name == name) return &e;
    return nullptr;
}

UINT TrayMenu::IdOf(const std::string& name) const {
    const Entry* e = Find(name);
    return e ? e->id : 0;
}

std::string TrayMenu::NameOf(UINT id) const {
    for (const Entry& e : entries_)
        if (e.id == id && id != 0) return e.name;
    return {};
}

std::string TrayMenu::Caption(const std::string& name) const {
    const Entry* e = Find(name);
    if (!e) return {};
    // Longer captions are cut to 63 characters. An unknown name returns empty without calling the
    // menu.
    char text[64] = {};
    GetMenuStringA(e->owner, e->position, text, sizeof text, MF_BYPOSITION);
    return text;
}

bool TrayMenu::Checked(const std::string& name) const {
    const Entry* e = Find(name);
    // The id check keeps the sub-menu entry out, because GetMenuState by command cannot reach it
    // with id 0.
    return e && e->id && (GetMenuState(e->owner, e->id, MF_BYCOMMAND) & MF_CHECKED) != 0;
}

void TrayMenu::SetChecked(const std::string& name, bool checked) {
    if (const Entry* e = Find(name); e && e->id)
        CheckMenuItem(e->owner, e->id, MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

bool TrayMenu::Enabled(const std::string& name) const {
    const Entry* e = Find(name);
    return e && e->id && (GetMenuState(e->owner, e->id, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED)) == 0;
}

void TrayMenu::SetEnabled(const std::string& name, bool enabled) {
    if (const Entry* e = Find(name); e && e->id)
        EnableMenuItem(e->owner, e->id, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
}

}  // namespace optimizer
