#pragma once
// The product web site's host, named once for both programs: zel2's web links
// and info window, and the purge tool's closing line. Header only, so that the
// purge tool takes it without linking anything of zel2.
// A reserved .example host until the project has a site.

namespace korvane {

inline constexpr char kProductHost[] = "www.korvane.example";

}  // namespace korvane
