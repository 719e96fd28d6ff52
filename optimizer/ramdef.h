#pragma once
// The optimizer window RamDef ("Ram Optimizer"): the seven stacked panels with
// every control, the three timers (created stopped), the hidden tray picture
// Pic1 and the skin holder. Handlers are looked up by their form names
// ("Timer1_Timer", "Check2_Click", "SliderRAM_Change", "MyDefrag_Click").
#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "container.h"
#include "label.h"
#include "layout.h"
#include "mem_status.h"
#include "panel.h"
#include "panel_stack.h"
#include "picture.h"
#include "picture_box.h"
#include "std_controls.h"
#include "timer.h"
#include "tray_menu.h"
#include "window.h"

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

    RamDef();
    ~RamDef() override;

    // Builds the window with every panel and control. With no parent it is a
    // top-level window whose client area is the panel size.
    void Create(HWND parent);
    int dpi() const { return dpi_; }
    int Px(int twips) const;

    // PanelStack and ShowPanel.
    void ShowPanel(PanelId panel);
    Panel& panel(PanelId panel);

    // Controls by form name; a name that does not exist is a programming error (null / throws).
    Control* FindControl(const std::string& name);
    Label& label(const std::string& name);
    CheckBox& check(const std::string& name);
    OptionButton& option(const std::string& name);
    Slider& slider(const std::string& name);
    ListBox& list(const std::string& name);
    Shape& shape(const std::string& name);
    Container& frame(const std::string& name);
    controls::MyButton& button(const std::string& name);
    controls::ProgBar& gauge(const std::string& name);
    controls::XGraphMeter& graph(const std::string& name);
    const std::vector<ControlEntry>& ControlsInOrder() const { return order_; }
    bool Has(const std::string& name) const;
    // The window of any control by name (panels included), or null.
    HWND ControlWindow(const std::string& name) const;

    PictureBox& Pic1() { return pic1_; }
    PictureBox& MyButtonDefSkin() { return skinHolder_; }
    win32::Timer Timer1{kTimer1, 1500};
    win32::Timer TimerDefrag{kTimerDefrag, 15000};
    win32::Timer TimerStart{kTimerStart, 7000};
    // The tray menu; its entries' clicks run "<entry>_Click" handlers.
    shell::TrayMenu mnuSysTray;

    // Event handlers by form name; Fire runs one, swallowing anything it throws.
    void On(const std::string& handler, std::function<void()> action);
    void Fire(const std::string& handler);

    // Closing a top-level RamDef (no parent) runs this; the default ends the message loop.
    std::function<void()> Closed;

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
    void CreatePanel(const PanelSpec& layout);
    void CreateControl(Container& parent, const ControlSpec& layout);
    HWND CreateStandard(Container& parent, const ControlSpec& layout, const char* className, DWORD style,
                        DWORD exStyle = 0);
    void CreateCustom(Container& parent, const ControlSpec& layout);
    void ClearGroup(OptionButton& selected);
    HFONT Font(const win32::FontSpec& layout);
    int NextId() { return nextId_++; }
    void Timer_Timer(UINT_PTR id);
    template <class T>
    T& Find(const std::string& name, const char* kind);

    int dpi_ = 96;
    int nextId_ = 1000;
    std::vector<std::unique_ptr<Panel>> panels_;  // PanelStack order
    std::map<std::string, Container*> frames_;
    std::vector<std::unique_ptr<Control>> standard_;
    std::vector<ControlEntry> order_;
    std::map<std::string, size_t> byName_;
    std::map<HWND, Control*> byWindow_;
    std::map<std::string, Shape*> shapes_;
    std::vector<std::unique_ptr<Container>> subFrames_;
    std::vector<std::pair<win32::FontSpec, win32::Font>> fonts_;
    std::map<std::string, std::function<void()>> handlers_;
    struct Custom;
    std::unique_ptr<Custom> custom_;
    win32::PicturePtr programIcon_, ramIcon_, bigIcon_, smallIcon_;
    PictureBox pic1_{"Pic1"};
    PictureBox skinHolder_{"MyButtonDefSkin"};
};

}  // namespace optimizer
