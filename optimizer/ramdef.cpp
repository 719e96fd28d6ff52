/*
 * Builds the optimizer window and all its children from the panel layout tables, and routes their
 * messages. Make creates the window, sets its icons, attaches the timers and creates each panel.
 * CreatePanel adds the title, section headers and controls through CreateControl, which makes
 * standard Win32 controls itself and passes buttons, gauges and graphs to CreateCustom. Every
 * control is recorded in order_, indexed by name in byName_; byWindow_ maps standard controls'
 * windows to their objects so OnCommand, OnScroll and OnDrawItem can dispatch. HandleMessage turns
 * timer and tray-menu messages into the window's events.
 */
#include "optimizer/ramdef.h"

#include <commctrl.h>

#include <stdexcept>

#include "resources/icons/icons.h"
#include "win32/twips.h"

namespace optimizer {

namespace {
constexpr const char* kClassName = "KorvaneRamDef";
}

// Converts with dpi_, so any call made before Make reads the screen DPI uses the member default of
// 96.
int RamDef::Px(int twips) const { return win32::TwipsToPixels(twips, dpi_); }

bool RamDef::Make(HWND parent) {
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_BAR_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&icc);
    // Read first: every Px call below, icon sizes included, depends on it.
    dpi_ = win32::ScreenDpi();
    programIcon_ = icons::ProgramIcon(Px(geometry::kIconSize));
    ramIcon_ = icons::FrameRamIcon(Px(geometry::kIconSize));

