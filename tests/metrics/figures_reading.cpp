/*
 * Builds a Reading from this build's own memory readout and NT processor sampler, and turns it
 * into "name=value" lines and back. Read drives the readout through a display that keeps only the
 * captions, then takes one counters sample. Format writes the memory figures, each caption as
 * CaptionN, then the counter fields. Parse reverses Format; it fills every field even when its
 * line is absent, with -1 for an absent number and an empty string for an absent caption.
 */
#include "tests/metrics/figures_reading.h"

#include <map>
#include <sstream>

namespace figures {
namespace {

// Both sides size the captions by this: the recorder's vector starts with eight, and Parse always
// rebuilds exactly eight.
constexpr int kLabels = 8;

// The readout's captions by label, its gauges ignored.
class CaptionRecorder final : public metrics::MemoryDisplay {
public:
    std::vector<std::string> captions = std::vector<std::string>(kLabels);
    void SetGaugeMin(metrics::MemoryGauge, std::int64_t) override {}
    void SetGaugeMax(metrics::MemoryGauge, std::int64_t) override {}
    void SetGaugeValue(metrics::MemoryGauge, std::int64_t) override {}
    void SetCaption(metrics::MemoryLabel label, const std::string& caption) override {
        // at() throws std::out_of_range for a label index past the eighth, rather than growing the
        // vector.
        captions.at(static_cast<size_t>(label)) = caption;
    }
};

// -1 stands for a name absent from the text, and std::stoll throws on a value that is not a
// number; "MemoryLoad=37" gives 37.
std::int64_t Number(const std::map<std::string, std::string>& values, const std::string& name) {
    const auto found = values.find(name);
    return found == values.end() ? -1 : std::stoll(found->second);
}

}  // namespace

Reading Read() {
    Reading reading;
    CaptionRecorder recorder;
    metrics::SystemMemorySource memory;
    metrics::MemoryFigures figures;
    // The readout fills the status record and figures, and sends each caption to the recorder; the
    // gauges go nowhere.
    metrics::ReadMemoryStatus(recorder, memory, reading.status, figures);
    reading.captions = recorder.captions;
    metrics::clsCPUUsageNT sampler;
    // The flag keeps whether the sample succeeded, so that a failed read is not taken for zero
    // counters.
    reading.countersRead = sampler.ReadCounters(reading.counters);
    return reading;
}

std::string Format(const Reading& r) {
    std::ostringstream out;
    out << "MemoryLoad=" << r.status.dwMemoryLoad << "\n"
        << "TotalPhys=" << r.status.dwTotalPhys << "\n"
        << "AvailPhys=" << r.status.dwAvailPhys << "\n"
        << "TotalPageFile=" << r.status.dwTotalPageFile << "\n"
        << "AvailPageFile=" << r.status.dwAvailPageFile << "\n";
    // Each caption keeps its label index in the name, as in "Caption2=Tot. 512 MB".
    for (size_t i = 0; i < r.captions.size(); ++i) out << "Caption" << i << "=" << r.captions[i] << "\n";
    out << "CountersRead=" << (r.countersRead ? 1 : 0) << "\n"
        << "IdleTime=" << r.counters.idleTime << "\n"
        << "SystemTime=" << r.counters.systemTime << "\n"
        << "Processors=" << r.counters.processors << "\n";
    return out.str();
}

Reading Parse(const std::string& text) {
    std::map<std::string, std::string> values;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        // A stdout in text mode on Windows writes each "\n" as "\r\n", so lines read back from the
        // probe's pipe end in '\r'.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t equals = line.find('=');
        // The line is split at its first '=', so a caption holding '=' stays whole; for a name
        // given twice, the last line wins.
        if (equals != std::string::npos) values[line.substr(0, equals)] = line.substr(equals + 1);
    }
    Reading r;
    // An absent line gives -1, which this cast turns into the largest 32-bit value.
    r.status.dwMemoryLoad = static_cast<std::uint32_t>(Number(values, "MemoryLoad"));
    r.status.dwTotalPhys = Number(values, "TotalPhys");
    r.status.dwAvailPhys = Number(values, "AvailPhys");
    r.status.dwTotalPageFile = Number(values, "TotalPageFile");
    r.status.dwAvailPageFile = Number(values, "AvailPageFile");
    r.captions.clear();
    // operator[] yields an empty caption for a missing CaptionN line.
    for (int i = 0; i < kLabels; ++i) r.captions.push_back(values["Caption" + std::to_string(i)]);
    // Anything but exactly 1, an absent line (-1) included, reads as not read.
    r.countersRead = Number(values, "CountersRead") == 1;
    r.counters.idleTime = Number(values, "IdleTime");
    r.counters.systemTime = Number(values, "SystemTime");
    r.counters.processors = static_cast<unsigned>(Number(values, "Processors"));
    return r;
}

}  // namespace figures
