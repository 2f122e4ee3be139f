#pragma once
// Starting a program from a file that the caller holds open, in a folder that it holds open:
// nothing is looked up by path, so what runs is the file that was opened, whatever has been
// renamed or put in its place since.

#include <QByteArray>

namespace platform {

struct HeldRun {
    bool started = false; // the program was started (also when it then crashed)
    int exitCode = -1;    // its exit code, or -1 when it did not end normally
    int error = 0;        // the error number when it could not be started
};

// Starts the program open for reading in program (its execute permission set) with name as
// its whole command line, in the folder open in folder, with this process's environment,
// and waits for its end without a time limit.
HeldRun startHeldAndWait(int program, int folder, const QByteArray &name);

} // namespace platform
