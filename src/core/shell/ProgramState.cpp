/*
 * Keeps the low and high frequency limits in step with the current band text.
 */
#include "shell/ProgramState.h"

namespace veltramo {

void RunState::UpdateBandLimits()
{
    const BandLimits l = bandLimitsOf(bandText);
    lowLimit = l.low;
    highLimit = l.high;
}

} // namespace veltramo