    RegisterClassOnce(kClassName, CS_DBLCLKS, LoadCursor(nullptr, IDC_ARROW),
                      reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    const int side = Px(geometry::kPanelSize);
    // As a child it is a square of the panel side at the parent's origin; as a top-level window
    // AdjustWindowRectEx grows the rectangle by caption and borders so the client area alone is
    // side by side.
    if (parent) {
        // Clipping its siblings keeps its paints off the notices shown above it.
        CreateAttached(WS_EX_CONTROLPARENT, kClassName, kCaption, WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, 0,
                       side, side, parent, nullptr);
    } else {
        const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
        RECT r{0, 0, side, side};
        AdjustWindowRectEx(&r, style, FALSE, WS_EX_CONTROLPARENT);
        CreateAttached(WS_EX_CONTROLPARENT, kClassName, kCaption, style, CW_USEDEFAULT, CW_USEDEFAULT,
                       r.right - r.left, r.bottom - r.top, nullptr, nullptr);
    }
    // Everything after this sends to or parents on hwnd(), so a failed creation stops here.
    if (!hwnd()) throw std::runtime_error("the optimizer window could not be made");
    // Icons at the sizes the system asks for.
    bigIcon_ = icons::ProgramIcon(GetSystemMetrics(SM_CXICON));
    smallIcon_ = icons::ProgramIcon(GetSystemMetrics(SM_CXSMICON));
    // An icon that could not be made is skipped rather than sent as a null handle.
    if (bigIcon_) SendMessageA(hwnd(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon_->icon()));
    if (smallIcon_) SendMessageA(hwnd(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_->icon()));

    // Attached to this window, so their WM_TIMER messages carry kTimer1, kTimerDefrag or
    // kTimerStart and reach RaiseTimer.
    Timer1.Attach(hwnd());
    TimerDefrag.Attach(hwnd());
    TimerStart.Attach(hwnd());

    // A panel finds its parent only among panels already created, so a nested panel must follow
    // its parent in Panels().
    for (const auto& layout : Panels()) CreatePanel(layout);

    // The tray picture and the skin holder are never shown.
    pic1_.Create(hwnd(), 0, 0, Px(480), Px(480), NextId(), false);
    // The tray picture shows the small program icon.
    pic1_.SetPicture(smallIcon_);
    skinHolder_.Create(hwnd(), 0, 0, Px(480), Px(480), NextId(), false);
    return true;
}

void RamDef::CreatePanel(const PanelSpec& layout) {
    Container* parentContainer = nullptr;
    // With repeated names the last match wins; no match makes the panel a child of the main
    // window.
    for (auto& p : panels_)
        if (p->name() == layout.parent) parentContainer = p.get();
    HWND parentWindow = parentContainer ? parentContainer->hwnd() : hwnd();
    // A FrameRAM panel gets the RAM icon when it loaded; otherwise, and for every other panel, the
    // program icon, or null if neither exists.
    HICON icon = layout.icon == PanelIcon::FrameRAM && ramIcon_ ? ramIcon_->icon()
                 : programIcon_                                ? programIcon_->icon()
                                                               : nullptr;
    // Marks where this panel's entries start in order_, so the label pass below touches only its
    // own labels.
    const size_t firstControl = order_.size();
    auto panel = std::make_unique<Panel>(*this, layout, dpi_, icon);
    const int side = Px(geometry::kPanelSize);
    panel->Create(parentWindow, 0, 0, side, side, NextId());
    // Named by its title, as screen readers and automation tools find a pane.
    SetWindowTextA(panel->hwnd(), layout.title.c_str());
    // Bound before the move: the unique_ptr is empty afterwards, but the Panel keeps its address
    // inside panels_.
    Panel& p = *panel;
    panels_.push_back(std::move(panel));
    // Shapes are indexed by name for Named<Shape>; a repeated name overwrites the earlier one.
    for (auto& shape : p.shapes()) shapes_[shape->name()] = shape.get();

    ControlSpec title{.name = layout.titleLabel, .left = layout.titleLeft, .top = geometry::kTitleTop,
                      .width = geometry::kTitleWidth, .height = geometry::kTitleHeight, .caption = layout.title,
                      .font = kTitleFont, .fore = kNavy};
    CreateControl(p, title);
    for (const auto& section : layout.sections) {
        // The header sits 15 twips below its section's top.
        ControlSpec header{.name = section.label, .left = geometry::kSectionLabelLeft, .top = section.top + 15,
                           .width = geometry::kSectionLabelWidth, .height = geometry::kSectionLabelHeight,
                           .caption = section.caption, .font = kArialBold};
        CreateControl(p, header);
    }
    for (const auto& control : layout.controls) {
        Container* target = &p;
        // at throws std::out_of_range for a frame not yet created, so a frame must come before the
        // controls it holds in layout.controls.
        if (!control.container.empty()) target = frames_.at(control.container);
        CreateControl(*target, control);
    }
    // Labels are drawn on the panel's surface, under every windowed control
    // (a gauge's top row may touch a label above it); the later label lies higher.
    for (size_t i = order_.size(); i-- > firstControl;) {
        const ControlEntry& e = order_[i];
        if (e.kind == Kind::Label && e.standard)
            SetWindowPos(e.standard->hwnd(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    // A nested panel lies above everything else of its parent.
    SetWindowPos(p.hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // SW_SHOWNA shows the panel without activating it.
    ShowWindow(p.hwnd(), SW_SHOWNA);
}

HWND RamDef::CreateStandard(Container& parent, const ControlSpec& layout, const char* className, DWORD style,
                            DWORD exStyle) {
    const DWORD visible = layout.visible ? WS_VISIBLE : 0;
    HWND window = CreateWindowExA(exStyle, className, layout.caption.c_str(), WS_CHILD | WS_CLIPSIBLINGS | visible | style,
                                  Px(layout.left), Px(layout.top), Px(layout.width), Px(layout.height), parent.hwnd(),
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(NextId())), GetModuleHandleA(nullptr),
                                  nullptr);
    // FALSE: the font is applied without an immediate redraw. Font returns a cached handle that
    // fonts_ owns.
    SendMessageA(window, WM_SETFONT, reinterpret_cast<WPARAM>(Font(layout.font)), FALSE);
    return window;
}

void RamDef::CreateControl(Container& parent, const ControlSpec& layout) {
    std::unique_ptr<Control> control;
    ControlEntry entry{.name = layout.name, .kind = layout.kind};
    switch (layout.kind) {
    case Kind::Label: {
        // Owner-drawn, so the parent receives WM_DRAWITEM, which OnDrawItem hands to Label::Draw.
        HWND w = CreateStandard(parent, layout, "STATIC", SS_OWNERDRAW);
        auto label = std::make_unique<Label>(layout.name, w, parent, Font(layout.font), layout.fore, layout.back,
                                             layout.align, layout.border);
        label->Subclass();
        control = std::move(label);
        break;
    }
    case Kind::CheckBox: {
        // BS_3STATE is not automatic: the raw layout value goes to BM_SETCHECK (0 unchecked, 1
        // checked, 2 indeterminate), and clicks change it only through OnCommand and OnUserClick.
        HWND w = CreateStandard(parent, layout, "BUTTON", BS_3STATE | WS_TABSTOP);
        auto box = std::make_unique<CheckBox>(layout.name, w);
        SendMessageA(w, BM_SETCHECK, layout.value, 0);
        control = std::move(box);
        break;
    }
    case Kind::OptionButton: {
        // A plain radio button does not clear its neighbours; exclusivity comes from ClearOthers,
        // which compares the layout's group values rather than Win32 groups.
        HWND w = CreateStandard(parent, layout, "BUTTON", BS_RADIOBUTTON | WS_TABSTOP);
        auto option = std::make_unique<OptionButton>(layout.name, w, layout.group);
        SendMessageA(w, BM_SETCHECK, layout.value ? BST_CHECKED : BST_UNCHECKED, 0);
        option->ClearOthers = [this](OptionButton& selected) { ClearGroup(selected); };
        control = std::move(option);
        break;
    }
    case Kind::Slider: {
        HWND w = CreateStandard(parent, layout, TRACKBAR_CLASSA, TBS_HORZ | TBS_AUTOTICKS | TBS_BOTTOM | WS_TABSTOP);
        auto slider = std::make_unique<Slider>(layout.name, w);
        // The first TBM_SETPOS is clamped to whatever range the trackbar has at that moment;
        // setting it again after SetRange places the value within the layout's range.
        SendMessageA(w, TBM_SETPOS, TRUE, layout.value);
        slider->SetRange(layout.min, layout.max);
        SendMessageA(w, TBM_SETPOS, TRUE, layout.value);
        slider->OnScroll();  // takes the start position without a change event: no handler is set yet
        control = std::move(slider);
        break;
    }
    case Kind::ListBox: {
        HWND w = CreateStandard(parent, layout, "LISTBOX",
                                WS_VSCROLL | WS_HSCROLL | LBS_NOINTEGRALHEIGHT | LBS_NOTIFY | WS_TABSTOP,
                                WS_EX_CLIENTEDGE);
        control = std::make_unique<ListBox>(layout.name, w);
        break;
    }
    case Kind::Frame: {
        // A frame marked transparent is painted white.
        auto frame = std::make_unique<Container>(*this, layout.back == kTransparent ? kWhite : layout.back);
        frame->Create(parent.hwnd(), Px(layout.left), Px(layout.top), Px(layout.width), Px(layout.height), NextId());
        if (layout.visible) ShowWindow(frame->hwnd(), SW_SHOWNA);
        SetWindowTextA(frame->hwnd(), layout.name.c_str());
        entry.frame = frame.get();
        // Registered by name so that later controls naming this frame as their container find it.
        frames_[layout.name] = frame.get();
        subFrames_.push_back(std::move(frame));
        break;
    }
    case Kind::Button:
    case Kind::Gauge:
    case Kind::Graph:
        CreateCustom(parent, layout);
        // Returning here skips the recording below, which would otherwise add the entry twice.
        return;  // CreateCustom records the entry
    }
    // A frame leaves control empty: it is recorded in order_ with entry.frame, but not in
    // byWindow_ or standard_.
    if (control) {
        entry.standard = control.get();
        byWindow_[control->hwnd()] = control.get();
        standard_.push_back(std::move(control));
    }
    // byName_ stores an index into order_; a repeated name points at the newest entry, while the
    // older one stays in order_.
    byName_[layout.name] = order_.size();
    order_.push_back(entry);
}

void RamDef::ClearGroup(OptionButton& selected) {
    for (auto& c : standard_) {
        auto* option = dynamic_cast<OptionButton*>(c.get());
        // Searches every standard control on every panel, so one group can span panels; the
        // selected button itself is left as it is.
        if (option && option != &selected && option->group() == selected.group()) option->SetValue(false);
    }
}

HFONT RamDef::Font(const win32::FontSpec& layout) {
    // Linear search over the specs already made; each distinct spec creates one font, owned by
    // fonts_ for the window's life.
    for (auto& [s, f] : fonts_)
        if (s == layout) return f.get();
    fonts_.emplace_back(layout, win32::MakeFont(layout, dpi_));
    return fonts_.back().second.get();
}

void RamDef::ShowPanel(PanelId shown) {
    // Bottom to top, so that a nested panel's parents are visible first.
    for (PanelId p : PanelStack) panels_[static_cast<size_t>(StackPosition(p))]->SetVisible(VisibleWhenShown(p, shown));
}

// at throws std::out_of_range for an id whose position is outside panels_.
Panel& RamDef::panel(PanelId id) { return *panels_.at(static_cast<size_t>(StackPosition(id))); }

const ControlEntry* RamDef::Entry(std::string_view name) const {
    auto it = byName_.find(name);
    // The stored index stays valid because order_ only grows.
    return it == byName_.end() ? nullptr : &order_[it->second];
}

template <>
Shape& RamDef::Named<Shape>(std::string_view name) {
    auto it = shapes_.find(name);
    if (it == shapes_.end()) throw std::logic_error("the optimizer window has no shape " + std::string(name));
    return *it->second;
}

template <>
Container& RamDef::Named<Container>(std::string_view name) {
    auto it = frames_.find(name);
    if (it == frames_.end()) throw std::logic_error("the optimizer window has no frame " + std::string(name));
    return *it->second;
}

void RamDef::OnCommand(HWND control, int code) {
    auto it = byWindow_.find(control);
    // Only clicks from controls in byWindow_ are acted on; frames and custom controls are not in
    // that map.
    if (it == byWindow_.end() || code != BN_CLICKED) return;
    if (auto* box = dynamic_cast<CheckBox*>(it->second)) box->OnUserClick();
    else if (auto* option = dynamic_cast<OptionButton*>(it->second)) option->SetValue(true);
}

void RamDef::OnScroll(HWND control) {
    auto it = byWindow_.find(control);
    if (it == byWindow_.end()) return;
    if (auto* slider = dynamic_cast<Slider*>(it->second)) slider->OnScroll();
}

bool RamDef::OnDrawItem(const DRAWITEMSTRUCT& item) {
    auto it = byWindow_.find(item.hwndItem);
    if (it == byWindow_.end()) return false;
    auto* label = dynamic_cast<Label*>(it->second);
    // Returning false leaves an owner-draw item that is not a label to the caller.
    if (!label) return false;
    label->Draw(item);
    return true;
}

void RamDef::RaiseTimer(UINT_PTR id) {
    if (id == kTimer1) Timer1_Timer();
    else if (id == kTimerDefrag) TimerDefrag_Timer();
    else if (id == kTimerStart) TimerStart_Timer();
}

void RamDef::RaiseMenuEntry(UINT id) {
    // Maps each tray entry to its event member; the command id itself comes from the menu at run
    // time through IdOf.
    static constexpr std::pair<TrayEntry, win32::Event<> RamDef::*> kEntries[] = {
        {TrayEntry::mnuRipristina, &RamDef::mnuRipristina_Click}, {TrayEntry::mnuConfig, &RamDef::mnuConfig_Click},
        {TrayEntry::mnuMonitor, &RamDef::mnuMonitor_Click},       {TrayEntry::mnuFastDef, &RamDef::mnuFastDef_Click},
        {TrayEntry::mnuDefrag, &RamDef::mnuDefrag_Click},         {TrayEntry::mnuDisDef, &RamDef::mnuDisDef_Click},
        {TrayEntry::mnuNascondi, &RamDef::mnuNascondi_Click},     {TrayEntry::mnuExit, &RamDef::mnuExit_Click},
    };
    for (const auto& [entry, event] : kEntries)
        if (mnuSysTray.IdOf(entry) == id) return (this->*event)();
}

LRESULT RamDef::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_TIMER:
        RaiseTimer(wParam);
        return 0;
    case WM_COMMAND:
        // A tray menu entry chosen (menus send no control window).
        if (lParam == 0 && HIWORD(wParam) == 0) {
            RaiseMenuEntry(LOWORD(wParam));
            return 0;
        }
        break;
    case WM_SYSCOLORCHANGE:
        // Only top-level windows hear of it; the panels' rules use system colours.
        for (auto& p : panels_) p->OnSysColorChange();
        for (auto& f : subFrames_) f->OnSysColorChange();
        break;
    case WM_CLOSE:
        // A child RamDef passes WM_CLOSE on to the default handling.
        if (GetParent(hwnd())) break;
        // With a handler connected, closing is left entirely to it.
        if (Closed.Connected()) Closed();
        else PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return win32::Window::HandleMessage(message, wParam, lParam);
}

}  // namespace optimizer
