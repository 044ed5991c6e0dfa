#pragma once

#include "shell/ProgramState.h"

#include <QByteArray>

namespace veltramo {

// A working image a dealer would recognise: channels with tones, DTMF codes, autodial memories,
// messages and broadcast presets, in the band of `state`.
void fillDemoImage(ProgramState &state);
// The radio memory of the demo image (through the write conversion), with embedded information,
// test data and the identification filled in as a radio keeps them.
QByteArray demoMemory(int band);

} // namespace veltramo
