#pragma once
// The tray menu mnuSysTray ("SysTray"): a pop-up menu that the optimizer window
// carries and never shows in a menu bar. Entries are known by their form names;
// the check mark of "Disable Auto-Defrag" lives on the real menu entry.
#include <windows.h>

#include <string>
#include <vector>

namespace optimizer {

// The entries the program works on, by their form names.
enum class TrayEntry { mnuKorvane, mnuNascondi, mnuRipristina, mnuFastDef, mnuDefrag, mnuConfig, mnuDisDef, mnuMonitor, mnuExit };

class TrayMenu {
public:
    // Command ids of the entries start here.
    static constexpr UINT kFirstId = 40001;

    TrayMenu();
    TrayMenu(const TrayMenu&) = delete;
    TrayMenu& operator=(const TrayMenu&) = delete;
    ~TrayMenu();

    HMENU handle() const { return menu_; }
    // The sub-menu "Options".
    HMENU options() const { return options_; }

    UINT IdOf(TrayEntry entry) const;
    bool Checked(TrayEntry entry) const;
    void SetChecked(TrayEntry entry, bool checked);
    void SetEnabled(TrayEntry entry, bool enabled);

    // By name, as an automation tool knows the entries.
    // The command id of an entry, or 0 for a name that is not an entry.
    UINT IdOf(const std::string& name) const;
    // The form name of a command id, or empty.
    std::string NameOf(UINT id) const;
    std::string Caption(const std::string& name) const;
    bool Checked(const std::string& name) const;
    void SetChecked(const std::string& name, bool checked);
    // A greyed entry cannot be chosen.
    bool Enabled(const std::string& name) const;
    void SetEnabled(const std::string& name, bool enabled);

private:
    struct Entry {
        std::string name;
        UINT id;  // 0 for the sub-menu
        HMENU owner;
        UINT position;  // in its owner
    };
    const Entry* Find(const std::string& name) const;
    static const char* NameOf(TrayEntry entry);

    HMENU menu_ = nullptr;
    HMENU options_ = nullptr;
    std::vector<Entry> entries_;
};

}  // namespace optimizer
