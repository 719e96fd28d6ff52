#pragma once
// The optimizer window RamDef ("Ram Optimizer"): the seven stacked panels with
// every control, the three timers (created stopped), the hidden tray picture
// Pic1 and the skin holder. Its controls are typed members with their form
// names; their events and the window's own are typed events to connect to.
#include <windows.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "form/container.h"
#include "form/label.h"
#include "form/panel.h"
#include "form/picture_box.h"
#include "form/std_controls.h"
#include "metrics/mem_status.h"
#include "optimizer/form_kit.h"
#include "optimizer/panel_layouts.h"
#include "optimizer/panel_stack.h"
#include "optimizer/tray_menu.h"
#include "win32/event.h"
#include "win32/picture.h"
#include "win32/timer.h"
#include "win32/window.h"

namespace controls {
class MyButton;
class ProgBar;
class XGraphMeter;
}  // namespace controls

namespace optimizer {

// One control of the window in creation order, for walks over all of them.
struct ControlEntry {
    std::string name;
    Kind kind;
    Control* standard = nullptr;          // labels, check boxes, option buttons, sliders, list box
    controls::MyButton* button = nullptr;
    controls::ProgBar* gauge = nullptr;
    controls::XGraphMeter* graph = nullptr;
    Container* frame = nullptr;
};

class RamDef final : public win32::Window, public ControlHost, public metrics::MemoryDisplay {
public:
    static constexpr const char* kCaption = "Ram Optimizer";
    // Timer ids on this window.
    static constexpr UINT_PTR kTimer1 = 1, kTimerDefrag = 2, kTimerStart = 3;

    // Builds the window with every panel and control, hidden, and binds the
    // typed controls below; a control the layout tables do not hold is a
    // programming error and throws here. With no parent it is a top-level
    // window whose client area is the panel size.
    explicit RamDef(HWND parent);
    ~RamDef() override;
    RamDef(const RamDef&) = delete;
    RamDef& operator=(const RamDef&) = delete;

    int dpi() const { return dpi_; }
    int Px(int twips) const;

    // PanelStack and ShowPanel.
    void ShowPanel(PanelId panel);
    Panel& panel(PanelId panel);

    // Every control in creation order, with its form name: for walks over all
    // of them and for automation tools, which know controls by name.
    const std::vector<ControlEntry>& ControlsInOrder() const { return order_; }
    // A control by its form name, as the layout tables give it; throws for a
    // name they do not hold or a control of another kind. The program binds
    // its controls once with it; it never looks one up while it runs.
    template <class T>
    T& Named(std::string_view name);
    // The window of any control by name (panels included), or null.
    HWND ControlWindow(std::string_view name) const;

    PictureBox& Pic1() { return pic1_; }
    PictureBox& MyButtonDefSkin() { return skinHolder_; }

private:
    // What the window is made of; declared before everything bound from it.
    int dpi_ = 96;
    int nextId_ = 1000;
    std::vector<std::unique_ptr<Panel>> panels_;  // PanelStack order
    std::map<std::string, Container*, std::less<>> frames_;
    std::vector<std::unique_ptr<Control>> standard_;
    std::vector<ControlEntry> order_;
    std::map<std::string, size_t, std::less<>> byName_;
    std::map<HWND, Control*> byWindow_;
    std::map<std::string, Shape*, std::less<>> shapes_;
    std::vector<std::unique_ptr<Container>> subFrames_;
    std::vector<std::pair<win32::FontSpec, win32::Font>> fonts_;
    struct Custom;
    std::unique_ptr<Custom> custom_;
    win32::PicturePtr programIcon_, ramIcon_, bigIcon_, smallIcon_;
    PictureBox pic1_{"Pic1"};
    PictureBox skinHolder_{"MyButtonDefSkin"};

public:
    win32::Timer Timer1{kTimer1, 1500};
    win32::Timer TimerDefrag{kTimerDefrag, 15000};
    win32::Timer TimerStart{kTimerStart, 7000};
    // The tray menu; a chosen entry raises its event below.
    TrayMenu mnuSysTray;

