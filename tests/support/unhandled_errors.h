#pragma once
// Every test ends with no exception having left a handler or a start-up step
// of the program (win32::UnhandledErrors): a program that is counted as going
// on after an error would hide the error from a test that only looks at the
// screen. A test that makes a handler fail on purpose says how many it expects.
namespace testsupport {

void ExpectUnhandledErrors(long count);

}  // namespace testsupport