    // The window's own events, by their form names.
    win32::Event<> Timer1_Timer{"Timer1_Timer"};
    win32::Event<> TimerDefrag_Timer{"TimerDefrag_Timer"};
    win32::Event<> TimerStart_Timer{"TimerStart_Timer"};
    win32::Event<> mnuRipristina_Click{"mnuRipristina_Click"};
    win32::Event<> mnuConfig_Click{"mnuConfig_Click"};
    win32::Event<> mnuMonitor_Click{"mnuMonitor_Click"};
    win32::Event<> mnuFastDef_Click{"mnuFastDef_Click"};
    win32::Event<> mnuDefrag_Click{"mnuDefrag_Click"};
    win32::Event<> mnuDisDef_Click{"mnuDisDef_Click"};
    win32::Event<> mnuNascondi_Click{"mnuNascondi_Click"};
    win32::Event<> mnuExit_Click{"mnuExit_Click"};
    // Closing a top-level RamDef (no parent); with nothing connected the message loop ends.
    win32::Event<> Closed{"RamDef_Closed"};

private:
    bool made_;  // the window and its controls exist: the typed controls below can be bound

public:
    // RAM panel.
    Label& LabMEMt;
    Label& LabMEMf;
    Label& LabRAMt;
    Label& LabRAM;
    Label& LabRAMf;
    Label& LabSWAPt;
    Label& LabSWAP;
    Label& LabSWAPf;
    Label& LabCPU;
    Label& LabAggiorna;
    Label& LabDeframmenta;
    Label& LabCaricoCPU;
    Label& LabCaricoRAM;
    controls::ProgBar& PB2;
    controls::ProgBar& PB3;
    controls::ProgBar& PB4;
    controls::XGraphMeter& gm1;
    controls::XGraphMeter& gm2;
    controls::MyButton& MyFastDef;
    controls::MyButton& MyDefrag;
    // Configuration panel.
    CheckBox& Check1;
    CheckBox& Check2;
    CheckBox& Check3;
    OptionButton& Option1;
    OptionButton& Option2;
    OptionButton& Option3;
    OptionButton& Option4;
    OptionButton& Option5;
    OptionButton& Option6;
    OptionButton& Option7;
    Slider& SliderRAM;
    Slider& SliderCPU;
    Label& Lab_cfg_RAM;
    Label& Lab_cfg_CPU;
    controls::MyButton& MySalva;
    // Activity monitor.
    ListBox& ListMonitor;
    controls::MyButton& MyDelListMonitor;
    // The tweak panels: each pack's hidden state holder, indicator, header and
    // state labels, and its Apply and Restore buttons.
    CheckBox& Check4;
    CheckBox& Check5;
    CheckBox& Check6;
    CheckBox& Check7;
    CheckBox& Check8;
    CheckBox& Check9;
    CheckBox& Check10;
    Shape& AttivoSysXp;
    Shape& AttivoSys98;
    Shape& AttivoCache;
    Shape& AttivoWebXp;
    Shape& AttivoWeb98;
    Shape& AttivoLanXp;
    Shape& AttivoLan98;
    Label& LabSysXp;
    Label& LabSys98;
    Label& LabCache;
    Label& LabWebXp;
    Label& LabWeb98;
    Label& LabLanXp;
    Label& LabLan98;
    Label& LabAttivoSysXp;
    Label& LabAttivoSys98;
    Label& LabAttivoCache;
    Label& LabAttivoWebXp;
    Label& LabAttivoWeb98;
    Label& LabAttivoLanXp;
    Label& LabAttivoLan98;
    controls::MyButton& MySysXpApply;
    controls::MyButton& MySysXpUndo;
    controls::MyButton& MySys98Apply;
    controls::MyButton& MySys98Undo;
    controls::MyButton& MyCacheApply;
    controls::MyButton& MyCacheUndo;
    controls::MyButton& MyWebXpApply;
    controls::MyButton& MyWebXpUndo;
    controls::MyButton& MyWeb98Apply;
    controls::MyButton& MyWeb98Undo;
    controls::MyButton& MyLanXpApply;
    controls::MyButton& MyLanXpUndo;
    controls::MyButton& MyLan98Apply;
    controls::MyButton& MyLan98Undo;
    Container& SelezioneCache;
    OptionButton& OptionCache1;
    OptionButton& OptionCache2;
    OptionButton& OptionCache3;
    OptionButton& OptionCache4;
    Label& LabelCacheAvviso;
    // The "Hide to tray" button of each panel.
    controls::MyButton& MyNascondi1;
    controls::MyButton& MyNascondi2;
    controls::MyButton& MyNascondi3;
    controls::MyButton& MyNascondi4;
    controls::MyButton& MyNascondi5;
    controls::MyButton& MyNascondi6;
    controls::MyButton& MyNascondi7;

    // MemoryDisplay: the memory readout's labels and gauges on the RAM panel.
    void SetGaugeMin(metrics::MemoryGauge gauge, std::int64_t value) override;
    void SetGaugeMax(metrics::MemoryGauge gauge, std::int64_t value) override;
    void SetGaugeValue(metrics::MemoryGauge gauge, std::int64_t value) override;
    void SetCaption(metrics::MemoryLabel label, const std::string& caption) override;

    // ControlHost
    void OnCommand(HWND control, int code) override;
    void OnScroll(HWND control) override;
    bool OnDrawItem(const DRAWITEMSTRUCT& item) override;

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    bool Make(HWND parent);
    void CreatePanel(const PanelSpec& layout);
    void CreateControl(Container& parent, const ControlSpec& layout);
    HWND CreateStandard(Container& parent, const ControlSpec& layout, const char* className, DWORD style,
                        DWORD exStyle = 0);
    void CreateCustom(Container& parent, const ControlSpec& layout);
    void ClearGroup(OptionButton& selected);
    HFONT Font(const win32::FontSpec& layout);
    int NextId() { return nextId_++; }
    void RaiseTimer(UINT_PTR id);
    void RaiseMenuEntry(UINT id);
    const ControlEntry* Entry(std::string_view name) const;
};

template <>
Shape& RamDef::Named<Shape>(std::string_view name);
template <>
Container& RamDef::Named<Container>(std::string_view name);
template <>
controls::MyButton& RamDef::Named<controls::MyButton>(std::string_view name);
template <>
controls::ProgBar& RamDef::Named<controls::ProgBar>(std::string_view name);
template <>
controls::XGraphMeter& RamDef::Named<controls::XGraphMeter>(std::string_view name);

// The standard controls: labels, check boxes, option buttons, sliders, the list box.
template <class T>
T& RamDef::Named(std::string_view name) {
    const ControlEntry* entry = Entry(name);
    if (auto* found = entry ? dynamic_cast<T*>(entry->standard) : nullptr) return *found;
    throw std::logic_error("the optimizer window has no control " + std::string(name) + " of that kind");
}

}  // namespace optimizer
